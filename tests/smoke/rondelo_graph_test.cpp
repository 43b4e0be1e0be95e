// rondelo's graph window on Qt's offscreen platform, driven through its real buttons: a line graph,
// Bar Graph and Line Graph replacing the window from inside their own click handlers, a two-counter
// line graph, a saved bitmap and a printout, each read back.
#include <gtest/gtest.h>

#include <functional>

#include <QDialog>
#include <QFileDialog>

#include "counter/frmGraph.h"
#include "counter/graphs.h"
#include "smoke_util.h"
#include "tests/stack_growth.h"
#include "toolkit/qt/qt_filedialog.h"
#include "toolkit/qt/qt_printer.h"

namespace {

namespace fs = std::filesystem;
using smoke::pixelsLike;
using rondelo::frmGraph;

using smoke::outputFolder;
const auto run = smoke::commandOutput;

class RondeloGraph : public ::testing::Test {
protected:
    RondeloGraph() : face((smoke::app(), p), CLASSROOM_ASSETS_DIR)
    {
        auto printer = std::make_unique<tk::qt::QtPrinter>(face);
        qtPrinter = printer.get();
        p.setPrinter(std::move(printer));
        p.setFileDialog(std::make_unique<tk::qt::QtFileDialog>(face));
        p.graphSaveNumber = 1;
        // The placement a first line graph takes from the main window, given here so that no title
        // window has to be waited for.
        p.graphPlacement = {9600, 7200, 600, 900, true};
    }
    void counted(std::int32_t counts, std::int16_t counters)
    {
        p.settings.numberOfCounters = counters;
        p.session.countsMade = counts;
        for (std::int32_t i = 0; i <= counts; ++i) {
            p.session.values1[std::size_t(i)] = 0.5 * i * i;
            p.session.values2[std::size_t(i)] = 400 - 7.0 * i;
        }
    }

    frmGraph& graphWindow() { return p.instance<frmGraph>(); }
    QWidget* widgetOf(const tk::Control& c) { return face.widgetFor(c); }

    // Runs `step` from the event loop once the graph window shows a graph of `kind` on screen: inside
    // whichever modal loop is running then.
    bool shows(tk::GraphKind kind)
    {
        QWidget* window = face.widgetFor(graphWindow());
        return graphWindow().loaded() && window && window->isVisible() && graphWindow().Graph1.model().kind() == kind;
    }
    void whenShown(tk::GraphKind kind, std::function<void()> step)
    {
        smoke::when(
            [this, kind] { return shows(kind); },
            [step] {
                smoke::pump();
                step();
            });
    }
    QImage shownGraph() { return widgetOf(graphWindow().Graph1)->grab().toImage(); }
    void click(const tk::Control& button) { user::click(widgetOf(button)); }
    // The graph window's close box: the program decides, and unloads the window.
    void closeBox() { user::closeBox(face.widgetFor(graphWindow())); }

    // Runs the graph call; if it has not returned in time, the graph windows are closed until it does.
    bool returns(std::function<void()> call, int ms = 15000)
    {
        return smoke::guarded(p, ms, [&] { p.run(call); });
    }

    rondelo::Rondelo p;
    tk::qt::QtFace face;
    tk::qt::QtPrinter* qtPrinter = nullptr;
};

TEST_F(RondeloGraph, LineThenBarThenLineFromTheirOwnButtonsAndOneCloseEndsThemAll)
{
    counted(30, 1);
    using K = tk::GraphKind;
    std::vector<std::string> seen;
    float lineLeft = 0;
    whenShown(K::Line, [&] {
        seen.push_back("line");
        lineLeft = graphWindow().Left();
        const QImage image = shownGraph();
        smoke::savePng(image, "rondelo-graph-line");
        EXPECT_GT(pixelsLike(image, Qt::red), 300);
        EXPECT_EQ(pixelsLike(image, Qt::blue), 0);
        whenShown(K::Bar, [&] {
            seen.push_back("bar");
            const QImage bars = shownGraph();
            smoke::savePng(bars, "rondelo-graph-bar");
            EXPECT_GT(pixelsLike(bars, Qt::red), 3000);
            // One graph window on screen, in the place the line graph's window had.
            EXPECT_EQ(p.topModal(), &graphWindow());
            EXPECT_EQ(graphWindow().Left(), lineLeft);
            whenShown(K::Line, [&] {
                seen.push_back("line again");
                closeBox();
            });
            click(graphWindow().cmdLine);
        });
        click(graphWindow().cmdBar);
    });
    ASSERT_TRUE(returns([&] { rondelo::showlinegraph(p); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"line", "bar", "line again"}));
    EXPECT_EQ(lineLeft, 900);
    EXPECT_FALSE(graphWindow().loaded());
    EXPECT_EQ(p.topModal(), nullptr);
    EXPECT_FALSE(face.widgetFor(graphWindow())->isVisible());
}

TEST_F(RondeloGraph, SwitchingThousandsOfTimesGoesOnInOneModalLoop)
{
    counted(10, 1);
    // Each switch is clicked from the modal loop that runs then; where that loop stands on the stack
    // tells whether a switch nests another one. A nesting run stops early, before it can overflow.
    constexpr int switches = 5000;
    int switched = 0;
    teststack::StackGrowth stack(64 * 1024);
    std::function<void()> step = [&] {
        if (!stack.flatAtThisCall() || switched == switches) {
            closeBox();
            return;
        }
        // Queued first, so that a loop the click might start runs it.
        smoke::soon(step);
        // One click at a time: the next once the last one's graph is on screen.
        if (!shows(switched % 2 ? tk::GraphKind::Bar : tk::GraphKind::Line))
            return;
        ++switched;
        click(switched % 2 ? graphWindow().cmdBar : graphWindow().cmdLine);
    };
    whenShown(tk::GraphKind::Line, step);
    // A few seconds here; many times that in a sanitizer's build.
    ASSERT_TRUE(returns([&] { rondelo::showlinegraph(p); }, 60000));
    EXPECT_EQ(switched, switches);
    EXPECT_LE(stack.farthest(), stack.flat());
    EXPECT_FALSE(graphWindow().loaded());
    EXPECT_EQ(p.topModal(), nullptr);
}

TEST_F(RondeloGraph, TwoCountersDrawTwoColours)
{
    counted(20, 2);
    whenShown(tk::GraphKind::Line, [&] {
        const QImage image = shownGraph();
        smoke::savePng(image, "rondelo-graph-line-two-counters");
        EXPECT_GT(pixelsLike(image, Qt::red), 300);
        EXPECT_GT(pixelsLike(image, Qt::blue), 300);
        closeBox();
    });
    ASSERT_TRUE(returns([&] { rondelo::showlinegraph(p); }));
}

TEST_F(RondeloGraph, SaveGraphWritesTheBitmapAndPrintGraphOnePage)
{
    smoke::ShownMessageBoxes opened;
    counted(12, 1);
    const fs::path bmp = outputFolder() / "graph1.bmp";
    const fs::path pdf = outputFolder() / "rondelo-graph.pdf";
    fs::remove(bmp);
    fs::remove(pdf);
    qtPrinter->setPdfFile(pdf);
    QString proposed;
    QSize drawn;
    whenShown(tk::GraphKind::Line, [&] {
        drawn = widgetOf(graphWindow().Graph1)->size();
        // The Save As dialog: the proposed name, then the name in the test's folder.
        const auto saveAs = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
        smoke::when([saveAs] { return saveAs() != nullptr; }, [&, saveAs] {
            QFileDialog* dialog = saveAs();
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile(QString::fromStdString(bmp.string()));
            static_cast<QDialog*>(dialog)->accept();
        });
        // Each click once the last one's work is done: a click queued behind one that opens a
        // modal dialog would reach the graph window behind the dialog, where Qt drops it.
        click(graphWindow().cmdGraphSave);
        smoke::when([&, saveAs] { return p.graphSaveNumber == 2 && !saveAs(); }, [&] {
            click(graphWindow().cmdGraphPrint);
            smoke::when([&] { return fs::exists(pdf); }, [&] { closeBox(); });
        });
    });
    ASSERT_TRUE(returns([&] { rondelo::showlinegraph(p); }));

    EXPECT_EQ(proposed, "graph1.bmp");
    EXPECT_EQ(p.graphSaveNumber, 2);
    const QImage saved(QString::fromStdString(bmp.string()), "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), drawn) << "the bitmap is the graph at its size on screen";
    EXPECT_GT(pixelsLike(saved, Qt::red), 300);

    EXPECT_TRUE(opened.boxes().empty());
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(run("pdfinfo '" + pdf.string() + "' | grep -c '^Pages: *1$'"), "1\n");
    EXPECT_NE(run("pdftotext '" + pdf.string() + "' -").find("Time"), std::string::npos);
    const fs::path page = outputFolder() / "rondelo-graph-page";
    run("pdftoppm -r 40 -png -singlefile '" + pdf.string() + "' '" + page.string() + "'");
    EXPECT_GT(pixelsLike(QImage(QString::fromStdString(page.string() + ".png")), Qt::red), 20);
}

}  // namespace
