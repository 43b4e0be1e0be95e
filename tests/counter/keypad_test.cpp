#include <gtest/gtest.h>

#include "counter/keypad.h"

namespace {

using rondelo::Keypad;

// Runs keys on one box that has just got the focus with `text`: d = a digit (the next character),
// "." the point, "-" the +/- key, "<" DEL.
struct Typed {
    std::string text;
    bool fresh;
};
Typed press(Keypad::Box box, std::string text, const std::string& keys)
{
    Keypad k;
    k.gotFocus(box);
    for (char key : keys) {
        switch (key) {
        case '.': k.point(text); break;
        case '-': k.negative(text); break;
        case '<': k.del(text); break;
        default: k.digit(key, text); break;
        }
    }
    return {text, k.freshEntry()};
}

TEST(Keypad, KeySequencesOnAFreshBox)
{
    struct Case {
        Keypad::Box box;
        const char* start;
        const char* keys;
        const char* text;
        bool fresh;
    };
    const Case cases[] = {
        {Keypad::F, "0", "", "0", true},              // focus alone changes nothing
        {Keypad::F, "0", "12", "12", false},          // the first key replaces, the next appends
        {Keypad::S, "1", "3..", "3.", false},         // one point only
        {Keypad::S, "1", ".", ".", false},            // the point on a fresh box
        {Keypad::S, "1", "3.5.2", "3.52", false},
        {Keypad::F, "0", "-", "-", false},            // +/- starts a negative entry
        {Keypad::F, "0", "-4", "-4", false},
        {Keypad::I, "0", "4-", "4", false},           // no sign toggle on a box being typed in
        {Keypad::F, "0", "--", "-", false},
        {Keypad::Speed, "1", "-", "1", true},         // never on the speed
        {Keypad::Speed, "1", "-5", "5", false},
        {Keypad::F2, "0", "-7", "-7", false},
        {Keypad::S2, "0", "-7", "-7", false},
        {Keypad::I2, "0", "-.5", "-.5", false},
        {Keypad::F, "25", "<", "", true},             // DEL on a fresh box empties it, still fresh
        {Keypad::F, "25", "<-3", "-3", false},        // ... so +/- works after it
        {Keypad::F, "0", "25<", "2", false},          // DEL on a typed entry takes the last character
        {Keypad::F, "0", "25<<", "", true},           // ... and emptying the box makes it fresh again
        {Keypad::F, "0", "25<<-", "-", false},
        {Keypad::F, "0", "25<<<", "", true},          // DEL on an empty box changes nothing
        {Keypad::F, "", "<", "", true},
        {Keypad::F, "0", "-<", "", true},
        {Keypad::F, "0", "5<.", ".", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("box ") + std::to_string(c.box) + " '" + c.start + "' keys '" + c.keys + "'");
        const Typed r = press(c.box, c.start, c.keys);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.fresh, c.fresh);
    }
}

TEST(Keypad, DelTakesAWholeCharacterOfATypedText)
{
    Keypad k;
    k.gotFocus(Keypad::F);
    std::string text = "1";
    k.digit('2', text);                 // "2", not fresh
    text = "2\xc3\xb7\xe2\x82\xac";     // typed on the keyboard: "2÷€"
    k.del(text);
    EXPECT_EQ(text, "2\xc3\xb7");
    EXPECT_EQ(k.boxTextLength(), 3u);
    k.del(text);
    EXPECT_EQ(text, "2");
}

TEST(Keypad, DelOnAVeryLongPastedText)
{
    Keypad k;
    k.gotFocus(Keypad::F);
    std::string text = "9";
    k.digit('1', text);
    text = std::string(40000, '7');
    k.del(text);
    EXPECT_EQ(text.size(), 39999u);
    EXPECT_EQ(k.boxTextLength(), 40000u);
}

TEST(Keypad, NoCurrentBoxNoEditing)
{
    Keypad k;
    std::string text = "5";
    k.digit('1', text);
    k.point(text);
    k.negative(text);
    k.del(text);
    EXPECT_EQ(text, "5");
    EXPECT_EQ(k.currentBox(), Keypad::None);
    EXPECT_EQ(k.tabTarget(true), Keypad::None);
}

TEST(Keypad, TabCyclesThroughTheBoxesInUse)
{
    struct Case {
        Keypad::Box from;
        bool counter2On;
        Keypad::Box to;
    };
    const Case cases[] = {
        {Keypad::F, false, Keypad::S},      {Keypad::S, false, Keypad::I},      {Keypad::I, false, Keypad::Speed},
        {Keypad::Speed, false, Keypad::F},  {Keypad::Speed, true, Keypad::F2},  {Keypad::F2, true, Keypad::S2},
        {Keypad::S2, true, Keypad::I2},     {Keypad::I2, true, Keypad::F},      {Keypad::F2, false, Keypad::F},
        {Keypad::S2, false, Keypad::F},     {Keypad::I2, false, Keypad::F},     {Keypad::F, true, Keypad::S},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.counter2On ? " on" : " off"));
        Keypad k;
        k.gotFocus(c.from);
        EXPECT_EQ(k.tabTarget(c.counter2On), c.to);
        k.tabbedTo(c.to);
        EXPECT_EQ(k.focusedBox(), c.to);
    }
}

TEST(Keypad, EachFocusLeavesExactlyOneFlag)
{
    Keypad k;
    EXPECT_EQ(k.focusedBox(), Keypad::None);
    k.gotFocus(Keypad::I2);
    k.gotFocus(Keypad::S);
    EXPECT_EQ(k.focusedBox(), Keypad::S);
    EXPECT_EQ(k.currentBox(), Keypad::S);
    EXPECT_TRUE(k.freshEntry());
    // After a full cycle of TAB the flag is back where it started.
    for (int i = 0; i < 7; ++i)
        k.tabbedTo(k.tabTarget(true));
    EXPECT_EQ(k.focusedBox(), Keypad::S);
}

}  // namespace
