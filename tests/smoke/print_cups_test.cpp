// Printing on a real print system: each test starts a CUPS server of its own with a PDF printer as the
// default queue (print_server.h) and prints from the programs on Qt's offscreen platform. What reached
// the print system is read from the document the server kept, what the printer made from the pages
// it wrote; a queue that is missing, stopped or refusing jobs is told as the programs tell any other
// print failure.
#include <gtest/gtest.h>

#include <QTest>

#include "counter/frmGraph.h"
#include "counter/frmList.h"
#include "counter/graphs.h"
#include "practice/frmCert.h"
#include "practice/results_actions.h"
#include "print_server.h"
#include "smoke_util.h"
#include "toolkit/qt/qt_printer.h"

namespace {

namespace fs = std::filesystem;
using print::PrintServer;
const auto run = smoke::commandOutput;

std::string textOf(const fs::path& pdf) { return run("pdftotext '" + pdf.string() + "' -"); }

int pagesOf(const fs::path& pdf)
{
    const std::string info = run("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

int imagesOf(const fs::path& pdf)
{
    const std::string listing = run("pdfimages -list '" + pdf.string() + "' 2>/dev/null");
    return std::max(0, int(std::count(listing.begin(), listing.end(), '\n')) - 2);
}

// The share of a page's area that is not white, from a small greyscale picture of it.
double inkOn(const fs::path& pdf, int page)
{
    const std::string picture = pdf.string() + "-" + std::to_string(page);
    run("pdftoppm -r 30 -gray -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) + " -png '" +
        pdf.string() + "' '" + picture + "'");
    const QImage image(QString::fromStdString(picture + ".png"));
    if (image.isNull())
        return 0;
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qGray(image.pixel(x, y)) < 200;
    return double(inked) / (image.width() * image.height());
}

// The printer wrote the document's pages: as many, each inked about as much as the page sent.
void expectPrintedAsSent(const fs::path& sent, const fs::path& printed)
{
    ASSERT_FALSE(printed.empty()) << "the printer wrote no pages of " << sent;
    const int pages = pagesOf(sent);
    EXPECT_EQ(pagesOf(printed), pages) << sent;
    for (int page = 1; page <= pages; ++page) {
        const double want = inkOn(sent, page);
        EXPECT_GT(want, 0) << sent << " page " << page;
        EXPECT_NEAR(inkOn(printed, page), want, want / 4 + 0.001) << sent << " page " << page;
    }
}

// What the queue is put into, the command that puts it back, and whether it still takes a job.
struct QueueState {
    const char* name;
    const char* command;
    const char* undo;
    bool takesJobs;
};
const QueueState queueStates[] = {
    {"stopped", "cupsdisable classroom-pdf", "cupsenable classroom-pdf", true},
    {"refusing", "cupsreject classroom-pdf", "cupsaccept classroom-pdf", false},
    {"missing", "lpadmin -x classroom-pdf", nullptr, false},
};

// The server comes first: CUPS_SERVER is set before Qt or CUPS's library asks for a printer.
template <class Program>
class PrintsOn : public ::testing::Test {
protected:
    PrintsOn() : face((smoke::app(), p), CLASSROOM_ASSETS_DIR)
    {
        p.setPrinter(std::make_unique<tk::qt::QtPrinter>(face));
    }
    void SetUp() override
    {
        if (!server.failure().empty())
            GTEST_SKIP() << server.failure();
    }

    // A click of the mouse at the middle of a control, sent to its window as the window system sends it.
    void click(const tk::Control& c)
    {
        QWidget* w = face.widgetFor(c);
        ASSERT_TRUE(w && w->isVisible()) << c.name();
        QWidget* top = w->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
        smoke::pump();
    }

    // Runs `print` with every message box it opens answered; gives the texts the boxes showed.
    std::vector<std::string> boxesOf(const std::function<void()>& print)
    {
        smoke::ShownMessageBoxes opened;
        QTimer watch;
        smoke::answerEachBox(watch, [](QMessageBox& box) { box.accept(); });
        print();
        std::vector<std::string> texts;
        for (const auto& box : opened.boxes())
            texts.push_back(box.text);
        return texts;
    }

    PrintServer server;
    Program p;
    tk::qt::QtFace face;
};

using PelorinPrints = PrintsOn<pelorin::Pelorin>;
using RondeloPrints = PrintsOn<rondelo::Rondelo>;

void fillPupil(pelorin::Pelorin& p)
{
    p.pupil.firstName = "Anna";
    p.pupil.surname = "Smith";
    p.settings.objectiveCaption = "Know by heart addition facts for all numbers up to 20";
    p.set.setSeconds = 12.3;
    p.set.totalTries = 5;
}

TEST_F(PelorinPrints, TheResultsSheetAndACertificateReachThePrinter)
{
    fillPupil(p);
    const std::string sheet = "     Anna Smith\r\n\r\n     Know by heart division facts.\r\n\r\n        12 \xC3\xB7 4 = 3\r\n"
                              "\r\n     Well done!\r\n\r\n     Test completed on 13/12/2026 at 9.07";
    EXPECT_TRUE(boxesOf([&] { pelorin::printresults(p, sheet); }).empty());
    p.options.blackAndWhiteCertificate = pelorin::False;
    EXPECT_TRUE(boxesOf([&] { pelorin::printcertificate(p); }).empty());
    ASSERT_EQ(server.jobs(), (std::vector<int>{1, 2}));

    const fs::path sentSheet = server.sentDocument(1);
    EXPECT_EQ(pagesOf(sentSheet), 1);
    for (const char* line : {"Anna Smith", "Know by heart division facts.", "12 \xC3\xB7 4 = 3", "Well done!",
                             "Test completed on 13/12/2026 at 9.07"})
        EXPECT_NE(textOf(sentSheet).find(line), std::string::npos) << line;
    expectPrintedAsSent(sentSheet, server.printedFile(1));

    const fs::path certificate = server.sentDocument(2);
    EXPECT_EQ(pagesOf(certificate), 1);
    EXPECT_EQ(imagesOf(certificate), 1) << "the certificate is one picture";
    expectPrintedAsSent(certificate, server.printedFile(2));
}

TEST_F(RondeloPrints, ANumberListOfSeveralPagesReachesThePrinter)
{
    rondelo::CounterSession& s = p.session;
    p.settings.numberOfCounters = 2;
    s.countsMade = 200;
    for (std::int32_t i = 0; i <= s.countsMade; ++i) {
        s.values1[std::size_t(i)] = 3 * i;
        s.values2[std::size_t(i)] = 1000 + i;
    }
    std::vector<std::string> boxes;
    rondelo::frmList2& list = p.instance<rondelo::frmList2>();
    smoke::when([&] { QWidget* w = face.widgetFor(list); return w && w->isVisible(); },
                [&] {
                    boxes = boxesOf([&] { click(list.cmdList2Print); });
                    face.widgetFor(list)->close();
                });
    ASSERT_TRUE(smoke::guarded(p, 60000, [&] { p.run([&] { rondelo::showlist2(p); }); }));
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(server.jobs(), std::vector<int>{1});

    const fs::path sent = server.sentDocument(1);
    EXPECT_GE(pagesOf(sent), 3);
    const std::string text = textOf(sent);
    for (const char* number : {"1000", "600", "1200"})
        EXPECT_NE(text.find(number), std::string::npos) << number;
    expectPrintedAsSent(sent, server.printedFile(1));
}

TEST_F(RondeloPrints, ALineAndABarGraphReachThePrinter)
{
    p.settings.numberOfCounters = 1;
    p.session.countsMade = 12;
    for (std::int32_t i = 0; i <= 12; ++i)
        p.session.values1[std::size_t(i)] = 0.5 * i * i;
    p.graphPlacement = {9600, 7200, 600, 900, true};
    std::vector<std::string> boxes;
    const auto graphShown = [this](tk::GraphKind kind) {
        return [this, kind] {
            QWidget* w = p.isLoaded<rondelo::frmGraph>() ? face.widgetFor(p.instance<rondelo::frmGraph>()) : nullptr;
            return w && w->isVisible() && p.instance<rondelo::frmGraph>().Graph1.model().kind() == kind;
        };
    };
    smoke::when(graphShown(tk::GraphKind::Line), [&] {
        rondelo::frmGraph& line = p.instance<rondelo::frmGraph>();
        boxes = boxesOf([&] { click(line.cmdGraphPrint); });
        smoke::when(graphShown(tk::GraphKind::Bar), [&] {
            rondelo::frmGraph& bar = p.instance<rondelo::frmGraph>();
            const auto more = boxesOf([&] { click(bar.cmdGraphPrint); });
            boxes.insert(boxes.end(), more.begin(), more.end());
            face.widgetFor(bar)->close();
        });
        click(line.cmdBar);
    });
    ASSERT_TRUE(smoke::guarded(p, 60000, [&] { p.run([&] { rondelo::showlinegraph(p); }); }));
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(server.jobs(), (std::vector<int>{1, 2}));
    for (int job : {1, 2}) {
        const fs::path graph = server.sentDocument(job);
        EXPECT_EQ(pagesOf(graph), 1) << "graph " << job;
        EXPECT_NE(textOf(graph).find("Time"), std::string::npos) << "graph " << job;
        expectPrintedAsSent(graph, server.printedFile(job));
    }
}

// A queue that is stopped takes the job and prints it once started; one that refuses jobs or is
// missing prints nothing, and the user is told.
TEST_F(PelorinPrints, AQueueThatTakesNoJobIsTold)
{
    fillPupil(p);
    for (const QueueState& state : queueStates) {
        SCOPED_TRACE(state.name);
        ASSERT_TRUE(PrintServer::admin(state.command));
        const std::vector<int> before = server.jobs();
        const auto results = boxesOf([&] { pelorin::printresults(p, "     Anna Smith"); });
        const auto certificate = boxesOf([&] { pelorin::printcertificate(p); });
        if (state.takesJobs) {
            EXPECT_TRUE(results.empty());
            EXPECT_TRUE(certificate.empty());
            EXPECT_EQ(server.jobs().size(), before.size() + 2);
        } else {
            EXPECT_EQ(results, std::vector<std::string>(12, "Your results have not been printed."));
            EXPECT_EQ(certificate, std::vector<std::string>{"Your certificate has not been printed."});
            EXPECT_EQ(server.jobs(), before) << "no job was made";
        }
        if (state.undo) {
            ASSERT_TRUE(PrintServer::admin(state.undo));
            if (state.takesJobs) {
                EXPECT_FALSE(server.printedFile(server.jobs().back()).empty()) << "printed once started";
            }
        }
    }
}

TEST_F(RondeloPrints, AQueueThatTakesNoJobIsTold)
{
    p.session.countsMade = 4;
    for (const QueueState& state : queueStates) {
        SCOPED_TRACE(state.name);
        ASSERT_TRUE(PrintServer::admin(state.command));
        const std::vector<int> before = server.jobs();
        const auto list = boxesOf([&] { rondelo::printlist(p); });
        p.win<rondelo::frmGraph>();
        const auto graph = boxesOf([&] { rondelo::printgraph(p); });
        p.instance<rondelo::frmGraph>().Unload();
        if (state.takesJobs) {
            EXPECT_TRUE(list.empty());
            EXPECT_TRUE(graph.empty());
            EXPECT_EQ(server.jobs().size(), before.size() + 2);
        } else {
            EXPECT_EQ(list, std::vector<std::string>{"The table has not been printed."});
            EXPECT_EQ(graph, std::vector<std::string>{"The graph has not been printed."});
            EXPECT_EQ(server.jobs(), before) << "no job was made";
        }
        if (state.undo) {
            ASSERT_TRUE(PrintServer::admin(state.undo));
        }
    }
}

}  // namespace
