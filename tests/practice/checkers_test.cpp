/*
 * Checks how a typed answer is read and judged. readTypedAnswer turns text into a TypedAnswer with
 * a value and a readable flag, correctAnswer works out a checker's answer from the question
 * numbers, and isRightAnswer compares the two. The cases cover loose typing (spaces, trailing
 * words, hex and octal prefixes, exponents), the system's own decimal separator, a C library
 * running in a comma locale, overflowing numbers, decimal versus double arithmetic, and division
 * by zero.
 */
#include "practice/checkers.h"
#include "toolkit/numtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace pelorin;

namespace {

// One typed text and whether it should be judged right.
struct AnswerCase {
    const char* typed;
    bool right;
};

// The correct answer is worked out once per question, then each typed text is read with the given
// separator and judged against it.
void expectJudged(CheckerId checker, QuestionNumbers numbers, std::initializer_list<AnswerCase> answers, char separator = '.')
{
    const double correct = correctAnswer(checker, numbers);
    for (const auto& a : answers)
        EXPECT_EQ(isRightAnswer(readTypedAnswer(a.typed, separator), correct), a.right)
            << "typed \"" << a.typed << "\" for " << numbers.first << " and " << numbers.second;
}

TEST(Checkers, TypedAnswersAreReadAsThePupilMeantThem)
{
    // The leading number is read and the rest ignored: "8 apples" reads 8, and "8,9" reads 8
    // because the comma is not the separator here. &H8 and &O10 are hex and octal for 8.
    // Overflowing exponents are never right.
    expectJudged(CheckerId::additioncheck, {5, 3},
                 {{"8", true}, {"08", true}, {"8.0", true}, {"8.", true}, {"  8  ", true}, {"\t8\n", true},
                  {"8 apples", true}, {"8,9", true}, {"+8", true}, {"9", false}, {"eight", false}, {"   ", false},
                  {"1E999", false}, {"-1E999", false}, {"8E999", false}, {"&H8", true}, {"&O10", true}, {"0.8E1", true}});
    // The answer to 7 - 7 is 0, so blank text and a word, which both read as 0, are right.
    expectJudged(CheckerId::subtractioncheck, {7, 7}, {{"   ", true}, {"0", true}, {"nothing", true}, {"1E999", false}});
    // A minus sign followed by a space still makes the number negative.
    expectJudged(CheckerId::subtractioncheck, {2, 5}, {{"-3", true}, {"- 3", true}, {"3", false}});
    // Spaces between digits are dropped, so "1 6" reads 16, while "1,6" stops at the comma and
    // reads 1.
    expectJudged(CheckerId::additioncheck, {9, 7}, {{"1 6", true}, {"16", true}, {"1,6", false}});
    expectJudged(CheckerId::divisioncheck, {57, 2}, {{"28.5", true}, {"28,5", false}, {"28", false}});
    // A leading point and an exponent both read as 0.07.
    expectJudged(CheckerId::additionmissingdecimalscheck, {6.13, 6.2}, {{"0.07", true}, {".07", true}, {"7E-2", true}});
    // The missing number is 10 - 7 = 3; neither the given 10 nor the sum 17 is accepted.
    expectJudged(CheckerId::additionmissingnumbercheck, {7, 10}, {{"3", true}, {"10", false}, {"17", false}});
}

TEST(Checkers, TheSystemsOwnDecimalSeparatorIsADecimalPointToo)
{
    // With a comma as the system separator, both the comma and the point are read as decimal
    // points.
    expectJudged(CheckerId::divisioncheck, {57, 2}, {{"28,5", true}, {"28.5", true}, {"28", false}}, ',');
}

// A desktop session in a comma country runs the C library in its locale (the Qt face adopts it), and
// a typed decimal must read the same there. The locale is made for the test, since few machines have
// one installed.
TEST(Checkers, ADecimalIsReadTheSameWhateverLocaleTheCLibraryRunsIn)
{
    namespace fs = std::filesystem;
    // One folder per process: other test runs may be making theirs at the same time.
    const fs::path dir = fs::path(::testing::TempDir()) / ("pelorin-comma-locale-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // A locale definition with only LC_NUMERIC, using a comma as the decimal point and a point as
    // the thousands separator.
    std::ofstream(dir / "comma.def") << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n";
    const std::string make = "localedef -c -i '" + (dir / "comma.def").string() + "' -f UTF-8 '" +
                             (dir / "comma.UTF-8").string() + "' >/dev/null 2>&1";
    (void)std::system(make.c_str());
    // LOCPATH points the C library at the folder only for the setlocale call and is removed
    // straight after.
    setenv("LOCPATH", dir.c_str(), 1);
    const bool inComma = std::setlocale(LC_NUMERIC, "comma.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    if (!inComma) {
        fs::remove_all(dir);
        GTEST_SKIP() << "localedef could not make a comma locale here";
    }
    // Every value is gathered while the comma locale is active. The locale is restored and the
    // folder removed before any check, so a failing check still leaves the process in the C
    // locale.
    const double twoAndAHalfWithDot = readTypedAnswer("2.5", ',').value;
    const double twoAndAHalfWithComma = readTypedAnswer("2,5", ',').value;
    const bool sixtyHundredths =
        isRightAnswer(readTypedAnswer("0.6", ','), correctAnswer(CheckerId::additionmissingdecimalscheck, {7.4, 8}));
    // formatNumber uses the separator it is given, not the locale's.
    const std::string shownWithPoint = tk::formatNumber(2.5, '.');
    const std::string shownWithComma = tk::formatNumber(2.5, ',');
    std::setlocale(LC_NUMERIC, "C");
    fs::remove_all(dir);
    EXPECT_EQ(twoAndAHalfWithDot, 2.5);
    EXPECT_EQ(twoAndAHalfWithComma, 2.5);
    EXPECT_TRUE(sixtyHundredths);
    EXPECT_EQ(shownWithPoint, "2.5");
    EXPECT_EQ(shownWithComma, "2,5");
}

TEST(Checkers, AnUnreadableNumberIsNeverRight)
{
    // 1E999 overflows a double, so it is marked unreadable while the stored value stays finite.
    const TypedAnswer huge = readTypedAnswer("1E999");
    EXPECT_FALSE(huge.readable);
    EXPECT_TRUE(std::isfinite(huge.value)) << "what is stored for the answer stays a number";
    // Even compared with its own stored value, an unreadable answer is not right.
    EXPECT_FALSE(isRightAnswer(huge, huge.value));
    EXPECT_TRUE(readTypedAnswer("1E-999").readable) << "a tiny number reads as 0, a number like any other";
}

TEST(Checkers, CorrectAnswerOfEachChecker)
{
    // EXPECT_EQ below is exact, so each decimal checker must return the double nearest the written
    // decimal; for example, 35 * 0.01 and 40 * 0.01 must sum to exactly 0.75.
    const struct {
        CheckerId checker;
        QuestionNumbers numbers;
        double expected;
    } cases[] = {
        {CheckerId::additioncheck, {5, 3}, 8},
        {CheckerId::additiondecimalscheck, {1.1, 2.2}, 3.3},
        {CheckerId::additiondecimalscheck, {35 * 0.01, 40 * 0.01}, 0.75},
        {CheckerId::additionmissingnumbercheck, {7, 10}, 3},
        {CheckerId::additionmissingdecimalscheck, {6.13, 6.2}, 0.07},
        {CheckerId::additionmissingdecimalscheck, {7.4, 8}, 0.6},
        {CheckerId::subtractioncheck, {64, 21}, 43},
        {CheckerId::subtractiondecimalscheck, {6.7, 2.8}, 3.9},
        {CheckerId::subtractiondecimalscheck, {84 * 0.01, 33 * 0.01}, 0.51},
        {CheckerId::multiplicationcheck, {30, 900}, 27000},
        {CheckerId::multiplicationdecimalscheck, {4.9, 100}, 490},
        {CheckerId::multiplicationdecimalscheck, {23 * 0.1 + 23 * 0.1, 3}, 13.8},
        {CheckerId::divisioncheck, {57, 2}, 28.5},
        {CheckerId::divisioncheck, {46, 100}, 0.46},
        {CheckerId::divisiondecimalscheck, {0.35, 2}, 0.175},
        {CheckerId::divisiondecimalscheck, {0.78, 2}, 0.39},
        {CheckerId::divisiondecimalscheck, {1, 3}, 0.333333333333333},
        {CheckerId::Form2_additioncheck, {5, 1, 3}, 9},
        {CheckerId::Form3_additioncheck, {45, 41, 43, 42}, 171},
    };
    // The Form2 and Form3 checkers add all their numbers: 5 + 1 + 3 = 9 and 45 + 41 + 43 + 42 =
    // 171. 1 / 3 gives 15 significant digits, not the double nearest one third.
    for (const auto& c : cases)
        EXPECT_EQ(correctAnswer(c.checker, c.numbers), c.expected)
            << int(c.checker) << ": " << c.numbers.first << " and " << c.numbers.second;
}

TEST(Checkers, DecimalArithmeticAcceptsWhatDoubleArithmeticWouldRefuse)
{
    // Each row pairs a double checker with its decimal twin on the same numbers. In double
    // arithmetic 1.1 + 2.2 misses 3.3 in the last bit, while the decimal checker lands on it
    // exactly.
    const struct {
        CheckerId doubles, decimals;
        QuestionNumbers numbers;
        double written;
    } cases[] = {
        {CheckerId::additioncheck, CheckerId::additiondecimalscheck, {1.1, 2.2}, 3.3},
        {CheckerId::subtractioncheck, CheckerId::subtractiondecimalscheck, {8, 7.4}, 0.6},
        {CheckerId::multiplicationcheck, CheckerId::multiplicationdecimalscheck, {1.1, 3}, 3.3},
        {CheckerId::additionmissingnumbercheck, CheckerId::additionmissingdecimalscheck, {0.7, 1}, 0.3},
    };
    for (const auto& c : cases) {
        EXPECT_NE(correctAnswer(c.doubles, c.numbers), c.written) << c.written;
        EXPECT_EQ(correctAnswer(c.decimals, c.numbers), c.written) << c.written;
    }
}

TEST(Checkers, ADivisionByZeroJudgesEveryAnswerWrongWithoutStopping)
{
    // Division by zero returns a non-finite value instead of throwing, and no typed answer matches
    // it, not even 0 for 0 / 0.
    for (CheckerId checker : {CheckerId::divisioncheck, CheckerId::divisiondecimalscheck}) {
        const double correct = correctAnswer(checker, {5, 0});
        EXPECT_FALSE(std::isfinite(correct));
        EXPECT_FALSE(isRightAnswer(readTypedAnswer("1E999"), correct));
        EXPECT_FALSE(isRightAnswer(readTypedAnswer("0"), correctAnswer(checker, {0, 0})));
    }
}

}  // namespace
