// A practice set from the green button to the results sheet, on the headless face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "menus/yearmenu.h"
#include "practice/practice_window.h"
#include "practice/results_sheet.h"
#include "tests/practice/pupil_at_practice.h"
#include "toolkit/numtext.h"
#include "toolkit/testing/headless.h"

namespace pelorin {
namespace {

using testing::launch;

// Drives a practice set through the headless face from launch to the results sheet. It covers the
// green button and its Ready, Steady, Go! countdown, typed answers sent with Enter, praise and
// retries, the finished box, and closing or quitting midway. The fixture starts a program watched
// by a headless face whose virtual clock and random draws the tests set. rightAnswer works out the
// answer from the window's labels as a pupil would, and playQuestion presses Enter for the default
// green button, lets the clock run and answers. playSet queues an OK for the finished box before
// the last question, since that box opens while the last answer is handled.
class SetFlow : public ::testing::Test {
protected:
    // p is declared first, so h binds to a built program; startUp follows once both exist.
    SetFlow() : h(p) { testing::startUp(p); }

    // The answer the pupil works out from what the window shows.
    std::string rightAnswer(PracticeWindow& w)
    {
        auto value = [](tk::Label* l) { return tk::readNumber(l->Caption).value; };
        const auto& n = w.numberLabels();
        const std::string sign = w.lblOpp.Caption;
        // In the missing-number layout the second label shows the total, so the answer is the
        // total less the first number.
        const bool missing = p.settings.missingNumberLayout;
        double a = value(n[0]), b = value(n[1]);
        double r = 0;
        if (missing)
            r = b - a;
        else if (sign == "+") {
            // Addition sums every number label, so the same code serves windows of three and four
            // numbers; the first label is the start value and is skipped in the loop.
            r = a;
            for (tk::Label* l : n)
                r += l == n[0] ? 0 : value(l);
        } else if (sign == "-")
            r = a - b;
        else if (sign == "x")
            r = a * b;
        else
            r = a / b;
        // The result goes through the toolkit's number formatting, the same text form the labels
        // are read with.
        return tk::formatNumber(r);
    }

    // Enter on the window, as a pupil who types and presses Enter.
    void answer(PracticeWindow& w, const std::string& text)
    {
        // Empty text types nothing, so Enter meets an empty box.
        if (!text.empty()) {
            ASSERT_TRUE(h.type(w.txtAnswer, text));
        }
        ASSERT_TRUE(h.key(w, tk::Key::Enter));
    }

    // Green button, then the right answer after `seconds` of thought.
    void playQuestion(PracticeWindow& w, double seconds = 2)
    {
        ASSERT_TRUE(h.key(w, tk::Key::Enter));  // the green button is the default
        h.clock().advance(seconds);
        answer(w, rightAnswer(w));
    }

    void playSet(PracticeWindow& w, int questions, double seconds = 2)
    {
        for (int i = 0; i < questions; ++i) {
            // The OK is queued before the last question because the finished box opens while that
            // answer is handled.
            if (i == questions - 1)
                h.answer(tk::MsgAnswer::Ok);
            playQuestion(w, seconds);
        }
    }

    std::vector<std::string> feedbackPaints() const
    {
        std::vector<std::string> seen;
        // Empty captions and a caption repeated in a row are skipped, so each word shown counts
        // once.
        for (const auto& paint : h.paints()) {
            auto it = paint.shown.find("lblMessage");
            if (it != paint.shown.end() && !it->second.empty() &&
                (seen.empty() || seen.back() != it->second))
                seen.push_back(it->second);
        }
        return seen;
    }

    Pelorin p;
    tk::testing::Headless h;
};

const std::vector<std::string> praises = {"Well done!", "Excellent!", "Brilliant!", "That's Great!",
                                          "Very good!", "Super!",     "Correct!"};

TEST_F(SetFlow, AdditionSetRunsFromCountdownToResultsSheet)
{
    // Kind 1 opens Form1, hence the cast.
    Form1& w = static_cast<Form1&>(launch(p, 1, {0, 10, 0, 10, 20}));
    EXPECT_FALSE(p.instance<frmY2menu>().Enabled());  // the window's load disabled the year's first page

    // The first question is scripted: 5 + 3, no swap, then the praise "Brilliant!".
    h.random().queue({5.5f / 11, 3.5f / 11, 0.75f, 2.5f / 7});
    ASSERT_TRUE(h.click(w.CmdPlay));
    // Only the feedback label's changes are compared, so the countdown shows exactly three words.
    EXPECT_EQ(feedbackPaints(), (std::vector<std::string>{"Ready", "Steady", "Go!"}));
    EXPECT_EQ(w.lblNum1.Caption, "5");
    EXPECT_EQ(w.lblOpp.Caption, "+");
    EXPECT_EQ(w.lblNum2.Caption, "3");
    EXPECT_EQ(w.lblEquals.Caption, "=");
    EXPECT_TRUE(w.txtAnswer.Visible);
    EXPECT_EQ(w.txtAnswer.Text, "");
    EXPECT_TRUE(w.txtAnswer.hasFocus());
    EXPECT_TRUE(w.cmdNext.Visible && w.cmdNext.isDefault());
    EXPECT_FALSE(w.CmdPlay.Visible);
    EXPECT_FALSE(w.lblMessage2.Visible);
    // The display and quit buttons stay disabled while a question is open.
    for (tk::CommandButton* b : {&w.CmdFontInc, &w.CmdFontDec, &w.CmdTextCol, &w.CmdBackCol, &w.cmdQuit})
        EXPECT_FALSE(b->Enabled) << b->name();
    EXPECT_EQ(p.set.questionNumber, 1);
    EXPECT_EQ(p.set.tries[1], 1);
    // The question was painted only after "Go!" had gone.
    const auto& last = h.paints().back();
    EXPECT_EQ(last.shown.at("lblNum1"), "5");
    EXPECT_EQ(last.shown.at("lblMessage"), "");

    h.clock().advance(3);
    answer(w, "8");
    EXPECT_EQ(w.lblMessage.Caption, "Brilliant!");
    EXPECT_EQ(w.praiseNumber, 3);
    EXPECT_EQ(p.set.correctAnswer[1], 8);
    EXPECT_EQ(p.set.typedAnswer[1], 8);
    EXPECT_TRUE(w.CmdPlay.Visible && w.CmdPlay.isDefault());
    EXPECT_FALSE(w.cmdNext.Visible);
    EXPECT_EQ(w.txtAnswer.Text, "8");
    // Only the 3 seconds between the question appearing and the answer count toward the set's
    // time; the countdown does not.
    EXPECT_NEAR(p.set.setSeconds, 3, 1e-3);

    // The next question clears the praise and runs no countdown.
    const std::size_t paintsBefore = h.paints().size();
    ASSERT_TRUE(h.key(w, tk::Key::Enter));
    EXPECT_EQ(h.paints().size(), paintsBefore + 1);
    EXPECT_EQ(w.lblMessage.Caption, "");
    EXPECT_EQ(p.set.questionNumber, 2);
    h.clock().advance(2);
    answer(w, rightAnswer(w));
    EXPECT_NE(std::find(praises.begin(), praises.end(), w.lblMessage.Caption), praises.end());

    // Three more questions at 2 seconds each end the set: 3 + 2 + 3 × 2 = 11 seconds in all, with
    // five tries.
    playSet(w, 3);
    ASSERT_EQ(h.msgBoxLog().size(), 1u);
    EXPECT_EQ(h.msgBoxLog()[0].prompt, "You have finished!");
    EXPECT_EQ(h.msgBoxLog()[0].icon, tk::MsgIcon::Information);
    EXPECT_EQ(h.msgBoxLog()[0].title, "Pelorin");
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(w.Enabled());
    for (tk::CommandButton* b : {&w.CmdFontInc, &w.CmdFontDec, &w.CmdTextCol, &w.CmdBackCol, &w.cmdQuit})
        EXPECT_TRUE(b->Enabled) << b->name();
    // After the set the display buttons come back, but the answer box stays disabled.
    EXPECT_FALSE(w.txtAnswer.Enabled);
    EXPECT_NEAR(p.set.setSeconds, 11, 1e-2);

    frmList& sheet = p.instance<frmList>();
    ASSERT_TRUE(sheet.Visible());
    EXPECT_EQ(sheet.Text1.Text, sheet.resultsText);
    EXPECT_NE(sheet.resultsText.find("        5 + 3 = 8\r\n"), std::string::npos);
    EXPECT_EQ(p.set.totalTries, 5);

    // The set is complete: the green button does nothing more.
    const auto before = p.set.questionNumber;
    // Calling the handler directly shows that it, not the button, refuses a sixth question.
    w.CmdPlay_Click();
    EXPECT_EQ(p.set.questionNumber, before);
    EXPECT_TRUE(w.CmdPlay.Visible);
    EXPECT_TRUE(w.cmdQuit.Enabled);
}

// A whole set plays to the results sheet; the table covers plain, scaled, decimal and missing-number
// rows, and the windows of three and four numbers.
struct KindCase {
    ObjectiveKind kind;
    testing::Limits limits;
};

class WholeSet : public SetFlow, public ::testing::WithParamInterface<KindCase> {};

TEST_P(WholeSet, PlaysToTheResultsSheet)
{
    const KindCase c = GetParam();
    // Each kind in the table must have an objective row.
    const ObjectiveRow* row = findObjective(c.kind);
    ASSERT_NE(row, nullptr);
    PracticeWindow& w = launch(p, c.kind, c.limits);
    playSet(w, 5);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(p.set.totalTries, 5) << "every answer was right at the first try";
    for (int q = 1; q <= 5; ++q)
        EXPECT_EQ(p.set.typedAnswer[q], p.set.correctAnswer[q]) << q;
    // The window's id chooses its sheet: Form1 uses frmList, Form2 uses frmList2 and any other
    // uses frmList3, each reached through the ResultsSheet base.
    ResultsSheet* sheet = w.id() == PracticeWindowId::Form1   ? static_cast<ResultsSheet*>(&p.instance<frmList>())
                          : w.id() == PracticeWindowId::Form2 ? static_cast<ResultsSheet*>(&p.instance<frmList2>())
                                                              : static_cast<ResultsSheet*>(&p.instance<frmList3>());
    EXPECT_TRUE(sheet->Visible());
    EXPECT_NE(sheet->resultsText.find("Well done!  You made no mistakes and answered the questions quickly."),
              std::string::npos);
}

// Row names are the kind's number, as in kind201.
INSTANTIATE_TEST_SUITE_P(Kinds, WholeSet,
                         ::testing::Values(KindCase{1, {0, 10, 0, 10, 20, 0, 1}},     // addition
                                           KindCase{2, {0, 20, 0, 20, 0, 0, 1}},      // subtraction
                                           KindCase{20, {1, 9, 1, 9, 100, 0, 10}},    // scaled: tens
                                           KindCase{78, {1, 9, 1, 9, 1, 0, 0.01}},    // scaled decimals
                                           KindCase{9, {1, 9, 10, 10, 10, 0, 1}},     // missing number
                                           KindCase{201, {1, 9, 1, 9, 30, 0, 1}},     // three numbers
                                           KindCase{301, {1, 9, 1, 9, 40, 0, 1}}),    // four numbers
                         [](const auto& info) { return "kind" + std::to_string(info.param.kind); });

TEST_F(SetFlow, WrongAnswersKeepTheQuestionUntilItIsRight)
{
    PracticeWindow& w = launch(p, 1, {0, 10, 0, 10, 20});
    // The queued draws set the first question at 5 + 3, as the captions checked below confirm.
    h.random().queue({5.5f / 11, 3.5f / 11, 0.75f});
    ASSERT_TRUE(h.click(w.CmdPlay));
    // Each is wrong for 5 + 3: a wrong number, spaces that read as nought, and 1E999, too large
    // for a double.
    for (const char* wrong : {"9", "   ", "1E999"}) {
        answer(w, wrong);
        EXPECT_EQ(w.lblMessage.Caption, "Try again") << wrong;
        EXPECT_EQ(w.txtAnswer.Text, "") << wrong;
        EXPECT_TRUE(w.txtAnswer.hasFocus());
        EXPECT_TRUE(w.cmdNext.Visible && w.cmdNext.isDefault());
        EXPECT_FALSE(w.CmdPlay.Visible);
        EXPECT_EQ(w.awaitingCorrectAnswer, True);
        EXPECT_EQ(p.set.correctAnswer[1], 8);
    }
    // The overflowing entry leaves the largest double as the typed answer.
    EXPECT_EQ(p.set.typedAnswer[1], std::numeric_limits<double>::max());

    // An empty box: Enter does nothing, also in a retry.
    const auto paintsBefore = h.paints().size();
    // Enter on an empty box neither paints nor counts a try.
    answer(w, "");
    EXPECT_EQ(w.lblMessage.Caption, "Try again");
    EXPECT_TRUE(w.cmdNext.Visible);
    EXPECT_EQ(h.paints().size(), paintsBefore);

    // The generator gives no new question while the answer is awaited.
    w.CmdPlay_Click();
    EXPECT_EQ(p.set.questionNumber, 1);
    EXPECT_EQ(w.lblNum1.Caption, "5");

    answer(w, "8");
    EXPECT_EQ(w.awaitingCorrectAnswer, False);
    // Four tries: the first plus the three wrong answers; the empty Enter and the direct click
    // added none.
    EXPECT_EQ(p.set.tries[1], 4);
    EXPECT_EQ(p.set.typedAnswer[1], 8);

    playSet(w, 4);
    EXPECT_EQ(p.set.totalTries, 8);
    // The 32 spaces match the results text's gap for a nine-character question.
    EXPECT_NE(p.instance<frmList>().resultsText.find("5 + 3 = 8" + std::string(32, ' ') + "4 tries\r\n"),
              std::string::npos);
}

// The tries of a question and the set's total are 16-bit counts: they stop at the largest value they
// hold, so the results line keeps its count and the set never passes for one without mistakes.
TEST_F(SetFlow, TriesStopAtTheLargestCountInsteadOfWrappingRound)
{
    PracticeWindow& w = launch(p, 1, {0, 10, 0, 10, 20});
    ASSERT_TRUE(h.key(w, tk::Key::Enter));  // the green button: question 1
    p.set.tries[1] = 32766;                  // a pupil who has tried 32,765 times already
    for (int wrong = 0; wrong < 3; ++wrong) {
        answer(w, "-1");
        EXPECT_EQ(p.set.tries[1], 32767) << wrong;
    }
    answer(w, rightAnswer(w));
    playSet(w, 4);
    EXPECT_EQ(p.set.tries[1], 32767);
    EXPECT_EQ(p.set.totalTries, 32767);
    frmList& sheet = p.instance<frmList>();
    ASSERT_TRUE(sheet.Visible());
    EXPECT_NE(sheet.resultsText.find(" 32767 tries\r\n"), std::string::npos);
    EXPECT_NE(sheet.resultsText.find("made mistakes"), std::string::npos);

    // The OK answers the box that refuses the certificate; nothing reaches the printer.
    h.answer(tk::MsgAnswer::Ok);
    ASSERT_TRUE(h.click(sheet.cmdCertificate));
    ASSERT_FALSE(h.msgBoxLog().empty());
    EXPECT_EQ(h.msgBoxLog().back().prompt, "You must get all of the questions right to get a certificate.");
    EXPECT_TRUE(h.printer().documents().empty());
}

TEST_F(SetFlow, BlanksAreReadAsNought)
{
    // Limits of all sevens set the question at 7 - 7, so two spaces, read as nought, are the right
    // answer.
    PracticeWindow& w = launch(p, 2, {7, 7, 7, 7});
    ASSERT_TRUE(h.click(w.CmdPlay));
    EXPECT_EQ(w.lblNum1.Caption + w.lblOpp.Caption + w.lblNum2.Caption, "7-7");
    answer(w, "  ");
    EXPECT_NE(std::find(praises.begin(), praises.end(), w.lblMessage.Caption), praises.end());
}

TEST_F(SetFlow, CloseBoxInTheMiddleOfASetAndTheNextLaunch)
{
    PracticeWindow& w = launch(p, 1, {0, 10, 0, 10, 20});
    w.CmdFontInc.BackColor = 0x00FF0000;  // a display choice, lost with the unload
    playQuestion(w);
    // Enter shows question 2, and the wrong -1 leaves it awaiting an answer, which disables quit.
    ASSERT_TRUE(h.key(w, tk::Key::Enter));
    answer(w, "-1");
    ASSERT_EQ(w.awaitingCorrectAnswer, True);
    EXPECT_FALSE(w.cmdQuit.Enabled);

    // The close box unloads the window mid-set, clears the waiting state and re-enables the year
    // menu.
    ASSERT_TRUE(h.close(w));
    EXPECT_FALSE(w.loaded());
    EXPECT_EQ(w.awaitingCorrectAnswer, False);
    EXPECT_TRUE(p.instance<frmY2menu>().Enabled());

    PracticeWindow& again = launch(p, 1, {0, 10, 0, 10, 20});
    // Launching again loads the same instance afresh, with quit enabled and the button colour back
    // to the default face.
    EXPECT_EQ(&again, &w);
    EXPECT_TRUE(w.cmdQuit.Enabled);
    EXPECT_EQ(w.CmdFontInc.BackColor, tk::colours::buttonFace);
    EXPECT_EQ(w.lblNum1.Caption, "5");  // the worked example
    const auto paintsBefore = h.paints().size();
    ASSERT_TRUE(h.click(w.CmdPlay));
    std::vector<std::string> words;
    for (std::size_t i = paintsBefore; i < h.paints().size(); ++i)
        words.push_back(h.paints()[i].shown.count("lblMessage") ? h.paints()[i].shown.at("lblMessage") : "");
    // Paints without the feedback label count as empty: one before the countdown, its three words,
    // then two after.
    EXPECT_EQ(words, (std::vector<std::string>{"", "Ready", "Steady", "Go!", "", ""}));
    EXPECT_EQ(p.set.questionNumber, 1);
}

TEST_F(SetFlow, BackToLearningObjectivesOnlyBeforeTheSetStarts)
{
    PracticeWindow& w = launch(p, 1, {0, 10, 0, 10, 20});
    // Before the first question, quit only hides the window; it stays loaded and the menu comes
    // back.
    ASSERT_TRUE(h.click(w.cmdQuit));
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(w.loaded());
    EXPECT_TRUE(p.instance<frmY2menu>().Enabled());

    launch(p, 1, {0, 10, 0, 10, 20});
    ASSERT_TRUE(h.click(w.CmdPlay));
    // Once a question is shown, the quit click fails and the window stays.
    EXPECT_FALSE(h.click(w.cmdQuit));
    EXPECT_TRUE(w.Visible());
}

TEST_F(SetFlow, ANewSetLengthTakesEffectAtTheNextSet)
{
    PracticeWindow& w = launch(p, 1, {0, 10, 0, 10, 20});
    playSet(w, 5);
    ASSERT_EQ(h.msgBoxLog().size(), 1u);
    ASSERT_TRUE(h.close(p.instance<frmList>()));

    // The new length and target are read at the next launch.
    p.options.questionsPerSet = 10;
    p.options.targetSecondsPerSet = 50;
    launch(p, 1, {0, 10, 0, 10, 20});
    EXPECT_TRUE(w.Enabled());
    playSet(w, 9);
    EXPECT_EQ(h.msgBoxLog().size(), 1u) << "nine questions do not end a set of ten";
    EXPECT_TRUE(w.Visible());
    playSet(w, 1);
    EXPECT_EQ(h.msgBoxLog().size(), 2u);
    EXPECT_EQ(p.set.totalTries, 10);
}

TEST_F(SetFlow, CountdownEndsOnTimeAcrossMidnight)
{
    PracticeWindow& w = launch(p, 1, {0, 10, 0, 10, 20});
    // This is one second before the 86400-second day ends, so the 3.5-second countdown runs across
    // midnight; it must still end within five poll steps of 3.5 seconds on the monotonic clock.
    h.clock().setSecondsOfDay(86399.0);
    const double start = h.clock().monotonic();
    ASSERT_TRUE(h.click(w.CmdPlay));
    const double took = h.clock().monotonic() - start;
    EXPECT_GT(took, 3.5);
    EXPECT_LT(took, 3.5 + 5 * h.clock().pollStep);
    EXPECT_EQ(feedbackPaints(), (std::vector<std::string>{"Ready", "Steady", "Go!"}));
    // The question shows at 86399 + took - 86400 = took - 1 seconds of the new day.
    EXPECT_NEAR(w.questionShownTime, took - 1, 1e-3);  // shown just after midnight
}

TEST_F(SetFlow, AQuestionAnsweredAfterMidnightAddsItsTrueSeconds)
{
    PracticeWindow& w = launch(p, 1, {0, 10, 0, 10, 20});
    // The question appears at about 86393.5 and the answer comes 12 seconds later, just after
    // midnight; the set still gains the true 12 seconds.
    h.clock().setSecondsOfDay(86390.0);
    ASSERT_TRUE(h.click(w.CmdPlay));
    ASSERT_GT(w.questionShownTime, 86390.0);
    h.clock().advance(12);
    answer(w, rightAnswer(w));
    EXPECT_LT(h.clock().secondsOfDay(), 60.0f);
    EXPECT_NEAR(p.set.setSeconds, 12, 0.01);
}

TEST_F(SetFlow, AKindWithoutARowInTheWindowShowsNoQuestion)
{
    PracticeWindow& w = launch(p, 1, {0, 10, 0, 10, 20});
    p.settings.objectiveNumber = 201;  // a Form2 kind reaching Form1's handlers
    ASSERT_TRUE(h.click(w.CmdPlay));
    // Nothing starts: the window keeps its green button and its display buttons.
    EXPECT_FALSE(w.cmdNext.Visible);
    EXPECT_TRUE(w.CmdPlay.Visible);
    EXPECT_TRUE(w.CmdFontInc.Enabled);
    EXPECT_EQ(p.set.questionNumber, 0);
    // The headless face recorded no paint at all.
    EXPECT_TRUE(h.paints().empty());
}

}  // namespace
}  // namespace pelorin
