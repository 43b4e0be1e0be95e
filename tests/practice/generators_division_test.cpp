/*
 * Tests the whole-number division generators in three ways: scripted draws checked against exact
 * questions, a curriculum sweep comparing drawn questions with the set admissible() builds from
 * each generator's rules, and direct runs that must never pose a divisor of 0. admissible() and
 * divisorOfCode() restate the rules apart from the generators. A divisor code maps through a
 * per-generator table or stands for itself. A dividend is a quotient times the divisor (times 5 or
 * 50 for two generators), or a first-range number times the scale factor. expectSound() is the
 * per-question check handed to the sweep, and the last test ties the catalogue's division rows to
 * their routes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "practice/generators.h"
#include "tests/practice/curriculum_sweep.h"
#include "tests/practice/draw_scripts.h"
#include "toolkit/random.h"

using namespace pelorin;
using namespace pelorin::testing;

namespace {

// Only the two ranges and the scale factor are written; any other field keeps its
// default-constructed value.
PracticeSettings settings(int fmin, int fmax, int smin, int smax, double scale = 1)
{
    PracticeSettings s;
    s.firstNumberMin = std::int16_t(fmin), s.firstNumberMax = std::int16_t(fmax);
    s.secondNumberMin = std::int16_t(smin), s.secondNumberMax = std::int16_t(smax);
    s.scaleFactor = scale;
    return s;
}

// Each case gives a generator id, settings, the previous question, the draws in the order taken
// and the expected question. For most of these generators the divisor or code comes first, then
// the quotient by rChoice over 1 to 10. For example, divisor 9 and quotient 10 give 90 / 9, which
// repeats the previous question, so 8 and 10 are drawn next for 80 / 8.
TEST(DivisionGenerators, ScriptedDrawsGiveTheQuestionTheRulesDescribe)
{
    using G = GeneratorId;
    const auto upTo10 = settings(2, 10, 6, 9);  // the least quotient is never read
    // The second range supplies codes 1 to 3, and the quotient comes from an rChoice over ten
    // values, so the first range of 0 to 0 is not read in these cases.
    const auto codes3 = settings(0, 0, 1, 3);
    // For divmultof20by2 and divmult100by10or100 the first draw is the dividend, scaled: 37 × 20 =
    // 740 over 2, and 46 × 1 = 46 over code 2, read as 100, so those answers need not be whole.
    const ScriptedCase cases[] = {
        {"division: the quotient 1 although the first range starts at 2", G::division, upTo10, {},
         {rFor(6, 6, 9), rChoice(1, 10)}, {6, 6}},
        {"division: the previous question again is drawn afresh", G::division, upTo10, {90, 9},
         {rFor(9, 6, 9), rChoice(10, 10), rFor(8, 6, 9), rChoice(10, 10)}, {80, 8}},
        {"division: a divisor of 0 is drawn again", G::division, settings(1, 10, 0, 3), {},
         {rFor(0, 0, 3), rChoice(5, 10), rFor(3, 0, 3), rChoice(2, 10)}, {6, 3}},
        {"halvesupto200: an odd dividend", G::halvesupto200, settings(11, 200, 0, 0), {}, {rFor(57, 11, 200)}, {57, 2}},
        {"divmultof10by2: the least", G::divmultof10by2, settings(0, 10, 2, 2), {},
         {rFor(2, 2, 2), rChoice(1, 10)}, {10, 2}},
        {"divmultof10by2: the largest", G::divmultof10by2, settings(0, 10, 2, 2), {},
         {rFor(2, 2, 2), rChoice(10, 10)}, {100, 2}},
        {"divmult100by2: the least", G::divmult100by2, settings(0, 10, 2, 2), {}, {rFor(2, 2, 2), rChoice(1, 10)}, {100, 2}},
        {"divmult100by2: the largest", G::divmult100by2, settings(0, 10, 2, 2), {},
         {rFor(2, 2, 2), rChoice(10, 10)}, {1000, 2}},
        {"divmult100by2: the answer is 50 times the quotient whatever the divisor", G::divmult100by2,
         settings(0, 10, 2, 5), {}, {rFor(3, 2, 5), rChoice(4, 10)}, {600, 3}},
        {"divmultof20by2: the drawn dividend scaled", G::divmultof20by2, settings(1, 50, 2, 2, 20), {},
         {rFor(37, 1, 50), rFor(2, 2, 2)}, {740, 2}},
        {"divmult100by10or100: code 2 is 100", G::divmult100by10or100, settings(1, 99, 1, 2, 1), {},
         {rFor(46, 1, 99), rFor(2, 1, 2)}, {46, 100}},
        {"divmult100by10or100: thousands, code 1 is 10", G::divmult100by10or100, settings(1, 9, 1, 2, 1000), {},
         {rFor(1, 1, 9), rFor(1, 1, 2)}, {1000, 10}},
        {"divmult100by10or100: thousands by 100", G::divmult100by10or100, settings(1, 9, 1, 2, 1000), {},
         {rFor(9, 1, 9), rFor(2, 1, 2)}, {9000, 100}},
        {"divmult100by10or100: a code outside the table is the divisor", G::divmult100by10or100,
         settings(1, 9, 1, 3, 100), {}, {rFor(6, 1, 9), rFor(3, 1, 3)}, {600, 3}},
        {"div2and10: code 1 is 10", G::div2and10, codes3, {}, {rFor(1, 1, 3), rChoice(7, 10)}, {70, 10}},
        {"div2and10: code 2 is 2", G::div2and10, codes3, {}, {rFor(2, 1, 3), rChoice(7, 10)}, {14, 2}},
        {"div2and10: a code of 0 is drawn again", G::div2and10, settings(0, 0, 0, 2), {},
         {rFor(0, 0, 2), rChoice(3, 10), rFor(2, 0, 2), rChoice(3, 10)}, {6, 2}},
        {"div3and4: code 1 is 3", G::div3and4, codes3, {}, {rFor(1, 1, 3), rChoice(10, 10)}, {30, 3}},
        {"div3and4: code 2 is 4", G::div3and4, codes3, {}, {rFor(2, 1, 3), rChoice(1, 10)}, {4, 4}},
        {"div2and5and10: code 1 is 2", G::div2and5and10, codes3, {}, {rFor(1, 1, 3), rChoice(6, 10)}, {12, 2}},
        {"div2and5and10: code 2 is 5", G::div2and5and10, codes3, {}, {rFor(2, 1, 3), rChoice(6, 10)}, {30, 5}},
        {"div2and5and10: code 3 is 10", G::div2and5and10, codes3, {}, {rFor(3, 1, 3), rChoice(6, 10)}, {60, 10}},
        {"div2345and10: code 1 is 10", G::div2345and10, settings(0, 0, 1, 5), {}, {rFor(1, 1, 5), rChoice(2, 10)}, {20, 10}},
        {"div2345and10: code 4 is 4", G::div2345and10, settings(0, 0, 1, 5), {}, {rFor(4, 1, 5), rChoice(9, 10)}, {36, 4}},
        {"div1and10: divided by 1", G::div1and10, settings(0, 0, 1, 2), {}, {rFor(1, 1, 2), rChoice(7, 9)}, {70, 1}},
        {"div1and10: divided by 10", G::div1and10, settings(0, 0, 1, 2), {}, {rFor(2, 1, 2), rChoice(7, 9)}, {70, 10}},
        {"div1and10: a code that gives neither 1 nor 10 is drawn again", G::div1and10, settings(0, 0, 1, 3), {},
         {rFor(3, 1, 3), rChoice(9, 9), rFor(2, 1, 3), rChoice(9, 9)}, {90, 10}},
    };
    expectScriptedQuestions(cases);
}

// --- every question a row's settings admit, worked out from the rules rather than from the draws ---

// The divisor of a code, per generator: a code not listed is the divisor itself.
double divisorOfCode(GeneratorId id, int code)
{
    using G = GeneratorId;
    // Only codes that differ from their divisor are listed. For div2345and10, code 1 means 10
    // while 2 to 5 stand for themselves; for div1and10, code 2 means 10 and code 3 stays 3.
    static const std::map<GeneratorId, std::map<int, double>> tables = {
        {G::div2and10, {{1, 10}}},
        {G::div3and4, {{1, 3}, {2, 4}}},
        {G::div2and5and10, {{1, 2}, {2, 5}, {3, 10}}},
        {G::div2345and10, {{1, 10}}},
        {G::div1and10, {{2, 10}}},
        {G::divmult100by10or100, {{1, 10}, {2, 100}}},
    };
    // at() throws std::out_of_range for a generator missing from the map, so only the six listed
    // ids may reach here.
    const auto& table = tables.at(id);
    const auto it = table.find(code);
    return it == table.end() ? code : it->second;
}

// Whether the generator builds its dividend from a whole quotient (so the answer is whole).
bool wholeAnswers(GeneratorId id)
{
    using G = GeneratorId;
    // These three take the dividend straight from a range (57 by 2, 740 by 2, 46 by 100), so their
    // quotient may be fractional; the others multiply a whole quotient by the divisor.
    return id != G::halvesupto200 && id != G::divmultof20by2 && id != G::divmult100by10or100;
}

// Enumerates every question the generator may pose under s from its rules rather than by drawing,
// giving the sweep a set to compare each draw with.
Questions admissible(GeneratorId id, const PracticeSettings& s)
{
    using G = GeneratorId;
    Questions out;
    switch (id) {
    case G::halvesupto200:
        for (int a = s.firstNumberMin; a <= s.firstNumberMax; ++a)
            out.insert({a, 2});
        break;
    case G::divmultof20by2:
    case G::divmult100by10or100:
        for (int a = s.firstNumberMin; a <= s.firstNumberMax; ++a)
            for (int c = s.secondNumberMin; c <= s.secondNumberMax; ++c) {
                // divmultof20by2 takes the code itself as divisor; divmult100by10or100 maps it
                // through the table. A zero divisor is left out.
                const double b = id == G::divmultof20by2 ? c : divisorOfCode(id, c);
                if (b != 0)
                    out.insert({a * s.scaleFactor, b});
            }
        break;
    case G::division:
    case G::divmultof10by2:
    case G::divmult100by2: {
        // This is the dividend multiplier: 5 makes quotient q by 2 equal 10q, and 50 makes it
        // 100q. With divisor 3 and q 4, that is 4 × 3 × 50 = 600, as scripted.
        const double m = id == G::division ? 1 : id == G::divmultof10by2 ? 5 : 50;
        for (int b = s.secondNumberMin; b <= s.secondNumberMax; ++b)
            for (int q = 1; q <= s.firstNumberMax && b != 0; ++q)
                out.insert({q * b * m, b});
        break;
    }
    // Dividends run from 10 to 90 in tens, and only codes mapping to 1 or 10 admit anything, so
    // code 3 yields no question.
    case G::div1and10:
        for (int c = s.secondNumberMin; c <= s.secondNumberMax; ++c)
            for (int q = 1; q <= 9; ++q)
                if (divisorOfCode(id, c) == 1 || divisorOfCode(id, c) == 10)
                    out.insert({10.0 * q, divisorOfCode(id, c)});
        break;
    // The remaining code-table generators pose quotients 1 to 10 times the divisor; for example,
    // div3and4 code 2 with quotient 1 gives 4 / 4.
    default:
        for (int c = s.secondNumberMin; c <= s.secondNumberMax; ++c)
            for (int q = 1; q <= 10 && divisorOfCode(id, c) != 0; ++q)
                out.insert({q * divisorOfCode(id, c), divisorOfCode(id, c)});
    }
    return out;
}

// ASSERT macros return from this void function at the first failure; the test below wraps the call
// in ASSERT_NO_FATAL_FAILURE so its loop stops too.
void expectSound(const QuestionNumbers& q, GeneratorId id, const std::string& name)
{
    ASSERT_NE(q.second, 0) << name;
    if (wholeAnswers(id)) {
        const double answer = q.first / q.second;
        ASSERT_EQ(answer, std::floor(answer)) << name << ": " << q.first << " / " << q.second;
    }
}

TEST(DivisionGenerators, EveryCurriculumRowDrawsOnlyAdmissibleQuestionsAndNeverRepeats)
{
    // Each divisor and each quotient a row admits turns up.
    PracticeSettings stale;
    stale.firstNumberMin = 7777, stale.firstNumberMax = 3;
    stale.secondNumberMin = 0, stale.secondNumberMax = 0;
    stale.scaleFactor = 1000;
    expectCurriculumSweep({CheckerId::divisioncheck, stale, 3108, admissible, expectSound});
}

TEST(DivisionGenerators, ADivisorOfZeroIsNeverPosed)
{
    using G = GeneratorId;
    const GeneratorId ids[] = {G::division, G::halvesupto200, G::divmultof10by2, G::divmultof20by2, G::divmult100by2,
                               G::div2and10, G::div3and4, G::div2and5and10, G::div2345and10, G::div1and10,
                               G::divmult100by10or100};
    MixingDraws draws{3108};
    for (GeneratorId id : ids) {
        const std::string name = "generator " + std::to_string(int(id));
        // A range that holds 0 among other values: the 0 is drawn again.
        PracticeSettings some = settings(1, 9, 0, 2, 10);
        QuestionNumbers previous;
        for (int i = 0; i < 300; ++i) {
            const DrawOutcome outcome = generatorFor(id)(some, previous, draws);
            ASSERT_TRUE(outcome.fresh) << name;
            ASSERT_NO_FATAL_FAILURE(expectSound(outcome.numbers, id, name));
            previous = outcome.numbers;
        }
        // A range of nothing but 0 admits no question; the draw loop ends and still poses none by 0.
        PracticeSettings onlyZero = settings(1, 9, 0, 0, 10);
        const DrawOutcome outcome = generatorFor(id)(onlyZero, {}, draws);
        EXPECT_NE(outcome.numbers.second, 0) << name;
        // Only halvesupto200 still finds a fresh question, since it ignores the second range and
        // divides by 2; every other generator reports fresh as false.
        EXPECT_EQ(outcome.fresh, id == G::halvesupto200) << name;
    }
}

// Codes 3 to 5 give neither 1 nor 10 and are redrawn, so over 500 draws the divisors are 1 and 10
// and both turn up, with dividends 10 to 90 in tens.
TEST(DivisionGenerators, DivideByOneOrTenOnlyPosesMultiplesOfTenByOneOrTen)
{
    MixingDraws draws{3108};
    PracticeSettings codes = settings(0, 0, 1, 5);
    QuestionNumbers previous;
    std::set<double> divisors;
    for (int i = 0; i < 500; ++i) {
        const QuestionNumbers q = generatorFor(GeneratorId::div1and10)(codes, previous, draws).numbers;
        ASSERT_TRUE(q.second == 1 || q.second == 10) << q.second;
        ASSERT_TRUE(std::fmod(q.first, 10) == 0 && q.first >= 10 && q.first <= 90) << q.first;
        divisors.insert(q.second);
        previous = q;
    }
    EXPECT_EQ(divisors, (std::set<double>{1, 10}));
}

TEST(DivisionGenerators, TheKindsRouteToTheirGenerators)
{
    using G = GeneratorId;
    const std::vector<Route> routes{
        {4, G::division, division}, {28, G::division, division}, {80, G::halvesupto200, halvesupto200},
        {31, G::divmultof10by2, divmultof10by2}, {61, G::divmultof20by2, divmultof20by2},
        {48, G::divmult100by2, divmult100by2}, {27, G::div2and10, div2and10}, {47, G::div3and4, div3and4},
        {45, G::div2and5and10, div2and5and10}, {60, G::div2345and10, div2345and10}, {30, G::div1and10, div1and10},
        {43, G::divmult100by10or100, divmult100by10or100}, {84, G::divmult100by10or100, divmult100by10or100},
    };
    // This must equal the 13 routes; with the per-route checker test below, every divisioncheck
    // row is one of them. Kinds 4 and 28 share division, and 43 and 84 share divmult100by10or100.
    std::size_t familyRows = 0;
    for (const ObjectiveRow& row : objectiveCatalogue())
        familyRows += row.checker == CheckerId::divisioncheck;
    EXPECT_EQ(familyRows, routes.size()) << "every whole-number division kind is routed here";
    ASSERT_NO_FATAL_FAILURE(expectRoutes(routes));
    for (const Route& route : routes) {
        EXPECT_EQ(findObjective(route.kind)->checker, CheckerId::divisioncheck) << route.kind;
        EXPECT_STREQ(findObjective(route.kind)->sign, divisionSign) << route.kind;
    }
}

}  // namespace
