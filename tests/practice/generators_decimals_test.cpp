/*
 * Checks the decimal question generators in three ways. Scripted cases feed exact r values through
 * ScriptedDraws and compare the question drawn. A long run draws from every curriculum row of the
 * decimal kinds with a seeded MixingDraws source. It judges each question by per-kind rules and
 * its checker's answer by exact arithmetic, and it counts the branches seen. The helpers turn
 * screen text into whole millionths and back, so these checks never compare doubles. Shorter tests
 * cover a scale factor left in place, ranges holding only multiples of 10, and the routing of
 * kinds to generators.
 */
#include "practice/checkers.h"
#include "practice/generators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "menus/curriculum.h"
#include "toolkit/numtext.h"
#include "tests/practice/draw_scripts.h"
#include "toolkit/random.h"

using namespace pelorin;
using namespace pelorin::testing;

namespace {

// For a range of one value, rFor(v, v, v) = (0 + 0.5) / 1 = 0.5, so every such draw in the scripts
// takes this r.
constexpr float any = 0.5f;                 // a draw from a one-value range

// Builds settings from whole bounds, narrowed to int16_t. maxAnswer and answerBound default to 0.
PracticeSettings settings(int fmin, int fmax, int smin, int smax, int maxAnswer = 0, int answerBound = 0)
{
    PracticeSettings s;
    s.firstNumberMin = std::int16_t(fmin), s.firstNumberMax = std::int16_t(fmax);
    s.secondNumberMin = std::int16_t(smin), s.secondNumberMax = std::int16_t(smax);
    s.maxAnswer = std::int16_t(maxAnswer), s.answerBound = std::int16_t(answerBound);
    s.scaleFactor = 5;  // a value none of these generators writes
    return s;
}

// Each r is chosen with rFor so that the draw gives the named number; for example, rFor(30, 1, 99)
// = 29.5 / 99. In the first case, 30 and 50 are multiples of 10 and force a new pass. The low coin
// then gives tenths, 3.4 and 5.9, while a high coin gives hundredths in the 69 cases. The trailing
// 5 means the scale factor must stay unwritten, while 0.1 or 0.01 means the generator wrote it.
TEST(DecimalGenerators, ScriptedDrawsGiveTheQuestionTheRulesDescribe)
{
    const auto s69 = settings(1, 99, 1, 99, 20);
    const auto s70 = settings(1, 99, 1, 99, 0, 0);
    // A second range of 2 to 2 makes the whole factor always 2, so its draw takes `any`.
    const auto s81 = settings(11, 99, 2, 2);
    const auto s83 = settings(11, 999, 3, 3);  // the second range is never read
    const auto s85 = settings(1, 99, 2, 2);
    const auto s82 = settings(6, 99, 2, 2);
    using G = GeneratorId;
    // After the question: the draws that come without a reseed, and the scale factor the settings hold
    // afterwards.
    const ScriptedCase cases[] = {
        {"69: a multiple of 10 first, then second, then tenths", G::additiondecimals, s69, {},
         {rFor(30, 1, 99), rFor(45, 1, 99), rFor(34, 1, 99), rFor(50, 1, 99), rFor(34, 1, 99), rFor(59, 1, 99), low},
         {34 / 10.0, 59 / 10.0}, {}, 5},
        {"69: hundredths, never exchanged", G::additiondecimals, s69, {},
         {rFor(81, 1, 99), rFor(7, 1, 99), high}, {81 / 100.0, 7 / 100.0}, {}, 5},
        {"69: a sum over the largest is drawn again, one equal to it kept", G::additiondecimals,
         settings(1, 99, 1, 99, 1), {},
         {rFor(41, 1, 99), rFor(59, 1, 99), low, rFor(41, 1, 99), rFor(59, 1, 99), high}, {41 / 100.0, 59 / 100.0},
         {}, 5},
        {"69: the previous question again is drawn afresh", G::additiondecimals, s69, {3.4, 5.9},
         {rFor(34, 1, 99), rFor(59, 1, 99), low, rFor(34, 1, 99), rFor(59, 1, 99), high}, {0.34, 0.59},
         {}, 5},
        {"70: largest first after dividing", G::subtractiondecimals, s70, {},
         {rFor(28, 1, 99), rFor(67, 1, 99), low}, {6.7, 2.8}, {}, 5},
        {"70: equal numbers pass a least difference of 0", G::subtractiondecimals, s70, {},
         {rFor(42, 1, 99), rFor(42, 1, 99), low}, {4.2, 4.2}, {}, 5},
        {"70: a difference below the least is drawn again", G::subtractiondecimals, settings(1, 99, 1, 99, 0, 1), {},
         {rFor(50, 1, 99), rFor(15, 1, 99), rFor(15, 1, 99), rFor(12, 1, 99), low, rFor(67, 1, 99), rFor(28, 1, 99), low},
         {6.7, 2.8}, {}, 5},
        {"81: tenths, kept in order", G::multiplydecimals, s81, {},
         {rFor(20, 11, 99), any, rFor(46, 11, 99), any, low, high}, {0.1 * 46, 2}, {}, 0.1},
        {"81: hundredths, exchanged", G::multiplydecimals, s81, {},
         {rFor(46, 11, 99), any, high, low}, {2, 0.01 * 46}, {}, 0.01},
        {"83: tenths times 100", G::multiplydecimalsby10or100, s83, {},
         {rFor(490, 11, 999), rFor(49, 11, 999), low, high, high}, {0.1 * 49, 100}, {}, 0.1},
        {"83: 10 times hundredths", G::multiplydecimalsby10or100, s83, {},
         {rFor(123, 11, 999), high, low, low}, {10, 0.01 * 123}, {}, 0.01},
        {"85: a first draw of 70 or more gives tenths from the choice", G::multiplydecimals2, s85, {},
         {rFor(75, 1, 99), any, rChoice(8, 9), low}, {2, 0.1 * 8}, {2}, 5},
        {"85: below 70 a fresh draw gives hundredths", G::multiplydecimals2, s85, {},
         {rFor(30, 1, 99), any, rFor(35, 1, 99), high}, {0.01 * 35, 2}, {2}, 5},
        {"85: a fresh draw of 10 gives a tenth, one below 10 tenths", G::multiplydecimals2, s85, {0.01 * 10, 2},
         {rFor(69, 1, 99), any, rFor(10, 1, 99), high, rFor(2, 1, 99), any, rFor(6, 1, 99), high}, {0.1 * 6, 2},
         {2, 6}, 5},
        {"82: a multiple of 10 drawn again, then twice the scaled draw", G::dividedecimals, s82, {},
         {rFor(40, 6, 99), any, rFor(39, 6, 99), any, high}, {0.01 * 39 + 0.01 * 39, 2}, {1, 3}, 0.01},
        {"82: tenths", G::dividedecimals, s82, {}, {rFor(78, 6, 99), any, low}, {0.1 * 78 + 0.1 * 78, 2}, {1}, 0.1},
        {"86: the choice, no reseed after the first draw", G::dividedecimals2, s85, {},
         {rFor(99, 1, 99), any, rChoice(7, 9)}, {0.1 * 7, 2}, {1, 2}, 5},
        {"86: a fresh draw of hundredths, never exchanged", G::dividedecimals2, s85, {},
         {rFor(12, 1, 99), any, rFor(35, 1, 99)}, {0.01 * 35, 2}, {1, 2}, 5},
    };
    // Fails a case whose script is too short, leaves r values over, or reseeds at draws other than
    // the listed ones.
    expectScriptedQuestions(cases);
}

// --- exact decimals, from the text the screen shows ---

constexpr int places = 6;  // the working scale: every number and answer here has fewer places
// Ten to the power `places`: a value is held as whole millionths so sums, products and quotients
// stay exact.
constexpr long long unit = 1000000;

// The number a text shows, in millionths; false when it is not a plain decimal of at most six places.
bool millionths(const std::string& text, long long& value)
{
    // Worked example: "3.4" reads 3, then the point, then 4, giving 34 with one decimal. Five more
    // multiplications by 10 give 3400000.
    value = 0;
    int decimals = -1;
    for (char ch : text) {
        if (ch == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        // A sign, a second point or a seventh decimal digit rejects the text before the digit is
        // added.
        if (ch < '0' || ch > '9' || decimals == places)
            return false;
        value = value * 10 + (ch - '0');
        if (decimals >= 0)
            ++decimals;
    }
    // Text with no point counts as 0 decimals, so "12" is multiplied by 10 six times.
    for (int i = std::max(decimals, 0); i < places; ++i)
        value *= 10;
    return !text.empty();
}

// The shortest decimal text of a value in millionths.
std::string decimalText(long long value)
{
    // Worked examples: 50000 gives whole "0" and fraction "50000", padded to "050000" and trimmed
    // to "05", so "0.05". 7000000 trims to an empty fraction and gives "7".
    std::string whole = std::to_string(value / unit), fraction = std::to_string(value % unit);
    fraction.insert(0, places - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? whole : whole + "." + fraction;
}

int decimalPlaces(long long value)
{
    // Strips trailing zeros from the six places: 340000 (0.34) loses four and leaves 2, while 0
    // loses all six and gives 0.
    int n = places;
    for (; n > 0 && value % 10 == 0; --n)
        value /= 10;
    return n;
}

// The exact answer of a question, in millionths.
long long exactAnswer(CheckerId checker, long long a, long long b)
{
    switch (checker) {
    case CheckerId::additiondecimalscheck: return a + b;
    case CheckerId::subtractiondecimalscheck: return a - b;
    // Both factors carry a factor of unit, so the product is divided by it once. For example,
    // 4600000 × 2000000 / 1000000 = 9200000, which is 9.2.
    case CheckerId::multiplicationdecimalscheck:
        EXPECT_EQ((a * b) % unit, 0) << "a product with more than six places";
        return a * b / unit;
    // Worked example: 15.6 ÷ 2 is 15600000 × 1000000 / 2000000 = 7800000. The check fails when the
    // quotient needs more than six places.
    case CheckerId::divisiondecimalscheck:
        EXPECT_EQ((a * unit) % b, 0) << "a quotient with more than six places";
        return a * unit / b;
    // Returns 0 after the failure, so the caller's comparison also fails for that question.
    default: ADD_FAILURE() << "not a decimal checker"; return 0;
    }
}

// The two numbers of a question as exact decimals.
struct Shown {
    long long a, b;  // millionths
};

// The rules every question of a decimal generator keeps, checked in exact decimals; returns a name for
// the branch it took (coins and choices), or "" when a rule is broken.
using Rule = std::function<std::string(const PracticeSettings&, const Shown&, double scaleFactor)>;

// 100000 and 10000 millionths.
constexpr long long tenth = unit / 10, hundredth = unit / 100;
bool inRange(long long whole, int min, int max) { return whole >= min && whole <= max; }
bool isWhole(long long v) { return v % unit == 0; }
// A decimal made from a draw n of the range that is not a multiple of 10, scaled by 0.1 or 0.01.
std::string scaledDraw(long long v, int min, int max)
{
    // Whole values and multiples of 10 are excluded from tenths. A drawn 30 scaled by 0.1 shows as
    // 3, and 30 scaled by 0.01 shows as 0.3, the tenths of 3. Neither is accepted as a draw from
    // the range.
    if (v % tenth == 0 && !isWhole(v) && inRange(v / tenth, min, max) && (v / tenth) % 10 != 0)
        return "tenths";
    if (v % hundredth == 0 && v % tenth != 0 && inRange(v / hundredth, min, max))
        return "hundredths";
    return "";
}
// A decimal below 1 with one or two places: 0.1 to 0.9, or hundredths of a draw of 10 to 99 from the range.
std::string belowOne(long long v, int min, int max)
{
    // Tenths 0.1 to 0.9 need no range. Hundredths need a draw of at least 10, because a draw of 10
    // shows as 0.1 and falls under tenths.
    if (v % tenth == 0 && inRange(v / tenth, 1, 9))
        return "tenths";
    if (v % hundredth == 0 && v % tenth != 0 && inRange(v / hundredth, std::max(min, 10), max))
        return "hundredths";
    return "";
}
// Here `places` is the branch name from scaledDraw, not the working scale. The factor the settings
// hold must match the places the shown number has.
bool factorIs(double scaleFactor, const std::string& places)
{
    return scaleFactor == (places == "tenths" ? 0.1 : 0.01);
}

// Built once on first call; the keys are the objective kinds, and kinds absent from the map are
// skipped by the curriculum test.
const std::map<ObjectiveKind, Rule>& decimalRules()
{
    using S = PracticeSettings;
    static const std::map<ObjectiveKind, Rule> rules{
        {69, [](const S& s, const Shown& q, double sf) -> std::string {
             const std::string pa = scaledDraw(q.a, s.firstNumberMin, s.firstNumberMax);
             const std::string pb = scaledDraw(q.b, s.secondNumberMin, s.secondNumberMax);
             // Both numbers must have the same places, each from its own range. The sum is capped
             // by maxAnswer in whole units, and the scale factor must still be 5.
             const bool ok = !pa.empty() && pa == pb && q.a + q.b <= s.maxAnswer * unit && sf == 5;
             return ok ? pa : "";
         }},
        {70, [](const S& s, const Shown& q, double sf) -> std::string {
             // The wide range only classifies the places. Which range each number came from is
             // tested next, since the scripted cases show the larger number put first: 28 and 67
             // give 6.7, 2.8.
             const std::string pa = scaledDraw(q.a, 1, 32767), pb = scaledDraw(q.b, 1, 32767);
             const auto inEither = [&](long long v, const std::string& p) {
                 const long long n = v / (p == "tenths" ? tenth : hundredth);
                 return inRange(n, s.firstNumberMin, s.firstNumberMax) || inRange(n, s.secondNumberMin, s.secondNumberMax);
             };
             const bool ok = !pa.empty() && pa == pb && inEither(q.a, pa) && inEither(q.b, pb) &&
                             q.a - q.b >= s.answerBound * unit && sf == 5;
             // Equal numbers get their own branch name, so the curriculum test can require that a
             // difference of 0 turns up.
             return ok ? pa + (q.a == q.b ? " equal" : "") : "";
         }},
        {81, [](const S& s, const Shown& q, double sf) -> std::string {
             // Tries the decimal as the first number, then as the second; the name records the
             // order, for example "tenths second".
             for (const auto& [decimal, whole, order] : {std::tuple{q.a, q.b, "first"}, std::tuple{q.b, q.a, "second"}}) {
                 const std::string p = scaledDraw(decimal, s.firstNumberMin, s.firstNumberMax);
                 if (!p.empty() && isWhole(whole) && inRange(whole / unit, s.secondNumberMin, s.secondNumberMax) &&
                     factorIs(sf, p))
                     return p + " " + order;
             }
             return "";
         }},
        {83, [](const S& s, const Shown& q, double sf) -> std::string {
             // The second range is not read: the other number must be exactly 10 or 100, and the
             // name records which, for example "tenths x100 first".
             for (const auto& [decimal, power, order] : {std::tuple{q.a, q.b, "first"}, std::tuple{q.b, q.a, "second"}}) {
                 const std::string p = scaledDraw(decimal, s.firstNumberMin, s.firstNumberMax);
                 if (!p.empty() && (power == 10 * unit || power == 100 * unit) && factorIs(sf, p))
                     return p + " x" + std::to_string(power / unit) + " " + order;
             }
             return "";
         }},
        {85, [](const S& s, const Shown& q, double sf) -> std::string {
             for (const auto& [decimal, whole, order] : {std::tuple{q.a, q.b, "first"}, std::tuple{q.b, q.a, "second"}}) {
                 const std::string p = belowOne(decimal, s.firstNumberMin, s.firstNumberMax);
                 if (!p.empty() && isWhole(whole) && inRange(whole / unit, s.secondNumberMin, s.secondNumberMax) && sf == 5)
                     return p + " " + order;
             }
             return "";
         }},
        {82, [](const S& s, const Shown& q, double sf) -> std::string {
             // The dividend is twice a scaled draw: 0.78 is 780000, halved to 390000, the
             // hundredths of 39. An odd count of millionths cannot be halved exactly and breaks
             // the rule.
             const std::string p = q.a % 2 == 0 ? scaledDraw(q.a / 2, s.firstNumberMin, s.firstNumberMax) : "";
             const bool ok = !p.empty() && isWhole(q.b) && inRange(q.b / unit, s.secondNumberMin, s.secondNumberMax) &&
                             factorIs(sf, p);
             return ok ? p : "";
         }},
        {86, [](const S& s, const Shown& q, double sf) -> std::string {
             const std::string p = belowOne(q.a, s.firstNumberMin, s.firstNumberMax);
             const bool ok = !p.empty() && isWhole(q.b) && inRange(q.b / unit, s.secondNumberMin, s.secondNumberMax) && sf == 5;
             return ok ? p : "";
         }},
    };
    return rules;
}

// Under every curriculum row of the decimal kinds: every question keeps its rules, never repeats the
// one before, shows its numbers as short decimals, and its correct answer shows as the exact decimal
// answer, which the pupil can type. Every branch the row admits turns up.
TEST(DecimalGenerators, EveryCurriculumRowDrawsQuestionsWithExactAnswers)
{
    // A fixed seed makes the run repeat. The one source is shared by all rows, so each row's draws
    // depend on the rows before it.
    MixingDraws draws{4242, 40000};
    // Counts rows of decimal kinds, not distinct kinds; the check at the end needs at least seven,
    // as many as decimalRules holds.
    int rows = 0;
    for (const CurriculumEntry& row : curriculumTable) {
        const auto rule = decimalRules().find(row.kind);
        if (rule == decimalRules().end())
            continue;
        ++rows;
        const std::string name = std::to_string(row.year) + "/" + std::to_string(row.page) + " " +
                                 std::string(row.label) + " (" + std::to_string(row.kind) + ")";
        const ObjectiveRow* objective = findObjective(row.kind);
        ASSERT_NE(objective, nullptr) << name;
        const GeneratorFn generator = generatorFor(objective->generator);
        ASSERT_NE(generator, nullptr) << name;
        PracticeSettings s;
        // Set to 5 before the row's settings are written, the value the rules for 69, 70, 85 and
        // 86 demand throughout.
        s.scaleFactor = 5;
        writesettings(s, row);
        // Both `previous` and `s` carry from draw to draw, so a scale factor written by one
        // question is what the next question's rule sees.
        QuestionNumbers previous;
        std::set<std::string> seen;
        // 20000 draws give every branch the row admits a chance to appear in `seen`.
        for (int i = 0; i < 20000; ++i) {
            const DrawOutcome outcome = generator(s, previous, draws);
            const QuestionNumbers& q = outcome.numbers;
            // The rules judge the text the screen shows, parsed back to millionths, not the
            // doubles, which may hold products like 0.1 * 46 inexactly.
            const std::string ta = tk::formatNumber(q.first), tb = tk::formatNumber(q.second);
            const std::string shown = ta + " and " + tb;
            ASSERT_TRUE(outcome.fresh) << name << ": " << shown;
            // Only the two shown numbers are compared with the previous question.
            ASSERT_FALSE(q.first == previous.first && q.second == previous.second) << name << ": " << shown;
            Shown exact{};
            ASSERT_TRUE(millionths(ta, exact.a) && millionths(tb, exact.b)) << name << ": " << shown;
            ASSERT_LE(std::max(decimalPlaces(exact.a), decimalPlaces(exact.b)), 2) << name << ": " << shown;
            const std::string branch = rule->second(s, exact, s.scaleFactor);
            ASSERT_NE(branch, "") << name << ": " << shown << " (scale factor " << s.scaleFactor << ")";
            seen.insert(branch);

            // The checker's own answer must format exactly as the exact decimal answer, and that
            // text, read back as typed input, must be judged right.
            const long long answer = exactAnswer(objective->checker, exact.a, exact.b);
            const double correct = correctAnswer(objective->checker, q);
            ASSERT_EQ(tk::formatNumber(correct), decimalText(answer)) << name << ": " << shown;
            ASSERT_TRUE(isRightAnswer(readTypedAnswer(decimalText(answer)), correct)) << name << ": " << shown;
            previous = q;
        }
        // The branches the row's ranges admit.
        std::set<std::string> expected;
        // Hundredths below one need a draw of 11 or more from the first range, since a draw of 10
        // shows as the tenth 0.1.
        const bool hundredthsBelowOne = s.firstNumberMax >= 11;
        switch (row.kind) {
        case 69: expected = {"tenths", "hundredths"}; break;
        case 70: expected = {"tenths", "hundredths", "tenths equal", "hundredths equal"}; break;
        case 81: expected = {"tenths first", "tenths second", "hundredths first", "hundredths second"}; break;
        case 83:
            // Two places, two powers and two orders give eight branch names, for example
            // "hundredths x10 second".
            for (const char* p : {"tenths", "hundredths"})
                for (const char* x : {" x10", " x100"})
                    for (const char* o : {" first", " second"})
                        expected.insert(std::string(p) + x + o);
            break;
        case 85:
            expected = {"tenths first", "tenths second"};
            if (hundredthsBelowOne)
                expected.insert({"hundredths first", "hundredths second"});
            break;
        case 82: expected = {"tenths", "hundredths"}; break;
        case 86:
            expected = {"tenths"};
            if (hundredthsBelowOne)
                expected.insert("hundredths");
            break;
        }
        // Equality also fails on a branch the row's ranges should not admit.
        EXPECT_EQ(seen, expected) << name;
    }
    EXPECT_GE(rows, 7) << "every decimal kind has a row";
}

TEST(DecimalGenerators, TheScaleFactorStaysUntilTheNextWrite)
{
    MixingDraws draws{4242, 40000};
    // A second range of 2 to 2 keeps the whole factor fixed; only the first draw decides tenths or
    // hundredths and so the factor written.
    PracticeSettings s = settings(11, 99, 2, 2);
    generatorFor(GeneratorId::multiplydecimals)(s, {}, draws);
    const double written = s.scaleFactor;
    EXPECT_TRUE(written == 0.1 || written == 0.01);
    // A decimal generator that does not write it leaves it as it stands.
    for (GeneratorId id : {GeneratorId::additiondecimals, GeneratorId::multiplydecimals2, GeneratorId::dividedecimals2}) {
        // maxAnswer 20 gives additiondecimals room for a sum; the other two read the same
        // settings.
        PracticeSettings other = settings(1, 99, 2, 2, 20);
        other.scaleFactor = written;
        generatorFor(id)(other, {}, draws);
        EXPECT_EQ(other.scaleFactor, written);
    }
}

TEST(DecimalGenerators, RangesOfMultiplesOf10OnlyEndTheDrawLoop)
{
    MixingDraws draws{4242, 40000};
    for (GeneratorId id : {GeneratorId::additiondecimals, GeneratorId::subtractiondecimals, GeneratorId::multiplydecimals,
                           GeneratorId::multiplydecimalsby10or100, GeneratorId::dividedecimals}) {
        // With every draw equal to 10, each pass is rejected as a multiple of 10, so the generator
        // gives up with an outcome marked not fresh.
        PracticeSettings s = settings(10, 10, 10, 10, 20);
        EXPECT_FALSE(generatorFor(id)(s, {}, draws).fresh) << int(id);
    }
}

TEST(DecimalGenerators, TheDecimalKindsRouteToTheirGenerators)
{
    const std::vector<Route> routes{
        {69, GeneratorId::additiondecimals, additiondecimals},
        {70, GeneratorId::subtractiondecimals, subtractiondecimals},
        {81, GeneratorId::multiplydecimals, multiplydecimals},
        {83, GeneratorId::multiplydecimalsby10or100, multiplydecimalsby10or100},
        {85, GeneratorId::multiplydecimals2, multiplydecimals2},
        {82, GeneratorId::dividedecimals, dividedecimals},
        {86, GeneratorId::dividedecimals2, dividedecimals2},
    };
    // Stops the test on a missing row before the distinct-generator count is taken.
    ASSERT_NO_FATAL_FAILURE(expectRoutes(routes));
    expectDistinctGenerators(routes);
}

}  // namespace
