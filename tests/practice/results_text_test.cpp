// The results text, line by line.
#include <gtest/gtest.h>

#include "practice/results_text.h"
#include "tests/row_names.h"

namespace pelorin {
namespace {

// Checks buildResultsText, which turns a finished set and its settings into the results text, the
// total of tries, the finish minute and whether the time ran into minutes. The fixture fills a
// five-question addition set answered right at the first try in 12.3 seconds against a 25-second
// target, and each test changes only what it checks. The lines helper splits the text at each CR
// LF. The last piece runs to the end because find returns npos there, so text without a break
// gives one line and a trailing CR LF gives a final empty one.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return out;
        start = end + 2;
    }
}

class ResultsTextTest : public ::testing::Test {
protected:
    ResultsTextTest()
    {
        in.questionsPerSet = 5;
        in.targetSecondsPerSet = 25;
        in.printCertificateEnabled = true;
        in.firstName = "Anna";
        in.surname = "Smith";
        in.objectiveCaption = "Add numbers to 10";
        in.signs = {"+"};
        in.built = {2026, 12, 13, 9, 7, 30};
        in.shortDate = "13/12/2026";
        const double questions[][2] = {{5, 3}, {2, 7}, {4, 4}, {1, 9}, {6, 0}};
        // The arrays are read from index 1, so question q takes row q - 1 of the table and its
        // answer is the sum of its two numbers.
        for (int q = 1; q <= 5; ++q) {
            set.firstNumber[q] = questions[q - 1][0];
            set.secondNumber[q] = questions[q - 1][1];
            set.correctAnswer[q] = questions[q - 1][0] + questions[q - 1][1];
            set.tries[q] = 1;
        }
        // 12.3 seconds prints as 12, and 12.3 / 5 = 2.46 gives about 2 seconds a question.
        set.setSeconds = 12.3;
    }

    SetRecord set;
    ResultsTextInput in;
};

TEST_F(ResultsTextTest, ASetWithoutMistakes)
{
    const ResultsText r = buildResultsText(set, in);
    EXPECT_EQ(lines(r.text), (std::vector<std::string>{
                                 "     Anna Smith",
                                 "",
                                 "     Add numbers to 10.",
                                 "",
                                 "        5 + 3 = 8",
                                 "        2 + 7 = 9",
                                 "        4 + 4 = 8",
                                 "        1 + 9 = 10",
                                 "        6 + 0 = 6",
                                 "",
                                 "     You answered 5 questions in 12 seconds.",
                                 "",
                                 "     That's about 2 seconds for each question.",
                                 "",
                                 "     Well done!  You made no mistakes and answered the questions quickly.",
                                 "     Click on the gold star button if you would like to print a certificate.",
                                 "",
                                 "     Test completed on 13/12/2026 at 9.07",
                             }));
    EXPECT_EQ(r.totalTries, 5);
    EXPECT_EQ(r.finishMinuteText, "07");
    EXPECT_FALSE(r.hasMinutes);

    // Without the certificate the gold star line is dropped and the lines after it move up one;
    // the hour prints on a 24-hour clock.
    in.printCertificateEnabled = false;
    in.built.hour = 14;
    in.built.minute = 42;
    const auto noCertificate = lines(buildResultsText(set, in).text);
    EXPECT_EQ(std::vector<std::string>(noCertificate.begin() + 13, noCertificate.end()),
              (std::vector<std::string>{"",
                                        "     Well done!  You made no mistakes and answered the questions quickly.",
                                        "", "     Test completed on 13/12/2026 at 14.42"}));
}

TEST_F(ResultsTextTest, ASetWithRetries)
{
    // Questions 2 and 4 now take 2 and 3 tries, so the total is 1 + 2 + 1 + 3 + 1 = 8.
    set.tries[2] = 2;
    set.tries[4] = 3;
    in.signs = {"\xC3\xB7"};  // the division sign counts as one character
    set.setSeconds = 30;
    const ResultsText r = buildResultsText(set, in);
    const auto l = lines(r.text);
    EXPECT_EQ(l[4], "        5 \xC3\xB7 3 = 8");
    // The gap before the tries narrows as the question grows: a nine-character question gets 32
    // spaces, the ten-character one below gets 30.
    EXPECT_EQ(l[5], "        2 \xC3\xB7 7 = 9" + std::string(32, ' ') + "2 tries");
    EXPECT_EQ(l[7], "        1 \xC3\xB7 9 = 10" + std::string(30, ' ') + "3 tries");
    EXPECT_EQ(l[10], "     You answered 5 questions in 30 seconds.");
    EXPECT_EQ(l[12], "     That's about 6 seconds for each question.");
    // 30 seconds is over the 25-second target, and there were extra tries.
    EXPECT_EQ(l[14], "     You made mistakes and need to be a bit quicker.");
    EXPECT_EQ(l[15], "     Have another try.");
    EXPECT_EQ(r.totalTries, 8);
}

TEST_F(ResultsTextTest, MissingNumberQuestionsListTheAnswerWhereTheBoxStood)
{
    // In this layout the second number holds the total and the answer fills the place between: 7
    // and 10 with answer 3 print as 7 + 3 = 10.
    in.missingNumberLayout = true;
    set.firstNumber[1] = 7;
    set.secondNumber[1] = 10;
    set.correctAnswer[1] = 3;
    EXPECT_EQ(lines(buildResultsText(set, in).text)[4], "        7 + 3 = 10");
}

TEST_F(ResultsTextTest, ThreeAndFourNumbers)
{
    // Three signs print four numbers in the order first, second, third, fourth; two signs leave
    // the fourth number out.
    in.signs = {"+", "+", "+"};
    set.thirdNumber[1] = 43;
    set.fourthNumber[1] = 42;
    set.firstNumber[1] = 45;
    set.secondNumber[1] = 41;
    set.correctAnswer[1] = 171;
    EXPECT_EQ(lines(buildResultsText(set, in).text)[4], "        45 + 41 + 43 + 42 = 171");
    in.signs = {"+", "+"};
    set.correctAnswer[1] = 129;
    EXPECT_EQ(lines(buildResultsText(set, in).text)[4], "        45 + 41 + 43 = 129");
}

TEST_F(ResultsTextTest, LongCoresStillGetASpaceBeforeTheTries)
{
    // Twelve-digit numbers make the question so long that no gap would be left; one space is still
    // written.
    set.firstNumber[1] = 123456789012;
    set.secondNumber[1] = 123456789012;
    set.correctAnswer[1] = 246913578024;
    set.tries[1] = 2;
    EXPECT_EQ(lines(buildResultsText(set, in).text)[4],
              "        123456789012 + 123456789012 = 246913578024 2 tries");
}

struct TimeCase {
    double seconds;
    std::string first;   // "" when no time block is written
    std::string second;
};

class TimeSentences : public ResultsTextTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeSentences, FollowTheRoundedTime)
{
    set.setSeconds = GetParam().seconds;
    // A target of 1000 seconds keeps every row quick, so only the time sentences change.
    in.targetSecondsPerSet = 1000;
    const auto l = lines(buildResultsText(set, in).text);
    // With no time block, the judgement moves up to follow two blank lines.
    if (GetParam().first.empty()) {
        EXPECT_EQ(l[9], "");
        EXPECT_EQ(l[10], "");
        EXPECT_EQ(l[11], "     Well done!  You made no mistakes and answered the questions quickly.");
    } else {
        EXPECT_EQ(l[10], "     You answered 5 questions in " + GetParam().first);
        EXPECT_EQ(l[12], "     That's about " + GetParam().second + " for each question.");
    }
}

// 59.5 rounds to 60 and reads exactly 1 minute, while 59.49 stays 59 seconds; 2.5 rounds to 3 with
// 1 second a question, but 2.4 writes no time block. Row names turn the point into _, as in
// In59_49Seconds.
INSTANTIATE_TEST_SUITE_P(
    Times, TimeSentences,
    ::testing::Values(TimeCase{59.5, "exactly 1 minute.", "12 seconds"}, TimeCase{59.49, "59 seconds.", "12 seconds"},
                      TimeCase{61, "1 minute 1 second.", "12 seconds"}, TimeCase{62, "1 minute 2 seconds.", "12 seconds"},
                      TimeCase{120, "exactly 2 minutes.", "24 seconds"}, TimeCase{121, "2 minutes 1 second.", "24 seconds"},
                      TimeCase{125, "2 minutes 5 seconds.", "25 seconds"}, TimeCase{2.5, "3 seconds.", "1 second"},
                      TimeCase{2.4, "", ""}),
    [](const auto& info) { return "In" + testnames::number(info.param.seconds) + "Seconds"; });

struct JudgementCase {
    double seconds;
    int extraTries;  // on question 1
    std::string sentence;
    std::string second;
};

class Judgements : public ResultsTextTest, public ::testing::WithParamInterface<JudgementCase> {};

TEST_P(Judgements, WeighAccuracyAndTime)
{
    set.setSeconds = GetParam().seconds;
    // tries is a 16-bit count, hence the cast.
    set.tries[1] = std::int16_t(1 + GetParam().extraTries);
    const auto l = lines(buildResultsText(set, in).text);
    // The judgement and its follow-up are the fourth- and third-last lines, before a blank and the
    // completion line.
    EXPECT_EQ(l[l.size() - 4], "     " + GetParam().sentence);
    EXPECT_EQ(l[l.size() - 3], "     " + GetParam().second);
}

// 25.0 seconds on a 25-second target still counts as quick while 25.4 does not, so the time is
// compared before rounding; one extra try is just one mistake, and two extra tries on one question
// already count as mistakes.
INSTANTIATE_TEST_SUITE_P(
    Rows, Judgements,
    ::testing::Values(
        JudgementCase{25.0, 0, "Well done!  You made no mistakes and answered the questions quickly.",
                      "Click on the gold star button if you would like to print a certificate."},
        JudgementCase{25.4, 0, "Well done!  You made no mistakes but you need to be a bit quicker.", "Have another try."},
        JudgementCase{20, 1, "Good!  You answered the questions quickly but you made just one mistake.",
                      "Have another try."},
        JudgementCase{20, 2, "You answered the questions quickly but you made mistakes.", "Have another try."},
        JudgementCase{30, 1, "You made a mistake and need to be a bit quicker.", "Have another try."},
        JudgementCase{30, 2, "You made mistakes and need to be a bit quicker.", "Have another try."}),
    [](const auto& info) {
        return "In" + testnames::number(info.param.seconds) + "SecondsWith" + std::to_string(info.param.extraTries) +
               "ExtraTries";
    });

}  // namespace
}  // namespace pelorin
