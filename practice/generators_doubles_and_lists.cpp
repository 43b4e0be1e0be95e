// Generators of doubles, near doubles, small differences and fixed lists.
//
// Every pass draws all of its values afresh; a rejection returns false and the loop starts over. Sums
// and differences are compared with their setting (or with 1.5) as doubles.
#include <array>
#include <cmath>
#include <string>

#include "practice/generators.h"
#include "toolkit/numtext.h"

namespace pelorin {

namespace {

// Whole numbers one below and one above each multiple of ten from 10 to 80.
constexpr std::array<double, 16> nearTensList{9, 11, 19, 21, 29, 31, 39, 41, 49, 51, 59, 61, 69, 71, 79, 81};
// Tenths one below and one above each whole number from 1 to 9 (the doubles nearest those decimals).
constexpr std::array<double, 18> nearWholesList{0.9, 1.1, 1.9, 2.1, 2.9, 3.1, 3.9, 4.1, 4.9,
                                                5.1, 5.9, 6.1, 6.9, 7.1, 7.9, 8.1, 8.9, 9.1};

// Entry k (from 1) of a list, k picked by a k-way choice over its first `count` entries.
template <std::size_t N>
double pickFrom(DrawSource& draws, const std::array<double, N>& list, int count)
{
    return list[std::size_t(chooseOneOf(draws, count) - 1)];
}


// The last character of a number as the screen shows it.
char lastShownCharacter(double v)
{
    const std::string text = tk::formatNumber(v);
    return text.empty() ? '\0' : text.back();
}

// The doubles are the same question whatever the second number, so only the first is compared.
DrawOutcome doubleNumbers(const QuestionNumbers& previous, const DrawPass& pass)
{
    return runDrawLoop(previous, RepeatTest::firstOnly, 2, pass);
}

// --- doubles and near doubles ---

}  // namespace

DrawOutcome additiondoubles(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return doubleNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = q.first;
        return true;
    });
}

DrawOutcome doubles_mults_up_to(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return doubleNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = q.first;
        q.first = s.scaleFactor * q.first;
        q.second = s.scaleFactor * q.second;
        return true;
    });
}

DrawOutcome additionneardoubles(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = q.first;
        q.first = s.scaleFactor * q.first;
        q.second = s.scaleFactor * q.second;
        // The step stays 1 whatever the factor: these are near doubles of the numbers themselves.
        q.second = tossCoin(draws) == 1 ? q.second + 1 : q.second - 1;
        return true;
    });
}

DrawOutcome additionneardoubles2(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = q.first;
        q.first = s.scaleFactor * q.first;
        q.second = s.scaleFactor * q.second;
        q.second = tossCoin(draws) == 1 ? q.second + s.scaleFactor : q.second - s.scaleFactor;
        return true;
    });
}

DrawOutcome addneardoublesY6(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        const double base = drawFirst(draws, s);
        // Half to the even neighbour (the default rounding mode), so 2.5 x 1 gives 2, not 3. The
        // multiple is kept whole but not squeezed into 16 bits: an overflow would only stop the set.
        const double multiple = std::nearbyint(base * s.scaleFactor);
        const double above = drawSecond(draws, s);
        q.first = multiple + above;
        const double below = drawSecond(draws, s);
        q.second = multiple - below;
        swapOnCoin(draws, q);
        return true;
    });
}

// --- small differences across a multiple of 10, 100 or 1000 ---

DrawOutcome subsmalldifference(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        // The tens step follows the second draw straight from the random source, with no reseed.
        const double tens = double(chooseOneOfWithoutReseed(draws, 8)) * 10;
        q.first = tens + q.first + 10;
        q.second = tens + q.second;
        return true;
    });
}

namespace {

// Numbers `above` over and `below` under a multiple of `step`, each drawn from the second range.
void eitherSideOfMultiple(DrawSource& draws, const PracticeSettings& s, double step, QuestionNumbers& q)
{
    const double multiple = drawFirst(draws, s) * step;
    q.first = multiple + drawSecond(draws, s);
    q.second = multiple - drawSecond(draws, s);
}

}  // namespace

DrawOutcome subsmalldiffmult100(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        eitherSideOfMultiple(draws, s, 100, q);
        return true;
    });
}

DrawOutcome subsmalldiffmultof1000(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        eitherSideOfMultiple(draws, s, 1000, q);
        return q.first - q.second <= 19;
    });
}

// --- near tens and near wholes taken from a list ---

DrawOutcome addition9or11(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = pickFrom(draws, nearTensList, 2);  // the coin: 9 on 1, 11 on 2
        swapOnCoin(draws, q);  // a coin of its own for the order
        return true;
    });
}

DrawOutcome addition9or11or19or21(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = pickFrom(draws, nearTensList, 4);
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome addition9or11or19or21or29or31(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = pickFrom(draws, nearTensList, 16);
        if (q.first + q.second > double(s.maxAnswer))
            return false;
        swapOnCoin(draws, q);
        return true;
    });
}

namespace {

// A number of tenths that is never whole: a draw that is a multiple of ten is refused.
bool drawTenths(DrawSource& draws, const PracticeSettings& s, QuestionNumbers& q)
{
    q.first = drawFirst(draws, s);
    if (multipleOf10(q.first))
        return false;
    q.first = q.first / 10;
    return true;
}

}  // namespace

DrawOutcome add_decimals_11_19_21_29_31(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        if (!drawTenths(draws, s, q))
            return false;
        q.second = pickFrom(draws, nearWholesList, 18);
        swapOnCoin(draws, q);
        return true;
    });
}

DrawOutcome subtraction9or11(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = pickFrom(draws, nearTensList, 2);
        return true;
    });
}

DrawOutcome subtraction9or11or19or21(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = pickFrom(draws, nearTensList, 4);
        return true;
    });
}

DrawOutcome subtraction9or11or19or21or29or31(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = pickFrom(draws, nearTensList, 16);
        return q.first - q.second >= double(s.answerBound);
    });
}

DrawOutcome sub_decimals_11_19_21_29_31(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        if (!drawTenths(draws, s, q))
            return false;
        q.second = pickFrom(draws, nearWholesList, 18);
        if (q.first - q.second < 1.5)
            return false;
        // Matching tenths would leave a whole answer with nothing to adjust. Both numbers always show
        // one decimal place, so their last characters are their tenths.
        return lastShownCharacter(q.first) != lastShownCharacter(q.second);
    });
}

}  // namespace pelorin
