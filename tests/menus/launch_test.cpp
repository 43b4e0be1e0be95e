#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "menus/yearmenu.h"
#include "practice/catalogue.h"
#include "practice/checkers.h"
#include "practice/practice_window.h"
#include "practice/results_sheet.h"
#include "tests/menus/pupil.h"

namespace pelorin {
namespace {

constexpr std::int16_t poison = 12345;

// A started menu with a pupil, and the way to any year-menu page through the year label and the
// More links.
class Launch : public ::testing::Test {
protected:
    Pelorin p;
    tk::testing::Headless h{p};
    frmMenu& menu = testing::menuWithPupil(p, h, {"Ann", "Lee", 3, 2018});

    YearMenuPage& openPage(int year, int page)
    {
        h.click(*menu.yearLabels()[std::size_t(year) - 1]);
        for (int k = 1; k < page; ++k)
            h.click(*yearMenuPage(p, year, k)->lblMore);
        return *yearMenuPage(p, year, page);
    }
    tk::Label& label(int year, int page, const char* name) { return *yearMenuPage(p, year, page)->objectiveLabel(name); }
    void poisonSettings()
    {
        PracticeSettings& s = p.settings;
        for (std::int16_t* m : {&s.firstNumberMin, &s.firstNumberMax, &s.secondNumberMin, &s.secondNumberMax,
                                &s.thirdNumberMin, &s.thirdNumberMax, &s.fourthNumberMin, &s.fourthNumberMax,
                                &s.maxAnswer, &s.answerBound, &s.secondScaleFactor})
            *m = poison;
        s.scaleFactor = -7.5;
    }
};

std::int16_t expected(const Cell& cell) { return cell ? *cell : poison; }

class LaunchFromEveryPage : public Launch, public ::testing::WithParamInterface<int> {};

TEST_P(LaunchFromEveryPage, WritesTheRowsSettingsAndOpensItsWindowOnTheWorkedExample)
{
    const PageFrame& frame = pageFrames()[std::size_t(GetParam())];
    YearMenuPage& page = openPage(frame.year, frame.page);
    ASSERT_TRUE(page.Visible());
    // The last row of the page: below the fold, so it also shows the labels work wherever they stand.
    const CurriculumEntry& row = page.rows().back();
    tk::Label& clicked = *page.objectiveLabel(std::string(row.label));
    const ObjectiveRow* objective = findObjective(row.kind);
    ASSERT_TRUE(objective);
    poisonSettings();
    p.settings.missingNumberLayout = !objective->missingNumberLayout;
    ASSERT_TRUE(h.click(clicked));

    const PracticeSettings& s = p.settings;
    EXPECT_EQ(s.objectiveNumber, row.kind);
    EXPECT_EQ(s.objectiveCaption, row.caption);
    EXPECT_EQ(s.missingNumberLayout, objective->missingNumberLayout);
    EXPECT_EQ(s.firstNumberMin, expected(row.first.min));
    EXPECT_EQ(s.firstNumberMax, expected(row.first.max));
    EXPECT_EQ(s.secondNumberMin, expected(row.second.min));
    EXPECT_EQ(s.secondNumberMax, expected(row.second.max));
    EXPECT_EQ(s.thirdNumberMin, expected(row.third.min));
    EXPECT_EQ(s.thirdNumberMax, expected(row.third.max));
    EXPECT_EQ(s.fourthNumberMin, expected(row.fourth.min));
    EXPECT_EQ(s.fourthNumberMax, expected(row.fourth.max));
    EXPECT_EQ(s.maxAnswer, expected(row.maxAnswer));
    EXPECT_EQ(s.answerBound, expected(row.answerBound));
    EXPECT_EQ(s.secondScaleFactor, expected(row.secondScaleFactor));
    EXPECT_EQ(s.scaleFactor, row.scaleFactor.value_or(-7.5));

    EXPECT_EQ(clicked.ForeColor, 0x00FFFFFFu);
    EXPECT_FALSE(page.Enabled());
    EXPECT_TRUE(page.Visible());
    PracticeWindow& w = practiceWindow(p, objective->window);
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.Enabled());
    EXPECT_EQ(w.windowState(), tk::WindowState::Maximized);
    EXPECT_EQ(w.lblNum1.Caption, objective->example.num1);
    EXPECT_EQ(w.lblNum2.Caption, objective->example.num2);
    EXPECT_EQ(w.txtAnswer.Text, objective->example.answer ? objective->example.answer : "");
    EXPECT_EQ(p.set.questionNumber, 0);
    // Page 1 of the year is disabled by the practice window's first load, whatever page launched.
    EXPECT_FALSE(yearMenuPage(p, frame.year, 1)->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Pages, LaunchFromEveryPage, ::testing::Range(0, 12),
                         [](const auto& info) { return std::string(pageFrames()[std::size_t(info.param)].name); });

TEST_F(Launch, AMemberTheRowDoesNotGiveKeepsWhatAnEarlierLaunchLeft)
{
    openPage(2, 1);
    h.click(label(2, 1, "Label17"));  // "Add a pair of multiples of 10, without crossing 100"
    EXPECT_EQ(p.settings.maxAnswer, 100);
    EXPECT_EQ(p.settings.scaleFactor, 10);
    h.click(p.win<Form1>().cmdQuit);
    EXPECT_TRUE(p.instance<frmY2menu>().Enabled());
    h.click(label(2, 1, "Label2"));  // "Know by heart subtraction facts for all numbers up to 10"
    EXPECT_EQ(p.settings.objectiveNumber, 2);
    EXPECT_EQ(p.settings.answerBound, 0);
    EXPECT_EQ(p.settings.maxAnswer, 100);
    EXPECT_EQ(p.settings.scaleFactor, 10);
}

TEST_F(Launch, AMissingRowThenANormalRowWritesTrueThenFalse)
{
    openPage(1, 1);
    h.click(label(1, 1, "Label7"));  // "Know by heart all pairs of numbers that total 10"
    EXPECT_TRUE(p.settings.missingNumberLayout);
    Form1& w = p.instance<Form1>();
    EXPECT_LT(w.txtAnswer.Left, w.lblEquals.Left);  // the answer box stands before "="
    h.click(w.cmdQuit);
    h.click(label(1, 1, "Label8"));  // "Identify near doubles"
    EXPECT_FALSE(p.settings.missingNumberLayout);
    EXPECT_GT(w.txtAnswer.Left, w.lblEquals.Left);
    EXPECT_EQ(p.settings.scaleFactor, 1);
}

TEST_F(Launch, AFirstLaunchFromPageTwoKeepsPageOneDisabledOnlyWhileItsWindowIsShown)
{
    YearMenuPage& second = openPage(2, 2);
    h.click(label(2, 2, "Label13"));  // "Know multiplication facts for 2 and 10"
    EXPECT_FALSE(p.instance<frmY2menu>().Enabled());
    EXPECT_FALSE(second.Enabled());
    h.close(p.instance<Form1>());
    EXPECT_TRUE(second.Enabled());
    EXPECT_TRUE(p.instance<frmY2menu>().Enabled());
    // Clicking the label again, now white, launches the same row again.
    tk::Label& again = label(2, 2, "Label13");
    EXPECT_EQ(again.ForeColor, 0x00FFFFFFu);
    p.settings.objectiveNumber = 0;
    h.click(again);
    EXPECT_EQ(p.settings.objectiveNumber, 25);
    EXPECT_TRUE(p.instance<Form1>().Visible());
    EXPECT_EQ(again.ForeColor, 0x00FFFFFFu);

    // Back to the main menu and in again: fresh pages, every label in its design colour.
    h.close(p.instance<Form1>());
    h.click(second.lblBack);
    EXPECT_FALSE(p.isLoaded<frmY2menu>());
    openPage(2, 2);
    EXPECT_EQ(label(2, 2, "Label13").ForeColor, 0x00FFFF80u);
    EXPECT_TRUE(p.instance<frmY2menu>().Enabled());
}

TEST_F(Launch, AVisitedLabelStaysWhiteWhileItsPageIsHiddenByTheMoreLink)
{
    YearMenuPage& first = openPage(3, 1);
    h.click(label(3, 1, "Label3"));  // "Derive quickly addition doubles of multiples of 5 up to 100 + 100"
    h.click(p.instance<Form1>().cmdQuit);
    ASSERT_TRUE(first.Enabled());
    h.click(*first.lblMore);
    EXPECT_FALSE(first.Visible());
    EXPECT_EQ(label(3, 1, "Label3").ForeColor, 0x00FFFFFFu);
    EXPECT_EQ(label(3, 1, "Label2").ForeColor, 0x00FFFF80u);
    EXPECT_TRUE(first.Enabled());
}

TEST_F(Launch, AThreeNumberRowShowsForm2AndLoadsTheOtherPracticeWindowsHidden)
{
    openPage(1, 1);
    h.click(label(1, 1, "Label24"));  // "Add three small numbers with a total no more than 12"
    EXPECT_TRUE(p.instance<Form2>().Visible());
    EXPECT_TRUE(p.instance<Form2>().Enabled());
    EXPECT_TRUE(p.isLoaded<Form1>());
    EXPECT_TRUE(p.isLoaded<Form3>());
    EXPECT_FALSE(p.instance<Form1>().Visible());
    EXPECT_FALSE(p.instance<Form3>().Visible());
    EXPECT_EQ(p.settings.thirdNumberMin, 1);
    EXPECT_EQ(p.settings.thirdNumberMax, 8);
}

TEST_F(Launch, ALaunchFromTheSecondYear3PageIsGivenBackToThatPage)
{
    YearMenuPage& second = openPage(3, 2);
    EXPECT_EQ(p.menu.menuPage, 2);
    h.click(label(3, 2, "Label11"));  // "Begin to add a pair of multiples of 10, crossing 100"
    EXPECT_EQ(p.settings.objectiveNumber, 36);
    EXPECT_FALSE(p.instance<frmY3menu>().Enabled());
    h.click(p.instance<Form1>().cmdQuit);
    EXPECT_TRUE(second.Enabled());
    EXPECT_TRUE(p.instance<frmY3menu>().Enabled());
}

// --- what practice keeps disabled, and gives back whichever way it ends ---

// A chooser during which the pupil closes the practice window, then picks red.
class ClosingWhileChoosing : public tk::ColourDialog {
public:
    explicit ClosingWhileChoosing(std::function<void()> meanwhile) : meanwhile_(std::move(meanwhile)) {}
    std::optional<tk::Colour> chooseColour() override
    {
        meanwhile_();
        return tk::Colour(0x000000FF);
    }

private:
    std::function<void()> meanwhile_;
};

TEST_F(Launch, APracticeWindowLoadedAgainButNotShownLeavesThePageTakingInput)
{
    YearMenuPage& page = openPage(2, 1);
    h.click(label(2, 1, "Label17"));  // Form1
    Form1& w = p.instance<Form1>();
    p.setColourDialog(std::make_unique<ClosingWhileChoosing>([&] { ASSERT_TRUE(h.close(w)); }));
    ASSERT_TRUE(h.click(w.CmdBackCol));
    // The recolouring touches every practice window: the one just closed loads again, hidden.
    EXPECT_TRUE(w.loaded());
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(p.takesInput(page));
    // Shown by the next launch, it keeps the page disabled until it goes.
    ASSERT_TRUE(h.click(label(2, 1, "Label17")));
    EXPECT_FALSE(page.Enabled());
    ASSERT_TRUE(h.click(w.cmdQuit));
    EXPECT_TRUE(p.takesInput(page));
}

// Plays the window's set through with right answers; the last one's "You have finished!" is answered.
void playSet(Pelorin& p, tk::testing::Headless& h, PracticeWindow& w)
{
    const ObjectiveRow* row = findObjective(p.settings.objectiveNumber, w.id());
    ASSERT_TRUE(row);
    for (int q = 1; q <= p.options.questionsPerSet; ++q) {
        ASSERT_TRUE(h.click(w.CmdPlay));
        ASSERT_TRUE(h.type(w.txtAnswer, p.num(correctAnswer(row->checker, questionAt(p.set, q)))));
        if (q == p.options.questionsPerSet)
            h.answer(tk::MsgAnswer::Ok);
        ASSERT_TRUE(h.key(w, tk::Key::Enter));
    }
}

struct WayOut {
    const char* name;
    bool throughTheSheet;
    bool closeBox;
};
const WayOut waysOut[] = {
    {"BackButton", false, false},
    {"CloseBox", false, true},
    {"SheetExit", true, false},
    {"SheetCloseBox", true, true},
};
void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class PracticeEnds : public Launch, public ::testing::WithParamInterface<std::tuple<WayOut, int>> {};

TEST_P(PracticeEnds, GivesBackThePagesItKeptDisabledAndLeavesNoWindowDisabled)
{
    const auto& [way, pageNumber] = GetParam();
    YearMenuPage& page = openPage(2, pageNumber);
    h.click(*page.objectiveLabels().front());  // a first launch: the practice windows load
    PracticeWindow& w = practiceWindow(p, findObjective(p.settings.objectiveNumber)->window);
    ASSERT_TRUE(w.Visible());
    EXPECT_FALSE(page.Enabled());
    EXPECT_FALSE(p.instance<frmY2menu>().Enabled());

    tk::Window* last = &w;
    if (way.throughTheSheet) {
        playSet(p, h, w);
        ResultsSheet* sheet = nullptr;
        for (tk::Window* shown : p.windows())
            if (shown->Visible())
                sheet = sheet ? sheet : dynamic_cast<ResultsSheet*>(shown);
        ASSERT_TRUE(sheet);
        EXPECT_FALSE(w.Visible());
        EXPECT_FALSE(w.Enabled());
        EXPECT_FALSE(page.Enabled()) << "the sheet keeps the page disabled in the practice window's place";
        last = sheet;
        if (!way.closeBox) {
            ASSERT_TRUE(h.click(sheet->cmdExit));
        }
    } else if (!way.closeBox) {
        ASSERT_TRUE(h.click(w.cmdQuit));
    }
    if (way.closeBox) {
        ASSERT_TRUE(h.close(*last));
    }
    EXPECT_FALSE(last->Visible());

    // Nothing shown keeps a window disabled now but the page, which keeps the main menu so.
    EXPECT_TRUE(p.takesInput(page));
    for (tk::Window* other : p.windows())
        if (other->loaded() && other != &menu) {
            EXPECT_TRUE(other->Enabled()) << other->name() << " is left disabled";
        }
    EXPECT_FALSE(menu.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Ways, PracticeEnds, ::testing::Combine(::testing::ValuesIn(waysOut), ::testing::Values(1, 2)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "FromPage" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace pelorin
