// Keys typed into the text boxes of both programs' real windows, on the headless face: each key
// replaces the selection and the next goes on at the caret, whatever the box's focus handler does.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "counter/frmSettings.h"
#include "menus/pupildialogs.h"
#include "tests/counter/rondelo_test.h"
#include "tests/practice/pupil_at_practice.h"
#include "tests/typing/typing_cases.h"

namespace {

using typing::Box;
using typing::Case;

void runSteps(tk::testing::Headless& h, tk::Window& window, tk::TextBox& box, const std::string& steps)
{
    for (char step : steps) {
        SCOPED_TRACE(std::string("step ") + step);
        if (step == '\t')
            EXPECT_TRUE(h.key(window, tk::Key::Tab));
        else if (step == '|')
            EXPECT_TRUE(h.selectText(box, 0, 0));
        else
            EXPECT_TRUE(h.typeKeys(box, std::string(1, step)));
    }
}

// The settings dialog opened with its button, the steps, then OK.
std::pair<std::string, std::string> typeInSettings(const Case& c)
{
    rondelo::testing::Classroom room;
    rondelo::frmMain& main = room.start();
    rondelo::frmSettings& d = room.p.instance<rondelo::frmSettings>();
    tk::TextBox& box = c.box == Box::Speed ? d.txtSpeed : d.txtF;
    std::string shown;
    room.inDialog([&] {
        runSteps(room.h, d, box, c.steps);
        shown = box.Text;
        EXPECT_TRUE(room.h.click(d.cmdOK));
    });
    EXPECT_TRUE(room.h.click(main.cmdSettings));
    const double kept = c.box == Box::Speed ? double(room.p.settings.speed) : room.p.settings.firstNumber1;
    return {shown, room.p.num(kept)};
}

// A practice window's first question, the steps, then Enter.
std::pair<std::string, std::string> typeAnAnswer(const Case& c)
{
    pelorin::Pelorin p;
    tk::testing::Headless h{p};
    pelorin::testing::startUp(p);
    pelorin::PracticeWindow& w = pelorin::testing::launch(p, 2, {0, 9, 0, 9});
    EXPECT_TRUE(h.key(w, tk::Key::Enter));  // the green button
    runSteps(h, w, w.txtAnswer, c.steps);
    const std::string shown = w.txtAnswer.Text;
    EXPECT_TRUE(h.key(w, tk::Key::Enter));
    return {shown, p.num(p.set.typedAnswer[1])};
}

// The first-name dialog of New User, the steps, then OK.
std::pair<std::string, std::string> typeAName(const Case& c)
{
    pelorin::Pelorin p;
    tk::testing::Headless h{p};
    pelorin::frmChristian& d = p.instance<pelorin::frmChristian>();
    std::string shown;
    h.queue("type the first name", [&] {
        runSteps(h, d, d.txtChristian, c.steps);
        shown = d.txtChristian.Text;
        return true;
    });
    h.queueClick(d.Command1);
    p.win<pelorin::frmChristian>().ShowModal();
    EXPECT_EQ(h.pendingActions(), 0u);
    return {shown, p.pupil.firstName};
}

TEST(Typing, EachKeyReplacesTheSelectionAndTheNextGoesOnAtTheCaret)
{
    for (const Case& c : typing::cases) {
        SCOPED_TRACE(c.what);
        const auto [shown, kept] = c.box == Box::Answer      ? typeAnAnswer(c)
                                   : c.box == Box::FirstName ? typeAName(c)
                                                             : typeInSettings(c);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(kept, c.kept);
    }
}

}  // namespace
