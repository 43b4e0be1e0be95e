// Generators of multiplication: two factors, the left one drawn from the first range, the right one
// drawn, derived from the left one's units digit, or looked up from a factor code.
#include <string>
#include <string_view>

#include "practice/generators.h"
#include "toolkit/numtext.h"

namespace pelorin {

namespace {

// The units digit as the pupil sees it: the last character of the number's text, read as a typed
// answer is read, so a minus sign in front plays no part.
double unitsDigit(double v)
{
    const std::string text = tk::formatNumber(v);
    return tk::readNumber(std::string_view(text).substr(text.size() - 1)).value;
}

}  // namespace

DrawOutcome multiplication(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return scaledFirstThenSwap(s, previous, draws);
}

DrawOutcome mult2dig10by3dig100(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.first = q.first * 10;
        q.second = q.second * 100;
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome squaring(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    // Both factors are one number, so the usual repeat test refuses only the same square again.
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s) * s.scaleFactor;
        q.second = q.first;
        return true;
    });
}

DrawOutcome multwithmaxanswer(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.first = q.first * s.scaleFactor;
        if (q.first * q.second > double(s.maxAnswer))
            return false;
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome mult2345nocross10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    // The factor is chosen so that units digit times factor stays within 9: no carry into the tens.
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        const double u = unitsDigit(q.first);
        if (u > 4)
            return false;
        if (u == 1)
            q.second = 5;
        else if (u == 2)
            q.second = drawR(draws, 3, 4);
        else if (u == 3)
            q.second = drawR(draws, 2, 3);
        else if (u == 4)
            q.second = 2;
        else if (u == 0)
            q.second = drawR(draws, 3, 5);
        if (q.first * q.second > 99)
            return false;
        swapOnCoin(draws, q);
        return true;
    });
}

namespace {

// The factor-code generators: the second range draws a code, the table turns it into the factor.
template <int firstScale, Code... table>
DrawOutcome byFactorCode(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (firstScale != 1)
            q.first = q.first * firstScale;
        q.second = numberForCode(q.second, {table...});
        swapOnCoin(draws, q);
        return true;
    });
}

}  // namespace

DrawOutcome mult2and10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return byFactorCode<1, Code{1, 10}>(s, previous, draws);
}

DrawOutcome mult3and4(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return byFactorCode<1, Code{1, 3}, Code{2, 4}>(s, previous, draws);
}

DrawOutcome mult2and5and10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return byFactorCode<1, Code{1, 2}, Code{2, 5}, Code{3, 10}>(s, previous, draws);
}

DrawOutcome mult2345or10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return byFactorCode<1, Code{1, 10}>(s, previous, draws);
}

DrawOutcome mult10by2or3or4or5or10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return byFactorCode<10, Code{1, 10}>(s, previous, draws);
}

DrawOutcome mult1and10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return byFactorCode<1, Code{2, 10}>(s, previous, draws);
}

DrawOutcome multby10and100(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return byFactorCode<1, Code{1, 10}, Code{2, 100}>(s, previous, draws);
}

DrawOutcome mult1and10and100(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return byFactorCode<1, Code{2, 10}, Code{3, 10}, Code{4, 100}, Code{5, 100}>(s, previous, draws);
}

}  // namespace pelorin
