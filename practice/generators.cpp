#include "practice/generators.h"

#include <array>
#include <cmath>
#include <utility>

#include "toolkit/program.h"
#include "toolkit/random.h"

namespace pelorin {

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
    return int(std::floor(double(r + r) + 1.0));  // r + r is exact in single precision
}

void swapOnCoin(DrawSource& draws, QuestionNumbers& q)
{
    if (tossCoin(draws) == 1)
        std::swap(q.first, q.second);
}

void largestFirst(QuestionNumbers& q)
{
    if (q.second > q.first)
        std::swap(q.first, q.second);
}

// --- the draw loop ---

namespace {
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
    return false;
}
}  // namespace

DrawOutcome runDrawLoop(const QuestionNumbers& previous, RepeatTest test, int numberCount, const DrawPass& pass)
{
    // The loop ends on the first question that meets every rule and is new. Settings that admit none
    // would keep it drawing for ever, so it stops after maxDrawPasses and offers what it has.
    QuestionNumbers last, lastWithinRules;
    bool anyWithinRules = false;
    for (long passes = 0; passes < maxDrawPasses; ++passes) {
        QuestionNumbers q;
        const bool kept = pass(q);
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

DrawOutcome twoNumbers(const QuestionNumbers& previous, const DrawPass& pass)
{
    return runDrawLoop(previous, RepeatTest::firstAndSecond, 2, pass);
}

DrawOutcome addition(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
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
        return q.first - q.second >= double(s.answerBound);
    });
}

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
        return q.first - q.second >= double(s.answerBound);
    });
}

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
        q.second = drawSecond(draws, s) * 10;
        return q.second <= q.first;
    });
}

DrawOutcome submult100from3or4digit(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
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
        if (q.first + q.second > 99)
            return false;
        swapOnCoin(draws, q);
        return true;
    });
}

// --- the registry ---

GeneratorFn generatorFor(GeneratorId id)
{
    using G = GeneratorId;
    switch (id) {
    case G::addition: return addition;
    case G::subtraction: return subtraction;
    case G::addmultsof10: return addmultsof10;
    case G::submultsof10: return submultsof10;
    case G::addtomultof100: return addtomultof100;
    case G::subsinglefrom10: return subsinglefrom10;
    case G::submultsof10from2digit: return submultsof10from2digit;
    case G::submult100from3or4digit: return submult100from3or4digit;
    case G::additionmult100to3or4digit: return additionmult100to3or4digit;
    case G::add10or100or1000to2or3digit: return add10or100or1000to2or3digit;
    case G::addsingleto10or100: return addsingleto10or100;
    case G::subsinglefrommult100or1000: return subsinglefrommult100or1000;
    case G::add2digit_to10: return add2digit_to10;
    default: break;
    }
    for (auto family : {digitRuleGenerator, missingNumberGenerator, doublesAndListsGenerator,
                        multiplicationGenerator, divisionGenerator, decimalGenerator, sumGenerator})
        if (GeneratorFn g = family(id))
            return g;
    return nullptr;
}

}  // namespace pelorin
