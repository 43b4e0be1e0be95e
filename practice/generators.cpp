/*
 * Supplies the random values behind every question, the bounded loop that draws until a question
 * is new, the plain and scaled addition and subtraction generators, and the lookup from id to
 * generator. A generator wraps one pass in a lambda that captures the settings and the draw
 * source. twoNumbers hands that pass to runDrawLoop, which calls it until it keeps a question that
 * is not the previous one. Each pass reads r only through DrawSource, and ProgramDraws ties that
 * to the program's random source. generatorFor reaches a generator by indexing a constant table
 * whose order is checked at compile time.
 */
#include "practice/generators.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <cmath>
#include <utility>

#include "toolkit/program.h"
#include "toolkit/random.h"

namespace pelorin {

// The reseed comes before the draw, so the r returned is the first one after reseeding.
float ProgramDraws::reseededR()
{
    program_.Randomize();
    return program_.Rnd();
}

float ProgramDraws::nextR() { return program_.Rnd(); }

// --- the common random operations ---

namespace {
double drawWith(float r, std::int16_t min, std::int16_t max)
{
    // The width is formed from 16-bit settings in 32 bits, where it cannot overflow.
    return tk::drawBetween(double(min), double(max), r);
}
// Maps r in [0, 1) to a whole number from 1 to k: with k = 3, r = 0.7 gives floor(2.1 + 1) = 3,
// and r = 0.2 gives 1.
int choiceWith(float r, int k) { return int(std::floor(double(r) * k + 1.0)); }
}  // namespace

double drawR(DrawSource& draws, std::int16_t min, std::int16_t max) { return drawWith(draws.reseededR(), min, max); }

double drawRWithoutReseed(DrawSource& draws, std::int16_t min, std::int16_t max)
{
    return drawWith(draws.nextR(), min, max);
}

int chooseOneOf(DrawSource& draws, int k) { return choiceWith(draws.reseededR(), k); }

int chooseOneOfWithoutReseed(DrawSource& draws, int k) { return choiceWith(draws.nextR(), k); }

int tossCoin(DrawSource& draws)
{
    const float r = draws.reseededR();
    // An r below 0.5 gives 1, and an r of 0.5 or more gives 2: r = 0.49 gives floor(1.98) = 1, and
    // r = 0.5 gives floor(2.0) = 2.
    return int(std::floor(double(r + r) + 1.0));  // r + r is exact in single precision
}

void swapOnCoin(DrawSource& draws, QuestionNumbers& q)
{
    if (tossCoin(draws) == 1)
        std::swap(q.first, q.second);
}

void largestFirst(QuestionNumbers& q)
{
    // Only a strictly greater second number moves, so equal numbers keep their order and first
    // minus second is never negative.
    if (q.second > q.first)
        std::swap(q.first, q.second);
}

// --- the draw loop ---

namespace {
// neighbourPairs looks at positions 0 and 1, then 1 and 2, and so on up to numberCount. With three
// numbers, (4, 5, 7) after (3, 5, 7) repeats because the pair in positions 1 and 2 matches.
bool repeats(RepeatTest test, int numberCount, const QuestionNumbers& q, const QuestionNumbers& previous)
{
    switch (test) {
    case RepeatTest::firstAndSecond: return q.first == previous.first && q.second == previous.second;
    case RepeatTest::firstOnly: return q.first == previous.first;
    case RepeatTest::neighbourPairs: {
        const std::array<double, 4> now{q.first, q.second, q.third, q.fourth};
        const std::array<double, 4> before{previous.first, previous.second, previous.third, previous.fourth};
        for (int i = 0; i + 1 < numberCount; ++i)
            if (now[i] == before[i] && now[i + 1] == before[i + 1])
                return true;
        return false;
    }
    }
    // Reached only for a test value outside the three named ones, which then never counts as a
    // repeat.
    return false;
}
}  // namespace

DrawOutcome runDrawLoop(const QuestionNumbers& previous, RepeatTest test, int numberCount, const DrawPass& pass)
{
    // The loop ends on the first question that meets every rule and is new. Settings that admit none
    // would keep it drawing for ever, so it stops after maxDrawPasses and offers what it has.
    QuestionNumbers last, lastWithinRules;
    // Preferred over last in the fallback: a question that kept every rule, even a repeat, beats
    // one that broke a rule.
    bool anyWithinRules = false;
    for (long passes = 0; passes < maxDrawPasses; ++passes) {
        // A fresh q each pass, so fields a pass does not write never carry values over from a
        // rejected pass.
        QuestionNumbers q;
        const bool kept = pass(q);
        // Recorded before the kept test so that, if no pass ever keeps a question, the fallback
        // still has the final draw.
        last = q;
        if (!kept)
            continue;
        if (!repeats(test, numberCount, q, previous))
            return {q, true};
        lastWithinRules = q;
        anyWithinRules = true;
    }
    return {anyWithinRules ? lastWithinRules : last, false};
}

// --- plain and scaled addition and subtraction ---
//
// Every pass draws both numbers afresh; a rejection returns false and the loop starts over. Tests that
// compare with a setting compare the double sum or difference with the setting as a double.

double drawFirst(DrawSource& draws, const PracticeSettings& s) { return drawR(draws, s.firstNumberMin, s.firstNumberMax); }
double drawSecond(DrawSource& draws, const PracticeSettings& s) { return drawR(draws, s.secondNumberMin, s.secondNumberMax); }

// The test compares in order, so 5 + 3 straight after 3 + 5 counts as new; only the first two
// fields are compared.
DrawOutcome twoNumbers(const QuestionNumbers& previous, const DrawPass& pass)
{
    return runDrawLoop(previous, RepeatTest::firstAndSecond, 2, pass);
}

// fmod keeps the sign of its first argument, and fmod(-30, 10) is -0, which equals 0; a fraction
// such as 10.5 gives 0.5 and fails.
bool multipleOf10(double whole) { return std::fmod(whole, 10) == 0; }

// The first entry whose code equals the drawn value exactly wins, so a duplicated code takes its
// earlier number. With {{1, 2}, {2, 5}}, a 2 gives 5 and a 7 gives 7.
double numberForCode(double code, std::initializer_list<Code> table)
{
    for (const Code& c : table)
        if (code == c.code)
            return c.number;
    return code;
}

DrawOutcome addition(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        // With maxAnswer 20, draws of 12 and 9 make 21 and are rejected; the swap comes after both
        // rules, so it only changes the order shown.
        if (q.first + q.second > double(s.maxAnswer))
            return false;
        if (q.first == 0 && q.second == 0)
            return false;
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome subtraction(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (q.first == 0 && q.second == 0)
            return false;
        largestFirst(q);
        // Tested after ordering, so the difference is never negative. With answerBound 3, draws of
        // 4 and 6 become 6 and 4, a difference of 2, and are rejected.
        return q.first - q.second >= double(s.answerBound);
    });
}

// Both numbers are scaled before the sum test; this pass has no both-zero rejection and no swap.
DrawOutcome addmultsof10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s) * s.scaleFactor;
        q.second = drawSecond(draws, s) * s.scaleFactor;
        return q.first + q.second <= double(s.maxAnswer);
    });
}

DrawOutcome submultsof10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (q.first == 0 && q.second == 0)
            return false;
        largestFirst(q);  // on the whole numbers drawn, before scaling
        q.first = q.first * s.scaleFactor;
        q.second = q.second * s.scaleFactor;
        // Draws of 3 and 7 with scaleFactor 10 become 70 and 30, and the difference 40 is what
        // answerBound is tested against.
        return q.first - q.second >= double(s.answerBound);
    });
}

// Every pass is kept, so only the no-repeat test can send the loop round again; the second number
// is never scaled.
DrawOutcome scaledFirstThenSwap(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.first = q.first * s.scaleFactor;
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome addtomultof100(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return scaledFirstThenSwap(s, previous, draws);
}

// Unlike scaledFirstThenSwap there is no swap, so the scaled number always stays first and may be
// the smaller.
DrawOutcome subsinglefrom10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.first = q.first * s.scaleFactor;
        return true;
    });
}

DrawOutcome submultsof10from2digit(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        // The factor here is a fixed 10, not scaleFactor. With a first number of 47, a second draw
        // of 5 becomes 50 and is rejected; equal numbers pass, giving an answer of 0.
        q.second = drawSecond(draws, s) * 10;
        return q.second <= q.first;
    });
}

DrawOutcome submult100from3or4digit(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        // Same rule as submultsof10from2digit, but the second number is scaled by scaleFactor.
        q.second = drawSecond(draws, s) * s.scaleFactor;
        return q.second <= q.first;
    });
}

DrawOutcome additionmult100to3or4digit(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return scaledFirstThenSwap(s, previous, draws);
}

DrawOutcome add10or100or1000to2or3digit(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        static constexpr double factors[] = {10, 100, 1000};
        // chooseOneOf gives 1 to 3, so subtracting 1 indexes the table from 0 to 2; the factor is
        // chosen after both draws, with its own reseed.
        q.first = q.first * factors[chooseOneOf(draws, 3) - 1];
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome addsingleto10or100(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        // A coin of 1 makes the first number tens, and a coin of 2 makes it hundreds.
        q.first = q.first * (tossCoin(draws) == 1 ? 10 : 100);
        swapOnCoin(draws, q);  // a coin of its own for the order
        return true;
    });
}

DrawOutcome subsinglefrommult100or1000(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        // No swap follows, so the multiple of 100 or 1000 always stays first.
        q.first = q.first * (tossCoin(draws) == 1 ? 100 : 1000);
        return true;
    });
}

DrawOutcome add2digit_to10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.first = q.first * 10;
        // The factor is a fixed 10: a first draw of 7 becomes 70, and with a second of 31 the sum
        // of 101 is rejected.
        if (q.first + q.second > 99)
            return false;
        swapOnCoin(draws, q);
        return true;
    });
}

// --- the table ---

namespace {

// The generator is held by reference, so an entry cannot be without one.
struct GeneratorEntry {
    GeneratorId id;
    Generator& generator;
};

using G = GeneratorId;
// In the order of the ids, so an id is its own index.
constexpr GeneratorEntry generatorTable[] = {
    {G::addition, addition},
    {G::subtraction, subtraction},
    {G::multiplication, multiplication},
    {G::division, division},
    {G::additiondoubles, additiondoubles},
    {G::additionneardoubles, additionneardoubles},
    {G::addition9or11, addition9or11},
    {G::additioncross10, additioncross10},
    {G::additionmissingnumber, additionmissingnumber},
    {G::doubles_mults_up_to, doubles_mults_up_to},
    {G::addition9or11or19or21, addition9or11or19or21},
    {G::subtraction9or11or19or21, subtraction9or11or19or21},
    {G::additiondontcross10, additiondontcross10},
    {G::subtractiondontcross10, subtractiondontcross10},
    {G::addsingleto10or100, addsingleto10or100},
    {G::subsinglefrom10, subsinglefrom10},
    {G::add2digit_to10, add2digit_to10},
    {G::add2digit_toteens, add2digit_toteens},
    {G::subteensfrom2digit, subteensfrom2digit},
    {G::addmultsof10, addmultsof10},
    {G::submultsof10, submultsof10},
    {G::submultsof10from2digit, submultsof10from2digit},
    {G::subcross10, subcross10},
    {G::subsmalldifference, subsmalldifference},
    {G::mult2and10, mult2and10},
    {G::div2and10, div2and10},
    {G::mult1and10, mult1and10},
    {G::div1and10, div1and10},
    {G::divmultof10by2, divmultof10by2},
    {G::subtraction9or11, subtraction9or11},
    {G::addition9or11or19or21or29or31, addition9or11or19or21or29or31},
    {G::subtraction9or11or19or21or29or31, subtraction9or11or19or21or29or31},
    {G::addtomultof100, addtomultof100},
    {G::addmultsof10mustcross, addmultsof10mustcross},
    {G::submultsof10mustcross, submultsof10mustcross},
    {G::addmissingnumbernext100, addmissingnumbernext100},
    {G::addsingleto2digitmustcross, addsingleto2digitmustcross},
    {G::subsinglefrom2digitmustcross, subsinglefrom2digitmustcross},
    {G::subsmalldiffmult100, subsmalldiffmult100},
    {G::mult1and10and100, mult1and10and100},
    {G::divmult100by10or100, divmult100by10or100},
    {G::mult2and5and10, mult2and5and10},
    {G::div2and5and10, div2and5and10},
    {G::mult3and4, mult3and4},
    {G::div3and4, div3and4},
    {G::divmult100by2, divmult100by2},
    {G::mult10by2or3or4or5or10, mult10by2or3or4or5or10},
    {G::mult2345nocross10, mult2345nocross10},
    {G::additionneardoubles2, additionneardoubles2},
    {G::additionmult10to2or3digit, additionmult10to2or3digit},
    {G::submult10from2or3digit, submult10from2or3digit},
    {G::add10or100or1000to2or3digit, add10or100or1000to2or3digit},
    {G::addmissingnumber2or3digitnext100, addmissingnumber2or3digitnext100},
    {G::addmissingnumber4digit100next1000, addmissingnumber4digit100next1000},
    {G::subsinglefrommult100or1000, subsinglefrommult100or1000},
    {G::subsmalldiffmultof1000, subsmalldiffmultof1000},
    {G::mult2345or10, mult2345or10},
    {G::div2345and10, div2345and10},
    {G::divmultof20by2, divmultof20by2},
    {G::multby10and100, multby10and100},
    {G::multwithmaxanswer, multwithmaxanswer},
    {G::tenthsmakeone, tenthsmakeone},
    {G::tenthsmaketen, tenthsmaketen},
    {G::additionmult100to3or4digit, additionmult100to3or4digit},
    {G::submult100from3or4digit, submult100from3or4digit},
    {G::add_missing_decimals_tenths_next_whole, add_missing_decimals_tenths_next_whole},
    {G::additiondecimals, additiondecimals},
    {G::subtractiondecimals, subtractiondecimals},
    {G::squaring, squaring},
    {G::mult2dig10by3dig100, mult2dig10by3dig100},
    {G::addneardoublesY6, addneardoublesY6},
    {G::add_decimals_11_19_21_29_31, add_decimals_11_19_21_29_31},
    {G::sub_decimals_11_19_21_29_31, sub_decimals_11_19_21_29_31},
    {G::add_missing_decimals_hundths_next_whole, add_missing_decimals_hundths_next_whole},
    {G::add_missing_decimals_hundths_next_tenth, add_missing_decimals_hundths_next_tenth},
    {G::halvesupto200, halvesupto200},
    {G::multiplydecimals, multiplydecimals},
    {G::dividedecimals, dividedecimals},
    {G::multiplydecimalsby10or100, multiplydecimalsby10or100},
    {G::multiplydecimals2, multiplydecimals2},
    {G::dividedecimals2, dividedecimals2},
    {G::Form2_addition, Form2_addition},
    {G::Form2_addition3mults10, Form2_addition3mults10},
    {G::Form2_addition3mults100, Form2_addition3mults100},
    {G::Form3_addition, Form3_addition},
    {G::Form3_addition4mults10, Form3_addition4mults10},
    {G::Form3_addition4close, Form3_addition4close},
};

// Runs at compile time through the static_assert below, so a table entry out of id order stops the
// build.
constexpr bool everyIdInItsPlace()
{
    for (std::size_t i = 0; i < std::size(generatorTable); ++i)
        if (std::size_t(generatorTable[i].id) != i)
            return false;
    return true;
}
// Together the two checks mean each id from 0 to generatorCount - 1 has exactly one entry, at its
// own index.
static_assert(std::size(generatorTable) == generatorCount, "every generator id has one entry");
static_assert(everyIdInItsPlace(), "each entry stands at its id's index");

}  // namespace

// Indexes the table directly by the id's value, which the checks above make equal to its position,
// and returns the address of the function the entry names.
GeneratorFn generatorFor(GeneratorId id) { return &generatorTable[std::size_t(id)].generator; }

}  // namespace pelorin
