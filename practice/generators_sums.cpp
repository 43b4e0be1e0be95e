// Generators of sums of three and four numbers.
//
// None of them changes the order of the numbers; a question counts as the previous one again when any
// two neighbouring numbers are the previous question's two at the same places.
#include <cmath>

#include "practice/generators.h"

namespace pelorin {

namespace {

void drawThree(DrawSource& draws, const PracticeSettings& s, QuestionNumbers& q)
{
    q.first = drawR(draws, s.firstNumberMin, s.firstNumberMax);
    q.second = drawR(draws, s.secondNumberMin, s.secondNumberMax);
    q.third = drawR(draws, s.thirdNumberMin, s.thirdNumberMax);
}

void drawFour(DrawSource& draws, const PracticeSettings& s, QuestionNumbers& q)
{
    drawThree(draws, s, q);
    q.fourth = drawR(draws, s.fourthNumberMin, s.fourthNumberMax);
}

DrawOutcome threeNumbers(const QuestionNumbers& previous, const DrawPass& pass)
{
    return runDrawLoop(previous, RepeatTest::neighbourPairs, 3, pass);
}

DrawOutcome fourNumbers(const QuestionNumbers& previous, const DrawPass& pass)
{
    return runDrawLoop(previous, RepeatTest::neighbourPairs, 4, pass);
}

}  // namespace

DrawOutcome Form2_addition(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return threeNumbers(previous, [&](QuestionNumbers& q) {
        drawThree(draws, s, q);
        if (q.first + q.second + q.third > double(s.maxAnswer))
            return false;
        return !(q.first == 0 && q.second == 0 && q.third == 0);
    });
}

DrawOutcome Form2_addition3mults10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return threeNumbers(previous, [&](QuestionNumbers& q) {
        drawThree(draws, s, q);
        q.first = q.first * 10, q.second = q.second * 10, q.third = q.third * 10;
        return true;
    });
}

DrawOutcome Form2_addition3mults100(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return threeNumbers(previous, [&](QuestionNumbers& q) {
        drawThree(draws, s, q);
        q.first = q.first * 100, q.second = q.second * 100, q.third = q.third * 100;
        return true;
    });
}

DrawOutcome Form3_addition(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return fourNumbers(previous, [&](QuestionNumbers& q) {
        drawFour(draws, s, q);
        return q.first + q.second + q.third + q.fourth <= double(s.maxAnswer);
    });
}

DrawOutcome Form3_addition4mults10(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return fourNumbers(previous, [&](QuestionNumbers& q) {
        drawFour(draws, s, q);
        q.first = q.first * 10, q.second = q.second * 10, q.third = q.third * 10, q.fourth = q.fourth * 10;
        return true;
    });
}

// Four different numbers of one decade, t to t + 8 for a t of 10 to 90; reads no setting.
DrawOutcome Form3_addition4close(PracticeSettings&, const QuestionNumbers& previous, DrawSource& draws)
{
    return fourNumbers(previous, [&](QuestionNumbers& q) {
        const double decade = 10.0 * chooseOneOf(draws, 9);
        // An offset of 0 to 8: Int(r x 9), where the choice would add 1.
        auto close = [&] { return decade + std::floor(double(draws.reseededR()) * 9); };
        q.first = close();
        q.second = close();
        q.third = close();
        q.fourth = close();
        return q.first != q.second && q.first != q.third && q.first != q.fourth && q.second != q.third &&
               q.second != q.fourth && q.third != q.fourth;
    });
}

}  // namespace pelorin
