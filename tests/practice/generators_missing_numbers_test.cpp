/*
 * Tests the missing-number addition generators. Each kind in the family must map to its own
 * generator, and scripted draws must yield the expected given addend and total. Every curriculum
 * row of the family must also produce 2000 fresh questions that keep the kind's rules. obeysRules
 * holds those rules per kind, recovering the whole number behind each addend with wholeBehind or
 * wholeOver. The sweep passes each question back in as the previous one, so its repeat checks
 * compare neighbouring questions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "menus/curriculum.h"
#include "practice/generators.h"
#include "tests/practice/draw_scripts.h"
#include "toolkit/random.h"

using namespace pelorin;
using namespace pelorin::testing;

namespace {

// Aggregate filled in order: first bounds, then the optional second bounds and scale. The
// conversion narrows each bound to int16_t, so values must fit that range.
struct Limits {
    int fmin, fmax, smin = 0, smax = 0;
    double scale = 0;
    // The settings a row with these limits writes.
    operator PracticeSettings() const
    {
        PracticeSettings s;
        s.firstNumberMin = std::int16_t(fmin), s.firstNumberMax = std::int16_t(fmax);
        s.secondNumberMin = std::int16_t(smin), s.secondNumberMax = std::int16_t(smax);
        s.scaleFactor = scale;
        return s;
    }
};

// The sweep below visits only curriculum rows whose kind is in this set, and it expects every one
// of them to be launched by some row.
const std::set<ObjectiveKind> missingNumberKinds{9, 38, 55, 56, 64, 65, 68, 76, 77};

TEST(MissingNumberGenerators, EveryKindOfTheFamilyHasItsOwnGenerator)
{
    expectOwnGenerators(missingNumberKinds, {
        {9, additionmissingnumber}, {38, addmissingnumbernext100}, {55, addmissingnumber2or3digitnext100},
        {56, addmissingnumber4digit100next1000}, {64, tenthsmakeone}, {65, tenthsmaketen},
        {68, add_missing_decimals_tenths_next_whole}, {76, add_missing_decimals_hundths_next_whole},
        {77, add_missing_decimals_hundths_next_tenth},
    });
}

TEST(MissingNumberGenerators, ScriptedDrawsGiveTheQuestionTheRulesDescribe)
{
    // Example for tensTo100: a first draw of 3 scaled by 10 gives the addend 30, and the total
    // comes from 100..100, so the question is 30 + [70] = 100.
    const Limits tensTo100{1, 10, 100, 100, 10};
    const Limits tenths{1, 9, 1, 1};
    const Limits toTen{1, 99, 10, 10};
    const Limits next100{11, 89};
    const Limits next1000{11, 98};
    const Limits upTo999{11, 999};
    const Limits units{1, 99};
    const Limits hundredths{101, 999};
    // f and s give, through rFor, the draw that yields value v from the first or second range of
    // the limits.
    auto f = [](double v, const Limits& l) { return rFor(v, l.fmin, l.fmax); };
    auto s = [](double v, const Limits& l) { return rFor(v, l.smin, l.smax); };
    // The question: the given addend first, the total second.
    const ScriptedCase cases[] = {
        {"9: the addend scaled, the total as drawn", 9, tensTo100, {}, {f(3, tensTo100), s(100, tensTo100)}, {30, 100}},
        {"9: the missing number can be 0", 9, tensTo100, {}, {f(10, tensTo100), s(100, tensTo100)}, {100, 100}},
        {"9: the same scaled question again is drawn afresh", 9, tensTo100, {70, 100},
         {f(7, tensTo100), s(100, tensTo100), f(6, tensTo100), s(100, tensTo100)}, {60, 100}},
        {"64: tenths of the first draw", 64, tenths, {}, {f(6, tenths), s(1, tenths)}, {0.6, 1}},
        {"64: a draw of 10 gives the addend 1", 64, Limits{1, 10, 1, 1}, {}, {rFor(10, 1, 10), rFor(1, 1, 1)}, {1, 1}},
        {"65: a draw of 50 is drawn again, 47 gives 4.7", 65, toTen, {}, {f(50, toTen), s(10, toTen), f(47, toTen), s(10, toTen)}, {4.7, 10}},
        {"38: 370 + [30] = 400", 38, next100, {}, {f(37, next100)}, {370, 400}},
        {"38: a draw of 40 is drawn again", 38, next100, {}, {f(40, next100), f(41, next100)}, {410, 500}},
        {"38: the previous addend again is drawn afresh", 38, next100, {370, 400}, {f(37, next100), f(38, next100)}, {380, 400}},
        {"56: 6100 + [900] = 7000", 56, next1000, {}, {f(61, next1000)}, {6100, 7000}},
        {"56: a draw of 70 is drawn again", 56, next1000, {}, {f(70, next1000), f(79, next1000)}, {7900, 8000}},
        {"55: 329 + [71] = 400", 55, upTo999, {}, {f(329, upTo999)}, {329, 400}},
        {"55: a whole hundred gives the next one", 55, upTo999, {}, {f(300, upTo999)}, {300, 400}},
        {"68: 7.4 + [0.6] = 8", 68, units, {}, {f(74, units)}, {7.4, 8}},
        {"68: a draw of 80 is drawn again", 68, units, {}, {f(80, units), f(9, units)}, {0.9, 1}},
        {"76: 2.73 + [0.27] = 3", 76, hundredths, {}, {f(273, hundredths)}, {2.73, 3}},
        {"76: a draw of 270 is drawn again", 76, hundredths, {}, {f(270, hundredths), f(999, hundredths)}, {9.99, 10}},
        {"77: 6.13 + [0.07] = 6.2", 77, hundredths, {}, {f(613, hundredths)}, {6.13, 6.2}},
        {"77: a draw of 610 is drawn again, 619 gives 6.19 + [0.01] = 6.2", 77, hundredths, {},
         {f(610, hundredths), f(619, hundredths)}, {6.19, 6.2}},
        {"77: 9.99 goes on to 10", 77, hundredths, {}, {f(999, hundredths)}, {9.99, 10}},
    };
    expectScriptedQuestions(cases);
}

// --- many draws under the settings of every curriculum row of the family ---

// v is n x factor (or n / divisor) as computed, for a whole n in lo..hi; gives n, or -1.
double wholeBehind(double v, double factor, int lo, int hi)
{
    // Example: v = 30 with factor 10 gives n = 3, and 3 x 10 == 30 exactly, so 3. v = 35 gives
    // round(3.5) = 4, and 40 != 35, so -1. The exact comparison rejects any v that is not a whole
    // multiple of factor.
    const double n = std::round(v / factor);
    return n >= lo && n <= hi && n * factor == v ? n : -1;
}
double wholeOver(double v, double divisor, int lo, int hi)
{
    // Example: v = 0.6 with divisor 10 gives n = 6, and 6 / 10.0 equals the double 0.6, so 6. The
    // check asks for v to be exactly the double n / divisor.
    const double n = std::round(v * divisor);
    return n >= lo && n <= hi && n / divisor == v ? n : -1;
}
// Rejects the -1 of wholeBehind or wholeOver through n >= 0. It also rejects multiples of 10 such
// as 0 or 40, which would put the addend on the step itself (400 for kind 38).
bool notTens(double n) { return n >= 0 && std::fmod(n, 10) != 0; }
bool isWhole(double v) { return v == std::floor(v); }

// The rules of each kind under its launcher's settings: a is the given addend, b the total.
bool obeysRules(ObjectiveKind kind, const PracticeSettings& s, const QuestionNumbers& q)
{
    const double a = q.first, b = q.second;
    const int f0 = s.firstNumberMin, f1 = s.firstNumberMax;
    // Only kinds 9, 64 and 65 draw their total, which must be whole and inside the second range.
    const bool totalDrawn = b >= s.secondNumberMin && b <= s.secondNumberMax && isWhole(b);
    switch (kind) {
    // Kind 9: the addend is a whole first-range number times the scale factor, e.g. 3 x 10 = 30.
    case 9: return wholeBehind(a, s.scaleFactor, f0, f1) >= 0 && totalDrawn;
    case 64: return wholeOver(a, 10, f0, f1) >= 0 && totalDrawn;
    case 65: return notTens(wholeOver(a, 10, f0, f1)) && totalDrawn;
    // Kind 38: a tens addend not on a hundred, with the next hundred as total, e.g. 370 and 400,
    // so the gap is 1 to 99. Kind 56 is the same one place up, going to the next thousand.
    case 38: return notTens(wholeBehind(a, 10, f0, f1)) && std::fmod(b, 100) == 0 && b > a && b - a < 100;
    case 56: return notTens(wholeBehind(a, 100, f0, f1)) && std::fmod(b, 1000) == 0 && b > a && b - a < 1000;
    // Unlike 38, the gap may be a full 100, because a whole hundred such as 300 goes on to 400.
    case 55: return wholeBehind(a, 1, f0, f1) >= 0 && std::fmod(b, 100) == 0 && b > a && b - a <= 100;
    // Kinds 68 and 76 take a tenths or hundredths addend whose last digit is not zero, with the
    // next whole number as total, e.g. 7.4 with 8 or 2.73 with 3.
    case 68: return notTens(wholeOver(a, 10, f0, f1)) && isWhole(b) && b > a && b - a < 1;
    case 76: return notTens(wholeOver(a, 100, f0, f1)) && isWhole(b) && b > a && b - a < 1;
    case 77: {
        // The total is the tenth just above, as the double nearest that tenth.
        const double tenths = std::round(b * 10);
        // The addend has a nonzero hundredths digit, so the exact gap is at most 0.09. The 1e-12
        // margin absorbs rounding in double subtraction such as 6.2 - 6.19.
        return notTens(wholeOver(a, 100, f0, f1)) && b == tenths / 10 && b > a && b - a < 0.1 + 1e-12;
    }
    // A kind outside the family fails every check.
    default: return false;
    }
}

TEST(MissingNumberGenerators, EveryCurriculumRowDrawsNewQuestionsWithinItsRules)
{
    MixingDraws draws{777, 43000};
    int rows = 0;
    std::set<ObjectiveKind> kindsSeen;
    // For these kinds the total follows from the addend, so the sweep demands a new addend each
    // time. Kinds 9, 64 and 65 draw their total, so for them only the whole pair must change.
    const std::set<ObjectiveKind> totalFollowsAddend{38, 55, 56, 68, 76, 77};
    for (const CurriculumEntry& row : curriculumTable) {
        if (!missingNumberKinds.count(row.kind))
            continue;
        ++rows;
        kindsSeen.insert(row.kind);
        PracticeSettings s;
        // The row's own bounds and scale are written into s, and obeysRules reads them back from
        // there.
        writesettings(s, row);
        EXPECT_TRUE(s.missingNumberLayout) << row.label;
        const GeneratorFn generator = generatorOfKind(row.kind);
        ASSERT_NE(generator, nullptr) << row.kind;
        const std::string name = std::to_string(row.year) + "/" + std::string(row.label) + " (kind " + std::to_string(row.kind) + ")";
        QuestionNumbers previous;  // question 1 follows the zeros of index 0
        for (int i = 0; i < 2000; ++i) {
            const DrawOutcome outcome = generator(s, previous, draws);
            const QuestionNumbers& q = outcome.numbers;
            ASSERT_TRUE(outcome.fresh) << name;
            ASSERT_TRUE(obeysRules(row.kind, s, q)) << name << ": " << q.first << " + [ ] = " << q.second;
            ASSERT_FALSE(q.first == previous.first && q.second == previous.second) << name << ": repeated";
            if (totalFollowsAddend.count(row.kind)) {
                ASSERT_NE(q.first, previous.first) << name << ": the same addend twice in a row";
            }
            previous = q;
        }
    }
    // rows counts rows rather than kinds, since several rows may launch the same kind.
    EXPECT_EQ(kindsSeen, missingNumberKinds) << "every kind of the family is launched by some row";
    EXPECT_GT(rows, 15);
}

}  // namespace
