// The number-list windows, their printing and saving, on the headless face.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>
#include <unistd.h>

#include "counter/frmList.h"
#include "counter/numberlist.h"
#include "tests/counter/rondelo_test.h"
#include "tests/file_helpers.h"

namespace rondelo {
namespace {

namespace fs = std::filesystem;

using testfiles::filesIn;
using testfiles::readFile;

// Fixture for the list tests. It starts the app in a member initialiser, so `main` is ready before
// the constructor body makes the lists folder under the program folder.
class Lists : public testing::RondeloTest {
protected:
    frmMain& main = start();

    Lists()
    {
        folder = p.programFolder() / "lists";
        fs::create_directories(folder);
    }

    // A run that stored these values (index 0 is the first number).
    void counted(std::vector<double> first, std::vector<double> second = {})
    {
        // Copies into the front of the session arrays and leaves later slots as they were.
        // countsMade is size − 1, so {3, 5, 8, 12.5, -1} sets it to 4 and lists five values.
        std::copy(first.begin(), first.end(), p.session.values1.begin());
        std::copy(second.begin(), second.end(), p.session.values2.begin());
        p.session.countsMade = std::int32_t(first.size()) - 1;
    }

    // Opens a list the way a pause does, runs `steps` in its window, then closes it with its close box.
    template <class Window>
    void inList(void (*show)(Rondelo&), const std::function<void(Window&)>& steps)
    {
        // The steps run as one queued action inside the list window's modal loop, and the action's
        // result is that of the close. show returns once the close ends the loop, and the window
        // must then be unloaded.
        h.queue("work in the list", [this, steps] {
            Window& w = p.instance<Window>();
            EXPECT_TRUE(w.isModal());
            steps(w);
            return h.close(w);
        });
        show(p);
        EXPECT_FALSE(p.isLoaded<Window>());
    }

    fs::path folder;
};

TEST_F(Lists, OneCounterShowsEveryValueWithFourSpaces)
{
    counted({3, 5, 8, 12.5, -1});
    // Index 5 lies past countsMade 4, so 99 must not appear; the text has five lines.
    p.session.values1[5] = 99;  // stale from an earlier run
    inList<frmList>(showlist, [](frmList& w) {
        EXPECT_EQ(w.Caption, "Number List");
        // Each value is followed by four spaces and CRLF.
        EXPECT_EQ(w.Text1.Text, "3    \r\n5    \r\n8    \r\n12.5    \r\n-1    \r\n");
        EXPECT_TRUE(w.Text1.Locked);
        EXPECT_TRUE(w.Text1.MultiLine);
        EXPECT_EQ(w.Text1.alignment, tk::Alignment::Right);
        EXPECT_EQ(w.Text1.scrollBars, tk::ScrollBars::Both);
        EXPECT_EQ(w.Text1.font.name, "Arial");
        EXPECT_TRUE(w.Text1.font.bold);
        EXPECT_FALSE(w.MinButton);
        EXPECT_EQ(w.cmdList1Save.ToolTipText, "Save List");
        EXPECT_EQ(w.cmdList1Print.Left, 600);
        EXPECT_EQ(w.cmdList1FontInc.Left, 1800);
        EXPECT_EQ(w.cmdList1FontDec.ToolTipText, "Decrease Font Size");
    });
}

TEST_F(Lists, TwoCountersPadTheSecondColumn)
{
    counted({0, 2, 4, 6}, {0, -1, -2, 1000000000});
    inList<frmList2>(showlist2, [](frmList2& w) {
        // Counter 2's column is padded with spaces that vary with its value's width. The ten-digit
        // value on the last row gets a single space.
        EXPECT_EQ(w.Text1.Text,
                  "0                0   \r\n"
                  "2               -1   \r\n"
                  "4               -2   \r\n"
                  "6 1000000000   \r\n");
        EXPECT_EQ(w.cmdList2Save.name(), "cmdList2Save");
    });
    // The padding rule's working values on the last line of that text.
    const TwoCounterList list =
        listText2(p.session.values1, p.session.values2, p.session.countsMade, p.decimalSeparator());
    EXPECT_EQ(list.columnPadding, -2);
    EXPECT_EQ(list.value2Width, 11);
    EXPECT_EQ(list.lastValue2Width, 2.5);
}

TEST_F(Lists, TheFirstListLiesInsideTheMainWindowAndLaterOnesWhereTheLastWasLeft)
{
    counted({1, 2}, {3, 4});
    inList<frmList>(showlist, [&](frmList& w) {
        // The first list is inset from the main window by 400, 200, 800 and 400, and starts at
        // text size 20.
        EXPECT_EQ(w.Left(), main.Left() + 400);
        EXPECT_EQ(w.Top(), main.Top() + 200);
        EXPECT_EQ(w.Width(), main.Width() - 800);
        EXPECT_EQ(w.Height(), main.Height() - 400);
        EXPECT_EQ(w.Text1.font.size, 20);
        w.Move(300, 450, 6000, 5000);
        // One click raises the text size from 20 to 24. That size, like the moved place, carries
        // to the next list.
        h.click(w.cmdList1FontInc);
    });
    // The other kind opens where this one was closed, at its size and text size.
    main.Move(0, 0, 9000, 9000);
    // frmList2 opens where frmList was closed, so both kinds share one placement.
    inList<frmList2>(showlist2, [&](frmList2& w) {
        EXPECT_EQ(w.Left(), 300);
        EXPECT_EQ(w.Top(), 450);
        EXPECT_EQ(w.Width(), 6000);
        EXPECT_EQ(w.Height(), 5000);
        EXPECT_EQ(w.Text1.font.size, 24);
        w.Move(100, 200, 7000, 4000);
    });
    inList<frmList>(showlist, [&](frmList& w) {
        EXPECT_EQ(w.Left(), 100);
        EXPECT_EQ(w.Width(), 7000);
        EXPECT_EQ(w.Text1.font.size, 24);
    });
}

TEST_F(Lists, FontButtonsStopAtTheirLimits)
{
    struct Case {
        float from;
        bool bigger;
        float to;
    };
    // The rows pin the edges. Up by 4 happens from 80 (to 84) but not from 81 or 84. Down by 4
    // happens from 10 (to 6) but not from 9.5 or 8.
    const Case cases[] = {
        {20, true, 24}, {76, true, 80}, {80, true, 84}, {84, true, 84}, {81, true, 81},
        {20, false, 16}, {12, false, 8}, {10, false, 6}, {8, false, 8}, {9.5f, false, 9.5f},
    };
    counted({1});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.bigger ? " bigger" : " smaller"));
        // The starting size is set through listPlacement, and the window opens at it, as the first
        // check in the steps shows.
        p.listPlacement.numberListFontSize = c.from;
        inList<frmList>(showlist, [&](frmList& w) {
            EXPECT_EQ(w.Text1.font.size, c.from);
            h.click(c.bigger ? w.cmdList1FontInc : w.cmdList1FontDec);
            EXPECT_EQ(w.Text1.font.size, c.to);
        });
    }
}

TEST_F(Lists, TheTextFillsTheWindowBelowItsButtons)
{
    counted({1});
    inList<frmList>(showlist, [&](frmList& w) {
        // At 5000 × 3000 the text box takes the full width and the height less 650.
        EXPECT_TRUE(h.resize(w, 5000, 3000));
        EXPECT_EQ(w.Text1.Width, 5000);
        EXPECT_EQ(w.Text1.Height, 3000 - 650);
        EXPECT_EQ(w.Picture1.Width, 5000);
        EXPECT_TRUE(h.resize(w, 4000, 500));  // too low for the box: nothing changes, nothing fails
        EXPECT_EQ(w.Text1.Height, 3000 - 650);
    });
}

TEST_F(Lists, AWindowTooSmallForItsTextChangesNoSizeAndSaysNothing)
{
    counted({1, 2, 3});
    // Collects the width and height of each control in the window's order, so comparing two
    // results catches a change to any control.
    const auto sizes = [](const tk::Window& w) {
        std::vector<std::pair<float, float>> out;
        for (const tk::Control* c : w.controls())
            out.emplace_back(c->Width, c->Height);
        return out;
    };
    inList<frmList>(showlist, [&](frmList& w) {
        EXPECT_TRUE(h.resize(w, 5000, 3000));
        // The sizes after a normal resize, against which every small resize is compared.
        const auto fitted = sizes(w);
        // Too low for the box, as wide as it likes: the fitting ends at the box's height.
        for (const auto& [width, height] : {std::pair{4000.0f, 649.0f}, {1056, 270}, {0, 0}, {9000, 100}}) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            EXPECT_TRUE(h.resize(w, width, height));
            EXPECT_EQ(sizes(w), fitted);
        }
        // The list has no minimise box for the user; minimised all the same (with its owner), it
        // keeps its sizes.
        EXPECT_FALSE(p.userWindowState(w, tk::WindowState::Minimized));
        p.run([&] { w.setWindowState(tk::WindowState::Minimized); });
        EXPECT_EQ(sizes(w), fitted);
        // Closed small and minimised.
        p.run([&] { w.setWindowState(tk::WindowState::Normal); });
        // Leaves the window at 1056 × 270 and minimised, so inList closes it in that state.
        EXPECT_TRUE(h.resize(w, 1056, 270));
        p.run([&] { w.setWindowState(tk::WindowState::Minimized); });
    });
    // The next list opens as small: its box keeps the size its design gave it.
    inList<frmList>(showlist, [&](frmList& w) {
        // A scale height of 270 shows the small size was kept. The positive text box sizes show
        // the box was not shrunk to nothing.
        EXPECT_EQ(w.ScaleHeight(), 270);
        EXPECT_GT(w.Text1.Width, 0);
        EXPECT_GT(w.Text1.Height, 0);
    });
    // None of the resizes or state changes showed a message.
    EXPECT_TRUE(h.msgBoxLog().empty());
}

TEST_F(Lists, AListThatCannotBeBuiltSaysSoAndShowsNoWindow)
{
    // A countsMade equal to the array size is past the last stored index, so neither list can be
    // built. Each show uses one queued Ok.
    p.session.countsMade = std::int32_t(p.session.values1.size());  // past the stored values
    h.answer(tk::MsgAnswer::Ok);
    showlist(p);
    h.answer(tk::MsgAnswer::Ok);
    showlist2(p);
    ASSERT_EQ(h.msgBoxLog().size(), 2u);
    for (const tk::MsgBoxRequest& box : h.msgBoxLog()) {
        EXPECT_EQ(box.prompt, "Too many values to list.");
        EXPECT_EQ(box.title, "Rondelo");
        EXPECT_EQ(box.icon, tk::MsgIcon::Information);
        EXPECT_EQ(box.buttons, tk::MsgButtons::OkOnly);
    }
    EXPECT_FALSE(p.isLoaded<frmList>());
    EXPECT_FALSE(p.isLoaded<frmList2>());
}

TEST_F(Lists, PrintingSendsFiveEmptyLinesThenOneTabbedLinePerValue)
{
    counted({0, 1.5, -2}, {10, 20, 30});
    inList<frmList>(showlist, [&](frmList& w) { h.click(w.cmdList1Print); });
    inList<frmList2>(showlist2, [&](frmList2& w) { h.click(w.cmdList2Print); });
    const auto& docs = h.printer().documents();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_TRUE(docs[0].sent && docs[1].sent);
    // Five empty lines come first, then one line per value, each starting with a tab. The
    // two-counter list puts a second tab between the columns.
    EXPECT_EQ(docs[0].lines, (std::vector<std::string>{"", "", "", "", "", "\t0", "\t1.5", "\t-2"}));
    EXPECT_EQ(docs[1].lines, (std::vector<std::string>{"", "", "", "", "", "\t0\t10", "\t1.5\t20", "\t-2\t30"}));
    // Counter 2's column stands at a fixed stop, whatever the width of counter 1's value.
    EXPECT_EQ(docs[1].tabStops.stops, (std::vector<float>{720, 4320}));
    EXPECT_TRUE(h.msgBoxLog().empty());
}

TEST_F(Lists, AFailingPrintShowsOneMessagePerClickAndSendsNothing)
{
    struct Case {
        const char* what;
        std::set<int> failing;  // printer calls, counted from 1: 5 empty lines, 3 values, the end
    };
    // Nine printer calls make up a document: five empty lines, three values and the end. Each row
    // fails a different part of it.
    const Case cases[] = {
        {"no printer at all", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"the first empty line", {1}},
        {"a value", {7}},
        {"the end of the document", {9}},
    };
    counted({0, 1, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a fresh app and headless face, so one row's failing printer and message
        // log do not affect the next.
        Rondelo q;
        tk::testing::Headless qh{q};
        qh.clock().pollStep = 0.001;
        q.win<frmMain>();
        // Copies the fixture's session, so the same three values are printed.
        q.session = p.session;
        qh.printer().failCalls(c.failing);
        qh.answer(tk::MsgAnswer::Ok);
        // printlist is called with no list window open.
        printlist(q);
        ASSERT_EQ(qh.msgBoxLog().size(), 1u);
        EXPECT_EQ(qh.msgBoxLog()[0].prompt, "The table has not been printed.");
        EXPECT_EQ(qh.msgBoxLog()[0].title, "Printing Error");
        EXPECT_EQ(qh.msgBoxLog()[0].icon, tk::MsgIcon::Exclamation);
        for (const auto& doc : qh.printer().documents())
            EXPECT_FALSE(doc.sent);
        // After the failure the printer is not left with a document open.
        EXPECT_FALSE(qh.printer().open());
        // The next click prints the whole table afresh, not after the half of the failed one.
        qh.printer().failCalls({});
        printlist(q);
        ASSERT_FALSE(qh.printer().documents().empty());
        EXPECT_TRUE(qh.printer().documents().back().sent);
        // Eight lines: five empty ones and the three values, printed afresh in full.
        EXPECT_EQ(qh.printer().documents().back().lines.size(), 8u);
        // Still one message: the successful retry adds none.
        EXPECT_EQ(qh.msgBoxLog().size(), 1u);
    }
}

TEST_F(Lists, SavingWritesTheExactBytesUnderTheProposedNames)
{
    // The very small value is written as 1E-05, as the file check below shows.
    counted({0, -1.5, 1E-05}, {7, 8, 9});
    h.fileDialog().choose(folder / "count1.txt");
    h.fileDialog().choose(folder / "count2.txt");
    inList<frmList>(showlist, [&](frmList& w) { h.click(w.cmdList1Save); });
    inList<frmList2>(showlist2, [&](frmList2& w) { h.click(w.cmdList2Save); });
    const auto& requests = h.fileDialog().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].fileName, "count1.txt");
    EXPECT_EQ(requests[1].fileName, "count2.txt");  // shared by both kinds of list
    for (const tk::SaveAsRequest& r : requests) {
        EXPECT_EQ(r.filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
        EXPECT_EQ(r.filterIndex, 1);
    }
    // Each saved line has a tab before each value and ends in CRLF.
    EXPECT_EQ(readFile(folder / "count1.txt"), "\t0\r\n\t-1.5\r\n\t1E-05\r\n");
    EXPECT_EQ(readFile(folder / "count2.txt"), "\t0\t7\r\n\t-1.5\t8\r\n\t1E-05\t9\r\n");
    // Two successful saves move the number from 1 to 3.
    EXPECT_EQ(p.listSaveNumber, 3);
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"count1.txt", "count2.txt"}));
}

TEST_F(Lists, CancelAndFailuresKeepTheNumberAndLeaveNoFile)
{
    counted({1, 2});
    // `plain-file` is a file, so a path beneath it cannot be created. `a-folder` is a folder, so
    // it cannot be written as a file.
    std::ofstream(folder / "plain-file") << "not a folder";
    fs::create_directories(folder / "a-folder");
    std::ofstream(folder / "old.txt") << "old list";
    const auto save = [&] { savelist(p); };

    // The Cancel comes first: no file is written and no message is shown.
    h.fileDialog().cancel();
    save();
    // Three targets that cannot be written, each failing with one message that uses one queued Ok.
    for (const fs::path& target : {folder / "missing" / "count1.txt", folder / "plain-file" / "count1.txt",
                                   folder / "a-folder"}) {
        h.fileDialog().choose(target);
        h.answer(tk::MsgAnswer::Ok);
        save();
    }
    // The old file is replaced only after the dialog asked; answered No and then Cancel, it stays.
    h.fileDialog().choose(folder / "old.txt", false);
    h.fileDialog().cancel();
    save();
    ASSERT_FALSE(h.fileDialog().replaceAsked().empty());
    EXPECT_EQ(h.fileDialog().replaceAsked().back(), folder / "old.txt");

    // The number stays at 1 through the Cancel, the failures and the refused replace.
    EXPECT_EQ(p.listSaveNumber, 1);
    for (const tk::SaveAsRequest& r : h.fileDialog().requests())
        EXPECT_EQ(r.fileName, "count1.txt");
    // Each failed save said so once; Cancel said nothing.
    ASSERT_EQ(h.msgBoxLog().size(), 3u);
    for (const tk::MsgBoxRequest& box : h.msgBoxLog())
        EXPECT_EQ(box.prompt, "The list has not been saved.");
    // Only the entries made before the saves remain, so no failed save left a file behind.
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"a-folder", "old.txt", "plain-file"}));
    EXPECT_TRUE(filesIn(folder / "a-folder").empty());
    EXPECT_EQ(readFile(folder / "old.txt"), "old list");

    // A folder that cannot be written keeps the file it holds as it was.
    if (geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        h.fileDialog().choose(folder / "old.txt");
        h.answer(tk::MsgAnswer::Ok);
        save();
        // Write permission is restored before checking, so the folder can be written again
        // afterwards.
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(readFile(folder / "old.txt"), "old list");
        EXPECT_EQ(p.listSaveNumber, 1);
    }
}

TEST_F(Lists, ADialogThatFailsSaysTheListIsNotSaved)
{
    counted({1});
    // No answer queued: the dialog itself fails.
    struct FailingDialog : tk::FileDialog {
        // Throws from the dialog itself. savelist2 still has to end by showing the not-saved
        // message and keeping the number.
        std::optional<fs::path> showSave(const tk::SaveAsRequest&) override { throw tk::FileDialogError("broken"); }
    };
    p.setFileDialog(std::make_unique<FailingDialog>());
    h.answer(tk::MsgAnswer::Ok);
    savelist2(p);
    EXPECT_EQ(p.listSaveNumber, 1);
    ASSERT_EQ(h.msgBoxLog().size(), 1u);
    EXPECT_EQ(h.msgBoxLog()[0].prompt, "The list has not been saved.");
}

TEST_F(Lists, TheNumberNeverGoesBeyond32767)
{
    counted({1});
    p.listSaveNumber = 32766;
    for (int i = 0; i < 3; ++i)
        h.fileDialog().choose(folder / ("c" + std::to_string(i) + ".txt"));
    savelist(p);
    savelist(p);
    savelist(p);
    const auto& requests = h.fileDialog().requests();
    ASSERT_EQ(requests.size(), 3u);
    // The first save proposes 32766 and then raises the number. The next two both propose 32767,
    // where it stays.
    EXPECT_EQ(requests[0].fileName, "count32766.txt");
    EXPECT_EQ(requests[1].fileName, "count32767.txt");
    EXPECT_EQ(requests[2].fileName, "count32767.txt");
    EXPECT_EQ(p.listSaveNumber, 32767);
}

TEST_F(Lists, AFullRunListsSavesAndPrintsEveryValue)
{
    // Fills every slot from 0 to maxCounts, so the list covers the largest run the session stores.
    const std::int32_t full = CounterSession::maxCounts;
    for (std::int32_t i = 0; i <= full; ++i) {
        p.session.values1[std::size_t(i)] = double(i) * 0.5;
        p.session.values2[std::size_t(i)] = -double(i);
    }
    p.session.countsMade = full;
    h.fileDialog().choose(folder / "full.txt");
    inList<frmList2>(showlist2, [&](frmList2& w) {
        // One line per value: full + 1.
        EXPECT_EQ(std::count(w.Text1.Text.begin(), w.Text1.Text.end(), '\n'), full + 1);
        h.click(w.cmdList2Save);
        h.click(w.cmdList2Print);
    });
    const std::string saved = readFile(folder / "full.txt");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), full + 1);
    // The last line holds index `full`: half of it and its negative.
    EXPECT_EQ(saved.substr(saved.size() - 18), "\t50000.5\t-100001\r\n");
    // The print has the values plus the five empty lines at the start.
    EXPECT_EQ(h.printer().documents().back().lines.size(), std::size_t(full + 1 + 5));
}

}  // namespace
}  // namespace rondelo

namespace rondelo {
namespace {

using ListsFromAPause = testing::RondeloTest;

TEST_F(ListsFromAPause, NumberListShowsTheValuesSoFarThenThePauseDialogAgain)
{
    for (int counters : {1, 2}) {
        SCOPED_TRACE(counters);
        testing::Classroom room;
        frmMain& m = room.start();
        room.p.settings.speed = 0;
        if (counters == 2)
            room.twoCounters(3, 2, 1, 10, -5, 0);
        else
            room.p.settings.firstNumber1 = 3, room.p.settings.firstStep1 = 2, room.p.settings.stepChange1 = 1;
        PauseDialog& d = room.pauseDialog();
        // A pause after three counts, so the list shows four values.
        room.pauseAfter(0.0035);  // after the third count
        room.inDialog([&] {
            EXPECT_TRUE(d.cmdList.Visible);
            EXPECT_TRUE(room.h.click(d.cmdList));
        });
        // The list window is modal above the hidden pause dialog; its close box ends it.
        room.inDialog([&] {
            EXPECT_FALSE(d.Visible());
            // The cast gives both branches of the conditional the common type tk::Window&.
            tk::Window& list = counters == 2 ? static_cast<tk::Window&>(room.p.instance<frmList2>())
                                             : room.p.instance<frmList>();
            ASSERT_TRUE(list.isModal());
            const std::string& text = counters == 2 ? room.p.instance<frmList2>().Text1.Text
                                                    : room.p.instance<frmList>().Text1.Text;
            if (counters == 2)
                // Counter 2 loses a digit width after 10 (two more spaces) and gains a half for
                // its minus sign at -5 (one fewer).
                EXPECT_EQ(text, "3                10   \r\n5                  5   \r\n8                  0   \r\n"
                                "12                 -5   \r\n");
            else
                EXPECT_EQ(text, "3    \r\n5    \r\n8    \r\n12    \r\n");
            EXPECT_TRUE(room.h.close(list));
        });
        room.inDialog([&] {
            EXPECT_TRUE(d.Visible());
            EXPECT_TRUE(room.h.click(d.cmdStopit));
        });
        ASSERT_TRUE(room.h.click(m.cmdStart));
        EXPECT_TRUE(room.dialogActions.empty());
        // The Stop click is recorded as the session's pause choice.
        EXPECT_EQ(room.p.session.pauseChoice, PauseChoice::Stop);
    }
}

}  // namespace
}  // namespace rondelo
