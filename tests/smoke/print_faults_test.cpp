// Printing on a print server that fails as a school's does (print_faults.h): one that cannot be reached,
// one that stops answering, one that dies once it has the job. Whatever the server does, the print ends
// within seconds, the event loop is never held for a second (a timer's beat goes on), a close box sent
// meanwhile is asked within a second, and the user is told "not printed" only when the server did not
// take the job.
#include <gtest/gtest.h>

#include <signal.h>

#include <QElapsedTimer>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include "counter/frmGraph.h"
#include "counter/frmMain.h"
#include "counter/graphs.h"
#include "counter/frmList.h"
#include "menus/frmMenu.h"
#include "practice/results_actions.h"
#include "print_faults.h"
#include "print_server.h"
#include "smoke_util.h"
#include "toolkit/qt/qt_printer.h"
#include "user_input.h"

namespace {

using print::PrintServer;

// What the server does, and what the program must make of it.
struct Fault {
    enum class Kind { NeverConnects, StoppedBeforeThePrint, StoppedOnceItHasTheJob, KilledOnceItHasTheJob };
    const char* name;
    Kind kind;
    bool jobTaken;    // the server took the job: nothing is said of it
    bool printWaits;  // the print waits for the server's time limit: the close box is sent meanwhile
};
const Fault faults[] = {
    {"NeverConnects", Fault::Kind::NeverConnects, false, true},
    {"StoppedBeforeThePrint", Fault::Kind::StoppedBeforeThePrint, false, true},
    {"StoppedOnceItHasTheJob", Fault::Kind::StoppedOnceItHasTheJob, true, true},
    {"KilledOnceItHasTheJob", Fault::Kind::KilledOnceItHasTheJob, true, false},
};

// A print command of a program, and the boxes it shows when nothing is printed.
template <class Program>
struct Command {
    const char* name;
    void (*run)(Program& p);
    std::vector<std::string> notPrinted;
};

const Command<pelorin::Pelorin> pelorinCommands[] = {
    {"PrintResults", [](pelorin::Pelorin& p) { pelorin::printresults(p, "     Anna Smith"); },
     std::vector<std::string>(12, "Your results have not been printed.")},
};

const Command<rondelo::Rondelo> rondeloCommands[] = {
    {"PrintGraph",
     [](rondelo::Rondelo& p) {
         p.win<rondelo::frmGraph>();
         rondelo::printgraph(p);
         p.instance<rondelo::frmGraph>().Unload();
     },
     {"The graph has not been printed."}},
    {"PrintList", [](rondelo::Rondelo& p) { rondelo::printlist(p); }, {"The table has not been printed."}},
};

// Test names and failure messages name the cases.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }
template <class Program>
void PrintTo(const Command<Program>& command, std::ostream* out)
{
    *out << command.name;
}

constexpr const char* quitQuestion = "Are you sure you want to Quit?";

// What the user met during one print command.
struct Met {
    std::vector<std::string> boxes;  // the print's own boxes, in order
    qint64 tookMs = 0;
    qint64 longestStillMs = 0;  // the longest time the event loop let the beat wait
    qint64 closeAskedMs = -1;   // from the close box to the question on screen; -1: not asked
    bool askedDuringThePrint = false;
};

template <class Program, class Main>
class PrintsOnAFailingServer : public ::testing::TestWithParam<std::tuple<Command<Program>, Fault>> {
protected:
    PrintsOnAFailingServer() : face((smoke::app(), p), CLASSROOM_ASSETS_DIR)
    {
        p.setPrinter(std::make_unique<tk::qt::QtPrinter>(face));
    }

    void SetUp() override
    {
        if (!server.failure().empty())
            GTEST_SKIP() << server.failure();
        p.run([&] { p.template win<Main>(); });
        ASSERT_TRUE(face.widgetFor(p.template instance<Main>())->isVisible());
        const pid_t scheduler = server.pid();
        const auto goBetween = [&](int signal) {
            between.emplace(server.socket(), server.folder() / "go-between.sock",
                            [this] { return !server.jobs().empty(); }, [scheduler, signal] { kill(scheduler, signal); });
            setenv("CUPS_SERVER", between->socket().c_str(), 1);
        };
        switch (fault().kind) {
        case Fault::Kind::NeverConnects:
            listener.emplace();
            ASSERT_TRUE(listener->full()) << "the listener's backlog could not be filled";
            setenv("CUPS_SERVER", listener->server().c_str(), 1);
            break;
        case Fault::Kind::StoppedBeforeThePrint:
            kill(scheduler, SIGSTOP);
            break;
        case Fault::Kind::StoppedOnceItHasTheJob:
            goBetween(SIGSTOP);
            break;
        case Fault::Kind::KilledOnceItHasTheJob:
            goBetween(SIGKILL);
            break;
        }
    }

    const Command<Program>& command() const { return std::get<0>(this->GetParam()); }
    const Fault& fault() const { return std::get<1>(this->GetParam()); }

    // Runs the print command with a timer beating every 50 ms; a close box sent to the main window 300
    // ms in, where the print waits, is answered No, and every other box OK.
    Met print()
    {
        Met met;
        QElapsedTimer clock;
        clock.start();
        qint64 lastBeat = 0, closeSent = -1;
        bool printing = true;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            met.longestStillMs = std::max(met.longestStillMs, clock.elapsed() - lastBeat);
            lastBeat = clock.elapsed();
        });
        beat.start(50);
        QTimer boxes;
        smoke::answerEachBox(boxes, [&](QMessageBox& box) {
            if (box.text().toStdString() == quitQuestion) {
                met.closeAskedMs = clock.elapsed() - closeSent;
                met.askedDuringThePrint = printing;
                user::click(box.button(QMessageBox::No));
            } else {
                met.boxes.push_back(box.text().toStdString());
                box.accept();
            }
        });
        QWidget* main = face.widgetFor(p.template instance<Main>());
        if (fault().printWaits)
            QTimer::singleShot(300, qApp, [&] {
                closeSent = clock.elapsed();
                user::closeBox(main);
            });
        p.run([&] { command().run(p); });
        printing = false;
        met.tookMs = clock.elapsed();
        met.longestStillMs = std::max(met.longestStillMs, met.tookMs - lastBeat);
        return met;
    }

    void check()
    {
        const Met met = print();
        EXPECT_LT(met.tookMs, 15000) << "the print held the program";
        EXPECT_LT(met.longestStillMs, 1000) << "the event loop was held";
        if (fault().printWaits) {
            EXPECT_TRUE(met.askedDuringThePrint) << "the close box was not answered during the print";
            EXPECT_GE(met.closeAskedMs, 0);
            EXPECT_LT(met.closeAskedMs, 1000);
        }
        EXPECT_FALSE(p.ended());
        if (fault().jobTaken) {
            EXPECT_EQ(met.boxes, std::vector<std::string>{}) << "a job the server took is told as not printed";
            EXPECT_EQ(server.jobs().size(), 1u) << "the server holds the document";
            EXPECT_TRUE(between->done()) << "the server failed only after it had the job";
        } else {
            EXPECT_EQ(met.boxes, command().notPrinted);
            EXPECT_EQ(server.jobs(), std::vector<int>{}) << "no job was made";
        }
    }

    PrintServer server;
    std::optional<print::NoAnswerListener> listener;
    std::optional<print::GoBetween> between;
    Program p;
    tk::qt::QtFace face;
};

template <class Program>
std::string caseName(const ::testing::TestParamInfo<std::tuple<Command<Program>, Fault>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

using PelorinOnAFailingServer = PrintsOnAFailingServer<pelorin::Pelorin, pelorin::frmMenu>;
using RondeloOnAFailingServer = PrintsOnAFailingServer<rondelo::Rondelo, rondelo::frmMain>;

TEST_P(PelorinOnAFailingServer, EndsInTimeAnswersTheCloseBoxAndSaysNotPrintedOnlyWhenSo) { check(); }
TEST_P(RondeloOnAFailingServer, EndsInTimeAnswersTheCloseBoxAndSaysNotPrintedOnlyWhenSo)
{
    p.session.countsMade = 4;
    check();
}

INSTANTIATE_TEST_SUITE_P(, PelorinOnAFailingServer,
                         ::testing::Combine(::testing::ValuesIn(pelorinCommands), ::testing::ValuesIn(faults)),
                         caseName<pelorin::Pelorin>);
INSTANTIATE_TEST_SUITE_P(, RondeloOnAFailingServer,
                         ::testing::Combine(::testing::ValuesIn(rondeloCommands), ::testing::ValuesIn(faults)),
                         caseName<rondelo::Rondelo>);

}  // namespace
