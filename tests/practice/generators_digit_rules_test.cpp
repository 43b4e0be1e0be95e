#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "menus/curriculum.h"
#include "practice/generators.h"
#include "tests/practice/draw_scripts.h"
#include "toolkit/random.h"

using namespace pelorin;
using namespace pelorin::testing;

namespace {

struct Limits {
    int fmin, fmax, smin, smax;
    int answerBound = 0;
    double scale = 1;
    int secondScale = 1;
    // The settings a row with these limits writes.
    operator PracticeSettings() const
    {
        PracticeSettings s;
        s.firstNumberMin = std::int16_t(fmin), s.firstNumberMax = std::int16_t(fmax);
        s.secondNumberMin = std::int16_t(smin), s.secondNumberMax = std::int16_t(smax);
        s.answerBound = std::int16_t(answerBound), s.scaleFactor = scale;
        s.secondScaleFactor = std::int16_t(secondScale);
        return s;
    }
};

const std::set<ObjectiveKind> digitRuleKinds{8, 13, 14, 18, 19, 23, 36, 37, 39, 40, 52, 53};

TEST(DigitRuleGenerators, EveryKindOfTheFamilyHasItsOwnGenerator)
{
    expectOwnGenerators(digitRuleKinds, {
        {8, additioncross10}, {13, additiondontcross10}, {14, subtractiondontcross10}, {18, add2digit_toteens},
        {19, subteensfrom2digit}, {23, subcross10}, {36, addmultsof10mustcross}, {37, submultsof10mustcross},
        {39, addsingleto2digitmustcross}, {40, subsinglefrom2digitmustcross}, {52, additionmult10to2or3digit},
        {53, submult10from2or3digit},
    });
}

TEST(DigitRuleGenerators, ScriptedDrawsGiveTheQuestionTheRulesDescribe)
{
    const Limits twoDigitAndSingle{11, 89, 1, 9};
    auto f = [&](double v, const Limits& l) { return rFor(v, l.fmin, l.fmax); };
    auto s = [&](double v, const Limits& l) { return rFor(v, l.smin, l.smax); };
    const Limits d = twoDigitAndSingle;
    const Limits tens{1, 9, 1, 9, 110, 10};               // 36: both scaled, at least 110
    const Limits crossing{11, 19, 1, 9, 21, 1};           // 8: a teens number and a single digit
    const Limits tensTo{1, 9, 11, 99, 101, 10};           // 8: a multiple of ten and a two-digit number
    const Limits hundreds{1, 99, 1, 999, 0, 10};          // 52
    const Limits takeTens{51, 999, 1, 9, 0, 10};          // 53
    const Limits teens{11, 99, 11, 19};                   // 19
    const Limits fromTeens{11, 19, 1, 9, 9};              // 23
    const Limits mustCross{11, 18, 2, 9, 99, 10, 10};     // 37
    const Limits twoFactors{1, 9, 1, 9, 1000, 10, 100};   // 37 with a different second factor
    const Limits anyOrder{1, 99, 1, 99};                  // 14 with overlapping ranges
    const Limits negative{-50, -40, 1, 9};
    // A rejected pass takes no r value after its rejection.
    const ScriptedCase cases[] = {
        // 13: a units sum of 10 passes, one over 10 is drawn again
        {"13: 58 + 3 redrawn, 53 + 7 kept, swapped", 13, d, {}, {f(58, d), s(3, d), f(53, d), s(7, d), low}, {7, 53}},
        {"13: 53 + 6 kept in order", 13, d, {}, {f(53, d), s(6, d), high}, {53, 6}},
        {"13: the units digit of -47 is 7", 13, negative, {}, {f(-47, negative), s(5, negative), f(-41, negative), s(5, negative), high}, {-41, 5}},
        // 39: a units sum of exactly 10 is drawn again
        {"39: 37 + 3 redrawn, 37 + 4 kept", 39, d, {}, {f(37, d), s(3, d), f(37, d), s(4, d), high}, {37, 4}},
        {"39: the swap after the rule", 39, d, {}, {f(37, d), s(4, d), low}, {4, 37}},
        // 18: the sum at most 99, then a units sum at most 9
        {"18: 45 + 55 redrawn, 45 + 54 kept", 18, Limits{11, 88, 11, 88}, {},
         {rFor(45, 11, 88), rFor(55, 11, 88), rFor(45, 11, 88), rFor(54, 11, 88), high}, {45, 54}},
        {"18: 14 + 56 redrawn (units sum 10)", 18, Limits{11, 88, 11, 88}, {},
         {rFor(14, 11, 88), rFor(56, 11, 88), rFor(14, 11, 88), rFor(52, 11, 88), low}, {52, 14}},
        // 8: the first number scaled, 0 + 0 redrawn, a sum below the bound redrawn, equal kept
        {"8: sum 20 below 21 redrawn, 21 kept", 8, crossing, {}, {f(11, crossing), s(9, crossing), f(12, crossing), s(9, crossing), high}, {12, 9}},
        {"8: the first number scaled", 8, tensTo, {}, {f(3, tensTo), s(65, tensTo), f(4, tensTo), s(61, tensTo), low}, {61, 40}},
        {"8: 0 + 0 redrawn whatever the bound", 8, Limits{0, 9, 0, 9, 0, 1}, {}, {0, 0, rFor(0, 0, 9), rFor(1, 0, 9), high}, {0, 1}},
        // 36: both scaled
        {"36: 40 + 60 redrawn, 50 + 60 kept", 36, tens, {}, {f(4, tens), s(6, tens), f(5, tens), s(6, tens), high}, {50, 60}},
        {"36: 0 + 0 redrawn", 36, Limits{0, 9, 0, 9, -5, 10}, {}, {0, 0, rFor(0, 0, 9), rFor(3, 0, 9), low}, {30, 0}},
        // 52: last two digits of the scaled first number, then the sum at most 999
        {"52: 250 + 150 redrawn, 250 + 149 kept", 52, hundreds, {}, {f(25, hundreds), s(150, hundreds), f(25, hundreds), s(149, hundreds), high}, {250, 149}},
        {"52: 900 + 100 redrawn, 900 + 99 kept", 52, hundreds, {}, {f(90, hundreds), s(100, hundreds), f(90, hundreds), s(99, hundreds), low}, {99, 900}},
        {"52: the last two digits of -107 read 07", 52, Limits{-200, -100, 1, 99, 0, 1}, {},
         {rFor(-107, -200, -100), rFor(95, 1, 99), rFor(-107, -200, -100), rFor(92, 1, 99), high}, {-107, 92}},
        {"52: the last two characters of 4.75 read 75", 52, Limits{400, 500, 1, 99, 0, 0.01}, {},
         {rFor(475, 400, 500), rFor(30, 1, 99), rFor(475, 400, 500), rFor(24, 1, 99), high}, {475 * 0.01, 24}},
        // 14: 0 - 0 redrawn, largest first, then the units rule
        {"14: 43 - 7 redrawn, 47 - 7 kept", 14, Limits{19, 99, 1, 9}, {},
         {rFor(43, 19, 99), rFor(7, 1, 9), rFor(47, 19, 99), rFor(7, 1, 9)}, {47, 7}},
        {"14: 4 and 57 shown as 57 - 4", 14, anyOrder, {}, {f(4, anyOrder), s(57, anyOrder)}, {57, 4}},
        {"14: 0 - 0 redrawn", 14, Limits{0, 9, 0, 9}, {}, {0, 0, rFor(9, 0, 9), rFor(0, 0, 9)}, {9, 0}},
        // 40: a first number ending in 0 redrawn, then the second's units digit must be greater
        {"40: 40 - 7, 43 - 3, 47 - 3 redrawn, 43 - 7 kept", 40, d, {},
         {f(40, d), s(7, d), f(43, d), s(3, d), f(47, d), s(3, d), f(43, d), s(7, d)}, {43, 7}},
        // 23: the difference at most the bound; no order rule
        {"23: 19 - 1 redrawn, 18 - 9 kept", 23, fromTeens, {}, {f(19, fromTeens), s(1, fromTeens), f(18, fromTeens), s(9, fromTeens)}, {18, 9}},
        {"23: a negative difference passes", 23, Limits{1, 9, 1, 9, 9}, {}, {rFor(3, 1, 9), rFor(8, 1, 9)}, {3, 8}},
        // 19: the difference at least 10, then no exchange across a ten
        {"19: 20 - 11 and 34 - 15 redrawn, 35 - 15 kept", 19, teens, {},
         {f(20, teens), s(11, teens), f(34, teens), s(15, teens), f(35, teens), s(15, teens)}, {35, 15}},
        {"19: a difference of exactly 10 passes", 19, teens, {}, {f(21, teens), s(11, teens)}, {21, 11}},
        // 37: largest first on the draws, then each number by its own factor, then the bound
        {"37: 120 - 20 redrawn, 110 - 50 kept", 37, mustCross, {}, {f(12, mustCross), s(2, mustCross), f(11, mustCross), s(5, mustCross)}, {110, 50}},
        {"37: exchanged before the two factors", 37, twoFactors, {}, {f(3, twoFactors), s(7, twoFactors)}, {70, 300}},
        {"37: 0 - 0 redrawn", 37, Limits{0, 9, 0, 9, 99, 10, 10}, {}, {0, 0, rFor(5, 0, 9), rFor(5, 0, 9)}, {50, 50}},
        // 53: the second scaled, a greater second redrawn, then the last-two-digits rule
        {"53: 123 - 50 redrawn, 187 - 50 kept", 53, takeTens, {}, {f(123, takeTens), s(5, takeTens), f(187, takeTens), s(5, takeTens)}, {187, 50}},
        {"53: 51 - 60 redrawn, 150 - 50 kept", 53, takeTens, {}, {f(51, takeTens), s(6, takeTens), f(150, takeTens), s(5, takeTens)}, {150, 50}},
        {"53: equal numbers pass", 53, Limits{60, 99, 1, 9, 0, 10}, {}, {rFor(60, 60, 99), rFor(6, 1, 9)}, {60, 60}},
        // the no-repeat test comes after the swap
        {"13: 7 + 43 may follow 43 + 7", 13, d, {43, 7}, {f(43, d), s(7, d), low}, {7, 43}},
        {"13: 43 + 7 again is drawn afresh", 13, d, {43, 7}, {f(43, d), s(7, d), high, f(42, d), s(7, d), high}, {42, 7}},
    };
    expectScriptedQuestions(cases);
}

// --- many draws under the settings of every curriculum row of the family ---

bool isWhole(double v) { return v == std::floor(v); }
// v is n x factor for a whole n in the range.
bool scaledFrom(double v, double factor, int lo, int hi)
{
    const double n = std::round(v / factor);
    return n >= lo && n <= hi && n * factor == v;
}
// Digits worked out by arithmetic, for the non-negative whole numbers the curriculum uses.
double units(double v) { return std::fmod(v, 10); }
double lastTwo(double v) { return std::fmod(v, 100); }

struct Check {
    bool ok;
    // For the additions: which way round the numbers stand, when the ranges tell ("" when they do not).
    const char* order = "";
};

// The rules of each kind as its launcher's settings bound them.
Check checkQuestion(ObjectiveKind kind, const PracticeSettings& s, const QuestionNumbers& q)
{
    const double a = q.first, b = q.second;
    const int f0 = s.firstNumberMin, f1 = s.firstNumberMax, s0 = s.secondNumberMin, s1 = s.secondNumberMax;
    const double ab = s.answerBound, sf = s.scaleFactor;
    // An addition's numbers come from the two (scaled) ranges in either order.
    auto added = [&](double fa, double fb, bool rules) -> Check {
        const bool inOrder = scaledFrom(a, fa, f0, f1) && scaledFrom(b, fb, s0, s1);
        const bool swapped = scaledFrom(b, fa, f0, f1) && scaledFrom(a, fb, s0, s1);
        return {(inOrder || swapped) && rules, inOrder == swapped ? "" : inOrder ? "in order" : "swapped"};
    };
    switch (kind) {
    case 13: return added(1, 1, units(a) + units(b) <= 10);
    case 39: return added(1, 1, units(a) + units(b) >= 11);
    case 18: return added(1, 1, a + b <= 99 && units(a) + units(b) <= 9);
    case 8: return added(sf, 1, !(a == 0 && b == 0) && a + b >= ab);
    case 36: return added(sf, sf, !(a == 0 && b == 0) && a + b >= ab);
    case 52: return added(sf, 1, lastTwo(a) + lastTwo(b) <= 99 && a + b <= 999);
    case 14: {
        const bool drawn = (scaledFrom(a, 1, f0, f1) && scaledFrom(b, 1, s0, s1)) ||
                           (scaledFrom(b, 1, f0, f1) && scaledFrom(a, 1, s0, s1));
        return {drawn && a >= b && !(a == 0 && b == 0) && units(a) >= units(b)};
    }
    case 40: return {scaledFrom(a, 1, f0, f1) && scaledFrom(b, 1, s0, s1) && units(a) != 0 && units(b) > units(a)};
    case 23: return {scaledFrom(a, 1, f0, f1) && scaledFrom(b, 1, s0, s1) && a - b <= ab};
    case 19: return {scaledFrom(a, 1, f0, f1) && scaledFrom(b, 1, s0, s1) && a - b >= 10 && units(b) <= units(a)};
    case 37: {
        const double ssf = s.secondScaleFactor;
        const bool drawn = (scaledFrom(a, sf, f0, f1) && scaledFrom(b, ssf, s0, s1)) ||
                           (scaledFrom(a, sf, s0, s1) && scaledFrom(b, ssf, f0, f1));
        return {drawn && a / sf >= b / ssf && a - b <= ab};
    }
    case 53: return {scaledFrom(a, 1, f0, f1) && scaledFrom(b, sf, s0, s1) && b <= a && lastTwo(a) >= lastTwo(b)};
    default: return {false};
    }
}

TEST(DigitRuleGenerators, EveryCurriculumRowDrawsNewQuestionsWithinItsRules)
{
    MixingDraws draws{2024};
    int rows = 0;
    std::set<ObjectiveKind> kindsSeen;
    for (const CurriculumEntry& row : curriculumTable) {
        if (!digitRuleKinds.count(row.kind))
            continue;
        ++rows;
        kindsSeen.insert(row.kind);
        PracticeSettings s;
        writesettings(s, row);
        const GeneratorFn generator = generatorOfKind(row.kind);
        ASSERT_NE(generator, nullptr) << row.kind;
        const std::string name = std::to_string(row.year) + "/" + std::string(row.label) + " (kind " + std::to_string(row.kind) + ")";
        QuestionNumbers previous;  // question 1 follows the zeros of index 0
        std::set<std::string> orders;
        for (int i = 0; i < 2000; ++i) {
            const DrawOutcome outcome = generator(s, previous, draws);
            const QuestionNumbers& q = outcome.numbers;
            ASSERT_TRUE(outcome.fresh) << name;
            ASSERT_TRUE(isWhole(q.first) && isWhole(q.second)) << name;
            const Check check = checkQuestion(row.kind, s, q);
            ASSERT_TRUE(check.ok) << name << ": " << q.first << " and " << q.second;
            ASSERT_FALSE(q.first == previous.first && q.second == previous.second) << name << ": repeated";
            if (*check.order)
                orders.insert(check.order);
            previous = q;
        }
        // The swap shows an addition both ways round wherever the ranges let one tell them apart.
        if (!orders.empty()) {
            EXPECT_EQ(orders, (std::set<std::string>{"in order", "swapped"})) << name;
        }
    }
    EXPECT_EQ(kindsSeen, digitRuleKinds) << "every kind of the family is launched by some row";
    EXPECT_GT(rows, 20);
}

}  // namespace
