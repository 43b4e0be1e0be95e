/*
 * Checks the random helpers and the two-number generators of plain and scaled sums and
 * differences. One test feeds a single scripted r to drawR, tossCoin, chooseOneOf and their
 * no-reseed forms at the edges of [0, 1). Scripted cases then trace whole redraw sequences through
 * expectScriptedQuestions. A sweep draws 3000 questions per generator from one MixingDraws source,
 * checking a rule, freshness, no repeat of the previous question and that every named branch turns
 * up. Two last tests cover settings that allow no fresh question and the routing of objective
 * kinds to generator functions.
 */
#include "practice/generators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/practice/draw_scripts.h"
#include "toolkit/random.h"

using namespace pelorin;
using namespace pelorin::testing;

namespace {

// Fills only the first two ranges and the three limits; arguments left out are 0.
PracticeSettings settings(int fmin, int fmax, int smin, int smax, int maxAnswer = 0, int answerBound = 0, double scale = 0)
{
    PracticeSettings s;
    s.firstNumberMin = std::int16_t(fmin), s.firstNumberMax = std::int16_t(fmax);
    s.secondNumberMin = std::int16_t(smin), s.secondNumberMax = std::int16_t(smax);
    s.maxAnswer = std::int16_t(maxAnswer), s.answerBound = std::int16_t(answerBound), s.scaleFactor = scale;
    return s;
}

// Each case scripts one r and checks the result and that the op read it. The expected values match
// min + floor(r x count): R(1, 9) at 0.5 gives 1 + 4 = 5, R(-5, 5) at 0.05 gives -5 + floor(0.55)
// = -5, and R(1000, 1031) at top gives 1000 + 31. Coins and choices count from 1: the coin gives 1
// below 0.5 and 2 from 0.5 up, and 1 of n at top gives n.
TEST(RandomOperations, DrawsChoicesAndCoinsAtTheEdgesOfR)
{
    const float top = 0.99999994f;  // the largest single below 1
    const struct {
        const char* name;
        std::function<double(DrawSource&)> op;
        float r;
        double expected;
    } cases[] = {
        {"R(10,10) at 0", [](DrawSource& d) { return drawR(d, 10, 10); }, 0.0f, 10},
        {"R(10,10) at top", [](DrawSource& d) { return drawR(d, 10, 10); }, top, 10},
        {"R(1000,1031) at top", [](DrawSource& d) { return drawR(d, 1000, 1031); }, top, 1031},
        {"R(1,9) at 0.5", [](DrawSource& d) { return drawR(d, 1, 9); }, 0.5f, 5},
        {"R(-5,5) floors", [](DrawSource& d) { return drawR(d, -5, 5); }, 0.05f, -5},
        {"R(-32768,32767) at top", [](DrawSource& d) { return drawR(d, -32768, 32767); }, top, 32767},
        {"R without reseed", [](DrawSource& d) { return drawRWithoutReseed(d, 1, 9); }, 0.0f, 1},
        {"coin at 0", [](DrawSource& d) { return tossCoin(d); }, 0.0f, 1},
        {"coin at 0.5", [](DrawSource& d) { return tossCoin(d); }, 0.5f, 2},
        {"coin at top", [](DrawSource& d) { return tossCoin(d); }, top, 2},
        {"1 of 3 at top", [](DrawSource& d) { return chooseOneOf(d, 3); }, top, 3},
        {"1 of 16 at top", [](DrawSource& d) { return chooseOneOf(d, 16); }, top, 16},
        {"1 of 18 at 0", [](DrawSource& d) { return chooseOneOfWithoutReseed(d, 18); }, 0.0f, 1},
    };
    for (const auto& c : cases) {
        ScriptedDraws draws({c.r});
        EXPECT_EQ(c.op(draws), c.expected) << c.name;
        EXPECT_TRUE(draws.used()) << c.name;
    }
}

TEST(RandomOperations, SwapAndLargestFirst)
{
    // A high coin keeps the order and a low one swaps it; largestFirst leaves 5, 3 alone and turns
    // 2, 9 into 9, 2.
    QuestionNumbers q{3, 5};
    ScriptedDraws coins({high, low});
    swapOnCoin(coins, q);
    EXPECT_EQ(q, (QuestionNumbers{3, 5}));
    swapOnCoin(coins, q);
    EXPECT_EQ(q, (QuestionNumbers{5, 3}));
    largestFirst(q);
    EXPECT_EQ(q, (QuestionNumbers{5, 3}));
    q = {2, 9};
    largestFirst(q);
    EXPECT_EQ(q, (QuestionNumbers{9, 2}));
}

TEST(Generators, ScriptedDrawsGiveTheQuestionTheRulesDescribe)
{
    // Both numbers run from 0 to 10, with maxAnswer 10 for sums and answerBound 2 for differences.
    const auto s0_10 = settings(0, 10, 0, 10, 10, 2);
    using G = GeneratorId;
    // First case: 7 + 5 = 12 is over 10 and redrawn, 0 + 0 is redrawn, and 3 + 5 is kept, then the
    // low coin swaps it to 5, 3. The fourth case shows the repeat test comes after the swap: 5, 3
    // swapped becomes the previous 3, 5 and is drawn again, and the next 5, 3 with a high coin is
    // kept.
    const ScriptedCase cases[] = {
        {"addition: sum over the largest, then 0 + 0, then kept and swapped", G::addition, s0_10, {},
         {rFor(7, 0, 10), rFor(5, 0, 10), 0, 0, rFor(3, 0, 10), rFor(5, 0, 10), low}, {5, 3}},
        {"addition: a sum equal to the largest is kept", G::addition, s0_10, {},
         {rFor(4, 0, 10), rFor(6, 0, 10), high}, {4, 6}},
        {"addition: the previous question again is drawn afresh", G::addition, s0_10, {3, 5},
         {rFor(3, 0, 10), rFor(5, 0, 10), high, rFor(4, 0, 10), rFor(5, 0, 10), high}, {4, 5}},
        {"addition: a swap that makes the previous question is drawn afresh", G::addition, s0_10, {3, 5},
         {rFor(5, 0, 10), rFor(3, 0, 10), low, rFor(5, 0, 10), rFor(3, 0, 10), high}, {5, 3}},
        {"subtraction: 0 - 0, then a difference below the bound, then largest first", G::subtraction, s0_10, {},
         {0, 0, rFor(3, 0, 10), rFor(4, 0, 10), rFor(2, 0, 10), rFor(9, 0, 10)}, {9, 2}},
        {"subtraction: a difference equal to the bound passes", G::subtraction, s0_10, {},
         {rFor(6, 0, 10), rFor(4, 0, 10)}, {6, 4}},
        {"addmultsof10: the scaled sum is tested", G::addmultsof10, settings(1, 9, 1, 9, 100, 0, 10), {},
         {rFor(6, 1, 9), rFor(5, 1, 9), rFor(4, 1, 9), rFor(6, 1, 9)}, {40, 60}},
        {"addmultsof10: hundredths", G::addmultsof10, settings(10, 99, 10, 99, 10, 0, 0.01), {},
         {rFor(35, 10, 99), rFor(40, 10, 99)}, {35 * 0.01, 40 * 0.01}},
        {"submultsof10: largest first on the draws, then scaled, then the bound", G::submultsof10,
         settings(1, 10, 1, 9, 0, 20, 10), {},
         {rFor(3, 1, 10), rFor(2, 1, 9), rFor(2, 1, 10), rFor(9, 1, 9)}, {90, 20}},
        {"submultsof10: hundredths", G::submultsof10, settings(10, 99, 1, 98, 0, 0, 0.01), {},
         {rFor(35, 10, 99), rFor(40, 1, 98)}, {40 * 0.01, 35 * 0.01}},
        {"addtomultof100: the first draw scaled, then the swap", G::addtomultof100, settings(1, 9, 10, 99, 0, 0, 100), {},
         {rFor(8, 1, 9), rFor(36, 10, 99), low}, {36, 800}},
        {"subsinglefrom10", G::subsinglefrom10, settings(1, 9, 1, 9, 0, 0, 10), {}, {rFor(6, 1, 9), rFor(7, 1, 9)}, {60, 7}},
        {"submultsof10from2digit: a greater second is redrawn, an equal one kept", G::submultsof10from2digit,
         settings(11, 99, 1, 9), {},
         {rFor(45, 11, 99), rFor(5, 1, 9), rFor(50, 11, 99), rFor(5, 1, 9)}, {50, 50}},
        {"submult100from3or4digit", G::submult100from3or4digit, settings(201, 9999, 1, 9, 0, 0, 100), {},
         {rFor(300, 201, 9999), rFor(4, 1, 9), rFor(5873, 201, 9999), rFor(6, 1, 9)}, {5873, 600}},
        {"additionmult100to3or4digit", G::additionmult100to3or4digit, settings(1, 9, 101, 9099, 0, 0, 100), {},
         {rFor(4, 1, 9), rFor(2582, 101, 9099), high}, {400, 2582}},
        {"add10or100or1000to2or3digit: x10", G::add10or100or1000to2or3digit, settings(1, 9, 11, 999), {},
         {rFor(5, 1, 9), rFor(73, 11, 999), 0.1f, high}, {50, 73}},
        {"add10or100or1000to2or3digit: x100, swapped", G::add10or100or1000to2or3digit, settings(1, 9, 11, 999), {},
         {rFor(5, 1, 9), rFor(73, 11, 999), 0.5f, low}, {73, 500}},
        {"add10or100or1000to2or3digit: x1000", G::add10or100or1000to2or3digit, settings(1, 9, 11, 999), {},
         {rFor(5, 1, 9), rFor(73, 11, 999), 0.9f, high}, {5000, 73}},
        {"addsingleto10or100: x10 kept in order", G::addsingleto10or100, settings(1, 9, 1, 9), {},
         {rFor(7, 1, 9), rFor(8, 1, 9), low, high}, {70, 8}},
        {"addsingleto10or100: x100 swapped", G::addsingleto10or100, settings(1, 9, 1, 9), {},
         {rFor(7, 1, 9), rFor(8, 1, 9), high, low}, {8, 700}},
        {"subsinglefrommult100or1000: x100", G::subsinglefrommult100or1000, settings(1, 9, 1, 9), {},
         {rFor(4, 1, 9), rFor(7, 1, 9), low}, {400, 7}},
        {"subsinglefrommult100or1000: x1000", G::subsinglefrommult100or1000, settings(1, 9, 1, 9), {},
         {rFor(4, 1, 9), rFor(7, 1, 9), high}, {4000, 7}},
        {"add2digit_to10: 101 redrawn, 99 kept", G::add2digit_to10, settings(1, 9, 11, 99), {},
         {rFor(9, 1, 9), rFor(11, 11, 99), rFor(8, 1, 9), rFor(19, 11, 99), high}, {80, 19}},
    };
    // In subtraction, 3 and 4 become 4, 3, whose difference 1 is below answerBound 2, so they are
    // redrawn. In submultsof10 the draws 3, 2 become 30, 20, a difference of 10 under 20, before
    // 9, 2 gives 90, 20. In add10or100or1000to2or3digit the third r picks x10, x100 or x1000 by
    // thirds (0.1, 0.5, 0.9), and the coin then orders the pair.
    expectScriptedQuestions(cases);
}

bool isWhole(double v) { return v == std::floor(v); }
// within also demands a whole value, so a scaled decimal such as 0.35 never passes it.
bool within(double v, double lo, double hi) { return v >= lo && v <= hi && isWhole(v); }
// v is n x factor (as computed) for a whole n in lo..hi.
bool scaledWithin(double v, double factor, double lo, double hi)
{
    // Rounding v / factor recovers the drawn whole, and the exact n x factor == v test passes only
    // when v is that same product, such as 35 x 0.01; 700 against factor 10 gives n = 70, outside
    // 1 to 9.
    const double n = std::round(v / factor);
    return n >= lo && n <= hi && n * factor == v;
}

// Each case: a generator under settings its launchers write, the rule every question must obey, and
// a name for the branch a question took (coins, choices), all of which must turn up.
struct SweepCase {
    const char* name;
    GeneratorFn generator;
    PracticeSettings settings;
    std::function<bool(const QuestionNumbers&)> rule;
    // The labels seen over a run must equal branches exactly, so a missing label and an unexpected
    // one both fail.
    std::function<std::string(const QuestionNumbers&)> branch;
    std::set<std::string> branches;
};

TEST(Generators, ManyDrawsKeepEveryRuleAndNeverRepeat)
{
    using Q = QuestionNumbers;
    // Puts every question in one branch, paired with {""} where only the rule matters.
    auto none = [](const Q&) { return std::string(); };
    // Calls a question "first" when its first number is a multiple of f, which shows where the
    // scaled number landed after the coin.
    auto multipleFirst = [](double f) {
        return [f](const Q& q) { return std::string(std::fmod(q.first, f) == 0 ? "first" : "second"); };
    };
    // Where numbers are put largest first, either place can hold either range, so submultsof10
    // checks both numbers against the union of its two ranges, 1 to 10 or 1 to 99. The first range
    // of the 10-to-a-number addition is only 10, so its two branches show that both orders occur.
    const SweepCase cases[] = {
        {"addition up to 5", addition, settings(0, 5, 0, 5, 5),
         [](const Q& q) { return within(q.first, 0, 5) && within(q.second, 0, 5) && q.first + q.second <= 5 && q.first + q.second > 0; },
         none, {""}},
        {"addition: 10 to a two- or three-digit number", addition, settings(10, 10, 21, 989, 999),
         [](const Q& q) { return (q.first == 10 && within(q.second, 21, 989)) || (q.second == 10 && within(q.first, 21, 989)); },
         [](const Q& q) { return std::string(q.first == 10 ? "10 first" : "10 second"); }, {"10 first", "10 second"}},
        {"subtraction up to 20", subtraction, settings(0, 20, 0, 20, 0, 0),
         [](const Q& q) { return within(q.first, 0, 20) && within(q.second, 0, 20) && q.first >= q.second && q.first > 0; },
         none, {""}},
        {"subtraction from a teens number, not crossing 10", subtraction, settings(11, 19, 1, 9, 0, 10),
         [](const Q& q) { return within(q.first, 11, 19) && within(q.second, 1, 9) && q.first - q.second >= 10; },
         none, {""}},
        {"addmultsof10 of tens", addmultsof10, settings(1, 9, 1, 9, 100, 0, 10),
         [](const Q& q) { return scaledWithin(q.first, 10, 1, 9) && scaledWithin(q.second, 10, 1, 9) && q.first + q.second <= 100; },
         [](const Q& q) { return std::string(q.first + q.second == 100 ? "100" : "below"); }, {"100", "below"}},
        {"addmultsof10 of hundredths", addmultsof10, settings(10, 99, 10, 99, 10, 0, 0.01),
         [](const Q& q) { return scaledWithin(q.first, 0.01, 10, 99) && scaledWithin(q.second, 0.01, 10, 99); },
         none, {""}},
        {"submultsof10 of tens", submultsof10, settings(1, 10, 1, 9, 0, 0, 10),
         [](const Q& q) { return scaledWithin(q.first, 10, 1, 10) && scaledWithin(q.second, 10, 1, 10) && q.first >= q.second; },
         [](const Q& q) { return std::string(q.first == q.second ? "equal" : "apart"); }, {"equal", "apart"}},
        {"submultsof10 of hundredths", submultsof10, settings(10, 99, 1, 98, 0, 0, 0.01),
         [](const Q& q) { return scaledWithin(q.first, 0.01, 1, 99) && scaledWithin(q.second, 0.01, 1, 99) && q.first >= q.second; },
         none, {""}},
        {"addtomultof100", addtomultof100, settings(1, 9, 10, 99, 0, 0, 100),
         [](const Q& q) {
             // The scaled hundreds and the two-digit number may come in either order after the
             // coin.
             return (scaledWithin(q.first, 100, 1, 9) && within(q.second, 10, 99)) ||
                    (scaledWithin(q.second, 100, 1, 9) && within(q.first, 10, 99));
         },
         multipleFirst(100), {"first", "second"}},
        {"subsinglefrom10", subsinglefrom10, settings(1, 9, 1, 9, 0, 0, 10),
         [](const Q& q) { return scaledWithin(q.first, 10, 1, 9) && within(q.second, 1, 9); }, none, {""}},
        {"submultsof10from2digit", submultsof10from2digit, settings(11, 99, 1, 9),
         [](const Q& q) { return within(q.first, 11, 99) && scaledWithin(q.second, 10, 1, 9) && q.second <= q.first; },
         none, {""}},
        {"submult100from3or4digit", submult100from3or4digit, settings(201, 9999, 1, 9, 0, 0, 100),
         [](const Q& q) { return within(q.first, 201, 9999) && scaledWithin(q.second, 100, 1, 9) && q.second <= q.first; },
         none, {""}},
        {"additionmult100to3or4digit", additionmult100to3or4digit, settings(1, 9, 101, 9099, 0, 0, 100),
         [](const Q& q) {
             // Either order is allowed; the branch reads a multiple of 100 up to 900 in first
             // place as the scaled hundreds.
             return (scaledWithin(q.first, 100, 1, 9) && within(q.second, 101, 9099)) ||
                    (scaledWithin(q.second, 100, 1, 9) && within(q.first, 101, 9099));
         },
         [](const Q& q) { return std::string(q.first <= 900 && std::fmod(q.first, 100) == 0 ? "first" : "second"); },
         {"first", "second"}},
        {"add10or100or1000to2or3digit", add10or100or1000to2or3digit, settings(1, 9, 11, 999),
         [](const Q& q) {
             // Any of the three scales may appear; the other number is at most 999, so only x1000
             // reaches 1000, which is what the branch label tests.
             auto scaled = [](double v) {
                 return scaledWithin(v, 10, 1, 9) || scaledWithin(v, 100, 1, 9) || scaledWithin(v, 1000, 1, 9);
             };
             return (scaled(q.first) && within(q.second, 11, 999)) || (scaled(q.second) && within(q.first, 11, 999));
         },
         [](const Q& q) { return std::to_string(int(std::max(q.first, q.second)) >= 1000 ? 1000 : 0); }, {"0", "1000"}},
        {"addsingleto10or100", addsingleto10or100, settings(1, 9, 1, 9),
         [](const Q& q) {
             auto scaled = [](double v) { return scaledWithin(v, 10, 1, 9) || scaledWithin(v, 100, 1, 9); };
             return (scaled(q.first) && within(q.second, 1, 9)) || (scaled(q.second) && within(q.first, 1, 9));
         },
         [](const Q& q) {
             // Four branches: the scale, read as x100 when the larger number is 100 or more, and
             // whether that larger number comes first.
             const double big = std::max(q.first, q.second);
             return std::string(big >= 100 ? "x100 " : "x10 ") + (q.first > q.second ? "first" : "second");
         },
         {"x10 first", "x10 second", "x100 first", "x100 second"}},
        {"subsinglefrommult100or1000", subsinglefrommult100or1000, settings(1, 9, 1, 9),
         [](const Q& q) { return (scaledWithin(q.first, 100, 1, 9) || scaledWithin(q.first, 1000, 1, 9)) && within(q.second, 1, 9); },
         [](const Q& q) { return std::string(q.first >= 1000 ? "x1000" : "x100"); }, {"x100", "x1000"}},
        {"add2digit_to10", add2digit_to10, settings(1, 9, 11, 99),
         [](const Q& q) {
             // The scaled tens and the two-digit number may swap, and their sum is capped at 99;
             // the branch marks a sum of exactly 99 and whether first is a multiple of ten up to
             // 90 facing a two-digit non-multiple.
             return ((scaledWithin(q.first, 10, 1, 9) && within(q.second, 11, 99)) ||
                     (scaledWithin(q.second, 10, 1, 9) && within(q.first, 11, 99))) &&
                    q.first + q.second <= 99;
         },
         [](const Q& q) { return std::string(q.first + q.second == 99 ? "99 " : "") + (std::fmod(q.first, 10) == 0 && q.first <= 90 && q.second > 9 && std::fmod(q.second, 10) != 0 ? "first" : "second"); },
         {"first", "second", "99 first", "99 second"}},
    };
    // One source serves all cases, so each case's 3000 draws continue the sequence.
    MixingDraws draws{12345};
    for (const auto& c : cases) {
        PracticeSettings s = c.settings;
        QuestionNumbers previous;  // question 1 follows the zeros of index 0
        std::set<std::string> seen;
        for (int i = 0; i < 3000; ++i) {
            const DrawOutcome outcome = c.generator(s, previous, draws);
            const QuestionNumbers& q = outcome.numbers;
            ASSERT_TRUE(outcome.fresh) << c.name;
            ASSERT_TRUE(c.rule(q)) << c.name << ": " << q.first << " and " << q.second;
            // Only the previous pair in the same order counts as a repeat, so the swapped pair
            // stays allowed.
            ASSERT_FALSE(q.first == previous.first && q.second == previous.second) << c.name;
            seen.insert(c.branch(q));
            previous = q;
        }
        EXPECT_EQ(seen, c.branches) << c.name;
    }
}

TEST(Generators, SettingsThatAdmitNoNewQuestionEndTheDrawLoop)
{
    MixingDraws draws{12345};
    // 5 + 5 is the only question that 5 to 5 allows, and it equals the previous one, so fresh is
    // false and that same question comes back.
    PracticeSettings onlyOne = settings(5, 5, 5, 5, 10);
    const DrawOutcome repeat = addition(onlyOne, {5, 5}, draws);
    EXPECT_FALSE(repeat.fresh);
    EXPECT_EQ(repeat.numbers, (QuestionNumbers{5, 5})) << "the one question the rules admit, again";

    // Two numbers from 6 to 9 sum to at least 12, over 5, so nothing passes, yet the numbers
    // returned still lie in their ranges.
    PracticeSettings nothing = settings(6, 9, 6, 9, 5);
    const DrawOutcome none = addition(nothing, {}, draws);
    EXPECT_FALSE(none.fresh);
    EXPECT_TRUE(within(none.numbers.first, 6, 9) && within(none.numbers.second, 6, 9));
}

TEST(Generators, TheKindsOfPlainAndScaledSumsAndDifferencesRouteToTheirGenerators)
{
    const struct {
        ObjectiveKind kind;
        GeneratorFn generator;
    } cases[] = {
        {1, addition}, {2, subtraction}, {20, addmultsof10}, {78, addmultsof10}, {21, submultsof10},
        {79, submultsof10}, {35, addtomultof100}, {16, subsinglefrom10}, {22, submultsof10from2digit},
        {67, submult100from3or4digit}, {66, additionmult100to3or4digit}, {54, add10or100or1000to2or3digit},
        {15, addsingleto10or100}, {57, subsinglefrommult100or1000}, {17, add2digit_to10},
    };
    // Several kinds share one generator, 20 and 78 both giving addmultsof10 and 21 and 79 giving
    // submultsof10; each kind's objective supplies a GeneratorId that generatorFor turns into the
    // function compared.
    for (const auto& c : cases)
        EXPECT_EQ(generatorFor(findObjective(c.kind)->generator), c.generator) << c.kind;
}

}  // namespace
