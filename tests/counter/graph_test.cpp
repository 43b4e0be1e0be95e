// rondelo's graphs on the headless face: the count limits, what each graph sets on the graph control,
// the graph window's place and its switching between kinds, printing and saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "counter/frmGraph.h"
#include "counter/graphs.h"
#include "tests/counter/rondelo_test.h"
#include "tests/stack_growth.h"

namespace rondelo {
namespace {

namespace fs = std::filesystem;

// Fixture for the graph tests. Each test fills a session with counted(), queues harness actions
// for the graph window, then calls a show function. That call returns after the queued close ends
// the window's modal loop, which is why most tests check pendingActions() afterwards.
class Graphs : public testing::RondeloTest {
protected:
    // A finished run of `counts` counts: counter 1 counts up by 2 from 1, counter 2 down by 3 from 100.
    void counted(std::int32_t counts, std::int16_t counters = 1)
    {
        p.settings.numberOfCounters = counters;
        p.session.countsMade = counts;
        // The loop runs to `counts` inclusive because index 0 holds the starting value. For
        // example, counted(3) writes 1, 3, 5, 7 and 100, 97, 94, 91, which the kind test reads
        // back as four points. Both arrays are filled even for one counter.
        for (std::int32_t i = 0; i <= counts; ++i) {
            p.session.values1[std::size_t(i)] = 1 + 2.0 * i;
            p.session.values2[std::size_t(i)] = 100 - 3.0 * i;
        }
    }

    // Returns the app's frmGraph instance. queueClose below takes this reference at queue time,
    // while the look lambda fetches it again when it runs inside the loop.
    frmGraph& graphWindow() { return p.instance<frmGraph>(); }

    // Runs `look` inside the graph window that is open now, then closes it.
    void queueLookThenClose(std::function<void(frmGraph&)> look)
    {
        // The two actions wait in the harness queue and run in order once the show function's
        // modal loop polls: first the look, then the close that ends the loop.
        h.queue("look at the graph window", [this, look] {
            look(graphWindow());
            return true;
        });
        h.queueClose(graphWindow());
    }

    // The model of the next graph shown, and how deep the modal windows stood.
    tk::GraphModel nextGraph(void (*show)(Rondelo&))
    {
        tk::GraphModel seen;
        // `seen` is captured by reference. That is sound because the lambda runs during show(p),
        // before this function returns.
        queueLookThenClose([&seen](frmGraph& w) { seen = w.Graph1.model(); });
        show(p);
        // Zero pending actions shows that both the look and the close ran, so the returned model
        // comes from a window that really opened.
        EXPECT_EQ(h.pendingActions(), 0u);
        return seen;
    }

    fs::path folder()
    {
        // The folder name carries the process id, so separate test processes use separate folders.
        // The folder is created on each call, and TearDown rebuilds the same path to remove it.
        const fs::path f = fs::temp_directory_path() / ("rondelo-graphs-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }
    // std::filesystem::remove_all on a path that was never created removes nothing, so tests that
    // never call folder() are unaffected.
    void TearDown() override { fs::remove_all(fs::temp_directory_path() / ("rondelo-graphs-" + std::to_string(::getpid()))); }
};

TEST_F(Graphs, CountLimitsShowTheirMessageOrTheGraph)
{
    start();
    // Each row pins one side of a limit. With one counter, a line graph takes 2 to 3797 counts;
    // two counters allow 1898; a bar graph allows 200 with one counter and 100 with two. Below 2
    // counts, every kind says there are not enough values.
    const struct {
        std::int16_t counters;
        bool bar;
        std::int32_t counts;
        const char* message;  // nullptr: the graph is shown
    } cases[] = {
        {1, false, 1, "Not enough values to graph."},
        {1, false, 2, nullptr},
        {1, false, 3797, nullptr},
        {1, false, 3798, "Too many values to graph."},
        {2, false, 1, "Not enough values to graph."},
        {2, false, 1898, nullptr},
        {2, false, 1899, "Too many values to graph."},
        {1, true, 1, "Not enough values to graph."},
        {1, true, 200, nullptr},
        {1, true, 201, "Too many values to show on a bar graph."},
        {2, true, 100, nullptr},
        {2, true, 101, "Too many values to show on a bar graph."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.counters) + (c.bar ? " bar " : " line ") + std::to_string(c.counts));
        // Each row reuses the fixture's session, so values from earlier rows stay beyond the new
        // count. The points check below shows the graph takes only counts + 1 of them.
        counted(c.counts, c.counters);
        // Taking the log size first lets each message row check for exactly one new box.
        const std::size_t boxes = h.msgBoxLog().size();
        bool shown = false;
        // A message row queues one Ok answer; a graph row queues a look and a close. Both paths
        // must end with nothing pending, so an unexpected message or an unexpected window leaves
        // something unconsumed.
        if (c.message) {
            h.answer(tk::MsgAnswer::Ok);
        } else {
            queueLookThenClose([&](frmGraph& w) {
                shown = w.Visible() && w.isModal();
                // The expected points are counts + 1: the starting value plus one value per count.
                EXPECT_EQ(w.Graph1.model().points(), c.counts + 1);
            });
        }
        (c.bar ? showbargraph : showlinegraph)(p);
        EXPECT_EQ(h.pendingActions(), 0u);
        EXPECT_EQ(h.pendingAnswers(), 0u);
        // On both paths the graph window must be unloaded afterwards, so a limit message never
        // leaves it open.
        EXPECT_FALSE(p.isLoaded<frmGraph>());
        if (c.message) {
            ASSERT_EQ(h.msgBoxLog().size(), boxes + 1);
            const tk::MsgBoxRequest& box = h.msgBoxLog().back();
            EXPECT_EQ(box.prompt, c.message);
            EXPECT_EQ(box.title, "Rondelo");
            EXPECT_EQ(box.icon, tk::MsgIcon::Information);
            EXPECT_EQ(box.buttons, tk::MsgButtons::OkOnly);
        } else {
            EXPECT_TRUE(shown);
            EXPECT_EQ(h.msgBoxLog().size(), boxes);
        }
    }
}

TEST_F(Graphs, EachGraphSetsItsKindSetsColoursAndMarkers)
{
    start();
    // Three counts give four points, 1, 3, 5, 7, which is what the values checks below compare.
    counted(3);
    tk::GraphModel m = nextGraph(linegraph);
    EXPECT_EQ(m.kind(), tk::GraphKind::Line);
    EXPECT_EQ(m.dataSets(), 1);
    EXPECT_EQ(m.points(), 4);
    EXPECT_EQ(m.dataSet(1).values, (std::vector<double>{1, 3, 5, 7}));
    EXPECT_EQ(m.dataSet(1).colour, 12);
    EXPECT_EQ(m.dataSet(1).marker, 7);
    EXPECT_TRUE(m.pointsMarked());
    EXPECT_EQ(m.countAxisTitle(), "Time");

    // counted(3, 2) rewrites both arrays and sets two counters, so linegraph2 finds the second set
    // 100, 97, 94, 91.
    counted(3, 2);
    m = nextGraph(linegraph2);
    EXPECT_EQ(m.kind(), tk::GraphKind::Line);
    ASSERT_EQ(m.dataSets(), 2);
    EXPECT_EQ(m.dataSet(2).values, (std::vector<double>{100, 97, 94, 91}));
    EXPECT_EQ(m.dataSet(1).colour, 12);
    EXPECT_EQ(m.dataSet(2).colour, 9);
    EXPECT_EQ(m.dataSet(1).marker, 3);
    EXPECT_EQ(m.dataSet(2).marker, 5);
    EXPECT_TRUE(m.pointsMarked());

    counted(3);
    m = nextGraph(bargraph);
    EXPECT_EQ(m.kind(), tk::GraphKind::Bar);
    // The ASSERT stops the test before dataSet(2) is read if the model holds fewer sets.
    ASSERT_EQ(m.dataSets(), 2);
    EXPECT_EQ(m.dataSet(1).values, (std::vector<double>{1, 3, 5, 7}));
    EXPECT_EQ(m.dataSet(1).colour, 12);
    EXPECT_FALSE(m.dataSet(2).filled) << "the one-counter bar graph leaves the second set empty";

    counted(3, 2);
    m = nextGraph(bargraph2);
    EXPECT_EQ(m.kind(), tk::GraphKind::Bar);
    EXPECT_EQ(m.dataSet(2).values, (std::vector<double>{100, 97, 94, 91}));
    EXPECT_EQ(m.dataSet(1).colour, 12);
    EXPECT_EQ(m.dataSet(2).colour, 9);
}

TEST_F(Graphs, PointsAreMarkedUpTo25CountsAndLabelsSpacedByATenth)
{
    start();
    const struct {
        std::int32_t counts;
        bool marked;
        int spacing;
    } cases[] = {{2, true, 1}, {14, true, 1}, {15, true, 2}, {25, true, 2}, {26, false, 3}, {35, false, 4}, {3797, false, 380}};
    for (const auto& c : cases) {
        for (std::int16_t counters : {1, 2}) {
            SCOPED_TRACE(std::to_string(c.counts) + " counts, " + std::to_string(counters) + " counters");
            // The 3797 row exceeds the two-counter line limit, which the first test puts at 1898,
            // so a graph would give way to a message there.
            if (counters == 2 && c.counts > maxLineGraph2Counts)
                continue;
            counted(c.counts, counters);
            // nextGraph is given the show function here, so its limit check runs and the model is
            // read from a window that opened.
            const tk::GraphModel m = nextGraph(showlinegraph);
            EXPECT_EQ(m.pointsMarked(), c.marked);
            EXPECT_EQ(m.countLabelEvery(), c.spacing);
            EXPECT_EQ(m.countTickEvery(), c.spacing);
        }
    }
    // Halves go to the even number.
    EXPECT_EQ(labelspacing(45), 4);
    EXPECT_EQ(labelspacing(55), 6);
    EXPECT_EQ(labelspacing(0), 1);
}

TEST_F(Graphs, LineBarLineAndOneCloseGoesStraightBack)
{
    start();
    counted(10);
    std::vector<tk::GraphKind> kinds;
    std::vector<std::size_t> depths;
    // Each look records the kind and checks that the window is visible. Because looks sit between
    // the clicks, the five records give the kind before the first switch and after each switch.
    const auto look = [&] {
        h.queue("look", [&] {
            kinds.push_back(graphWindow().Graph1.model().kind());
            EXPECT_TRUE(graphWindow().Visible());
            return true;
        });
    };
    look();
    // The buttons are taken from the instance at queue time. The switches reuse that same frmGraph
    // object, as the pause tests also show by holding `g` across them.
    h.queueClick(graphWindow().cmdBar);
    look();
    h.queueClick(graphWindow().cmdLine);
    look();
    h.queueClick(graphWindow().cmdBar);
    look();
    h.queueClick(graphWindow().cmdLine);
    look();
    h.queueClose(graphWindow());
    // This one call drives the whole sequence: the clicks run inside the window's modal loop, and
    // the single close at the end lets the call return.
    showlinegraph(p);
    // The one close returned through every graph call.
    EXPECT_EQ(h.pendingActions(), 0u);
    EXPECT_FALSE(p.isLoaded<frmGraph>());
    // A null topModal shows that no modal window outlived the single close.
    EXPECT_EQ(p.topModal(), nullptr);
    using K = tk::GraphKind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Line, K::Bar, K::Line, K::Bar, K::Line}));
}

TEST_F(Graphs, BarWithTooManyCountsClosesTheWindowFirst)
{
    start();
    // 201 counts is over the one-counter bar limit of 200 but within the line limit. The line
    // window therefore opens, and only the Bar click meets the limit.
    counted(201);
    bool openWhenAsked = true;
    h.queueClick(graphWindow().cmdBar);
    // Handles the box without a scripted answer and records whether the graph window was still
    // loaded when the message came. The test expects it to be gone already.
    h.answerUnscripted = [&](const tk::MsgBoxRequest& box) {
        EXPECT_EQ(box.prompt, "Too many values to show on a bar graph.");
        openWhenAsked = p.isLoaded<frmGraph>();
        return tk::MsgAnswer::Ok;
    };
    showlinegraph(p);
    EXPECT_FALSE(openWhenAsked);
    EXPECT_FALSE(p.isLoaded<frmGraph>());
    EXPECT_EQ(h.pendingActions(), 0u);
}

TEST_F(Graphs, TheFirstGraphOpensInsideTheMainWindowAndAMovedOneKeepsItsPlace)
{
    frmMain& main = start();
    // Gives the main window a known place, so the first graph's inset can be computed from it.
    main.Move(1500, 900, 12000, 9000);
    counted(5);
    float left = 0, top = 0, width = 0, height = 0;
    h.queue("look and move", [&] {
        frmGraph& w = graphWindow();
        left = w.Left(), top = w.Top(), width = w.Width(), height = w.Height();
        w.Move(300, 450, 7000, 5000);
        return true;
    });
    h.queueClick(graphWindow().cmdBar);
    float barLeft = 0, barTop = 0, barWidth = 0, barHeight = 0;
    h.queue("look at the bar graph", [&] {
        frmGraph& w = graphWindow();
        barLeft = w.Left(), barTop = w.Top(), barWidth = w.Width(), barHeight = w.Height();
        return true;
    });
    h.queueClose(graphWindow());
    showlinegraph(p);
    // The first window sits inside the main window: 400 in from the left, 200 down, 800 narrower
    // and 400 shorter. Here that is 1900, 1100, 11200 and 8600.
    EXPECT_EQ(left, 1500 + 400);
    EXPECT_EQ(top, 900 + 200);
    EXPECT_EQ(width, 12000 - 800);
    EXPECT_EQ(height, 9000 - 400);
    // The bar graph, opened by a switch after the line window was moved, takes the moved place and
    // size: 300, 450, 7000 and 5000.
    EXPECT_EQ(barLeft, 300);
    EXPECT_EQ(barTop, 450);
    EXPECT_EQ(barWidth, 7000);
    EXPECT_EQ(barHeight, 5000);

    // Closed, the window keeps its place for the next graph of the run, wherever the main window is.
    main.Move(0, 0, 9000, 7000);
    queueLookThenClose([&](frmGraph& w) {
        EXPECT_EQ(w.Left(), 300);
        EXPECT_EQ(w.Width(), 7000);
    });
    showlinegraph(p);
    // The stored placement is marked set, which matches the later window ignoring the main
    // window's new place.
    EXPECT_TRUE(p.graphPlacement.set);
}

TEST_F(Graphs, TheGraphFillsTheWindowBelowItsButtons)
{
    start();
    counted(5);
    queueLookThenClose([&](frmGraph& w) {
        // At 9000 × 6000 the picture strip and graph take the full width. The graph starts at 690
        // and fills the rest of the height: 6000 − 690 = 5310.
        h.resize(w, 9000, 6000);
        EXPECT_EQ(w.Picture1.Width, 9000);
        EXPECT_EQ(w.Graph1.Width, 9000);
        EXPECT_EQ(w.Graph1.Height, 6000 - 690);
        EXPECT_EQ(w.Graph1.Top, 690);
        // Too low for the graph: the handler ends quietly and the graph keeps its height.
        h.resize(w, 4000, 300);
        // The width still follows the window when the height is too small. The graph takes 4000
        // wide but keeps 5310 high.
        EXPECT_EQ(w.Graph1.Width, 4000);
        EXPECT_EQ(w.Graph1.Height, 6000 - 690);
        EXPECT_EQ(w.Caption, "Rondelo Graph");
        EXPECT_EQ(w.cmdGraphSave.ToolTipText, "Save Graph");
        EXPECT_EQ(w.cmdGraphPrint.Left, 600);
        EXPECT_EQ(w.cmdBar.Left, 1800);
        EXPECT_EQ(w.cmdLine.Left, 2400);
    });
    showlinegraph(p);
}

TEST_F(Graphs, SavesAreNumberedAndOnlyASavedFileUsesANumber)
{
    start();
    counted(5);
    const fs::path dir = folder();
    auto& dialog = h.fileDialog();
    // Four dialog answers, used by the four Save clicks in order: a file, Cancel, a path inside a
    // folder that does not exist, and another file. The one Ok goes to the failure message.
    dialog.choose(dir / "first.bmp");
    dialog.cancel();
    dialog.choose(dir / "missing" / "third.bmp");
    dialog.choose(dir / "fourth.bmp");
    h.answer(tk::MsgAnswer::Ok);
    for (int i = 0; i < 4; ++i)
        h.queueClick(graphWindow().cmdGraphSave);
    h.queueClose(graphWindow());
    showlinegraph(p);

    ASSERT_EQ(dialog.requests().size(), 4u);
    // The first request proposes graph1. After that save the number is 2, and the cancelled and
    // failed attempts leave it at 2. Only the fourth save, which writes, moves it to 3.
    EXPECT_EQ(dialog.requests()[0].fileName, "graph1.bmp");
    EXPECT_EQ(dialog.requests()[0].filter, "Bitmaps (*.bmp)|*.bmp|All Files (*.*)|*.*");
    EXPECT_EQ(dialog.requests()[0].filterIndex, 1);
    EXPECT_EQ(dialog.requests()[1].fileName, "graph2.bmp");
    EXPECT_EQ(dialog.requests()[2].fileName, "graph2.bmp") << "Cancel kept the number";
    EXPECT_EQ(dialog.requests()[3].fileName, "graph2.bmp") << "a failed write kept the number";
    EXPECT_EQ(p.graphSaveNumber, 3);
    EXPECT_TRUE(fs::exists(dir / "first.bmp"));
    EXPECT_TRUE(fs::exists(dir / "fourth.bmp"));
    // The failed write creates no folder on its way.
    EXPECT_FALSE(fs::exists(dir / "missing"));
    ASSERT_EQ(h.msgBoxLog().size(), 1u) << "only the failed write says so";
    EXPECT_EQ(h.msgBoxLog()[0].prompt, "The graph has not been saved.");
    // Only the files themselves are in the folder: no half-written temporary one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    std::ifstream saved(dir / "first.bmp", std::ios::binary);
    char magic[2] = {};
    saved.read(magic, 2);
    // The first two bytes are the BMP file signature, which shows a bitmap was written rather than
    // an empty file.
    EXPECT_EQ(std::string(magic, 2), "BM");
}

TEST_F(Graphs, TheSaveNumberStopsAt32767)
{
    start();
    counted(5);
    // Starting at 32766, the first save proposes graph32766 and raises the number to 32767. The
    // next two saves propose 32767, and the number stays there.
    p.graphSaveNumber = 32766;
    const fs::path dir = folder();
    h.fileDialog().choose(dir / "a.bmp");
    h.fileDialog().choose(dir / "b.bmp");
    h.fileDialog().choose(dir / "c.bmp");
    for (int i = 0; i < 3; ++i)
        h.queueClick(graphWindow().cmdGraphSave);
    h.queueClose(graphWindow());
    showlinegraph(p);
    EXPECT_EQ(h.fileDialog().requests()[1].fileName, "graph32767.bmp");
    EXPECT_EQ(h.fileDialog().requests()[2].fileName, "graph32767.bmp");
    EXPECT_EQ(p.graphSaveNumber, 32767);
}

TEST_F(Graphs, PrintingSendsTheGraphOrReportsItsFailureOnce)
{
    start();
    counted(4, 2);
    // The first click prints normally. The queued action then makes every printer call fail, so
    // the second click fails and its single message uses the queued Ok.
    h.queueClick(graphWindow().cmdGraphPrint);
    h.queue("printer gone", [this] {
        h.printer().failEveryCall();
        return true;
    });
    h.queueClick(graphWindow().cmdGraphPrint);
    h.answer(tk::MsgAnswer::Ok);
    h.queueClose(graphWindow());
    showlinegraph(p);

    const auto& docs = h.printer().documents();
    // Two clicks leave one document in the printer's record; the failed click adds none.
    ASSERT_EQ(docs.size(), 1u);
    ASSERT_EQ(docs[0].graphs.size(), 1u);
    EXPECT_EQ(docs[0].graphs[0].name, "Graph1");
    EXPECT_EQ(docs[0].graphs[0].model.dataSets(), 2);
    // With counted(4, 2), counter 2 ends at 100 − 3 × 4 = 88, so the printed model carries the
    // whole second set.
    EXPECT_EQ(docs[0].graphs[0].model.dataSet(2).values.back(), 88);
    ASSERT_EQ(h.msgBoxLog().size(), 1u);
    EXPECT_EQ(h.msgBoxLog()[0].prompt, "The graph has not been printed.");
    EXPECT_EQ(h.msgBoxLog()[0].title, "Printing Error");
    EXPECT_EQ(h.msgBoxLog()[0].icon, tk::MsgIcon::Exclamation);
}

// --- from the pause dialog of a real run ---

struct FromPauseCase {
    // `name` feeds SCOPED_TRACE. `counters` and `counts` set up the run and the count at which it
    // pauses.
    const char* name;
    int counters;
    int counts;
    bool thenBar;         // the line graph is shown and Bar Graph clicked in it
    const char* message;  // the limit's message
};

TEST(GraphsFromThePause, EachLimitMessageLeadsBackToThePauseDialog)
{
    const FromPauseCase cases[] = {
        {"one counter, 1 count", 1, 1, false, "Not enough values to graph."},
        {"two counters, 1 count", 2, 1, false, "Not enough values to graph."},
        {"one counter, 3798 counts", 1, 3798, false, "Too many values to graph."},
        {"two counters, 1899 counts", 2, 1899, false, "Too many values to graph."},
        {"one counter, bar at 201", 1, 201, true, "Too many values to show on a bar graph."},
        {"two counters, bar at 101", 2, 101, true, "Too many values to show on a bar graph."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row builds its own Classroom with a fresh app and harness, so message logs and
        // sessions do not carry over between rows.
        testing::Classroom room;
        frmMain& m = room.start();
        if (c.counters == 2)
            room.twoCounters(0, 1, 0, 100, -1, 0);
        room.p.settings.speed = 0;
        PauseDialog& d = room.pauseDialog();
        // The pause time sits half a count past `counts`, so the run stops with exactly that many
        // counts, as the countsMade check confirms. For example, 3798 counts gives 3.7985.
        room.pauseAfter((c.counts + 0.5) / 1000);
        // inDialog actions run in order, one per turn of whichever modal loop is waiting. The
        // first runs in the pause dialog; the Bar click runs inside the graph window.
        room.inDialog([&] { EXPECT_TRUE(room.h.click(d.cmdGraph)); });
        if (c.thenBar)
            room.inDialog([&] { EXPECT_TRUE(room.h.click(room.p.instance<frmGraph>().cmdBar)); });
        // One Ok answers the limit's message, whether it came from the line graph or from the
        // switch to bar.
        room.h.answer(tk::MsgAnswer::Ok);
        room.inDialog([&] {
            EXPECT_TRUE(d.Visible() && d.isModal()) << "the pause dialog is back";
            EXPECT_FALSE(room.p.isLoaded<frmGraph>());
            EXPECT_EQ(room.p.session.countsMade, c.counts);
            // Stop ends the run, so the cmdStart click below can return.
            EXPECT_TRUE(room.h.click(d.cmdStopit));
        });
        // The whole run takes place inside this click. Its return, together with the empty
        // dialogActions, shows that every queued step played out.
        ASSERT_TRUE(room.h.click(m.cmdStart));
        EXPECT_TRUE(room.dialogActions.empty());
        // Exactly one message was shown: the limit's.
        ASSERT_EQ(room.h.msgBoxLog().size(), 1u);
        EXPECT_EQ(room.h.msgBoxLog()[0].prompt, c.message);
    }
}

TEST(GraphsFromThePause, LineBarLineThenOneCloseShowsThePauseDialogAgain)
{
    for (int counters : {1, 2}) {
        SCOPED_TRACE(std::to_string(counters) + " counters");
        testing::Classroom room;
        frmMain& m = room.start();
        if (counters == 2)
            room.twoCounters(0, 1, 0, 100, -1, 0);
        room.p.settings.speed = 0;
        PauseDialog& d = room.pauseDialog();
        frmGraph& g = room.p.instance<frmGraph>();
        // This pause comes after 12 counts, so the bar graph below holds 13 values.
        room.pauseAfter(12.5 / 1000);
        room.inDialog([&] { EXPECT_TRUE(room.h.click(d.cmdGraph)); });
        room.inDialog([&] { EXPECT_TRUE(room.h.click(g.cmdBar)); });
        room.inDialog([&] {
            EXPECT_EQ(g.Graph1.model().kind(), tk::GraphKind::Bar);
            EXPECT_EQ(g.Graph1.model().dataSet(1).values.size(), 13u);
            EXPECT_FALSE(d.Visible()) << "one window at a time: the pause dialog waits hidden";
            EXPECT_TRUE(room.h.click(g.cmdLine));
        });
        room.inDialog([&] {
            EXPECT_EQ(g.Graph1.model().kind(), tk::GraphKind::Line);
            EXPECT_TRUE(room.h.close(g));
        });
        room.inDialog([&] {
            EXPECT_TRUE(d.Visible() && d.isModal());
            EXPECT_EQ(room.p.topModal(), &d);
            EXPECT_TRUE(room.h.click(d.cmdStopit));
        });
        ASSERT_TRUE(room.h.click(m.cmdStart));
        EXPECT_TRUE(room.dialogActions.empty());
        // Five entries, one for each inDialog action queued above.
        EXPECT_EQ(room.dialogActedAt.size(), 5u);
        EXPECT_TRUE(room.h.msgBoxLog().empty());
    }
}

TEST(GraphsFromThePause, SwitchingThousandsOfTimesKeepsTheStackFlatAndOneCloseShowsThePauseDialog)
{
    testing::Classroom room;
    frmMain& m = room.start();
    room.p.settings.speed = 0;
    PauseDialog& d = room.pauseDialog();
    frmGraph& g = room.p.instance<frmGraph>();
    room.pauseAfter(12.5 / 1000);
    room.inDialog([&] { EXPECT_TRUE(room.h.click(d.cmdGraph)); });

    // Each switch is clicked from the graph window's modal loop; where that loop stands on the stack
    // tells whether a switch nests another one. A nesting run stops early, before it can overflow.
    constexpr int switches = 20000;
    int switched = 0;
    teststack::StackGrowth stack(16 * 1024);
    // Before clicking, each turn puts itself back at the front of dialogActions, so the next
    // switch runs on the next modal turn, ahead of the pause dialog's Stop. The switching ends
    // after 20000 switches, or as soon as a turn runs deeper on the stack than the first. The turn
    // that ends it checks the placement and closes the window.
    std::function<void()> switchOrClose = [&] {
        if (switched == 0)
            g.Move(300, 450, 7000, 5000);
        if (stack.flatAtThisCall() && switched < switches) {
            // The kinds alternate from the opening line graph: Line after an even number of
            // switches, Bar after an odd number.
            EXPECT_EQ(g.Graph1.model().kind(), switched % 2 ? tk::GraphKind::Bar : tk::GraphKind::Line);
            ++switched;
            room.dialogActions.push_front(switchOrClose);  // the next turn, before the pause dialog's
            EXPECT_TRUE(room.h.click(switched % 2 ? g.cmdBar : g.cmdLine));
            return;
        }
        // Every new window opened where the first was moved to.
        EXPECT_EQ(g.Left(), 300);
        EXPECT_EQ(g.Width(), 7000);
        EXPECT_TRUE(room.h.close(g));
    };
    room.inDialog(switchOrClose);
    room.inDialog([&] {
        EXPECT_TRUE(d.Visible() && d.isModal());
        EXPECT_EQ(room.p.topModal(), &d);
        EXPECT_TRUE(room.h.click(d.cmdStopit));
    });
    ASSERT_TRUE(room.h.click(m.cmdStart));
    // All 20000 switches ran, so no turn found the stack deeper than the first. The farthest-depth
    // check confirms this.
    EXPECT_EQ(switched, switches);
    EXPECT_LE(stack.farthest(), stack.flat());
    // The pause dialog came back once: nothing was left for it to do.
    EXPECT_TRUE(room.dialogActions.empty());
    EXPECT_FALSE(room.p.isLoaded<frmGraph>());
    EXPECT_EQ(room.p.topModal(), nullptr);
}

}  // namespace
}  // namespace rondelo
