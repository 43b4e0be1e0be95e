/*
 * Checks the generators of three- and four-number sums, kinds 201 to 203 and 301 to 303. Scripted
 * cases build exact r sequences with rsFor, close and operator+, and hand them with the expected
 * numbers to expectScriptedQuestions. A sweep runs each curriculum row of these kinds through its
 * generator 5000 times from one shared MixingDraws source. It checks ranges, the kind's rule, no
 * repeated neighbouring pair and that every value of each range turns up. Two smaller tests cover
 * ranges that admit no sum and the routing of each kind to its own generator.
 */
#include "practice/generators.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "menus/curriculum.h"
#include "toolkit/numtext.h"
#include "tests/practice/draw_scripts.h"
#include "toolkit/random.h"

using namespace pelorin;
using namespace pelorin::testing;

namespace {

// The r values that make R(min, max) give each of the values.
std::vector<float> rsFor(std::initializer_list<int> values, int min, int max)
{
    std::vector<float> rs;
    // Takes the middle of v's slot, one of max - min + 1 equal parts of [0, 1), so float rounding
    // cannot push it into a neighbouring slot; rsFor({5}, 1, 8) gives 4.5 / 8 = 0.5625.
    for (int v : values)
        rs.push_back(float((v - min + 0.5) / (max - min + 1)));
    return rs;
}
// Joins the r values of several attempts and ranges so they are read in order; a is taken by value
// and returned with b appended.
std::vector<float> operator+(std::vector<float> a, const std::vector<float>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The 9-way choice of a decade k x 10, then offsets of 0 to 8.
std::vector<float> close(int decade, std::initializer_list<int> offsets)
{
    // decade / 10 is integer division, so 40 takes slot 3 of the 9 decades 10 to 90 (r = 3.5 / 9);
    // each offset o takes slot o of 9, so close(40, {5, 1, 3, 2}) gives 45, 41, 43, 42.
    std::vector<float> rs{float((decade / 10 - 0.5) / 9)};
    for (int o : offsets)
        rs.push_back(float((o + 0.5) / 9));
    return rs;
}

// r holds min and max of the first to fourth numbers; elements left out of the braces are zero, so
// a three-number setup gives the fourth the range 0 to 0.
PracticeSettings ranges(std::array<int, 8> r, int maxAnswer = 0)
{
    PracticeSettings s;
    s.firstNumberMin = std::int16_t(r[0]), s.firstNumberMax = std::int16_t(r[1]);
    s.secondNumberMin = std::int16_t(r[2]), s.secondNumberMax = std::int16_t(r[3]);
    s.thirdNumberMin = std::int16_t(r[4]), s.thirdNumberMax = std::int16_t(r[5]);
    s.fourthNumberMin = std::int16_t(r[6]), s.fourthNumberMax = std::int16_t(r[7]);
    s.maxAnswer = std::int16_t(maxAnswer);
    return s;
}

// First case: 5 + 4 + 6 = 15 is over 12 and is redrawn, then 3 + 0 + 5 = 8 is kept. In the 302
// case 90, 20, 30, 90 repeats the previous middle pair 20, 30 and is redrawn, while 10, 30, 20, 40
// shares only single places. Each 303 attempt draws its decade again, hence the second close(40,
// ...).
TEST(SumGenerators, ScriptedDrawsGiveTheQuestionTheRulesDescribe)
{
    using G = GeneratorId;
    // small lets only the second number be 0, zeros lets all three be 0 to reach the 0 + 0 + 0
    // redraw, and digits covers four places with a limit of 20.
    const auto small = ranges({1, 8, 0, 8, 1, 8}, 12);
    const auto zeros = ranges({0, 8, 0, 8, 0, 8}, 12);
    const auto digits = ranges({1, 9, 1, 9, 1, 9, 1, 9}, 20);
    const ScriptedCase cases[] = {
        {"201: a sum over the largest is drawn again; the second may be 0", G::Form2_addition, small, {},
         rsFor({5}, 1, 8) + rsFor({4}, 0, 8) + rsFor({6, 3}, 1, 8) + rsFor({0}, 0, 8) + rsFor({5}, 1, 8), {3, 0, 5}},
        {"201: a sum equal to the largest is kept", G::Form2_addition, small, {},
         rsFor({4}, 1, 8) + rsFor({4}, 0, 8) + rsFor({4}, 1, 8), {4, 4, 4}},
        {"201: 0 + 0 + 0 is drawn again, 0 + 5 + 0 kept", G::Form2_addition, zeros, {},
         rsFor({0, 0, 0, 0, 5, 0}, 0, 8), {0, 5, 0}},
        {"201: the last two of the previous question again are drawn afresh", G::Form2_addition, small, {3, 2, 5},
         rsFor({4}, 1, 8) + rsFor({2}, 0, 8) + rsFor({5, 4}, 1, 8) + rsFor({2}, 0, 8) + rsFor({6}, 1, 8), {4, 2, 6}},
        {"202: each number times 10", G::Form2_addition3mults10, ranges({1, 9, 1, 9, 1, 9}), {},
         rsFor({5, 1, 3}, 1, 9), {50, 10, 30}},
        {"203: the first two again are drawn afresh, the first and third may stay", G::Form2_addition3mults100,
         ranges({1, 9, 1, 9, 1, 9}), {500, 100, 300}, rsFor({5, 1, 4, 5, 2, 3}, 1, 9), {500, 200, 300}},
        {"301: a sum over the largest is drawn again", G::Form3_addition, digits, {},
         rsFor({9, 9, 1, 2, 5, 1, 3, 2}, 1, 9), {5, 1, 3, 2}},
        {"301: the first and third again are kept", G::Form3_addition, digits, {5, 1, 3, 2},
         rsFor({5, 2, 3, 1}, 1, 9), {5, 2, 3, 1}},
        {"301: the last two again are drawn afresh; no zero test", G::Form3_addition, ranges({0, 9, 0, 9, 0, 9, 0, 9}, 20),
         {5, 1, 3, 2}, rsFor({6, 7, 3, 2, 0, 0, 0, 0}, 0, 9), {0, 0, 0, 0}},
        {"302: each number times 10; the middle pair again is drawn afresh", G::Form3_addition4mults10,
         ranges({1, 9, 1, 9, 1, 9, 1, 9}), {10, 20, 30, 40}, rsFor({9, 2, 3, 9, 1, 3, 2, 4}, 1, 9), {10, 30, 20, 40}},
        {"303: two equal numbers are drawn again", G::Form3_addition4close, {}, {},
         close(40, {5, 1, 5, 2}) + close(40, {5, 1, 3, 2}), {45, 41, 43, 42}},
        {"303: the lowest and highest of a decade", G::Form3_addition4close, {}, {}, close(90, {8, 0, 7, 1}), {98, 90, 97, 91}},
    };
    expectScriptedQuestions(cases);
}

// Under every curriculum row of the three- and four-number kinds: each number in its range (scaled),
// the rules of the kind, no neighbouring pair of the previous question again, and every value of each
// range turns up at each place.
TEST(SumGenerators, EveryCurriculumRowKeepsItsRulesAndNeverRepeatsANeighbouringPair)
{
    using Numbers = std::array<double, 4>;
    // count is how many places the window shows, factor scales each drawn whole, and rule, when
    // set, is the kind's extra test.
    struct Kind {
        int count;
        double factor;
        std::function<bool(const PracticeSettings&, const Numbers&)> rule;
    };
    auto sum = [](const Numbers& n) { return n[0] + n[1] + n[2] + n[3]; };
    // The decade comes from the first number, so 45, 41, 43, 42 gives 40, and every value must be
    // a whole from 40 to 48; all four must differ and the decade must lie from 10 to 90.
    auto closeTogether = [](const PracticeSettings&, const Numbers& n) {
        const std::set<double> distinct(n.begin(), n.end());
        const double decade = std::floor(n[0] / 10) * 10;
        for (double v : n)
            if (v < decade || v > decade + 8 || v != std::floor(v))
                return false;
        return distinct.size() == 4 && decade >= 10 && decade <= 90;
    };
    // 201 needs a sum from 1 to maxAnswer while 301 only caps it, as in the scripted cases where 0
    // + 0 + 0 is redrawn but 0 + 0 + 0 + 0 is kept.
    const std::map<ObjectiveKind, Kind> kinds{
        {201, {3, 1, [&](const PracticeSettings& s, const Numbers& n) { return sum(n) <= s.maxAnswer && sum(n) > 0; }}},
        {202, {3, 10, {}}},
        {203, {3, 100, {}}},
        {301, {4, 1, [&](const PracticeSettings& s, const Numbers& n) { return sum(n) <= s.maxAnswer; }}},
        {302, {4, 10, {}}},
        {303, {4, 1, closeTogether}},
    };
    // One source serves every row, so each row continues the sequence rather than restarting it.
    MixingDraws draws{777, 50000};
    std::set<ObjectiveKind> covered;
    for (const CurriculumEntry& row : curriculumTable) {
        const auto kind = kinds.find(row.kind);
        if (kind == kinds.end())
            continue;
        covered.insert(row.kind);
        const Kind& k = kind->second;
        const std::string name = std::to_string(row.year) + "/" + std::to_string(row.page) + " " +
                                 std::string(row.label) + " (" + std::to_string(row.kind) + ")";
        const GeneratorFn generator = generatorFor(findObjective(row.kind)->generator);
        ASSERT_NE(generator, nullptr) << name;
        PracticeSettings s;
        // The ranges and maxAnswer checked below are the ones the curriculum row itself writes.
        writesettings(s, row);
        const std::array<std::pair<int, int>, 4> range{{{s.firstNumberMin, s.firstNumberMax},
                                                        {s.secondNumberMin, s.secondNumberMax},
                                                        {s.thirdNumberMin, s.thirdNumberMax},
                                                        {s.fourthNumberMin, s.fourthNumberMax}}};
        std::array<std::set<double>, 4> seen;
        // Starts at zeros, so the pair test on the first draw compares against 0, 0.
        Numbers before{};
        for (int i = 0; i < 5000; ++i) {
            const DrawOutcome outcome = generator(s, {before[0], before[1], before[2], before[3]}, draws);
            const Numbers n{outcome.numbers.first, outcome.numbers.second, outcome.numbers.third, outcome.numbers.fourth};
            std::string shown;
            for (int j = 0; j < k.count; ++j)
                shown += (j ? " + " : "") + tk::formatNumber(n[j]);
            ASSERT_TRUE(outcome.fresh) << name << ": " << shown;
            // Places past count must stay 0, so a three-number kind never carries a hidden fourth
            // number.
            for (int j = k.count; j < 4; ++j) {
                ASSERT_EQ(n[j], 0) << name << ": a number the window does not show";
            }
            // Only neighbouring pairs at the same places count; a shared single place, as in the
            // 203 and 301 scripted cases, is allowed.
            for (int j = 0; j + 1 < k.count; ++j) {
                ASSERT_FALSE(n[j] == before[j] && n[j + 1] == before[j + 1]) << name << ": " << shown;
            }
            // 303 is skipped because its numbers come from a decade and offset rather than the
            // row's ranges; closeTogether checks them instead. Dividing by factor turns 50 back
            // into 5 for 202.
            for (int j = 0; j < k.count && row.kind != 303; ++j) {
                const double whole = n[j] / k.factor;
                ASSERT_TRUE(whole == std::floor(whole) && whole >= range[j].first && whole <= range[j].second)
                    << name << ": " << shown;
            }
            if (k.rule) {
                ASSERT_TRUE(k.rule(s, n)) << name << ": " << shown;
            }
            for (int j = 0; j < k.count; ++j)
                seen[j].insert(n[j]);
            before = n;
        }
        for (int j = 0; j < k.count; ++j) {
            // 303 can show 9 decades times 9 offsets, 81 values, at each place; other kinds must
            // show every whole from min to max.
            const std::size_t values = row.kind == 303 ? 81u : std::size_t(range[j].second - range[j].first + 1);
            EXPECT_EQ(seen[j].size(), values) << name << ": the values at place " << j + 1;
        }
    }
    // Fails if a kind in the map has no curriculum row and so went unswept.
    EXPECT_EQ(covered.size(), kinds.size()) << "every kind has a curriculum row";
}

// With every number at least 6, three numbers sum to at least 18 and four to at least 24, both
// over 10, so no draw can pass and the outcome must come back not fresh.
TEST(SumGenerators, RangesThatAdmitNoSumEndTheDrawLoop)
{
    MixingDraws draws{777, 50000};
    PracticeSettings three = ranges({6, 9, 6, 9, 6, 9}, 10);
    EXPECT_FALSE(generatorFor(GeneratorId::Form2_addition)(three, {}, draws).fresh);
    PracticeSettings four = ranges({6, 9, 6, 9, 6, 9, 6, 9}, 10);
    EXPECT_FALSE(generatorFor(GeneratorId::Form3_addition)(four, {}, draws).fresh);
}

TEST(SumGenerators, TheKindsOfTheSecondAndThirdWindowsRouteToTheirGenerators)
{
    const std::vector<Route> routes{
        {201, GeneratorId::Form2_addition, Form2_addition},
        {202, GeneratorId::Form2_addition3mults10, Form2_addition3mults10},
        {203, GeneratorId::Form2_addition3mults100, Form2_addition3mults100},
        {301, GeneratorId::Form3_addition, Form3_addition},
        {302, GeneratorId::Form3_addition4mults10, Form3_addition4mults10},
        {303, GeneratorId::Form3_addition4close, Form3_addition4close},
    };
    // Stops the test on a fatal failure in expectRoutes, so the distinctness check runs only on
    // routes that resolved.
    ASSERT_NO_FATAL_FAILURE(expectRoutes(routes));
    expectDistinctGenerators(routes);
}

}  // namespace
