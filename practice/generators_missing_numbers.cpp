// Generators of missing-number questions: the first number is the given addend, the second the total.
// Whether the row is laid out as a + [ ] = b is the launcher's business; these only draw the numbers.
//
// Where the total is the next hundred, thousand, whole number or tenth above the addend, the draw is
// refused when it is a multiple of ten, so the addend is never already on that boundary. That keeps
// the addend at least a tenth (or for hundredths, a hundredth) away from the boundary, so Int of the
// double quotient never lands on the wrong side of it.
#include <cmath>

#include "practice/generators.h"

namespace pelorin {

// --- the total drawn from the second range ---

DrawOutcome additionmissingnumber(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.first = q.first * s.scaleFactor;  // the total stays as drawn
        return true;
    });
}

DrawOutcome tenthsmakeone(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        q.first = q.first / 10;
        return true;
    });
}

DrawOutcome tenthsmaketen(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        q.second = drawSecond(draws, s);
        if (multipleOf10(q.first))  // a whole addend is not a tenths question
            return false;
        q.first = q.first / 10;
        return true;
    });
}

// --- the total computed as the next boundary above the addend ---

DrawOutcome addmissingnumbernext100(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        if (multipleOf10(q.first))
            return false;
        q.first = q.first * 10;
        q.second = (std::floor(q.first / 100) + 1) * 100;
        return true;
    });
}

DrawOutcome addmissingnumber4digit100next1000(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        if (multipleOf10(q.first))
            return false;
        q.first = q.first * 100;
        q.second = (std::floor(q.first / 1000) + 1) * 1000;
        return true;
    });
}

DrawOutcome addmissingnumber2or3digitnext100(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);  // a whole hundred is allowed: 300 + [100] = 400
        q.second = (std::floor(q.first / 100) + 1) * 100;
        return true;
    });
}

DrawOutcome add_missing_decimals_tenths_next_whole(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        if (multipleOf10(q.first))
            return false;
        q.first = q.first / 10;
        q.second = std::floor(q.first) + 1;
        return true;
    });
}

DrawOutcome add_missing_decimals_hundths_next_whole(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        if (multipleOf10(q.first))
            return false;
        q.first = q.first / 100;
        q.second = std::floor(q.first) + 1;
        return true;
    });
}

DrawOutcome add_missing_decimals_hundths_next_tenth(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws)
{
    return twoNumbers(previous, [&](QuestionNumbers& q) {
        q.first = drawFirst(draws, s);
        if (multipleOf10(q.first))
            return false;
        q.first = q.first / 100;
        q.second = (std::floor(q.first * 10) + 1) / 10;
        return true;
    });
}

}  // namespace pelorin
