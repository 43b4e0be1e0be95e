// The settings dialog and its keypad on the headless face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>

#include "counter/frmSettings.h"
#include "tests/counter/rondelo_test.h"

namespace rondelo {
namespace {

class Settings : public testing::RondeloTest {
protected:
    frmMain& main = start();
    frmSettings& d = p.instance<frmSettings>();

    // Opens the dialog with the Settings button and runs `steps` in it; they end with OK or Cancel.
    void inSettings(const std::function<void()>& steps)
    {
        h.queue("work in the settings dialog", [steps] {
            steps();
            return true;
        });
        ASSERT_TRUE(h.click(main.cmdSettings));
        EXPECT_FALSE(p.isLoaded<frmSettings>());
    }

    // Presses the keypad's keys, or clicks into a box: digits, "." the point, "-" +/-, "<" DEL,
    // "T" TAB, "M" Move Keypad, "C" the counter-2 check box; "f s i v F S I" click into txtF, txtS,
    // txtI, txtSpeed, txtF2, txtS2, txtI2.
    void press(const std::string& keys)
    {
        for (char k : keys) {
            SCOPED_TRACE(std::string("key ") + k);
            tk::Control* target = nullptr;
            switch (k) {
            case '.': target = &d.cmdPoint; break;
            case '-': target = &d.cmdNegative; break;
            case '<': target = &d.Command1; break;
            case 'T': target = &d.Command2; break;
            case 'M': target = &d.cmdSwitch; break;
            case 'C': target = &d.chkC2on; break;
            case 'f': target = &d.txtF; break;
            case 's': target = &d.txtS; break;
            case 'i': target = &d.txtI; break;
            case 'v': target = &d.txtSpeed; break;
            case 'F': target = &d.txtF2; break;
            case 'S': target = &d.txtS2; break;
            case 'I': target = &d.txtI2; break;
            default: target = d.digitKeys()[std::size_t(k - '0')]; break;
            }
            EXPECT_TRUE(h.click(*target));
        }
    }

    std::string boxes() const
    {
        std::string all = d.txtF.Text;
        for (const tk::TextBox* b : {&d.txtS, &d.txtI, &d.txtSpeed, &d.txtF2, &d.txtS2, &d.txtI2})
            all += "|" + b->Text;
        return all;
    }
};

TEST_F(Settings, OpensFilledWithTheFirstBoxSelectedAndFresh)
{
    p.settings.firstNumber1 = -2.5;
    p.settings.speed = 0.75f;  // as after one click on Faster
    p.settings.firstNumber2 = 7;
    inSettings([&] {
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.Caption, "Change Settings");
        EXPECT_FALSE(d.ControlBox);
        EXPECT_EQ(boxes(), "-2.5|1|0|0.75|7|0|0");
        EXPECT_TRUE(d.txtF.hasFocus());
        EXPECT_EQ(d.txtF.SelStart(), 0);
        EXPECT_EQ(d.txtF.SelText(), "-2.5");
        EXPECT_EQ(d.keypad.currentBox(), Keypad::F);
        EXPECT_TRUE(d.keypad.freshEntry());
        // Counter 2 off: its boxes and labels are greyed, its frame and check box are not.
        EXPECT_EQ(d.chkC2on.Value, 0);
        for (const tk::Control* c : std::initializer_list<const tk::Control*>{&d.txtF2, &d.txtS2, &d.txtI2, &d.lblF2, &d.lblS2, &d.lblI2})
            EXPECT_FALSE(c->Enabled) << c->name();
        EXPECT_TRUE(d.Frame2.Enabled);
        EXPECT_TRUE(d.chkC2on.Enabled);
        // Centred on the main window.
        EXPECT_EQ(d.Left(), main.Left() + (main.Width() - d.Width()) / 2);
        EXPECT_EQ(d.Top(), main.Top() + (main.Height() - d.Height()) / 2);
        h.click(d.cmdCancel);
    });
}

TEST_F(Settings, KeySequences)
{
    struct Case {
        bool counter2On;  // the settings in force when the dialog opens
        const char* keys;
        const char* boxes;  // txtF|txtS|txtI|txtSpeed|txtF2|txtS2|txtI2
        Keypad::Box current;
        bool fresh;
    };
    const Case cases[] = {
        {false, "", "0|1|0|1|0|0|0", Keypad::F, true},
        {false, "12", "12|1|0|1|0|0|0", Keypad::F, false},
        {false, "3..", "3.|1|0|1|0|0|0", Keypad::F, false},
        {false, ".", ".|1|0|1|0|0|0", Keypad::F, false},
        {false, "-4", "-4|1|0|1|0|0|0", Keypad::F, false},
        {false, "4-", "4|1|0|1|0|0|0", Keypad::F, false},             // no sign toggle
        {false, "v-", "0|1|0|1|0|0|0", Keypad::Speed, true},          // never on the speed
        {false, "<", "|1|0|1|0|0|0", Keypad::F, true},                // DEL on a fresh box empties it
        {false, "25<", "2|1|0|1|0|0|0", Keypad::F, false},
        {false, "25<<-7", "-7|1|0|1|0|0|0", Keypad::F, false},        // emptied: fresh again for +/-
        {false, "<<<", "|1|0|1|0|0|0", Keypad::F, true},
        {false, "9T8T7T6", "9|8|7|6|0|0|0", Keypad::Speed, false},    // TAB selects the next box, fresh
        {false, "TTTT5", "5|1|0|1|0|0|0", Keypad::F, false},          // speed -> first number without counter 2
        {true, "TTTT5T6T7", "0|1|0|1|5|6|7", Keypad::I2, false},
        {true, "TTTT5T6T7T8", "8|1|0|1|5|6|7", Keypad::F, false},  // I2 -> F
        {true, "TTTTTTT1", "1|1|0|1|0|0|0", Keypad::F, false},        // I2 -> F
        {false, "CTTTT3", "0|1|0|1|3|0|0", Keypad::F2, false},        // ticked in the dialog
        {true, "FC T4", "4|1|0|1|0|0|0", Keypad::F, false},           // unticked: F2 -> F
        {true, "SC9", "0|1|0|1|0|9|0", Keypad::S2, false},            // a key still writes a greyed current box
        {false, "i5M6", "0|1|6|1|0|0|0", Keypad::I, false},           // Move Keypad: the box is fresh again
        {false, "s1MM2", "0|2|0|1|0|0|0", Keypad::S, false},
        {false, "v.5", "0|1|0|.5|0|0|0", Keypad::Speed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.counter2On ? "two counters, keys " : "one counter, keys ") + c.keys);
        p.settings.numberOfCounters = c.counter2On ? 2 : 1;
        inSettings([&] {
            std::string keys = c.keys;
            keys.erase(std::remove(keys.begin(), keys.end(), ' '), keys.end());
            press(keys);
            EXPECT_EQ(boxes(), c.boxes);
            EXPECT_EQ(d.keypad.currentBox(), c.current);
            EXPECT_EQ(d.keypad.freshEntry(), c.fresh);
            h.click(d.cmdCancel);
        });
    }
}

TEST_F(Settings, EditingKeysKeepTheFocusOnTheKeyAndTabMovesIt)
{
    inSettings([&] {
        press("7");
        EXPECT_TRUE(d.cmd7.hasFocus());
        EXPECT_EQ(d.txtF.SelLength(), 0);  // the typed digit is not selected
        press("T");
        EXPECT_TRUE(d.txtS.hasFocus());
        EXPECT_EQ(d.txtS.SelText(), "1");
        EXPECT_EQ(d.keypad.focusedBox(), Keypad::S);
        h.click(d.cmdCancel);
    });
}

TEST_F(Settings, KeyboardTypingLeavesTheBoxFreshForTheNextKey)
{
    inSettings([&] {
        h.type(d.txtF, "345");
        EXPECT_TRUE(d.keypad.freshEntry());
        press("6");
        EXPECT_EQ(d.txtF.Text, "6");
        h.click(d.cmdCancel);
    });
}

TEST_F(Settings, MoveKeypadSwapsTheLayoutsAndSurvivesCancel)
{
    struct Place {
        tk::Align panel;
        float speedLabel, speed, frames, ok, cancel;
    };
    const auto placeOf = [&] {
        return Place{d.Picture1.align, d.lblSpeed.Left, d.txtSpeed.Left, d.Frame1.Left, d.cmdOK.Left, d.cmdCancel.Left};
    };
    inSettings([&] {
        Place right = placeOf();
        EXPECT_EQ(right.panel, tk::Align::Right);
        EXPECT_EQ(d.Picture1.Left, d.ScaleWidth() - 2580);
        EXPECT_EQ(d.Picture1.Width, 2580);
        EXPECT_EQ(d.Picture1.Height, d.ScaleHeight());
        press("M");
        const Place left = placeOf();
        EXPECT_EQ(left.panel, tk::Align::Left);
        EXPECT_EQ(d.Picture1.Left, 0);
        EXPECT_EQ(left.speedLabel, 2960);
        EXPECT_EQ(left.speed, 4820);
        EXPECT_EQ(left.frames, 2720);
        EXPECT_EQ(d.Frame2.Left, 2720);
        EXPECT_EQ(left.ok, 2840);
        EXPECT_EQ(left.cancel, 4640);
        EXPECT_EQ(p.keypadOnRight, False);
        EXPECT_TRUE(d.txtF.hasFocus());
        EXPECT_EQ(d.txtF.SelText(), "0");
        h.click(d.cmdCancel);
    });
    // Cancel kept the move: the next opening shows the keypad on the left.
    inSettings([&] {
        EXPECT_EQ(d.Picture1.align, tk::Align::Left);
        EXPECT_EQ(d.Frame1.Left, 2720);
        press("M");
        const Place back = placeOf();
        EXPECT_EQ(back.panel, tk::Align::Right);
        EXPECT_EQ(back.speedLabel, 360);
        EXPECT_EQ(back.speed, 2220);
        EXPECT_EQ(back.frames, 120);
        EXPECT_EQ(back.ok, 240);
        EXPECT_EQ(back.cancel, 2040);
        EXPECT_EQ(p.keypadOnRight, True);
        h.click(d.cmdOK);
    });
}

TEST_F(Settings, MoveKeypadAfterTheFocusedBoxWasGreyedLeavesTheFocusOnTheKey)
{
    p.settings.numberOfCounters = 2;
    inSettings([&] {
        press("FCM");
        EXPECT_TRUE(d.cmdSwitch.hasFocus());
        EXPECT_EQ(d.Picture1.align, tk::Align::Left);
        press("f1");  // the dialog goes on working
        EXPECT_EQ(d.txtF.Text, "1");
        h.click(d.cmdCancel);
    });
}

TEST_F(Settings, OkReadsEveryBox)
{
    struct Case {
        const char* typed;
        double number;
        float speed;
    };
    const float maxSingle = FLT_MAX;
    const Case cases[] = {
        {"-2", -2, 0},           {"12.5", 12.5, 12.5f},  {"7x", 7, 7},           {"", 0, 0},
        {"-", 0, 0},             {".", 0, 0},            {"abc", 0, 0},          {"1E39", 1E39, maxSingle},
        {"-1E39", -1E39, 0},     {"1E400", DBL_MAX, maxSingle},  {"-1E400", -DBL_MAX, 0},
        {"1E-400", 0, 0},        {"0.25", 0.25, 0.25f},  {" 1 6", 16, 16},       {"\xc3\xa9\xe2\x82\xac", 0, 0},
        {"&H10", 16, 16},        {"3.", 3, 3},           {"-.5", -0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        p.settings.numberOfCounters = 2;
        inSettings([&] {
            for (tk::TextBox* b : {&d.txtF, &d.txtS, &d.txtI, &d.txtSpeed, &d.txtF2, &d.txtS2, &d.txtI2})
                h.type(*b, c.typed);
            h.click(d.cmdOK);
        });
        const CounterSettings& s = p.settings;
        for (double v : {s.firstNumber1, s.firstStep1, s.stepChange1, s.firstNumber2, s.firstStep2, s.stepChange2})
            EXPECT_EQ(v, c.number);
        EXPECT_EQ(s.speed, c.speed);
        EXPECT_TRUE(std::isfinite(s.speed));
        EXPECT_EQ(main.lblCounter1.Caption, c.typed);  // the text as typed, not the number
        EXPECT_EQ(main.lblCounter2.Caption, c.typed);
    }
}

TEST_F(Settings, ThousandsOfCharactersReadWithoutHarm)
{
    const std::string digits(5000, '9');
    inSettings([&] {
        h.type(d.txtF, digits);
        h.type(d.txtSpeed, digits);
        d.txtS.SetFocus();
        h.type(d.txtS, "1" + std::string(4000, '0') + "x");
        press("s<");  // DEL on the box just focused empties it
        h.click(d.cmdOK);
    });
    EXPECT_EQ(p.settings.firstNumber1, DBL_MAX);
    EXPECT_EQ(p.settings.speed, FLT_MAX);
    EXPECT_EQ(p.settings.firstStep1, 0);
}

TEST_F(Settings, OkWithOneCounterAndWithTwo)
{
    // One counter: counter 2's label is emptied, its settings kept, the one-counter mask button shown.
    p.settings.firstNumber2 = 4;
    inSettings([&] {
        EXPECT_FALSE(h.click(d.txtF2));  // a greyed box cannot be clicked into
        EXPECT_TRUE(d.txtF.hasFocus());
        h.type(d.txtF, "7x");
        h.click(d.cmdOK);
    });
    EXPECT_EQ(p.settings.numberOfCounters, 1);
    EXPECT_EQ(p.settings.firstNumber1, 7);
    EXPECT_EQ(p.settings.firstNumber2, 4);
    EXPECT_EQ(main.lblCounter1.Caption, "7x");
    EXPECT_EQ(main.lblCounter2.Caption, "");
    EXPECT_TRUE(main.cmdMaskC1.Visible && main.cmdMaskC1.Enabled);
    for (const tk::CommandButton* b : {&main.cmdMaskBoth, &main.cmdMaskCounter1, &main.cmdMaskCounter2})
        EXPECT_FALSE(b->Visible || b->Enabled) << b->name();
    EXPECT_TRUE(main.cmdStart.hasFocus());
    EXPECT_EQ(h.paints().back().window, "frmMain");

    // Two counters: counter 2's label shows its first number as typed, the two-counter set shows.
    inSettings([&] {
        press("CF-3T5TT.5");
        h.click(d.cmdOK);
    });
    EXPECT_EQ(p.settings.numberOfCounters, 2);
    EXPECT_EQ(p.settings.firstNumber2, -3);
    EXPECT_EQ(p.settings.firstStep2, 5);
    EXPECT_EQ(p.settings.stepChange2, 0);   // TAB passed txtI2 by
    EXPECT_EQ(p.settings.firstNumber1, 0.5);  // ... on to txtF, which took ".5"
    EXPECT_EQ(main.lblCounter2.Caption, "-3");
    EXPECT_FALSE(main.cmdMaskC1.Visible || main.cmdMaskC1.Enabled);
    for (const tk::CommandButton* b : {&main.cmdMaskBoth, &main.cmdMaskCounter1, &main.cmdMaskCounter2})
        EXPECT_TRUE(b->Visible && b->Enabled) << b->name();
    EXPECT_TRUE(main.cmdStart.hasFocus());

    // Back to one counter: the greyed boxes' texts are dropped, counter 2 keeps its settings.
    inSettings([&] {
        EXPECT_EQ(d.chkC2on.Value, 1);
        EXPECT_EQ(d.txtF2.Text, "-3");
        press("C");
        h.type(d.txtF, "1");
        h.click(d.cmdOK);
    });
    EXPECT_EQ(p.settings.numberOfCounters, 1);
    EXPECT_EQ(p.settings.firstNumber2, -3);
    EXPECT_EQ(main.lblCounter2.Caption, "");
    EXPECT_TRUE(main.cmdMaskC1.Visible);
}

TEST_F(Settings, CancelStoresNothing)
{
    const CounterSettings before = p.settings;
    const std::string label1 = main.lblCounter1.Caption;
    inSettings([&] {
        press("C99T8T7T6T5T4T3");
        h.key(d, tk::Key::Escape);  // Esc presses Cancel
    });
    const CounterSettings& s = p.settings;
    EXPECT_EQ(s.numberOfCounters, before.numberOfCounters);
    EXPECT_EQ(s.firstNumber1, before.firstNumber1);
    EXPECT_EQ(s.firstStep1, before.firstStep1);
    EXPECT_EQ(s.stepChange1, before.stepChange1);
    EXPECT_EQ(s.speed, before.speed);
    EXPECT_EQ(s.firstNumber2, before.firstNumber2);
    EXPECT_EQ(s.firstStep2, before.firstStep2);
    EXPECT_EQ(s.stepChange2, before.stepChange2);
    EXPECT_EQ(main.lblCounter1.Caption, label1);
    EXPECT_TRUE(main.cmdMaskC1.Visible);
    EXPECT_FALSE(main.cmdMaskBoth.Visible);
    EXPECT_TRUE(main.cmdStart.hasFocus());
}

TEST_F(Settings, EnterPressesOk)
{
    inSettings([&] {
        press("5");
        d.txtS.SetFocus();
        h.key(d, tk::Key::Enter);
    });
    EXPECT_EQ(p.settings.firstNumber1, 5);
}

TEST_F(Settings, EveryOpeningStartsFromTheDesignAndTheFirstBox)
{
    p.settings.numberOfCounters = 2;
    inSettings([&] {
        press("S4");
        h.click(d.cmdCancel);
    });
    p.settings.numberOfCounters = 1;
    inSettings([&] {
        EXPECT_EQ(d.chkC2on.Value, 0);
        EXPECT_FALSE(d.txtS2.Enabled);
        EXPECT_EQ(d.txtS2.Text, "0");
        EXPECT_EQ(d.keypad.currentBox(), Keypad::F);
        EXPECT_EQ(d.keypad.focusedBox(), Keypad::F);
        h.click(d.cmdCancel);
    });
}

}  // namespace
}  // namespace rondelo
