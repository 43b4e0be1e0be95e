// The whole main road on the headless face, and the program's footing under any order of clicks.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "menus/yearmenu.h"
#include "practice/checkers.h"
#include "practice/practice_window.h"
#include "practice/results_sheet.h"
#include "tests/menus/pupil.h"
#include "tests/row_names.h"
#include "toolkit/numtext.h"
#include "toolkit/testing/scripted_dialogs.h"

namespace pelorin {
namespace {

// The answer to the question the window shows, worked out as its checker does.
std::string rightAnswer(Pelorin& p, PracticeWindow& w)
{
    const ObjectiveRow* row = findObjective(p.settings.objectiveNumber, w.id());
    const int q = p.set.questionNumber;
    return tk::formatNumber(correctAnswer(row->checker, questionAt(p.set, q)));
}

TEST(MainRoad, FromStartUpThroughASetToTheResultsAndBackToTheMainMenu)
{
    Pelorin p;
    tk::testing::Headless h{p};
    // Any name a pupil types is taken and shown as typed.
    const std::string first = "Zoë-Émilie Ōkubo 李";
    const std::string surname(60, 'W');
    frmMenu& menu = testing::menuWithPupil(p, h, {first, surname, 3, 2018});
    EXPECT_EQ(menu.pupilEntered, True);
    EXPECT_EQ(menu.lblName.Caption, "Hello " + first + " " + surname + ".");

    ASSERT_TRUE(h.click(menu.lblY2));
    EXPECT_FALSE(menu.Enabled());
    YearMenuPage& page = *yearMenuPage(p, 2, 1);
    ASSERT_TRUE(page.Visible());
    tk::Label* objective = page.objectiveLabel(std::string(page.rows().front().label));
    ASSERT_NE(objective, nullptr);
    ASSERT_TRUE(h.click(*objective));
    EXPECT_FALSE(page.Enabled());
    PracticeWindow& w = practiceWindow(p, findObjective(p.settings.objectiveNumber)->window);
    ASSERT_TRUE(w.Visible());

    for (int q = 1; q <= p.options.questionsPerSet; ++q) {
        ASSERT_TRUE(h.key(w, tk::Key::Enter)) << q;  // the green button
        ASSERT_EQ(p.set.questionNumber, q);
        h.clock().advance(3);
        ASSERT_TRUE(h.type(w.txtAnswer, rightAnswer(p, w))) << q;
        if (q == p.options.questionsPerSet)
            h.answer(tk::MsgAnswer::Ok);  // "You have finished!"
        ASSERT_TRUE(h.key(w, tk::Key::Enter)) << q;  // the check button
    }
    EXPECT_EQ(h.msgBoxLog().back().prompt, "You have finished!");
    frmList& sheet = p.win<frmList>();
    ASSERT_TRUE(sheet.Visible());
    EXPECT_NE(sheet.Text1.Text.find(first + " " + surname), std::string::npos);
    EXPECT_FALSE(w.Visible());

    ASSERT_TRUE(h.click(sheet.cmdExit));
    EXPECT_TRUE(page.Enabled());
    ASSERT_TRUE(h.click(page.lblBack));
    EXPECT_TRUE(menu.Enabled());
    EXPECT_TRUE(menu.Visible());
    EXPECT_FALSE(p.ended());
}

// Random clicks, keys, typing and closing on whatever is on screen, with every box and dialog
// answered somehow: the program never ends by itself, never crashes, and always leaves a window
// that takes the user's input.
class AnyOrderOfClicksOnPelorin : public ::testing::TestWithParam<unsigned> {};

TEST_P(AnyOrderOfClicksOnPelorin, LeavesAWindowThatTakesInput)
{
    Pelorin p;
    tk::testing::Headless h{p};
    std::mt19937 random(GetParam());
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    h.answerUnscripted = [&](const tk::MsgBoxRequest& box) {
        // Never quit; otherwise any answer the box offers.
        if (box.buttons == tk::MsgButtons::YesNo)
            return tk::MsgAnswer::No;
        return tk::MsgAnswer::Ok;
    };
    auto& dialog = static_cast<tk::testing::ScriptedFileDialog&>(p.fileDialog());

    // One random action on a window: a control clicked, double-clicked, typed into or picked from,
    // Enter, Escape, or its close box.
    auto actOn = [&](tk::Window& window) {
        if (dialog.pending() == 0)
            dialog.cancel();
        if (h.colourDialog().pending() == 0)
            h.colourDialog().cancel();
        std::vector<tk::Control*> usable;
        for (tk::Control* c : window.controls())
            if (c->shownOnScreen() && c->usable())
                usable.push_back(c);
        // A practice window mostly goes on with its set, so sets reach their results sheets.
        if (auto* practice = dynamic_cast<PracticeWindow*>(&window); practice && pick(4) != 0) {
            if (practice->cmdNext.usable() && practice->txtAnswer.usable() && pick(3) != 0)
                h.type(practice->txtAnswer, pick(4) ? rightAnswer(p, *practice) : std::string("5"));
            h.key(window, tk::Key::Enter);
            return;
        }
        const std::size_t choice = pick(usable.size() + 3);
        if (choice == usable.size())
            h.key(window, pick(2) ? tk::Key::Enter : tk::Key::Escape);
        else if (choice == usable.size() + 1)
            h.close(window);
        else if (choice == usable.size() + 2)
            h.clock().advance(double(pick(20)));
        else {
            tk::Control& c = *usable[choice];
            if (c.kind() == tk::ControlKind::TextBox) {
                const char* texts[] = {"", " ", "7", "12", "1E999", "Zoë", "-3", ".5", "abc"};
                h.type(c, texts[pick(std::size(texts))]);
            } else if (c.kind() == tk::ControlKind::ListBox && !c.items.empty()) {
                h.select(static_cast<tk::ListBox&>(c), int(pick(c.items.size())));
            } else if (pick(5) == 0) {
                h.dblClick(c);
            } else {
                h.click(c);
            }
        }
    };
    // In a modal dialog, act on it until it closes.
    h.actInModal = actOn;

    p.win<frmMenu>();
    std::set<std::string> seen;
    for (int step = 0; step < 3000; ++step) {
        std::vector<tk::Window*> shown;
        for (tk::Window* w : p.windows())
            if (w->loaded() && w->Visible())
                shown.push_back(w);
        ASSERT_FALSE(shown.empty()) << "step " << step;
        for (tk::Window* w : shown)
            seen.insert(w->name());
        // Mostly act where input is taken; now and then try a window that should refuse it.
        std::vector<tk::Window*> listening;
        for (tk::Window* w : shown)
            if (p.takesInput(*w))
                listening.push_back(w);
        ASSERT_FALSE(listening.empty()) << "step " << step << ": no window takes input";
        actOn(pick(10) == 0 ? *shown[pick(shown.size())] : *listening[pick(listening.size())]);
        ASSERT_FALSE(p.ended()) << "step " << step;
    }
    // The walk went deep: through New User, the pages and a whole set to its results.
    EXPECT_TRUE(seen.count("frmY2menu") && seen.count("Form1") && seen.count("frmList"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnyOrderOfClicksOnPelorin, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u), testnames::seed);

}  // namespace
}  // namespace pelorin
