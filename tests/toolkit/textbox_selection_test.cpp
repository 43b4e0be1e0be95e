/*
 * Tests how a text box's selection is set, clamped and reset, and how code, the box's focus
 * handler and the headless user's actions combine on it. The fixture loads a Box through
 * program.win and gives each test a fresh Program and Headless face. In Box, txtEntry selects its
 * whole text on every focus, while txtOther has no handler, so the code-driven cases use txtOther.
 * Start and length count UTF-8 characters; replacing the text or reloading the window puts the
 * caret at the end with nothing selected.
 */
#include <gtest/gtest.h>

#include "toolkit/testing/headless.h"

namespace {

class Box : public tk::Window {
public:
    explicit Box(tk::Program& program) : tk::Window(program, "Box")
    {
        // The start is set before the length because setting SelStart drops the selected length,
        // as the test at 112 checks.
        txtEntry.onGotFocus = [this] {
            // What the counter's settings boxes do: the whole text selected on every focus.
            txtEntry.setSelStart(0);
            txtEntry.setSelLength(int(txtEntry.Text.size()));
        };
    }
    tk::TextBox txtEntry{*this, "txtEntry"};
    tk::TextBox txtOther{*this, "txtOther"};

protected:
    // design runs on every load, so the test at 138 finds "design" again after an unload, with the
    // caret at 6.
    void design() override { txtEntry.Text = "design"; }
};

class Selection : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the program exists before the headless face
    // attaches to it and before win<Box>() loads the window.
    tk::Program program{"Test"};
    tk::testing::Headless h{program};
    Box& box = program.win<Box>();
};

TEST_F(Selection, CodeSetsAndClampsTheSelectionInCharacters)
{
    struct Case {
        std::string text;
        int start, length;
        int wantStart, wantLength;
        std::string wantSelected;
    };
    const Case cases[] = {
        {"12345", 1, 3, 1, 3, "234"},
        {"12345", 0, 5, 0, 5, "12345"},
        {"12345", 3, 99, 3, 2, "45"},    // as far as the text goes
        {"12345", 9, 2, 5, 0, ""},       // the caret stops at the end
        {"12345", -4, -1, 0, 0, ""},     // nothing before the start, no negative length
        {"", 0, 3, 0, 0, ""},
        {"a\xc3\xb7" "b\xe2\x82\xac", 1, 2, 1, 2, "\xc3\xb7" "b"},  // UTF-8 characters, not bytes
    };
    // Each case writes Text first, because a new text moves the caret to its end and would undo a
    // selection made before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.start) + "," + std::to_string(c.length));
        box.txtOther.Text = c.text;
        box.txtOther.setSelStart(c.start);
        box.txtOther.setSelLength(c.length);
        EXPECT_EQ(box.txtOther.SelStart(), c.wantStart);
        EXPECT_EQ(box.txtOther.SelLength(), c.wantLength);
        EXPECT_EQ(box.txtOther.SelText(), c.wantSelected);
    }
}

TEST_F(Selection, SettingSelStartDropsTheSelectedLength)
{
    box.txtOther.Text = "abcdef";
    box.txtOther.setSelStart(1);
    box.txtOther.setSelLength(4);
    // Start 1 and length 4 selected "bcde"; moving the start to 2 leaves a bare caret, not "cdef".
    box.txtOther.setSelStart(2);
    EXPECT_EQ(box.txtOther.SelStart(), 2);
    EXPECT_EQ(box.txtOther.SelLength(), 0);
}

TEST_F(Selection, ANewTextPutsTheCaretAtItsEnd)
{
    box.txtOther.Text = "123";
    box.txtOther.setSelStart(0);
    box.txtOther.setSelLength(3);
    box.txtOther.Text = "12";
    EXPECT_EQ(box.txtOther.SelStart(), 2);
    EXPECT_EQ(box.txtOther.SelLength(), 0);
    // A text of the same length is a new text too.
    box.txtOther.setSelStart(0);
    box.txtOther.setSelLength(2);
    // "34" has the same length as "12", yet it still counts as new text, so the caret moves to 2
    // with nothing selected.
    box.txtOther.Text = "34";
    EXPECT_EQ(box.txtOther.SelStart(), 2);
    EXPECT_EQ(box.txtOther.SelLength(), 0);
}

TEST_F(Selection, EveryLoadStartsWithTheCaretAtTheEndOfTheDesignText)
{
    box.txtEntry.setSelStart(1);
    box.txtEntry.setSelLength(2);
    box.Unload();
    tk::TextBox& entry = program.win<Box>().txtEntry;
    EXPECT_EQ(entry.Text, "design");
    EXPECT_EQ(entry.SelStart(), 6);
    EXPECT_EQ(entry.SelLength(), 0);
}

TEST_F(Selection, EachSetSelectionCountsOnceForTheFace)
{
    const unsigned before = box.txtOther.selectionRevision();
    const unsigned windowBefore = box.revision();
    box.txtOther.Text = "abc";
    EXPECT_EQ(box.txtOther.selectionRevision(), before);
    // The window's revision is read again here with no check on the result; the comparison at 160
    // is against the value taken at 152.
    box.revision();
    box.txtOther.setSelStart(1);
    const unsigned afterStart = box.txtOther.selectionRevision();
    EXPECT_NE(afterStart, before);
    const unsigned windowAfterStart = box.revision();
    EXPECT_NE(windowAfterStart, windowBefore);  // the window shows something new
    box.txtOther.setSelLength(1);
    EXPECT_NE(box.txtOther.selectionRevision(), afterStart);
    EXPECT_NE(box.revision(), windowAfterStart);
    // Another load starts no stamp over: a face never mistakes a new selection for one it showed.
    box.Unload();
    program.win<Box>().txtOther.setSelStart(0);
    EXPECT_NE(program.win<Box>().txtOther.selectionRevision(), afterStart);
}

TEST_F(Selection, TheUsersSelectionFocusesTheBoxFirst)
{
    box.Show();
    box.txtOther.SetFocus();
    // The box's focus handler selects everything, then the user's own selection stands.
    EXPECT_TRUE(h.selectText(box.txtEntry, 2, 3));
    EXPECT_TRUE(box.txtEntry.hasFocus());
    EXPECT_EQ(box.txtEntry.SelText(), "sig");
    // Typing replaces the text and leaves the caret at its end.
    EXPECT_TRUE(h.type(box.txtEntry, "typed"));
    EXPECT_EQ(box.txtEntry.SelStart(), 5);
    EXPECT_EQ(box.txtEntry.SelLength(), 0);
}

TEST_F(Selection, ChangeFindsTheTextAndTheCaretAsEachKeyLeftThem)
{
    box.Show();
    std::vector<std::pair<std::string, int>> seen;
    // Each onChange call records the text and the caret: "a" leaves the caret at 1 and "ac" at 2.
    // After the caret moves to 1, "b" is inserted there, giving "abc" with the caret at 2.
    box.txtOther.onChange = [&] { seen.emplace_back(box.txtOther.Text, box.txtOther.SelStart()); };
    box.txtOther.SetFocus();
    EXPECT_TRUE(h.typeKeys(box.txtOther, "ac"));
    EXPECT_TRUE(h.selectText(box.txtOther, 1, 0));
    EXPECT_TRUE(h.typeKeys(box.txtOther, "b"));
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"ac", 2}, {"abc", 2}}));
}

TEST_F(Selection, FocusHandlersSelectTheWholeText)
{
    box.Show();
    box.txtOther.SetFocus();
    box.txtEntry.SetFocus();
    EXPECT_EQ(box.txtEntry.SelStart(), 0);
    EXPECT_EQ(box.txtEntry.SelText(), "design");
}

TEST_F(Selection, AClickIntoTheFocusedBoxDoesNotRunItsFocusHandlerAgain)
{
    box.Show();
    box.txtOther.SetFocus();
    // txtOther held the focus, so this click brings the focus into txtEntry and the handler
    // selects the whole text.
    EXPECT_TRUE(h.click(box.txtEntry));  // the focus arrives: everything selected
    EXPECT_EQ(box.txtEntry.SelText(), "design");
    EXPECT_TRUE(h.selectText(box.txtEntry, 1, 2));
    // txtEntry already has the focus, so the handler does not run and the selection of start 1,
    // length 2 ("es") stays.
    EXPECT_TRUE(h.click(box.txtEntry));
    EXPECT_EQ(box.txtEntry.SelText(), "es");
}

TEST_F(Selection, AHiddenOrDisabledBoxTakesNoSelectionFromTheUser)
{
    box.Show();
    box.txtOther.Text = "abc";
    box.txtOther.Enabled = false;
    // The refused selection returns false and leaves the selection length at 0.
    EXPECT_FALSE(h.selectText(box.txtOther, 0, 2));
    EXPECT_EQ(box.txtOther.SelLength(), 0);
    box.Hide();
    EXPECT_FALSE(h.selectText(box.txtEntry, 0, 2));
}

}  // namespace
