// The objective catalogue: for every kind of question, its practice window, the generator that draws
// it, the checker that judges it, its sign, its question-row layout and its worked example.
#pragma once

#include <span>

#include "program/pelorin.h"

namespace pelorin {

enum class PracticeWindowId { Form1, Form2, Form3 };

// The twelve checkers. Form2 and Form3 each have their own `additioncheck` (three and four addends).
enum class CheckerId {
    additioncheck,
    additiondecimalscheck,
    additionmissingnumbercheck,
    additionmissingdecimalscheck,
    subtractioncheck,
    subtractiondecimalscheck,
    multiplicationcheck,
    multiplicationdecimalscheck,
    divisioncheck,
    divisiondecimalscheck,
    Form2_additioncheck,
    Form3_additioncheck,
};

// The 87 generators, named after the window methods they stand for. Five of them serve two kinds each.
enum class GeneratorId {
    // Form1
    addition, subtraction, multiplication, division, additiondoubles, additionneardoubles, addition9or11,
    additioncross10, additionmissingnumber, doubles_mults_up_to, addition9or11or19or21,
    subtraction9or11or19or21, additiondontcross10, subtractiondontcross10, addsingleto10or100,
    subsinglefrom10, add2digit_to10, add2digit_toteens, subteensfrom2digit, addmultsof10, submultsof10,
    submultsof10from2digit, subcross10, subsmalldifference, mult2and10, div2and10, mult1and10, div1and10,
    divmultof10by2, subtraction9or11, addition9or11or19or21or29or31, subtraction9or11or19or21or29or31,
    addtomultof100, addmultsof10mustcross, submultsof10mustcross, addmissingnumbernext100,
    addsingleto2digitmustcross, subsinglefrom2digitmustcross, subsmalldiffmult100, mult1and10and100,
    divmult100by10or100, mult2and5and10, div2and5and10, mult3and4, div3and4, divmult100by2,
    mult10by2or3or4or5or10, mult2345nocross10, additionneardoubles2, additionmult10to2or3digit,
    submult10from2or3digit, add10or100or1000to2or3digit, addmissingnumber2or3digitnext100,
    addmissingnumber4digit100next1000, subsinglefrommult100or1000, subsmalldiffmultof1000, mult2345or10,
    div2345and10, divmultof20by2, multby10and100, multwithmaxanswer, tenthsmakeone, tenthsmaketen,
    additionmult100to3or4digit, submult100from3or4digit, add_missing_decimals_tenths_next_whole,
    additiondecimals, subtractiondecimals, squaring, mult2dig10by3dig100, addneardoublesY6,
    add_decimals_11_19_21_29_31, sub_decimals_11_19_21_29_31, add_missing_decimals_hundths_next_whole,
    add_missing_decimals_hundths_next_tenth, halvesupto200, multiplydecimals, dividedecimals,
    multiplydecimalsby10or100, multiplydecimals2, dividedecimals2,
    // Form2
    Form2_addition, Form2_addition3mults10, Form2_addition3mults100,
    // Form3
    Form3_addition, Form3_addition4mults10, Form3_addition4close,
};
constexpr int generatorCount = 87;
static_assert(int(GeneratorId::Form3_addition4close) + 1 == generatorCount, "the last id counts them all");

// The numbers of one question as the set record holds them (first to fourth number at one index).
struct QuestionNumbers {
    double first = 0, second = 0, third = 0, fourth = 0;
    friend bool operator==(const QuestionNumbers&, const QuestionNumbers&) = default;
};
QuestionNumbers questionAt(const SetRecord& set, int q);
void storeQuestion(SetRecord& set, int q, const QuestionNumbers& numbers);

// The texts the objective start writes before the first question: lblNum1, lblNum2, (Form2 and Form3)
// lblNum3, (Form3) lblNum4, and the answer box. nullptr for a number label the window does not have.
// Decimals are written with "." whatever the system's separator.
struct WorkedExample {
    const char* num1;
    const char* num2;
    const char* num3;
    const char* num4;
    const char* answer;
};

struct ObjectiveRow {
    ObjectiveKind kind;
    PracticeWindowId window;
    GeneratorId generator;
    CheckerId checker;
    // UTF-8: "+", "-", "x" (the letter) or "÷" (U+00F7). Every operator label of the window shows it.
    const char* sign;
    // The answer box between the sign and "=", the total after it; the launcher copies the flag into
    // the practice settings.
    bool missingNumberLayout;
    WorkedExample example;
};

// The 92 rows, in the order 1 to 86, 201 to 203, 301 to 303.
std::span<const ObjectiveRow> objectiveCatalogue();

// The row of a kind, or nullptr when the kind has none.
const ObjectiveRow* findObjective(ObjectiveKind kind);
// The row of a kind as one window's handlers see it: nullptr also when the row belongs to another window.
const ObjectiveRow* findObjective(ObjectiveKind kind, PracticeWindowId window);

// The sign of division as the screen shows it (U+00F7 in UTF-8).
inline constexpr const char* divisionSign = "\xC3\xB7";

}  // namespace pelorin
