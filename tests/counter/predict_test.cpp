// Predictions in a pause: the answers typed into the input box and what the program says to them.
#include <gtest/gtest.h>

#include <cfloat>
#include <optional>

#include "counter/predict.h"
#include "tests/counter/rondelo_test.h"

namespace rondelo {
namespace {

using Answers = std::vector<std::optional<std::string>>;  // nothing: Cancel

// first1, step1 and change1 set counter 1's first number, its step, and the amount the step
// changes by each count.
struct PredictCase {
    const char* name;
    double first1, step1, change1;
    int counts;  // paused after this many counts
    Answers answers;
    std::vector<std::string> said;  // the message boxes, in order
};

// Counts at speed 0 up to the pause, predicts there with the given answers, then stops; the
// counter's state is the same before and after the prediction.
void runPrediction(testing::Classroom& room, int counts, const Answers& answers)
{
    frmMain& m = room.start();
    room.p.settings.speed = 0;
    // Speed 0 makes each wait 1 ms, so a pause at (counts + 0.5) / 1000 s falls in the wait after
    // that many counts; for 3 that is 3.5 ms.
    room.pauseAfter((counts + 0.5) / 1000);
    // Only the four counter fields are copied, and only they are compared after the prediction.
    CounterSession before;
    room.inDialog([&] {
        before.counterValue1 = room.p.session.counterValue1;
        before.currentStep1 = room.p.session.currentStep1;
        before.counterValue2 = room.p.session.counterValue2;
        before.currentStep2 = room.p.session.currentStep2;
        EXPECT_TRUE(room.h.click(room.pauseDialog().cmdPredict));
    });
    for (const auto& a : answers)
        room.h.answerInput(a);
    // Message boxes not scripted, such as Well done! or Try again., are answered Ok so the asking
    // can go on.
    room.h.answerUnscripted = [](const tk::MsgBoxRequest&) { return tk::MsgAnswer::Ok; };
    room.choose(room.pauseDialog().cmdStopit);
    ASSERT_TRUE(room.h.click(m.cmdStart));
    // Every scripted answer must have been taken, so a case listing one answer too many fails
    // here.
    EXPECT_EQ(room.h.pendingInputAnswers(), 0u);
    EXPECT_EQ(room.p.session.countsMade, counts);
    EXPECT_EQ(room.p.session.counterValue1, before.counterValue1);
    EXPECT_EQ(room.p.session.currentStep1, before.currentStep1);
    EXPECT_EQ(room.p.session.counterValue2, before.counterValue2);
    EXPECT_EQ(room.p.session.currentStep2, before.currentStep2);
}

// The prompts of all message boxes, in the order they were shown.
std::vector<std::string> said(const tk::testing::Headless& h)
{
    std::vector<std::string> out;
    for (const tk::MsgBoxRequest& box : h.msgBoxLog())
        out.push_back(box.prompt);
    return out;
}

TEST(Predictions, OneCounterAsksUntilTheAnswerIsRightOrEmpty)
{
    // From 0 in steps of 2, three counts reach 6, so 8 is right. An empty answer or Cancel ends
    // the asking with no message, and a wrong one brings Try again. and the box once more. Here a
    // comma ends the number, so 8,75 reads as 8, while eight reads as 0; in steps of 100, four
    // counts reach 400, so 5E2 is right.
    const PredictCase cases[] = {
        // From 0 in steps of 2, paused at 6.
        {"8", 0, 2, 0, 3, {"8"}, {"Well done!"}},
        {"8.0", 0, 2, 0, 3, {"8.0"}, {"Well done!"}},
        {"+8", 0, 2, 0, 3, {"+8"}, {"Well done!"}},
        {"blanks around", 0, 2, 0, 3, {"  8\t "}, {"Well done!"}},
        {"a comma ends the number", 0, 2, 0, 3, {"8,75"}, {"Well done!"}},
        {"wrong, then right", 0, 2, 0, 3, {"7", "8"}, {"Try again.", "Well done!"}},
        {"a word reads as 0", 0, 2, 0, 3, {"eight", ""}, {"Try again."}},
        {"empty", 0, 2, 0, 3, {""}, {}},
        {"Cancel", 0, 2, 0, 3, {std::nullopt}, {}},
        {"wrong, then Cancel", 0, 2, 0, 3, {"9", std::nullopt}, {"Try again."}},
        // First number 0, step 1, change 1: 0, 1, 3, 6; next 10.
        {"triangular numbers", 0, 1, 1, 3, {"10"}, {"Well done!"}},
        // Tenths: paused at 0.2, the board's next number 0.3 is right.
        {"decimals", 0, 0.1, 0, 2, {"0.3"}, {"Well done!"}},
        // Halves: paused at 1.5; "2,5" reads as 2, the next number.
        {"a decimal comma", 0, 0.5, 0, 3, {"2,5"}, {"Well done!"}},
        {"exponent form", 0, 100, 0, 4, {"5E2"}, {"Well done!"}},
    };
    for (const PredictCase& c : cases) {
        testing::Classroom room;
        room.start();
        room.p.settings.firstNumber1 = c.first1;
        room.p.settings.firstStep1 = c.step1;
        room.p.settings.stepChange1 = c.change1;
        runPrediction(room, c.counts, c.answers);
        EXPECT_EQ(said(room.h), c.said) << c.name;
        for (const tk::InputBoxRequest& box : room.h.inputBoxLog()) {
            EXPECT_EQ(box.prompt, "What is the next number?") << c.name;
            EXPECT_EQ(box.title, "Predict") << c.name;
        }
        // predictionText keeps the last answer typed, and is empty after Cancel.
        EXPECT_EQ(room.p.session.predictionText, c.answers.back().value_or("")) << c.name;
        for (const tk::MsgBoxRequest& box : room.h.msgBoxLog()) {
            EXPECT_EQ(box.title, "Rondelo");
            // Well done! carries the exclamation icon, every other message the information icon.
            EXPECT_EQ(box.icon, box.prompt == "Well done!" ? tk::MsgIcon::Exclamation : tk::MsgIcon::Information);
        }
    }
}

struct JudgedCase {
    const char* answer;
    double next;
    char separator;  // the system's decimal separator
    bool right;
};

TEST(Predictions, AnswersAreReadAsTheBoardWritesThemAndNeverRightBeyondADouble)
{
    // Written as a sum because in doubles 0.2 + 0.1 is not exactly 0.3, yet 0,3 and 0.3 must still
    // match it.
    const double afterTwoTenths = 0.2 + 0.1;  // the board shows 0,2 or 0.2 and counts on by 0,1
    // With ',' as separator 0.3 is right too, but with '.' 0,3 is not. Answers beyond the double
    // range, such as 1E999 or 1,8E308, are never right even against DBL_MAX, while DBL_MAX written
    // to 15 significant digits is.
    const JudgedCase cases[] = {
        {"0,3", afterTwoTenths, ',', true},
        {"0.3", afterTwoTenths, ',', true},
        {"0,2", afterTwoTenths, ',', false},
        {"0,3", afterTwoTenths, '.', false},
        {"-1,5E1", -15, ',', true},
        {"1E999", DBL_MAX, '.', false},
        {"-1E999", -DBL_MAX, '.', false},
        {"1,8E308", DBL_MAX, ',', false},
        {"1.79769313486231E+308", DBL_MAX, '.', true},  // the largest double as the board shows it
        {"1,79769313486231E+308", DBL_MAX, ',', true},
    };
    for (const JudgedCase& c : cases)
        EXPECT_EQ(predictionIsRight(c.answer, c.next, c.separator), c.right)
            << c.answer << " for " << c.next << " with '" << c.separator << "'";
}

struct TwoCase {
    const char* name;
    Answers answers;
    std::vector<std::string> said;
    std::vector<std::string> asked;  // the input boxes' titles
};

TEST(Predictions, TwoCountersAskCounter1UntilRightThenCounter2Only)
{
    // Counter 1 from 0 in steps of 2, counter 2 from 100 in steps of -5; paused at 6 and 85.
    const TwoCase cases[] = {
        {"both right", {"8", "80"}, {"Well done!", "Well done!"}, {"Predict Counter 1", "Predict Counter 2"}},
        {"counter 2 wrong, then Cancel",
         {"8", "81", std::nullopt},
         {"Well done!", "Try again."},
         {"Predict Counter 1", "Predict Counter 2", "Predict Counter 2"}},
        {"counter 1 wrong, then right",
         {"7", "8", "80"},
         {"Try again.", "Well done!", "Well done!"},
         {"Predict Counter 1", "Predict Counter 1", "Predict Counter 2"}},
        {"counter 1 left empty", {""}, {}, {"Predict Counter 1"}},
    };
    for (const TwoCase& c : cases) {
        testing::Classroom room;
        room.start();
        room.twoCounters(0, 2, 0, 100, -5, 0);
        runPrediction(room, 3, c.answers);
        EXPECT_EQ(said(room.h), c.said) << c.name;
        std::vector<std::string> asked;
        for (const tk::InputBoxRequest& box : room.h.inputBoxLog()) {
            asked.push_back(box.title);
            EXPECT_EQ(box.prompt, box.title == "Predict Counter 1" ? "What is the next number for counter 1?"
                                                                 : "What is the next number for counter 2?");
        }
        EXPECT_EQ(asked, c.asked) << c.name;
    }
}

// With step 3 the pause at 2.5 ms follows two counts, showing 6. After 9 is predicted right, the
// count after Continue shows 9, so predicting did not move the counter, and the run ends with
// three counts made.
TEST(Predictions, AfterAPredictionContinueShowsTheNumberThatWasPredicted)
{
    testing::Classroom room;
    frmMain& m = room.start();
    room.p.settings.speed = 0;
    room.p.settings.firstStep1 = 3;
    room.pauseAfter(2.5 / 1000);
    room.choose(room.paused().cmdPredict);
    // The right answer brings one message box, answered Ok on the next line.
    room.h.answerInput("9");
    room.h.answer(tk::MsgAnswer::Ok);
    room.inDialog([&] {
        room.pauseAfter(1.0005);
        EXPECT_TRUE(room.h.click(room.paused().cmdContinue));
    });
    room.inDialog([&] {
        EXPECT_EQ(m.lblCounter1.Caption, "9");
        EXPECT_TRUE(room.h.click(room.paused().cmdStopit));
    });
    ASSERT_TRUE(room.h.click(m.cmdStart));
    EXPECT_EQ(said(room.h), std::vector<std::string>{"Well done!"});
    EXPECT_EQ(room.p.session.countsMade, 3);
}

}  // namespace
}  // namespace rondelo
