// Generators of decimals.
//
// Each draws whole numbers and turns them into tenths or hundredths. The decimals are binary
// fractions (46 / 10 and 46 x 0.1 are different doubles); the screen shows them to 15 significant
// digits and the decimal checkers work on what the screen shows, so both read as 4.6.
#include "practice/generators.h"

namespace pelorin {

namespace {

// Both numbers get the same places: tenths on a coin of 1, hundredths on 2.
void divideBothByCoin(DrawSource& draws, QuestionNumbers& q)
{
    const double divisor = tossCoin(draws) == 1 ? 10 : 100;
    q.first = q.first / divisor;
    q.second = q.second / divisor;
}

// Tenths or hundredths by a coin; the factor stays in the settings after the question.
void scaleFirstByCoin(DrawSource& draws, PracticeSettings& s, QuestionNumbers& q)
{
    s.scaleFactor = tossCoin(draws) == 1 ? 0.1 : 0.01;
    q.first = s.scaleFactor * q.first;
}

// A decimal below 1: a first draw of 70 or more becomes one of 1 to 9, anything else a fresh draw of
// the first range (both taken with no reseed); 10 or more then become hundredths, less tenths.
void decimalBelowOne(DrawSource& draws, const PracticeSettings& s, QuestionNumbers& q)
{
    if (q.first >= 70)
        q.first = chooseOneOfWithoutReseed(draws, 9);
    else
        q.first = drawRWithoutReseed(draws, s.firstNumberMin, s.firstNumberMax);
    q.first = q.first * (q.first >= 10 ? 0.01 : 0.1);
}

}  // namespace

DrawOutcome additiondecimals(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (multipleOf10(q.first) || multipleOf10(q.second))
            return false;
        divideBothByCoin(draws, q);
        return q.first + q.second <= double(s.maxAnswer);
    });
}

DrawOutcome subtractiondecimals(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (multipleOf10(q.first) || multipleOf10(q.second))
            return false;
        divideBothByCoin(draws, q);
        largestFirst(q);
        return q.first - q.second >= double(s.answerBound);
    });
}

DrawOutcome multiplydecimals(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (multipleOf10(q.first))
            return false;
        scaleFirstByCoin(draws, s, q);
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome multiplydecimalsby10or100(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        if (multipleOf10(q.first))
            return false;
        scaleFirstByCoin(draws, s, q);
        q.second = tossCoin(draws) == 1 ? 10 : 100;
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome multiplydecimals2(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        decimalBelowOne(draws, s, q);
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome dividedecimals(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawRWithoutReseed(draws, s.secondNumberMin, s.secondNumberMax);
        if (multipleOf10(q.first))
            return false;
        scaleFirstByCoin(draws, s, q);
        // Twice the scaled draw, so halving gives back a decimal of the same places.
        q.first = q.first + q.first;
        return true;
    });
}

DrawOutcome dividedecimals2(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawRWithoutReseed(draws, s.secondNumberMin, s.secondNumberMax);
        decimalBelowOne(draws, s, q);
        return true;
    });
}

}  // namespace pelorin
