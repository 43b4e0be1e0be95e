/*
 * Checks the objective catalogue as one table: which kinds it holds, which window each kind
 * belongs to, and which checker, generator, sign and worked example each row carries. A helper
 * gathers the kinds of the rows that pass a predicate, so most tests compare whole sets of kinds
 * instead of walking the rows one by one. One test replays every worked example through its own
 * checker, reading the typed example text and judging it with correctAnswer and isRightAnswer. The
 * last test checks that storeQuestion and questionAt write and read a question's four numbers at a
 * single index of a SetRecord.
 */
#include "practice/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "practice/checkers.h"

using namespace pelorin;

namespace {

// Takes a plain function pointer, so only captureless lambdas can be passed. The result is a
// sorted set, so row order does not matter and duplicate kinds collapse into one entry.
std::set<int> kindsWhere(bool (*keep)(const ObjectiveRow&))
{
    std::set<int> kinds;
    for (const auto& row : objectiveCatalogue())
        if (keep(row))
            kinds.insert(row.kind);
    return kinds;
}

TEST(Catalogue, HasOneRowForEachOfTheNinetyTwoKinds)
{
    std::set<int> expected;
    // Kinds 1 to 86 plus three in the 200s and three in the 300s make 86 + 6 = 92. A duplicated
    // row would still match the set below, so the size is checked separately against 92.
    for (int k = 1; k <= 86; ++k)
        expected.insert(k);
    expected.insert({201, 202, 203, 301, 302, 303});
    const auto rows = objectiveCatalogue();
    EXPECT_EQ(rows.size(), 92u);
    EXPECT_EQ(kindsWhere([](const ObjectiveRow&) { return true; }), expected);
    for (int kind : expected)
        ASSERT_NE(findObjective(ObjectiveKind(kind)), nullptr) << kind;
    // Values just outside each range (0 and 87, 200 and 204, 300 and 304) and a negative one must
    // find nothing.
    for (int kind : {0, 87, 200, 204, 300, 304, -1})
        EXPECT_EQ(findObjective(ObjectiveKind(kind)), nullptr) << kind;
}

TEST(Catalogue, EachKindBelongsToTheWindowOfItsRange)
{
    for (const auto& row : objectiveCatalogue()) {
        // Form1 takes kinds up to 86 and Form2 kinds up to 203; anything higher is Form3. For
        // example, 203 gives Form2 and 301 gives Form3.
        const PracticeWindowId expected = row.kind <= 86 ? PracticeWindowId::Form1
                                          : row.kind <= 203 ? PracticeWindowId::Form2
                                                            : PracticeWindowId::Form3;
        EXPECT_EQ(row.window, expected) << row.kind;
        // Compares addresses, so the two-argument lookup must hand back the very row the catalogue
        // holds, not a copy.
        EXPECT_EQ(findObjective(row.kind, expected), &row);
    }
    // A kind that exists is still not found when it is asked for under another window.
    EXPECT_EQ(findObjective(201, PracticeWindowId::Form1), nullptr);
    EXPECT_EQ(findObjective(1, PracticeWindowId::Form2), nullptr);
    EXPECT_EQ(findObjective(302, PracticeWindowId::Form2), nullptr);
}

TEST(Catalogue, MissingNumberLayoutIsExactlyTheMissingNumberCheckersRows)
{
    const std::set<int> missing{9, 38, 55, 56, 64, 65, 68, 76, 77};
    EXPECT_EQ(kindsWhere([](const ObjectiveRow& r) { return r.missingNumberLayout; }), missing);
    // The same nine kinds, derived from the two missing-number checkers, so the layout flag and
    // the checker can never disagree for a row.
    EXPECT_EQ(kindsWhere([](const ObjectiveRow& r) {
                  return r.checker == CheckerId::additionmissingnumbercheck ||
                         r.checker == CheckerId::additionmissingdecimalscheck;
              }),
              missing);
}

TEST(Catalogue, FiveGeneratorsServeTwoKindsAndTheRestOneEach)
{
    // Kinds are pushed in catalogue order, so the expected pairs below, such as {3, 26}, also fix
    // which of the two kinds comes first.
    std::map<GeneratorId, std::vector<int>> kindsOf;
    std::set<GeneratorId> form1;
    for (const auto& row : objectiveCatalogue()) {
        kindsOf[row.generator].push_back(row.kind);
        if (row.window == PracticeWindowId::Form1)
            form1.insert(row.generator);
    }
    std::set<std::vector<int>> shared;
    for (const auto& [generator, kinds] : kindsOf)
        if (kinds.size() > 1)
            shared.insert(kinds);
    // Five generators serve two kinds each, so 92 rows use 92 - 5 = 87 distinct generators, which
    // must equal generatorCount.
    EXPECT_EQ(shared, (std::set<std::vector<int>>{{3, 26}, {4, 28}, {20, 78}, {21, 79}, {43, 84}}));
    EXPECT_EQ(kindsOf.size(), std::size_t(generatorCount));
    // All ten kinds in the five shared pairs are at most 86, so Form1's 86 kinds use 86 - 5 = 81
    // generators.
    EXPECT_EQ(form1.size(), 81u);
}

TEST(Catalogue, CheckersServeTheKindsOfTheCheckerTable)
{
    const std::map<CheckerId, std::set<int>> table{
        {CheckerId::additioncheck, {1, 5, 6, 7, 8, 10, 11, 13, 15, 17, 18, 20, 33, 35, 36, 39, 51, 52, 54, 66, 73}},
        {CheckerId::additiondecimalscheck, {69, 74, 78}},
        {CheckerId::additionmissingnumbercheck, {9, 38, 55, 56}},
        {CheckerId::additionmissingdecimalscheck, {64, 65, 68, 76, 77}},
        {CheckerId::subtractioncheck, {2, 12, 14, 16, 19, 21, 22, 23, 24, 32, 34, 37, 40, 41, 53, 57, 58, 67}},
        {CheckerId::subtractiondecimalscheck, {70, 75, 79}},
        {CheckerId::multiplicationcheck, {3, 25, 26, 29, 42, 44, 46, 49, 50, 59, 62, 63, 71, 72}},
        {CheckerId::multiplicationdecimalscheck, {81, 83, 85}},
        {CheckerId::divisioncheck, {4, 27, 28, 30, 31, 43, 45, 47, 48, 60, 61, 80, 84}},
        {CheckerId::divisiondecimalscheck, {82, 86}},
        {CheckerId::Form2_additioncheck, {201, 202, 203}},
        {CheckerId::Form3_additioncheck, {301, 302, 303}},
    };
    // Grouped the same way as the table, so map equality also fails on a checker the table does
    // not list or a kind filed under two checkers.
    std::map<CheckerId, std::set<int>> catalogue;
    for (const auto& row : objectiveCatalogue())
        catalogue[row.checker].insert(row.kind);
    EXPECT_EQ(catalogue, table);
}

TEST(Catalogue, SignFollowsTheChecker)
{
    for (const auto& row : objectiveCatalogue()) {
        std::string expected;
        switch (row.checker) {
        case CheckerId::subtractioncheck:
        case CheckerId::subtractiondecimalscheck: expected = "-"; break;
        case CheckerId::multiplicationcheck:
        case CheckerId::multiplicationdecimalscheck: expected = "x"; break;
        case CheckerId::divisioncheck:
        case CheckerId::divisiondecimalscheck: expected = "\u00F7"; break;
        // The default covers the plain addition, the missing-number and the Form2 and Form3
        // checkers.
        default: expected = "+";
        }
        EXPECT_EQ(row.sign, expected) << row.kind;
    }
}

TEST(Catalogue, EveryWorkedExampleIsRightUnderItsOwnChecker)
{
    for (const auto& row : objectiveCatalogue()) {
        const WorkedExample& e = row.example;
        // Form1 questions have two numbers, Form2 three and Form3 four; the third and fourth
        // example texts must be present exactly when the window uses them.
        const int numbers = row.window == PracticeWindowId::Form1 ? 2 : row.window == PracticeWindowId::Form2 ? 3 : 4;
        ASSERT_TRUE(e.num1 && e.num2 && e.answer) << row.kind;
        EXPECT_EQ(e.num3 != nullptr, numbers >= 3) << row.kind;
        EXPECT_EQ(e.num4 != nullptr, numbers >= 4) << row.kind;
        // An absent number reads as 0, so a two-number example passes zeros for the third and
        // fourth numbers.
        auto value = [](const char* text) { return text ? readTypedAnswer(text).value : 0.0; };
        const QuestionNumbers q{value(e.num1), value(e.num2), value(e.num3), value(e.num4)};
        EXPECT_TRUE(isRightAnswer(readTypedAnswer(e.answer), correctAnswer(row.checker, q)))
            << row.kind << ": " << e.num1 << " " << row.sign << " " << e.num2 << " gives " << e.answer;
    }
}

TEST(Catalogue, WorkedExamplesAsTheyStand)
{
    // Kind 9's example is missing-number: it shows 7 and 10, and its answer is 3, the number that
    // added to 7 gives 10.
    const struct {
        int kind;
        const char *num1, *sign, *num2, *answer;
    } cases[] = {
        {3, "3", "x", "2", "6"},
        {26, "7", "x", "5", "35"},
        {9, "7", "+", "10", "3"},
        {46, "6", "x", "3", "18"},
        {72, "30", "x", "900", "27000"},
        {82, "0.78", "\u00F7", "2", "0.39"},
        {86, "0.35", "\u00F7", "2", "0.175"},
    };
    for (const auto& c : cases) {
        const ObjectiveRow* row = findObjective(ObjectiveKind(c.kind));
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->example.num1, c.num1) << c.kind;
        EXPECT_STREQ(row->sign, c.sign) << c.kind;
        EXPECT_STREQ(row->example.num2, c.num2) << c.kind;
        EXPECT_STREQ(row->example.answer, c.answer) << c.kind;
    }
    // The Form3 example's third and fourth numbers and the total of all four.
    const ObjectiveRow* four = findObjective(303);
    EXPECT_STREQ(four->example.num3, "43");
    EXPECT_STREQ(four->example.num4, "42");
    EXPECT_STREQ(four->example.answer, "171");
}

TEST(Catalogue, QuestionNumbersGoToAndComeFromOneIndexOfTheSet)
{
    SetRecord set;
    // Index 3 of the set's per-number arrays receives the question; firstNumber and fourthNumber
    // are checked directly, and the rest through questionAt.
    storeQuestion(set, 3, {1, 2, 3, 4});
    EXPECT_EQ(set.firstNumber[3], 1);
    EXPECT_EQ(set.fourthNumber[3], 4);
    EXPECT_EQ(questionAt(set, 3), (QuestionNumbers{1, 2, 3, 4}));
    // An index never stored reads back as a default QuestionNumbers.
    EXPECT_EQ(questionAt(set, 2), QuestionNumbers{});
}

}  // namespace
