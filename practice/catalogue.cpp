/*
 * A fixed table ties each objective kind to the practice window that runs it, the generator that
 * makes its questions, the checker that marks answers, the sign shown between the numbers, the
 * layout and a worked example for the labels and answer box. Lookups scan the table for a kind,
 * and one overload also rejects a row that belongs to another window. Question numbers live in a
 * SetRecord as four parallel sequences, one per operand. questionAt reads the q-th entry of all
 * four and storeQuestion writes them back, so a question stored at q comes back whole from the
 * same q.
 */
#include "practice/catalogue.h"

#include <algorithm>
#include <array>

namespace pelorin {

namespace {

using enum PracticeWindowId;
using G = GeneratorId;
using C = CheckerId;

// Layout flag for rows whose answer box follows "=" in the usual way. Objective 1 shows lblNum1
// "5", the "+" sign and lblNum2 "3", and its box holds the result "8".
constexpr bool normal = false;
// For these rows lblNum2 is the total and the box holds the gap. Objective 9 shows 7, "+", the box
// holding 3, then "=" and 10. Every missing row uses a missing-number checker:
// additionmissingnumbercheck for whole numbers (9, 38, 55, 56) and additionmissingdecimalscheck
// for decimals (64, 65, 68, 76, 77).
constexpr bool missing = true;  // the answer box stands between the sign and "="
// Marks a label the worked example leaves empty. Every Form1 row leaves lblNum3 and lblNum4 as
// none, every Form2 row fills three numbers and leaves lblNum4 as none, and every Form3 row fills
// all four.
constexpr const char* none = nullptr;
// Division rows all name divisionSign through this alias rather than spelling a literal, so they
// share one sign with the rest of the program.
constexpr const char* divide = divisionSign;

// One row per kind: objective, window, generator, checker, sign, layout, then the worked example:
// lblNum1, lblNum2, lblNum3, lblNum4, answer box. Objective 46 shows a multiplication of its own.
constexpr std::array<ObjectiveRow, 92> catalogue{{
    {1,   Form1, G::addition,                                C::additioncheck,                "+",    normal,  {"5",    "3",    none,  none, "8"}},
    {2,   Form1, G::subtraction,                             C::subtractioncheck,             "-",    normal,  {"7",    "2",    none,  none, "5"}},
    {3,   Form1, G::multiplication,                          C::multiplicationcheck,          "x",    normal,  {"3",    "2",    none,  none, "6"}},
    {4,   Form1, G::division,                                C::divisioncheck,                divide, normal,  {"8",    "4",    none,  none, "2"}},
    {5,   Form1, G::additiondoubles,                         C::additioncheck,                "+",    normal,  {"4",    "4",    none,  none, "8"}},
    {6,   Form1, G::additionneardoubles,                     C::additioncheck,                "+",    normal,  {"4",    "5",    none,  none, "9"}},
    {7,   Form1, G::addition9or11,                           C::additioncheck,                "+",    normal,  {"7",    "11",   none,  none, "18"}},
    {8,   Form1, G::additioncross10,                         C::additioncheck,                "+",    normal,  {"9",    "6",    none,  none, "15"}},
    {9,   Form1, G::additionmissingnumber,                   C::additionmissingnumbercheck,   "+",    missing, {"7",    "10",   none,  none, "3"}},
    {10,  Form1, G::doubles_mults_up_to,                     C::additioncheck,                "+",    normal,  {"5",    "5",    none,  none, "10"}},
    {11,  Form1, G::addition9or11or19or21,                   C::additioncheck,                "+",    normal,  {"34",   "21",   none,  none, "55"}},
    {12,  Form1, G::subtraction9or11or19or21,                C::subtractioncheck,             "-",    normal,  {"64",   "21",   none,  none, "43"}},
    {13,  Form1, G::additiondontcross10,                     C::additioncheck,                "+",    normal,  {"53",   "6",    none,  none, "59"}},
    {14,  Form1, G::subtractiondontcross10,                  C::subtractioncheck,             "-",    normal,  {"49",   "7",    none,  none, "42"}},
    {15,  Form1, G::addsingleto10or100,                      C::additioncheck,                "+",    normal,  {"70",   "8",    none,  none, "78"}},
    {16,  Form1, G::subsinglefrom10,                         C::subtractioncheck,             "-",    normal,  {"60",   "7",    none,  none, "53"}},
    {17,  Form1, G::add2digit_to10,                          C::additioncheck,                "+",    normal,  {"60",   "28",   none,  none, "88"}},
    {18,  Form1, G::add2digit_toteens,                       C::additioncheck,                "+",    normal,  {"14",   "52",   none,  none, "66"}},
    {19,  Form1, G::subteensfrom2digit,                      C::subtractioncheck,             "-",    normal,  {"87",   "13",   none,  none, "74"}},
    {20,  Form1, G::addmultsof10,                            C::additioncheck,                "+",    normal,  {"30",   "50",   none,  none, "80"}},
    {21,  Form1, G::submultsof10,                            C::subtractioncheck,             "-",    normal,  {"90",   "50",   none,  none, "40"}},
    {22,  Form1, G::submultsof10from2digit,                  C::subtractioncheck,             "-",    normal,  {"57",   "30",   none,  none, "27"}},
    {23,  Form1, G::subcross10,                              C::subtractioncheck,             "-",    normal,  {"15",   "8",    none,  none, "7"}},
    {24,  Form1, G::subsmalldifference,                      C::subtractioncheck,             "-",    normal,  {"23",   "18",   none,  none, "5"}},
    {25,  Form1, G::mult2and10,                              C::multiplicationcheck,          "x",    normal,  {"10",   "2",    none,  none, "20"}},
    {26,  Form1, G::multiplication,                          C::multiplicationcheck,          "x",    normal,  {"7",    "5",    none,  none, "35"}},
    {27,  Form1, G::div2and10,                               C::divisioncheck,                divide, normal,  {"20",   "10",   none,  none, "2"}},
    {28,  Form1, G::division,                                C::divisioncheck,                divide, normal,  {"35",   "5",    none,  none, "7"}},
    {29,  Form1, G::mult1and10,                              C::multiplicationcheck,          "x",    normal,  {"7",    "10",   none,  none, "70"}},
    {30,  Form1, G::div1and10,                               C::divisioncheck,                divide, normal,  {"70",   "10",   none,  none, "7"}},
    {31,  Form1, G::divmultof10by2,                          C::divisioncheck,                divide, normal,  {"90",   "2",    none,  none, "45"}},
    {32,  Form1, G::subtraction9or11,                        C::subtractioncheck,             "-",    normal,  {"247",  "11",   none,  none, "236"}},
    {33,  Form1, G::addition9or11or19or21or29or31,           C::additioncheck,                "+",    normal,  {"68",   "21",   none,  none, "89"}},
    {34,  Form1, G::subtraction9or11or19or21or29or31,        C::subtractioncheck,             "-",    normal,  {"87",   "31",   none,  none, "56"}},
    {35,  Form1, G::addtomultof100,                          C::additioncheck,                "+",    normal,  {"800",  "36",   none,  none, "836"}},
    {36,  Form1, G::addmultsof10mustcross,                   C::additioncheck,                "+",    normal,  {"80",   "90",   none,  none, "170"}},
    {37,  Form1, G::submultsof10mustcross,                   C::subtractioncheck,             "-",    normal,  {"140",  "50",   none,  none, "90"}},
    {38,  Form1, G::addmissingnumbernext100,                 C::additionmissingnumbercheck,   "+",    missing, {"370",  "400",  none,  none, "30"}},
    {39,  Form1, G::addsingleto2digitmustcross,              C::additioncheck,                "+",    normal,  {"37",   "9",    none,  none, "46"}},
    {40,  Form1, G::subsinglefrom2digitmustcross,            C::subtractioncheck,             "-",    normal,  {"43",   "9",    none,  none, "34"}},
    {41,  Form1, G::subsmalldiffmult100,                     C::subtractioncheck,             "-",    normal,  {"302",  "296",  none,  none, "6"}},
    {42,  Form1, G::mult1and10and100,                        C::multiplicationcheck,          "x",    normal,  {"7",    "100",  none,  none, "700"}},
    {43,  Form1, G::divmult100by10or100,                     C::divisioncheck,                divide, normal,  {"600",  "10",   none,  none, "60"}},
    {44,  Form1, G::mult2and5and10,                          C::multiplicationcheck,          "x",    normal,  {"7",    "5",    none,  none, "35"}},
    {45,  Form1, G::div2and5and10,                           C::divisioncheck,                divide, normal,  {"45",   "5",    none,  none, "9"}},
    {46,  Form1, G::mult3and4,                               C::multiplicationcheck,          "x",    normal,  {"6",    "3",    none,  none, "18"}},
    {47,  Form1, G::div3and4,                                C::divisioncheck,                divide, normal,  {"36",   "4",    none,  none, "9"}},
    {48,  Form1, G::divmult100by2,                           C::divisioncheck,                divide, normal,  {"700",  "2",    none,  none, "350"}},
    {49,  Form1, G::mult10by2or3or4or5or10,                  C::multiplicationcheck,          "x",    normal,  {"40",   "3",    none,  none, "120"}},
    {50,  Form1, G::mult2345nocross10,                       C::multiplicationcheck,          "x",    normal,  {"32",   "3",    none,  none, "96"}},
    {51,  Form1, G::additionneardoubles2,                    C::additioncheck,                "+",    normal,  {"230",  "240",  none,  none, "470"}},
    {52,  Form1, G::additionmult10to2or3digit,               C::additioncheck,                "+",    normal,  {"243",  "50",   none,  none, "293"}},
    {53,  Form1, G::submult10from2or3digit,                  C::subtractioncheck,             "-",    normal,  {"187",  "50",   none,  none, "137"}},
    {54,  Form1, G::add10or100or1000to2or3digit,             C::additioncheck,                "+",    normal,  {"73",   "500",  none,  none, "573"}},
    {55,  Form1, G::addmissingnumber2or3digitnext100,        C::additionmissingnumbercheck,   "+",    missing, {"329",  "400",  none,  none, "71"}},
    {56,  Form1, G::addmissingnumber4digit100next1000,       C::additionmissingnumbercheck,   "+",    missing, {"6100", "7000", none,  none, "900"}},
    {57,  Form1, G::subsinglefrommult100or1000,              C::subtractioncheck,             "-",    normal,  {"400",  "7",    none,  none, "393"}},
    {58,  Form1, G::subsmalldiffmultof1000,                  C::subtractioncheck,             "-",    normal,  {"4005", "3997", none,  none, "8"}},
    {59,  Form1, G::mult2345or10,                            C::multiplicationcheck,          "x",    normal,  {"4",    "9",    none,  none, "36"}},
    {60,  Form1, G::div2345and10,                            C::divisioncheck,                divide, normal,  {"21",   "3",    none,  none, "7"}},
    {61,  Form1, G::divmultof20by2,                          C::divisioncheck,                divide, normal,  {"180",  "2",    none,  none, "90"}},
    {62,  Form1, G::multby10and100,                          C::multiplicationcheck,          "x",    normal,  {"485",  "10",   none,  none, "4850"}},
    {63,  Form1, G::multwithmaxanswer,                       C::multiplicationcheck,          "x",    normal,  {"27",   "3",    none,  none, "81"}},
    {64,  Form1, G::tenthsmakeone,                           C::additionmissingdecimalscheck, "+",    missing, {"0.6",  "1",    none,  none, "0.4"}},
    {65,  Form1, G::tenthsmaketen,                           C::additionmissingdecimalscheck, "+",    missing, {"4.7",  "10",   none,  none, "5.3"}},
    {66,  Form1, G::additionmult100to3or4digit,              C::additioncheck,                "+",    normal,  {"400",  "2582", none,  none, "2982"}},
    {67,  Form1, G::submult100from3or4digit,                 C::subtractioncheck,             "-",    normal,  {"5873", "600",  none,  none, "5273"}},
    {68,  Form1, G::add_missing_decimals_tenths_next_whole,  C::additionmissingdecimalscheck, "+",    missing, {"7.4",  "8",    none,  none, "0.6"}},
    {69,  Form1, G::additiondecimals,                        C::additiondecimalscheck,        "+",    normal,  {"3.4",  "5.9",  none,  none, "9.3"}},
    {70,  Form1, G::subtractiondecimals,                     C::subtractiondecimalscheck,     "-",    normal,  {"6.7",  "2.8",  none,  none, "3.9"}},
    {71,  Form1, G::squaring,                                C::multiplicationcheck,          "x",    normal,  {"7",    "7",    none,  none, "49"}},
    {72,  Form1, G::mult2dig10by3dig100,                     C::multiplicationcheck,          "x",    normal,  {"30",   "900",  none,  none, "27000"}},
    {73,  Form1, G::addneardoublesY6,                        C::additioncheck,                "+",    normal,  {"296",  "308",  none,  none, "604"}},
    {74,  Form1, G::add_decimals_11_19_21_29_31,             C::additiondecimalscheck,        "+",    normal,  {"4.8",  "7.9",  none,  none, "12.7"}},
    {75,  Form1, G::sub_decimals_11_19_21_29_31,             C::subtractiondecimalscheck,     "-",    normal,  {"9.6",  "5.1",  none,  none, "4.5"}},
    {76,  Form1, G::add_missing_decimals_hundths_next_whole, C::additionmissingdecimalscheck, "+",    missing, {"2.73", "3",    none,  none, "0.27"}},
    {77,  Form1, G::add_missing_decimals_hundths_next_tenth, C::additionmissingdecimalscheck, "+",    missing, {"6.13", "6.2",  none,  none, "0.07"}},
    {78,  Form1, G::addmultsof10,                            C::additiondecimalscheck,        "+",    normal,  {"0.35", "0.4",  none,  none, "0.75"}},
    {79,  Form1, G::submultsof10,                            C::subtractiondecimalscheck,     "-",    normal,  {"0.84", "0.33", none,  none, "0.51"}},
    {80,  Form1, G::halvesupto200,                           C::divisioncheck,                divide, normal,  {"57",   "2",    none,  none, "28.5"}},
    {81,  Form1, G::multiplydecimals,                        C::multiplicationdecimalscheck,  "x",    normal,  {"4.6",  "2",    none,  none, "9.2"}},
    {82,  Form1, G::dividedecimals,                          C::divisiondecimalscheck,        divide, normal,  {"0.78", "2",    none,  none, "0.39"}},
    {83,  Form1, G::multiplydecimalsby10or100,               C::multiplicationdecimalscheck,  "x",    normal,  {"4.9",  "100",  none,  none, "490"}},
    {84,  Form1, G::divmult100by10or100,                     C::divisioncheck,                divide, normal,  {"46",   "100",  none,  none, "0.46"}},
    {85,  Form1, G::multiplydecimals2,                       C::multiplicationdecimalscheck,  "x",    normal,  {"0.8",  "2",    none,  none, "1.6"}},
    {86,  Form1, G::dividedecimals2,                         C::divisiondecimalscheck,        divide, normal,  {"0.35", "2",    none,  none, "0.175"}},
    {201, Form2, G::Form2_addition,                          C::Form2_additioncheck,          "+",    normal,  {"5",    "1",    "3",   none, "9"}},
    {202, Form2, G::Form2_addition3mults10,                  C::Form2_additioncheck,          "+",    normal,  {"50",   "10",   "30",  none, "90"}},
    {203, Form2, G::Form2_addition3mults100,                 C::Form2_additioncheck,          "+",    normal,  {"500",  "100",  "300", none, "900"}},
    {301, Form3, G::Form3_addition,                          C::Form3_additioncheck,          "+",    normal,  {"5",    "1",    "3",   "2",  "11"}},
    {302, Form3, G::Form3_addition4mults10,                  C::Form3_additioncheck,          "+",    normal,  {"50",   "10",   "30",  "20", "110"}},
    {303, Form3, G::Form3_addition4close,                    C::Form3_additioncheck,          "+",    normal,  {"45",   "41",   "43",  "42", "171"}},
}};

}  // namespace

// Exposes the whole table in order, as a read-only span over all 92 rows: kinds 1 to 86 for Form1,
// then 201 to 203 for Form2, then 301 to 303 for Form3.
std::span<const ObjectiveRow> objectiveCatalogue() { return catalogue; }

// Finds the row for a kind regardless of which window it belongs to.
const ObjectiveRow* findObjective(ObjectiveKind kind)
{
    // Linear scan from the first row. No two rows share a kind, so the first match is the only
    // one. Kind 46, for example, is found at index 45, and kind 301 is the fourth row from the
    // end.
    const auto it = std::find_if(catalogue.begin(), catalogue.end(), [kind](const ObjectiveRow& row) { return row.kind == kind; });
    // Kinds in the gaps between the three ranges, such as 87, 150 or 204, match no row and give
    // nullptr. Otherwise the result points into the static table and stays valid for the whole
    // run.
    return it == catalogue.end() ? nullptr : &*it;
}

// Window-checked lookup for callers that must not start a kind in the wrong practice window.
const ObjectiveRow* findObjective(ObjectiveKind kind, PracticeWindowId window)
{
    // A kind absent from the table gives nullptr here, and the window test below is skipped.
    const ObjectiveRow* row = findObjective(kind);
    // A kind that exists but belongs to another window also gives nullptr. Asking for kind 201
    // with Form1 finds the Form2 row and rejects it, while kind 201 with Form2 returns it.
    return row && row->window == window ? row : nullptr;
}

// Gathers question q from the set's four number sequences. It is the reading half of storeQuestion
// and only returns what was last stored at the same q.
QuestionNumbers questionAt(const SetRecord& set, int q)
{
    // The braced list fills QuestionNumbers by position, while storeQuestion writes its members by
    // name. Both therefore rely on the member order first, second, third, fourth, and a reordered
    // struct would swap operands between writing and reading.
    return {set.firstNumber.at(q), set.secondNumber.at(q), set.thirdNumber.at(q), set.fourthNumber.at(q)};
}

// Writes one question's operands into slot q of each of the set's four sequences. Generators and
// later readers meet only through these slots.
void storeQuestion(SetRecord& set, int q, const QuestionNumbers& numbers)
{
    // All four slots are written even for windows that show fewer numbers. A Form1 question
    // therefore overwrites whatever third and fourth values slot q held before with the values
    // passed in.
    set.firstNumber.at(q) = numbers.first;
    set.secondNumber.at(q) = numbers.second;
    set.thirdNumber.at(q) = numbers.third;
    set.fourthNumber.at(q) = numbers.fourth;
}

}  // namespace pelorin
