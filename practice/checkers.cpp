#include "practice/checkers.h"

#include <stdexcept>

#include "practice/decimal.h"
#include "toolkit/numtext.h"

namespace pelorin {

namespace {

enum class Operation { add, subtract, multiply, divide };

double doubleResult(Operation op, double x, double y)
{
    switch (op) {
    case Operation::add: return x + y;
    case Operation::subtract: return x - y;
    case Operation::multiply: return x * y;
    case Operation::divide: return x / y;
    }
    return 0;
}

// The numbers as written on screen (15 significant digits), worked exactly, and the result as the
// screen would show it: so 4.9 x 100 is 490 and 6.7 - 2.8 is 3.9.
double decimalResult(Operation op, double x, double y)
{
    try {
        const Decimal a = Decimal::fromDouble(x), b = Decimal::fromDouble(y);
        Decimal result;
        switch (op) {
        case Operation::add: result = a + b; break;
        case Operation::subtract: result = a - b; break;
        case Operation::multiply: result = a * b; break;
        case Operation::divide: result = a / b; break;
        }
        return Decimal::fromDouble(result.toDouble()).toDouble();
    } catch (const std::overflow_error&) {
    } catch (const std::domain_error&) {
    }
    // A number too large for a decimal, one that is not finite, or a zero divisor: the double result
    // stands, which no typed answer equals when it is infinite or NaN, and the set goes on instead
    // of stopping.
    return doubleResult(op, x, y);
}

}  // namespace

double correctAnswer(CheckerId checker, const QuestionNumbers& n)
{
    switch (checker) {
    case CheckerId::additioncheck: return n.first + n.second;
    case CheckerId::additiondecimalscheck: return decimalResult(Operation::add, n.first, n.second);
    case CheckerId::additionmissingnumbercheck: return n.second - n.first;
    case CheckerId::additionmissingdecimalscheck: return decimalResult(Operation::subtract, n.second, n.first);
    case CheckerId::subtractioncheck: return n.first - n.second;
    case CheckerId::subtractiondecimalscheck: return decimalResult(Operation::subtract, n.first, n.second);
    case CheckerId::multiplicationcheck: return n.first * n.second;
    case CheckerId::multiplicationdecimalscheck: return decimalResult(Operation::multiply, n.first, n.second);
    case CheckerId::divisioncheck: return n.first / n.second;
    case CheckerId::divisiondecimalscheck: return decimalResult(Operation::divide, n.first, n.second);
    case CheckerId::Form2_additioncheck: return (n.first + n.second) + n.third;
    case CheckerId::Form3_additioncheck: return ((n.first + n.second) + n.third) + n.fourth;
    }
    return 0;
}

TypedAnswer readTypedAnswer(std::string_view text, char decimalSeparator)
{
    const tk::NumberReading reading = tk::readNumber(text, decimalSeparator);
    return {reading.value, !reading.outOfRange};
}

bool isRightAnswer(const TypedAnswer& typed, double correct) { return typed.readable && typed.value == correct; }

}  // namespace pelorin
