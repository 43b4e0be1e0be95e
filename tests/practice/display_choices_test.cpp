// The practice windows' display choices: colours for all three windows, font size and resize.
#include <gtest/gtest.h>

#include "practice/practice_window.h"
#include "tests/practice/pupil_at_practice.h"
#include "toolkit/testing/headless.h"

namespace pelorin {
namespace {

// Colours are written with red in the low byte, as the names show: red is 0xFF there, and yellow
// adds green.
constexpr tk::Colour red = 0x000000FF;
constexpr tk::Colour yellow = 0x0000FFFF;
constexpr tk::Colour navy = 0x00800000;

class DisplayChoices : public ::testing::Test {
protected:
    // h is built from p before startUp runs, so the face records everything from start-up on.
    DisplayChoices() : h(p) { testing::startUp(p); }

    // A two-number objective in the normal order (plain addition), or the missing-number one.
    PracticeWindow& launchForm1(bool missing = false)
    {
        // Kind 1 is plain addition and kind 9 the missing-number order, launched with the same
        // settings so only the layout differs.
        return testing::launch(p, missing ? 9 : 1, {0, 10, 0, 10, 20});
    }
    PracticeWindow& launchKind(ObjectiveKind kind)
    {
        // Every other kind is launched with one fixed set of settings.
        return testing::launch(p, kind, {1, 9, 1, 9});
    }
    PracticeWindow& window(PracticeWindowId id) { return practiceWindow(p, id); }

    // The row labels beyond lblNum1, lblNum2, lblOpp and lblEquals.
    static std::vector<tk::Label*> extraRowLabels(PracticeWindow& w)
    {
        std::vector<tk::Label*> out;
        // Starting at index 2 for numbers and 1 for operators skips lblNum1, lblNum2 and lblOpp.
        // lblEquals is in neither list.
        for (std::size_t i = 2; i < w.numberLabels().size(); ++i)
            out.push_back(w.numberLabels()[i]);
        for (std::size_t i = 1; i < w.operatorLabels().size(); ++i)
            out.push_back(w.operatorLabels()[i]);
        return out;
    }
    static std::vector<tk::Label*> textTargets(PracticeWindow& w)
    {
        // Every label that takes both chosen colours. The help lines are kept apart because their
        // text stays red.
        std::vector<tk::Label*> out = {&w.lblNum1, &w.lblNum2, &w.lblOpp, &w.lblEquals, &w.lblMessage};
        for (tk::Label* l : extraRowLabels(w))
            out.push_back(l);
        return out;
    }
    static std::vector<tk::Label*> helpLines(PracticeWindow& w)
    {
        return {&w.lblMessage2, &w.lblMessage3, &w.lblMessage4, &w.lblMessage5};
    }

    // The question row in its order, centred on the middle element and flush throughout.
    static void expectRowCentred(PracticeWindow& w, std::vector<tk::Control*> row)
    {
        // The middle index is (n - 1) / 2; in the five-control missing-number row that is the
        // answer box.
        const tk::Control* middle = row[(row.size() - 1) / 2];
        // Centred means Left equals half the window's inner width minus half the control's width.
        EXPECT_FLOAT_EQ(middle->Left, w.ScaleWidth() / 2 - middle->Width / 2) << w.name() << "." << middle->name();
        // Flush means each control starts where the one before it ends, with no gaps or overlaps.
        for (std::size_t i = 1; i < row.size(); ++i)
            EXPECT_FLOAT_EQ(row[i]->Left, row[i - 1]->Left + row[i - 1]->Width) << w.name() << "." << row[i]->name();
    }
    static void expectMessageLinesSpanTheWindow(PracticeWindow& w)
    {
        EXPECT_EQ(w.lblMessage.Width, w.ScaleWidth());
        for (tk::Label* l : helpLines(w))
            EXPECT_EQ(l->Width, w.ScaleWidth()) << l->name();
    }

    Pelorin p;
    tk::testing::Headless h;
};

// --- colours ---

struct ColourCase {
    // background chooses CmdBackCol over CmdTextCol.
    PracticeWindowId clicked;
    bool background;
};

class ColourFamily : public DisplayChoices, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourFamily, ReachesExactlyTheListedControlsOfAllThreeWindows)
{
    const ColourCase c = GetParam();
    // Kinds 1, 201 and 301 launch Form1, Form2 and Form3, so the launched window is the one
    // clicked.
    const ObjectiveKind kind = c.clicked == PracticeWindowId::Form1 ? 1 : c.clicked == PracticeWindowId::Form2 ? 201 : 301;
    PracticeWindow& w = launchKind(kind);
    ASSERT_EQ(w.id(), c.clicked);
    // The dialog's reply is queued before the click that opens it.
    h.colourDialog().choose(navy);
    ASSERT_TRUE(h.click(c.background ? w.CmdBackCol : w.CmdTextCol));

    // The dialog opens once, yet all three windows change.
    EXPECT_EQ(h.colourDialog().shown(), 1);
    EXPECT_EQ(w.focused(), &w.CmdPlay);
    for (PracticeWindowId id : {PracticeWindowId::Form1, PracticeWindowId::Form2, PracticeWindowId::Form3}) {
        PracticeWindow& x = window(id);
        SCOPED_TRACE(x.name());
        for (tk::Label* l : textTargets(x)) {
            // A background click sets only back colours, leaving text at windowText; a text click
            // sets only fore colours, leaving the backs at buttonFace.
            EXPECT_EQ(l->BackColor, c.background ? navy : tk::colours::buttonFace) << l->name();
            EXPECT_EQ(l->ForeColor, c.background ? tk::colours::windowText : navy) << l->name();
        }
        EXPECT_EQ(x.BackColor, c.background ? navy : tk::colours::buttonFace);
        for (tk::Label* l : helpLines(x)) {
            EXPECT_EQ(l->BackColor, c.background ? navy : tk::colours::buttonFace) << l->name();
            // Help lines keep red text in both cases.
            EXPECT_EQ(l->ForeColor, red) << l->name();
        }
        // Never recoloured: the answer box, the toolbar and its buttons.
        EXPECT_EQ(x.txtAnswer.BackColor, tk::colours::windowBackground);
        EXPECT_EQ(x.txtAnswer.ForeColor, tk::colours::windowText);
        for (tk::Control* t : {(tk::Control*)&x.Frame1, (tk::Control*)&x.CmdPlay, (tk::Control*)&x.CmdBackCol}) {
            EXPECT_EQ(t->BackColor, tk::colours::buttonFace) << t->name();
            EXPECT_EQ(t->ForeColor, tk::colours::windowText) << t->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SixHandlers, ColourFamily,
    ::testing::Values(ColourCase{PracticeWindowId::Form1, true}, ColourCase{PracticeWindowId::Form2, true},
                      ColourCase{PracticeWindowId::Form3, true}, ColourCase{PracticeWindowId::Form1, false},
                      ColourCase{PracticeWindowId::Form2, false}, ColourCase{PracticeWindowId::Form3, false}),
    [](const ::testing::TestParamInfo<ColourCase>& info) {
        // Names such as Form2BackCol.
        const int form = info.param.clicked == PracticeWindowId::Form1 ? 1 : info.param.clicked == PracticeWindowId::Form2 ? 2 : 3;
        return "Form" + std::to_string(form) + (info.param.background ? "BackCol" : "TextCol");
    });

TEST_F(DisplayChoices, CancelOrAFailingChooserKeepsTheColoursChosenBefore)
{
    // Form1 gets a yellow background and navy text before Form2 is launched.
    PracticeWindow& f1 = launchForm1();
    h.colourDialog().choose(yellow);
    ASSERT_TRUE(h.click(f1.CmdBackCol));
    h.colourDialog().choose(navy);
    ASSERT_TRUE(h.click(f1.CmdTextCol));

    PracticeWindow& f2 = launchKind(201);
    // Two replies are queued: the first click meets a cancel and the second a failing dialog.
    h.colourDialog().cancel();
    h.colourDialog().fail();
    for (tk::CommandButton* b : {&f2.CmdBackCol, &f2.CmdTextCol}) {
        // Focus is moved away first, so the check that it returns to CmdPlay shows the handler put
        // it there.
        f2.CmdFontInc.SetFocus();
        ASSERT_TRUE(h.click(*b));
        EXPECT_EQ(f2.focused(), &f2.CmdPlay) << b->name();
        for (PracticeWindow* x : {&f1, &f2, &window(PracticeWindowId::Form3)}) {
            EXPECT_EQ(x->BackColor, yellow) << x->name();
            for (tk::Label* l : textTargets(*x)) {
                EXPECT_EQ(l->BackColor, yellow) << x->name() << "." << l->name();
                EXPECT_EQ(l->ForeColor, navy) << x->name() << "." << l->name();
            }
        }
    }
    // Both queued replies are used, and the failure shows no message box.
    EXPECT_EQ(h.colourDialog().pending(), 0u);
    EXPECT_TRUE(h.msgBoxLog().empty());
}

TEST_F(DisplayChoices, ChosenColoursOutliveANewObjectiveAndFeedbackButNotAnUnload)
{
    PracticeWindow& f2 = launchKind(201);
    h.colourDialog().choose(yellow);
    ASSERT_TRUE(h.click(f2.CmdTextCol));

    // A text colour chosen in Form2 already applies to Form1, because the choice reaches all three
    // windows.
    PracticeWindow& f1 = launchForm1();
    // A new feedback caption keeps the chosen text colour.
    f1.lblMessage.Caption = "Try again";
    EXPECT_EQ(f1.lblMessage.ForeColor, yellow);
    EXPECT_EQ(f1.lblNum1.ForeColor, yellow);

    // Closing Form1 unloads it, so a relaunch returns to the default text colour while the other
    // windows keep yellow.
    ASSERT_TRUE(h.close(f1));
    launchForm1();
    EXPECT_EQ(f1.lblNum1.ForeColor, tk::colours::windowText);
    EXPECT_EQ(f2.lblNum1.ForeColor, yellow);
    EXPECT_EQ(p.instance<Form3>().lblNum4.ForeColor, yellow);
}

// --- font size ---

struct FontCase {
    const char* what;
    ObjectiveKind kind;
    int increases;  // clicks before the one under test
    int decreases;
    bool increase;  // the click under test
    bool taken;     // whether it changes anything
};

class FontGuards : public DisplayChoices, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontGuards, ProceedOrChangeNothingAtAll)
{
    const FontCase c = GetParam();
    PracticeWindow& w = launchKind(c.kind);
    for (int i = 0; i < c.increases; ++i)
        ASSERT_TRUE(h.click(w.CmdFontInc));
    for (int i = 0; i < c.decreases; ++i)
        ASSERT_TRUE(h.click(w.CmdFontDec));
    // The font size and some layout values are recorded, so a refused click can be shown to change
    // none of them.
    const float before = w.lblNum1.font.size;
    const float left = w.txtAnswer.Left, top = w.lblMessage.Top, width = w.lblNum2.Width;

    tk::CommandButton& button = c.increase ? w.CmdFontInc : w.CmdFontDec;
    ASSERT_TRUE(h.click(button));
    if (c.taken) {
        // Each step is 12 points either way.
        EXPECT_EQ(w.lblNum1.font.size, before + (c.increase ? 12 : -12));
        EXPECT_EQ(w.focused(), &w.CmdPlay);
    } else {
        EXPECT_EQ(w.lblNum1.font.size, before);
        EXPECT_EQ(w.txtAnswer.Left, left);
        EXPECT_EQ(w.lblMessage.Top, top);
        EXPECT_EQ(w.lblNum2.Width, width);
        EXPECT_EQ(w.focused(), &button);  // where the click itself put it
    }
}

// Form1 opens at its design size of 48 and cannot go below it. Form2 and Form3 allow two
// decreases, down to 24. 16 increases bring Form1 from 48 to 240, one more reaches 252, and an
// increase at 252 is refused.
INSTANTIATE_TEST_SUITE_P(
    Guards, FontGuards,
    ::testing::Values(FontCase{"Form1FreshDecrease", 1, 0, 0, false, false},
                      FontCase{"Form1DecreaseBackToDesign", 1, 1, 0, false, true},
                      FontCase{"Form1DecreaseAtDesignAgain", 1, 1, 1, false, false},
                      FontCase{"Form2FirstDecrease", 201, 0, 0, false, true},
                      FontCase{"Form2SecondDecrease", 201, 0, 1, false, true},
                      FontCase{"Form2ThirdDecrease", 201, 0, 2, false, false},
                      FontCase{"Form3ThirdDecrease", 301, 0, 2, false, false},
                      FontCase{"IncreaseAt240", 1, 16, 0, true, true},
                      FontCase{"IncreaseAt252", 1, 17, 0, true, false},
                      FontCase{"Form3IncreaseAt252", 301, 17, 0, true, false}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.what); });

TEST_F(DisplayChoices, TwoDecreasesInAFreshForm3)
{
    Form3& w = static_cast<Form3&>(launchKind(301));
    ASSERT_TRUE(h.click(w.CmdFontDec));
    ASSERT_TRUE(h.click(w.CmdFontDec));

    // 48 - 2 x 12 = 24.
    EXPECT_EQ(w.lblNum1.font.size, 24);
    EXPECT_EQ(w.lblNum1.Width, 540);
    EXPECT_EQ(w.lblNum1.Height, 520);
    EXPECT_EQ(w.lblNum2.Width, 540);
    EXPECT_EQ(w.lblNum3.Width, 1000);
    EXPECT_EQ(w.lblNum4.Width, 1000);
    EXPECT_EQ(w.lblOpp.Width, 605);
    EXPECT_EQ(w.lblOpp3.Width, 605);
    EXPECT_EQ(w.lblEquals.Width, 725);
    EXPECT_EQ(w.txtAnswer.Width, 780);
    EXPECT_EQ(w.txtAnswer.Height, 725);
    EXPECT_EQ(w.txtAnswer.font.size, 24);
    EXPECT_EQ(w.lblMessage.Height, 600);
    EXPECT_EQ(w.lblMessage.font.size, 24);
    for (tk::Label* l : helpLines(w)) {
        EXPECT_EQ(l->Height, 155) << l->name();
        EXPECT_FLOAT_EQ(l->font.size, 6.25f) << l->name();
    }
    for (tk::Control* c : w.questionRow())
        EXPECT_EQ(c->Top, 1200) << c->name();
    expectRowCentred(w, w.questionRow());
    expectMessageLinesSpanTheWindow(w);
}

TEST_F(DisplayChoices, OneIncreaseInAFreshForm1LaysTheMessagesOutAgain)
{
    PracticeWindow& w = launchForm1();
    ASSERT_TRUE(h.click(w.CmdFontInc));

    EXPECT_EQ(w.lblNum2.Height, 1245);
    EXPECT_EQ(w.lblNum2.Width, 3430);
    EXPECT_EQ(w.lblOpp.Width, 1205);
    EXPECT_EQ(w.txtAnswer.Width, 3660);
    EXPECT_EQ(w.txtAnswer.Height, 1505);
    const std::vector<float> tops = {w.lblMessage.Top, w.lblMessage2.Top, w.lblMessage3.Top, w.lblMessage4.Top,
                                     w.lblMessage5.Top};
    // lblMessage and lblMessage2 share a Top. The next two lines are 970 lower each, and the last
    // only 485, the help lines' height.
    EXPECT_EQ(tops, (std::vector<float>{3690, 3690, 4660, 5630, 6115}));
    EXPECT_EQ(w.lblMessage2.Height, 485);
    EXPECT_FLOAT_EQ(w.lblMessage2.font.size, 18.25f);
    expectRowCentred(w, w.questionRow());
    expectMessageLinesSpanTheWindow(w);
    EXPECT_EQ(w.focused(), &w.CmdPlay);
}

TEST_F(DisplayChoices, FontStepsInTheMissingNumberOrderCentreTheAnswerBox)
{
    PracticeWindow& w = launchForm1(true);
    ASSERT_TRUE(h.click(w.CmdFontInc));
    expectRowCentred(w, {&w.lblNum1, &w.lblOpp, &w.txtAnswer, &w.lblEquals, &w.lblNum2});
}

TEST_F(DisplayChoices, EachStepStartsFromTheSizeTheControlHolds)
{
    PracticeWindow& w = launchKind(201);
    // Steps add to the size the control holds, not the size last set: 40.5 becomes 52.5, lblNum2
    // goes from 48 to 60, and a help line goes from 13 to 17.
    w.lblNum1.font.size = 40.5f;  // as if the face had kept another size than the one set
    w.lblMessage3.font.size = 13;
    ASSERT_TRUE(h.click(w.CmdFontInc));
    EXPECT_EQ(w.lblNum1.font.size, 52.5f);
    EXPECT_EQ(w.lblNum2.font.size, 60);
    EXPECT_EQ(w.lblMessage3.font.size, 17);
}

TEST_F(DisplayChoices, AFontClickChangesOnlyItsOwnWindow)
{
    // Form1 is launched first, so Form1, Form2 and Form3 are all loaded before Form2's click.
    launchForm1();
    PracticeWindow& f2 = launchKind(201);
    PracticeWindow& f1 = window(PracticeWindowId::Form1);
    PracticeWindow& f3 = window(PracticeWindowId::Form3);
    const float f1Left = f1.lblNum1.Left, f3Left = f3.lblNum1.Left;
    ASSERT_TRUE(h.click(f2.CmdFontInc));
    EXPECT_EQ(f2.lblNum1.font.size, 60);
    for (PracticeWindow* x : {&f1, &f3}) {
        EXPECT_EQ(x->lblNum1.font.size, 48) << x->name();
        EXPECT_EQ(x->lblNum1.Height, 1000) << x->name();
        EXPECT_EQ(x->lblMessage2.font.size, 14.25f) << x->name();
        // The answer box's design width is 3000 in Form1 and 2100 in Form3.
        EXPECT_EQ(x->txtAnswer.Width, x == &f1 ? 3000 : 2100) << x->name();
    }
    EXPECT_EQ(f1.lblNum1.Left, f1Left);
    EXPECT_EQ(f3.lblNum1.Left, f3Left);
}

// --- resize ---

struct ResizeCase {
    ObjectiveKind kind;
    bool missingOrder;  // whether the window's row takes the missing-number order
    float width;
};

class Resize : public DisplayChoices, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(Resize, CentresTheRowAndSpansToolbarAndMessages)
{
    const ResizeCase c = GetParam();
    PracticeWindow& w = c.kind == 9 ? launchForm1(true) : launchKind(c.kind);
    // The window is put in the normal state before resizing.
    ASSERT_TRUE(p.userWindowState(w, tk::WindowState::Normal));
    const float fontSize = w.lblNum1.font.size, height = w.lblNum2.Height, top = w.lblMessage3.Top;
    // Focus is placed on CmdBackCol so that a resize can be shown to leave it there.
    w.CmdBackCol.SetFocus();

    // Widths run from below the design example width of 12000 to above it, including an odd 20001.
    ASSERT_TRUE(h.resize(w, c.width, 7000));
    ASSERT_EQ(w.ScaleWidth(), c.width);
    EXPECT_EQ(w.Frame1.Width, c.width);
    expectMessageLinesSpanTheWindow(w);
    if (c.missingOrder)
        expectRowCentred(w, {&w.lblNum1, &w.lblOpp, &w.txtAnswer, &w.lblEquals, &w.lblNum2});
    else
        expectRowCentred(w, w.questionRow());
    // A resize moves controls only sideways; font size, heights and vertical positions stay as
    // they were.
    EXPECT_EQ(w.lblNum1.font.size, fontSize);
    EXPECT_EQ(w.lblNum2.Height, height);
    EXPECT_EQ(w.lblMessage3.Top, top);
    EXPECT_EQ(w.focused(), &w.CmdBackCol);
}

INSTANTIATE_TEST_SUITE_P(
    InnerWidths, Resize,
    ::testing::Values(ResizeCase{1, false, 9000}, ResizeCase{1, false, 12000}, ResizeCase{1, false, 20001},
                      ResizeCase{9, true, 9000}, ResizeCase{9, true, 12000}, ResizeCase{9, true, 20001},
                      ResizeCase{201, false, 12000}, ResizeCase{301, false, 7777}),
    [](const ::testing::TestParamInfo<ResizeCase>& info) {
        return "Kind" + std::to_string(info.param.kind) + "Width" + std::to_string(int(info.param.width));
    });

TEST_F(DisplayChoices, ResizeKeepsTheLongerRowsInTheirNormalOrderUnderTheMissingNumberFlag)
{
    launchForm1(true);
    // The missing-number flag set by kind 9 is in the shared settings, yet Form2 and Form3 keep
    // their rows in the normal order.
    ASSERT_TRUE(p.settings.missingNumberLayout);
    for (PracticeWindow* w : {&window(PracticeWindowId::Form2), &window(PracticeWindowId::Form3)}) {
        w->Show();
        ASSERT_TRUE(p.userWindowState(*w, tk::WindowState::Normal));
        ASSERT_TRUE(h.resize(*w, 11000, 7000));
        expectRowCentred(*w, w->questionRow());
    }
}

TEST_F(DisplayChoices, ResizeToTheDesignExampleWidth)
{
    PracticeWindow& w = launchForm1();
    ASSERT_TRUE(p.userWindowState(w, tk::WindowState::Normal));
    ASSERT_TRUE(h.resize(w, 12000, 8000));
    // The middle control lblNum2 starts at 4600 = 12000 / 2 - 1400, so it is 2800 wide; the other
    // controls follow flush on each side.
    EXPECT_EQ(w.lblNum2.Left, 4600);
    EXPECT_EQ(w.lblOpp.Left, 3595);
    EXPECT_EQ(w.lblNum1.Left, 795);
    EXPECT_EQ(w.lblEquals.Left, 7400);
    EXPECT_EQ(w.txtAnswer.Left, 8525);

    PracticeWindow& m = launchForm1(true);
    ASSERT_TRUE(h.resize(m, 12000, 8000));
    // Moving away to 12001 first makes the return to 12000 a real change, so the row is placed
    // again.
    ASSERT_TRUE(h.resize(m, 12001, 8000));  // a real change of size, so the row is placed again
    ASSERT_TRUE(h.resize(m, 12000, 8000));
    // In the missing-number order the answer box is the middle control: 6000 - 3000 / 2 = 4500.
    EXPECT_EQ(m.txtAnswer.Left, 4500);
    EXPECT_EQ(m.lblOpp.Left, 3495);
    EXPECT_EQ(m.lblNum1.Left, 695);
    EXPECT_EQ(m.lblEquals.Left, 7500);
    EXPECT_EQ(m.lblNum2.Left, 8625);
}

// --- during a set ---

TEST_F(DisplayChoices, DuringASetTheDisplayButtonsDoNothingWhileResizeStillCentres)
{
    PracticeWindow& w = launchForm1();
    // CmdPlay starts the set at question 1.
    ASSERT_TRUE(h.click(w.CmdPlay));
    ASSERT_EQ(p.set.questionNumber, 1);
    ASSERT_TRUE(h.type(w.txtAnswer, "4"));
    ASSERT_EQ(w.focused(), &w.txtAnswer);

    // During a set, clicks on the display buttons are not taken at all.
    for (tk::CommandButton* b : {&w.CmdFontInc, &w.CmdFontDec, &w.CmdTextCol, &w.CmdBackCol})
        EXPECT_FALSE(h.click(*b)) << b->name();
    EXPECT_EQ(h.colourDialog().shown(), 0);
    EXPECT_EQ(w.lblNum1.font.size, 48);

    ASSERT_TRUE(p.userWindowState(w, tk::WindowState::Normal));
    ASSERT_TRUE(h.resize(w, 10000, 7000));
    expectRowCentred(w, w.questionRow());
    // A resize keeps both the focus and the text already typed.
    EXPECT_EQ(w.focused(), &w.txtAnswer);
    EXPECT_EQ(w.txtAnswer.Text, "4");

    ASSERT_TRUE(p.userWindowState(w, tk::WindowState::Minimized));
    // Minimising and then restoring centres the row again, with no message box shown.
    ASSERT_TRUE(p.userWindowState(w, tk::WindowState::Normal));
    expectRowCentred(w, w.questionRow());
    EXPECT_TRUE(h.msgBoxLog().empty());
}

}  // namespace
}  // namespace pelorin
