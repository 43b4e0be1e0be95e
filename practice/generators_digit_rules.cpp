// Generators of addition and subtraction with digit and boundary rules.
//
// Every pass draws both numbers afresh; a rejection returns false and the loop starts over. The rules
// are tested in the order each generator lists them, on the numbers as they stand at that point
// (scaled or not, exchanged or not). The additions toss the swap only after every rule has passed:
// the rules are symmetric, so the coin decides nothing but the order on screen.
#include <string>
#include <string_view>

#include "practice/generators.h"
#include "toolkit/numtext.h"

namespace pelorin {

namespace {

// The digits a rule looks at are read from the number as the pupil sees it: the last character (the
// units digit) or the last two, read as a typed answer is read. For whole numbers that is the usual
// digit, a minus sign left aside; a negative one-digit number keeps its sign in the last two.
double lastCharactersOf(double value, std::size_t count)
{
    const std::string text = tk::formatNumber(value);
    const std::string_view tail = text.size() > count ? std::string_view(text).substr(text.size() - count) : text;
    return tk::readNumber(tail).value;
}
double unitsDigit(double value) { return lastCharactersOf(value, 1); }
double lastTwoDigits(double value) { return lastCharactersOf(value, 2); }

bool bothZero(const QuestionNumbers& q) { return q.first == 0 && q.second == 0; }

// --- additions ---

}  // namespace

DrawOutcome additiondontcross10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (unitsDigit(q.first) + unitsDigit(q.second) > 10)  // reaching the next ten exactly is fine
            return false;
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome addsingleto2digitmustcross(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (unitsDigit(q.first) + unitsDigit(q.second) < 11)  // landing on the ten is not going past it
            return false;
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome add2digit_toteens(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (q.first + q.second > 99)
            return false;
        if (unitsDigit(q.first) + unitsDigit(q.second) > 9)  // a units sum of 10 carries into the tens
            return false;
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome additioncross10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.first = q.first * s.scaleFactor;
        if (bothZero(q))  // before the bound, so 0 + 0 never shows whatever the bound
            return false;
        if (q.first + q.second < double(s.answerBound))
            return false;
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome addmultsof10mustcross(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.first = q.first * s.scaleFactor;
        q.second = q.second * s.scaleFactor;
        if (bothZero(q))
            return false;
        if (q.first + q.second < double(s.answerBound))
            return false;
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome additionmult10to2or3digit(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.first = q.first * s.scaleFactor;  // scaled first, so 250 brings its 50 to the hundreds rule
        if (lastTwoDigits(q.first) + lastTwoDigits(q.second) > 99)
            return false;
        if (q.first + q.second > 999)
            return false;
        swapOnCoin(draws, q);
        return true;
    });
}

// --- subtractions ---

DrawOutcome subtractiondontcross10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (bothZero(q))
            return false;
        largestFirst(q);
        return unitsDigit(q.first) - unitsDigit(q.second) >= 0;  // equal units digits need no exchange
    });
}

DrawOutcome subsinglefrom2digitmustcross(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        const double units = unitsDigit(q.first);
        if (units == 0)
            return false;
        return unitsDigit(q.second) > units;
    });
}

DrawOutcome subcross10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        return q.first - q.second <= double(s.answerBound);
    });
}

DrawOutcome subteensfrom2digit(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (q.first - q.second < 10)
            return false;
        return unitsDigit(q.second) <= unitsDigit(q.first);
    });
}

DrawOutcome submultsof10mustcross(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (bothZero(q))
            return false;
        largestFirst(q);  // on the whole numbers drawn: the two factors may differ
        q.first = q.first * s.scaleFactor;
        q.second = q.second * double(s.secondScaleFactor);
        return q.first - q.second <= double(s.answerBound);
    });
}

DrawOutcome submult10from2or3digit(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.second = q.second * s.scaleFactor;
        if (q.second > q.first)
            return false;
        return lastTwoDigits(q.first) - lastTwoDigits(q.second) >= 0;  // no exchange across a hundred
    });
}

}  // namespace pelorin
