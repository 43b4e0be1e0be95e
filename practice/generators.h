// Drawing the numbers of the next question. Each generator is a pure draw loop: given the practice
// settings, the previous question and a random source, it gives the numbers of the next question.
// Counting, the countdown, showing and timing the question belong to the window that runs it.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "practice/catalogue.h"
#include "program/pelorin.h"

namespace tk {
class Program;
}

namespace pelorin {

// The random values the draws take: r is a single in [0, 1).
class DrawSource {
public:
    virtual ~DrawSource() = default;
    // Reseeds the random source from the clock, then takes the next r (what nearly every draw does).
    virtual float reseededR() = 0;
    // The next r with no reseed before it (the few draws that take one).
    virtual float nextR() = 0;
};

// The program's own random source and clock.
class ProgramDraws : public DrawSource {
public:
    explicit ProgramDraws(tk::Program& program) : program_(program) {}
    float reseededR() override;
    float nextR() override;

private:
    tk::Program& program_;
};

// --- the common random operations ---
// R(min, max): Int((max - min + 1) x r + min) in double arithmetic, after a reseed.
double drawR(DrawSource& draws, std::int16_t min, std::int16_t max);
// The same with no reseed before it.
double drawRWithoutReseed(DrawSource& draws, std::int16_t min, std::int16_t max);
// The k-way choice: Int(r x k + 1), one of 1 to k, after a reseed (or without, for the few that say so).
int chooseOneOf(DrawSource& draws, int k);
int chooseOneOfWithoutReseed(DrawSource& draws, int k);
// The coin: Int((r + r) + 1), 1 or 2, after a reseed.
int tossCoin(DrawSource& draws);
// The swap: on a coin of 1 the first and second numbers change places.
void swapOnCoin(DrawSource& draws, QuestionNumbers& q);
// Largest first: the second number moves to the front when it is the greater.
void largestFirst(QuestionNumbers& q);

// What a generator gives. `fresh` is true when the numbers meet every rule of the generator and are
// not the previous question again. The draw loop gives up after `maxDrawPasses` passes, so settings
// that admit no new question cannot hang the window; it then gives the last drawn question that met
// every rule (the previous question again), or failing that the last question drawn, with `fresh`
// false. The window shows `numbers` either way.
struct DrawOutcome {
    QuestionNumbers numbers;
    bool fresh = true;
};
// Settings the launchers write admit a new question within a few dozen passes; this many passes
// without one means the settings admit none.
constexpr long maxDrawPasses = 100000;

// Which numbers the no-repeat test compares with the previous question.
enum class RepeatTest {
    firstAndSecond,  // the usual test: both numbers equal means a repeat
    firstOnly,       // doubles: the first number alone
    neighbourPairs,  // three or four numbers: any neighbouring pair equal to the previous one's
};

// One pass of a draw loop: draws into `q` and returns false when one of its rejections holds.
using DrawPass = std::function<bool(QuestionNumbers& q)>;
// The draw loop: passes until one passes every rejection and the no-repeat test (or the pass limit).
DrawOutcome runDrawLoop(const QuestionNumbers& previous, RepeatTest test, int numberCount, const DrawPass& pass);

// The first and second numbers drawn from their ranges: R(firstNumberMin, firstNumberMax) and
// R(secondNumberMin, secondNumberMax).
double drawFirst(DrawSource& draws, const PracticeSettings& s);
double drawSecond(DrawSource& draws, const PracticeSettings& s);
// The draw loop of the two-number questions, with the usual no-repeat test.
DrawOutcome twoNumbers(const QuestionNumbers& previous, const DrawPass& pass);

// Whether a whole number ends in 0 (0 and -30 too). The draws test the whole number drawn, before it
// is scaled.
bool multipleOf10(double whole);

// A code the second range draws and the number it stands for (a factor, a divisor).
struct Code {
    double code;
    double number;
};
// The number a drawn code stands for; a code the table does not list stands for itself.
double numberForCode(double code, std::initializer_list<Code> table);

// The draw several generators share: both numbers, the first scaled by scaleFactor, then the swap.
DrawOutcome scaledFirstThenSwap(PracticeSettings& s, const QuestionNumbers& previous, DrawSource& draws);

// A generator. Takes the settings by reference because a few decimal generators write `scaleFactor`.
using Generator = DrawOutcome(PracticeSettings& settings, const QuestionNumbers& previous, DrawSource& draws);
using GeneratorFn = Generator*;

// The generator of an id, from one constant table that has an entry for every id.
GeneratorFn generatorFor(GeneratorId id);

// The generators, family by family, each family in a file of its own.
// Plain and scaled addition and subtraction (generators.cpp).
Generator addition, subtraction, addmultsof10, submultsof10, addtomultof100, subsinglefrom10, submultsof10from2digit,
    submult100from3or4digit, additionmult100to3or4digit, add10or100or1000to2or3digit, addsingleto10or100,
    subsinglefrommult100or1000, add2digit_to10;
// Addition and subtraction with digit and boundary rules.
Generator additiondontcross10, addsingleto2digitmustcross, add2digit_toteens, additioncross10, addmultsof10mustcross,
    additionmult10to2or3digit, subtractiondontcross10, subsinglefrom2digitmustcross, subcross10, subteensfrom2digit,
    submultsof10mustcross, submult10from2or3digit;
// Missing-number questions.
Generator additionmissingnumber, tenthsmakeone, tenthsmaketen, addmissingnumbernext100,
    addmissingnumber4digit100next1000, addmissingnumber2or3digitnext100, add_missing_decimals_tenths_next_whole,
    add_missing_decimals_hundths_next_whole, add_missing_decimals_hundths_next_tenth;
// Doubles, near doubles, small differences and fixed lists.
Generator additiondoubles, doubles_mults_up_to, additionneardoubles, additionneardoubles2, addneardoublesY6,
    subsmalldifference, subsmalldiffmult100, subsmalldiffmultof1000, addition9or11, addition9or11or19or21,
    addition9or11or19or21or29or31, add_decimals_11_19_21_29_31, subtraction9or11, subtraction9or11or19or21,
    subtraction9or11or19or21or29or31, sub_decimals_11_19_21_29_31;
// Multiplication.
Generator multiplication, mult2dig10by3dig100, squaring, multwithmaxanswer, mult2345nocross10, mult2and10, mult3and4,
    mult2and5and10, mult2345or10, mult10by2or3or4or5or10, mult1and10, multby10and100, mult1and10and100;
// Division.
Generator division, halvesupto200, divmultof10by2, divmult100by2, divmultof20by2, divmult100by10or100, div2and10,
    div3and4, div2and5and10, div2345and10, div1and10;
// Decimals.
Generator additiondecimals, subtractiondecimals, multiplydecimals, multiplydecimalsby10or100, multiplydecimals2,
    dividedecimals, dividedecimals2;
// Sums of three and four numbers.
Generator Form2_addition, Form2_addition3mults10, Form2_addition3mults100, Form3_addition, Form3_addition4mults10,
    Form3_addition4close;

}  // namespace pelorin
