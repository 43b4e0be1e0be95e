// Generators of division. Most build the question backwards from a divisor and a whole quotient, so
// the answer is whole; the others draw the dividend, and their answers may have a fraction.
#include "practice/generators.h"

namespace pelorin {

namespace {

// The checker divides by the second number, so a divisor of 0 is never posed. Ranges that give 0 are
// drawn again (after the pass's draws, so the draws keep their order); settings that give nothing
// but 0 end the draw loop at its limit, and that question is posed with the divisor 1 instead, which
// the pupil can still answer.
DrawOutcome dividing(const QuestionNumbers& previous, const DrawPass& pass)
{
    DrawOutcome outcome = twoNumbers(previous, [&](QuestionNumbers& q) {
        return pass(q) && q.second != 0;
    });
    if (outcome.numbers.second == 0)
        outcome.numbers.second = 1;
    return outcome;
}

}  // namespace

DrawOutcome division(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    // Only the largest quotient is set for these objectives; the least is always 1.
    return dividing(previous, [&](QuestionNumbers& q) {
        q.second = drawSecond(draws, s);
        const double quotient = chooseOneOf(draws, s.firstNumberMax);
        q.first = quotient * q.second;
        return true;
    });
}

DrawOutcome halvesupto200(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return dividing(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = 2;
        return true;
    });
}

namespace {

// The dividend is m times a multiple of the divisor, so the answer is m times the quotient.
template <int m>
DrawOutcome scaledMultipleOfDivisor(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return dividing(previous, [&](QuestionNumbers& q) {
        q.second = drawSecond(draws, s);
        const double quotient = chooseOneOf(draws, s.firstNumberMax);
        q.first = quotient * q.second * m;
        return true;
    });
}

}  // namespace

DrawOutcome divmultof10by2(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return scaledMultipleOfDivisor<5>(s, previous, draws);
}

DrawOutcome divmult100by2(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return scaledMultipleOfDivisor<50>(s, previous, draws);
}

DrawOutcome divmultof20by2(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return dividing(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.first = q.first * s.scaleFactor;
        return true;
    });
}

DrawOutcome divmult100by10or100(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return dividing(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.first = q.first * s.scaleFactor;
        q.second = numberForCode(q.second, {{1, 10}, {2, 100}});
        return true;
    });
}

namespace {

// The divisor-code generators: the second range draws a code, the table turns it into the divisor,
// and the dividend is the divisor times a quotient from 1 to 10.
template <Code... table>
DrawOutcome byDivisorCode(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return dividing(previous, [&](QuestionNumbers& q) {
        q.second = numberForCode(drawSecond(draws, s), {table...});
        const double quotient = chooseOneOf(draws, 10);
        q.first = quotient * q.second;
        return true;
    });
}

}  // namespace

DrawOutcome div2and10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return byDivisorCode<Code{1, 10}>(s, previous, draws);
}

DrawOutcome div3and4(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return byDivisorCode<Code{1, 3}, Code{2, 4}>(s, previous, draws);
}

DrawOutcome div2and5and10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return byDivisorCode<Code{1, 2}, Code{2, 5}, Code{3, 10}>(s, previous, draws);
}

DrawOutcome div2345and10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return byDivisorCode<Code{1, 10}>(s, previous, draws);
}

DrawOutcome div1and10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    // The dividend is a multiple of 10 whether the divisor is 1 or 10. The question is only defined
    // for those two divisors, so a code that gives another divisor is drawn again.
    return dividing(previous, [&](QuestionNumbers& q) {
        q.second = numberForCode(drawSecond(draws, s), {{2, 10}});
        const double quotient = chooseOneOf(draws, 9);
        if (q.second != 1 && q.second != 10)
            return false;
        q.first = 10 * quotient;
        return true;
    });
}

}  // namespace pelorin
