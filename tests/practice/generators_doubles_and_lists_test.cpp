/*
 * Tests the generators for doubles, near doubles, small differences across a multiple of ten,
 * hundred or thousand, and sums or differences with a near-ten or near-whole from a fixed list.
 * Scripted draws pin exact questions. Then every curriculum row of these sixteen kinds runs 3000
 * draws, and each question is checked by its kind's KindRules entry. That entry states the rule,
 * labels the branch the question took, and names the labels that must all turn up over the row.
 * The last test gives settings under which no new question exists and expects the draw to come
 * back not fresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "menus/curriculum.h"
#include "practice/catalogue.h"
#include "practice/generators.h"
#include "tests/practice/draw_scripts.h"
#include "toolkit/random.h"

using namespace pelorin;
using namespace pelorin::testing;

namespace {

// Fields not given default to 0, the scale factor included, so cases whose generator reads the
// factor pass one explicitly; maxAnswer and answerBound are set only for the near-ten kinds that
// cap the answer.
PracticeSettings settings(int fmin, int fmax, int smin = 0, int smax = 0, double scale = 0, int maxAnswer = 0,
                          int answerBound = 0)
{
    PracticeSettings s;
    s.firstNumberMin = std::int16_t(fmin), s.firstNumberMax = std::int16_t(fmax);
    s.secondNumberMin = std::int16_t(smin), s.secondNumberMax = std::int16_t(smax);
    s.maxAnswer = std::int16_t(maxAnswer), s.answerBound = std::int16_t(answerBound), s.scaleFactor = scale;
    return s;
}

// These are the sixteen kinds of the family; the sweep below expects each one to be launched by
// some curriculum row.
const std::vector<ObjectiveKind> familyKinds{5, 10, 6, 51, 73, 24, 41, 58, 7, 11, 33, 74, 32, 12, 34, 75};

TEST(DoublesAndListsGenerators, EachKindRoutesToItsOwnGeneratorAndNoOther)
{
    expectOwnGenerators(familyKinds, {
        {5, additiondoubles}, {10, doubles_mults_up_to}, {6, additionneardoubles}, {51, additionneardoubles2},
        {73, addneardoublesY6}, {24, subsmalldifference}, {41, subsmalldiffmult100}, {58, subsmalldiffmultof1000},
        {7, addition9or11}, {11, addition9or11or19or21}, {33, addition9or11or19or21or29or31},
        {74, add_decimals_11_19_21_29_31}, {32, subtraction9or11}, {12, subtraction9or11or19or21},
        {34, subtraction9or11or19or21or29or31}, {75, sub_decimals_11_19_21_29_31},
    });
}

// Each case gives a kind, settings, the previous question, the draws in order and the expected
// question. For kind 11, a final high keeps 45 + 19 and a final low gives 21 + 45. For kind 6, low
// steps up to 4 + 5 and high steps down to 4 + 3.
TEST(DoublesAndListsGenerators, ScriptedDrawsGiveTheQuestionTheRulesDescribe)
{
    const auto up10 = settings(1, 10);
    // Hundreds with amounts 1 to 9: n 3 gives 300, and 8 above with 4 below gives 308 and 296.
    const auto y6 = settings(1, 9, 1, 9, 100);
    const auto tens = settings(1, 9, 1, 15);
    // These are read as tenths: 62 to 198 stand for 6.2 to 19.8.
    const auto tenths = settings(62, 198);
    // The last figure of a case, where there is one: the takes that must come without a reseed.
    const ScriptedCase cases[] = {
        // doubles
        {"additiondoubles", 5, up10, {}, {rFor(4, 1, 10)}, {4, 4}},
        {"additiondoubles: the same first number again is drawn afresh", 5, up10, {4, 4},
         {rFor(4, 1, 10), rFor(7, 1, 10)}, {7, 7}},
        {"doubles_mults_up_to: both numbers scaled", 10, settings(1, 10, 0, 0, 5), {}, {rFor(10, 1, 10)}, {50, 50}},
        {"doubles_mults_up_to: the scaled first number is compared", 10, settings(1, 10, 0, 0, 5), {35, 35},
         {rFor(7, 1, 10), rFor(3, 1, 10)}, {15, 15}},
        // near doubles
        {"additionneardoubles: one more", 6, settings(2, 9, 0, 0, 1), {}, {rFor(4, 2, 9), low}, {4, 5}},
        {"additionneardoubles: one less", 6, settings(2, 9, 0, 0, 1), {}, {rFor(4, 2, 9), high}, {4, 3}},
        {"additionneardoubles: the step stays 1 with a factor of 5", 6, settings(1, 10, 0, 0, 5), {},
         {rFor(5, 1, 10), high}, {25, 24}},
        {"additionneardoubles: nothing keeps the second above 0", 6, settings(1, 10, 0, 0, 1), {},
         {rFor(1, 1, 10), high}, {1, 0}},
        {"additionneardoubles: 4 + 3 may follow 4 + 5", 6, settings(2, 9, 0, 0, 1), {4, 5},
         {rFor(4, 2, 9), high}, {4, 3}},
        {"additionneardoubles2: up a step", 51, settings(2, 49, 0, 0, 10), {}, {rFor(23, 2, 49), low}, {230, 240}},
        {"additionneardoubles2: down a step", 51, settings(2, 49, 0, 0, 10), {}, {rFor(23, 2, 49), high}, {230, 220}},
        {"additionneardoubles2: down to 0", 51, settings(1, 49, 0, 0, 10), {}, {rFor(1, 1, 49), high}, {10, 0}},
        {"addneardoublesY6: above first", 73, y6, {}, {rFor(3, 1, 9), rFor(8, 1, 9), rFor(4, 1, 9), high}, {308, 296}},
        {"addneardoublesY6: swapped", 73, y6, {}, {rFor(3, 1, 9), rFor(8, 1, 9), rFor(4, 1, 9), low}, {296, 308}},
        {"addneardoublesY6: the same pair is redrawn, the other order is new", 73, y6, {308, 296},
         {rFor(3, 1, 9), rFor(8, 1, 9), rFor(4, 1, 9), high, rFor(3, 1, 9), rFor(8, 1, 9), rFor(4, 1, 9), low},
         {296, 308}},
        {"addneardoublesY6: 2.5 rounds to 2", 73, settings(1, 9, 1, 9, 0.5), {},
         {rFor(5, 1, 9), rFor(1, 1, 9), rFor(1, 1, 9), high}, {3, 1}},
        {"addneardoublesY6: 3.5 rounds to 4", 73, settings(1, 9, 1, 9, 0.5), {},
         {rFor(7, 1, 9), rFor(1, 1, 9), rFor(1, 1, 9), high}, {5, 3}},
        // small differences
        {"subsmalldifference: the tens step comes without a reseed", 24, settings(1, 3, 7, 9), {},
         {rFor(2, 1, 3), rFor(9, 7, 9), rChoice(3, 8)}, {42, 39}, {2}},
        {"subsmalldifference: the least tens step", 24, settings(1, 3, 7, 9), {},
         {rFor(1, 1, 3), rFor(9, 7, 9), rChoice(1, 8)}, {21, 19}, {2}},
        {"subsmalldifference: the largest tens step", 24, settings(1, 3, 7, 9), {},
         {rFor(3, 1, 3), rFor(7, 7, 9), rChoice(8, 8)}, {93, 87}, {2}},
        {"subsmalldiffmult100", 41, settings(1, 10, 1, 9), {}, {rFor(3, 1, 10), rFor(2, 1, 9), rFor(4, 1, 9)}, {302, 296}},
        {"subsmalldiffmultof1000", 58, tens, {}, {rFor(4, 1, 9), rFor(5, 1, 15), rFor(3, 1, 15)}, {4005, 3997}},
        {"subsmalldiffmultof1000: 20 is redrawn, 19 kept", 58, tens, {},
         {rFor(4, 1, 9), rFor(10, 1, 15), rFor(10, 1, 15), rFor(4, 1, 9), rFor(10, 1, 15), rFor(9, 1, 15)},
         {4010, 3991}},
        // near tens
        {"addition9or11: 9, in order", 7, settings(1, 9), {}, {rFor(5, 1, 9), low, high}, {5, 9}},
        {"addition9or11: 11, swapped", 7, settings(1, 9), {}, {rFor(5, 1, 9), high, low}, {11, 5}},
        {"addition9or11or19or21: 19", 11, settings(20, 88), {}, {rFor(45, 20, 88), rChoice(3, 4), high}, {45, 19}},
        {"addition9or11or19or21: 21, swapped", 11, settings(20, 88), {}, {rFor(45, 20, 88), rChoice(4, 4), low}, {21, 45}},
        {"addition9or11or19or21or29or31: 950 + 81 redrawn, 918 + 81 = 999 kept", 33, settings(11, 950, 0, 0, 0, 999), {},
         {rFor(950, 11, 950), rChoice(16, 16), rFor(918, 11, 950), rChoice(16, 16), high}, {918, 81}},
        {"addition9or11or19or21or29or31: the list number first", 33, settings(11, 89, 0, 0, 0, 200), {},
         {rFor(89, 11, 89), rChoice(7, 16), low}, {39, 89}},
        {"subtraction9or11: 9", 32, settings(100, 999), {}, {rFor(105, 100, 999), low}, {105, 9}},
        {"subtraction9or11: 11", 32, settings(100, 999), {}, {rFor(105, 100, 999), high}, {105, 11}},
        {"subtraction9or11or19or21: 11", 12, settings(25, 99), {}, {rFor(45, 25, 99), rChoice(2, 4)}, {45, 11}},
        {"subtraction9or11or19or21or29or31: 11 - 19 redrawn, 19 - 19 kept", 34, settings(11, 99, 0, 0, 0, 0, 0), {},
         {rFor(11, 11, 99), rChoice(3, 16), rFor(19, 11, 99), rChoice(3, 16)}, {19, 19}},
        {"subtraction9or11or19or21or29or31: the previous question again is drawn afresh", 34,
         settings(11, 99, 0, 0, 0, 0, 0), {60, 41},
         {rFor(60, 11, 99), rChoice(8, 16), rFor(60, 11, 99), rChoice(9, 16)}, {60, 49}},
        // near wholes
        {"add_decimals_11_19_21_29_31: a whole number of tenths is redrawn at once", 74, settings(22, 148), {},
         {rFor(30, 22, 148), rFor(73, 22, 148), rChoice(3, 18), low}, {1.9, 7.3}},
        {"add_decimals_11_19_21_29_31: in order", 74, settings(22, 148), {},
         {rFor(148, 22, 148), rChoice(18, 18), high}, {14.8, 9.1}},
        {"sub_decimals_11_19_21_29_31: a whole, then the same tenths, then 1.3, then 1.5 kept", 75, tenths, {},
         {rFor(70, 62, 198), rFor(71, 62, 198), rChoice(6, 18), rFor(74, 62, 198), rChoice(12, 18), rFor(74, 62, 198),
          rChoice(11, 18)},
         {7.4, 5.9}},
        {"sub_decimals_11_19_21_29_31: 6.9 - 2.9 redrawn", 75, tenths, {},
         {rFor(69, 62, 198), rChoice(5, 18), rFor(69, 62, 198), rChoice(6, 18)}, {6.9, 3.1}},
    };
    expectScriptedQuestions(cases);
}

// --- many draws under the curriculum's own settings ---

bool isWhole(double v) { return v == std::floor(v); }
// A whole value is demanded, so a fractional amount never counts as lying in a range.
bool inRange(double v, double lo, double hi) { return isWhole(v) && v >= lo && v <= hi; }
// This is the near-tens list in order; the rules take its first 2, 4 or 16 entries as a kind's
// list, so 2 means 9 and 11, and 4 adds 19 and 21.
constexpr std::array<double, 16> nearTens{9, 11, 19, 21, 29, 31, 39, 41, 49, 51, 59, 61, 69, 71, 79, 81};
bool nearTen(double v, int firstEntries) { return std::find(nearTens.begin(), nearTens.begin() + firstEntries, v) != nearTens.begin() + firstEntries; }
// n - 0.1 or n + 0.1 for a whole n from 1 to 9, as the double nearest that decimal.
bool nearWhole(double v)
{
    for (int n = 1; n <= 9; ++n)
        if (v == n - 0.1 || v == n + 0.1)
            return true;
    return false;
}
// Rounding v × 10 to the nearest whole first keeps a product a hair below a whole from losing a
// digit; 2.9 and 6.9 both give 9, so 6.9 − 2.9 fails the kind 75 rule.
int tenthsDigit(double v) { return int(std::lround(v * 10)) % 10; }
// v is d / 10 for a whole d in the first range that is not a multiple of ten.
bool tenthsFromFirstRange(double v, const PracticeSettings& s)
{
    // d / 10 must give v back exactly, and a multiple of ten is refused since a whole is redrawn.
    // For example, 7.3 passes with d 73 under a range from 22 to 148, while 3.0 fails.
    const long d = std::lround(v * 10);
    return d % 10 != 0 && d >= s.firstNumberMin && d <= s.firstNumberMax && double(d) / 10 == v;
}
// v is n x factor (as computed) for a whole n in the first range.
bool scaledFirst(double v, const PracticeSettings& s)
{
    // This compares factor × n as a double product with no tolerance: 5 × 7 matches 35, and a
    // factor of 0 matches only 0.
    for (int n = s.firstNumberMin; n <= s.firstNumberMax; ++n)
        if (s.scaleFactor * n == v)
            return true;
    return false;
}
// a lies above and b below a multiple m = n x step (n from the first range) by amounts from the second range.
bool eitherSide(double a, double b, const PracticeSettings& s, const std::function<double(int)>& multipleOf)
{
    // Every n is tried; it passes when a − m and m − b are both whole and inside the second range.
    // For example, 308 and 296 around 300 give 8 and 4, within 1 to 9.
    for (int n = s.firstNumberMin; n <= s.firstNumberMax; ++n) {
        const double m = multipleOf(n);
        if (inRange(a - m, s.secondNumberMin, s.secondNumberMax) && inRange(m - b, s.secondNumberMin, s.secondNumberMax))
            return true;
    }
    return false;
}
// Which number came from the list, for the adding generators whose swap may put it first.
std::string listSide(const QuestionNumbers& q, const std::function<bool(double)>& fromList)
{
    // A list number in second place reads list second, anything else list first; if both numbers
    // are on the list it reads list second.
    return fromList(q.second) ? "list second" : "list first";
}
std::string num(double v)
{
    // %g prints up to six significant figures, so 1.9 reads 1.9 and 4010 reads 4010, and one value
    // always yields one label text.
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

using Q = QuestionNumbers;
using Labels = std::vector<std::string>;

// What a kind's questions must be under given settings, the branches a question took (coins, choices,
// list entries), and the branches that must all turn up over many questions.
struct KindRules {
    // True when the question keeps the kind's rule under the given settings.
    std::function<bool(const Q&, const PracticeSettings&)> rule;
    // Labels for the branch a question took; empty for kinds with nothing to track.
    std::function<Labels(const Q&, const PracticeSettings&)> branches;
    // Labels that must each be seen at least once over a row's draws.
    std::function<std::set<std::string>(const PracticeSettings&)> expected;
};

std::set<std::string> nothing(const PracticeSettings&) { return {}; }
Labels noLabels(const Q&, const PracticeSettings&) { return {}; }

// Builds value labels b 9, b 11 and so on for the first entries of nearTens, plus the two side
// labels when an addition may put the list number either side.
std::set<std::string> listLabels(int entries, bool bothSides)
{
    std::set<std::string> labels;
    for (int i = 0; i < entries; ++i)
        labels.insert("b " + num(nearTens[std::size_t(i)]));
    if (bothSides)
        labels.insert({"list first", "list second"});
    return labels;
}

// Additions of a first-range number and one of the first `entries` near tens, in either order.
KindRules nearTensAddition(int entries)
{
    // Either the second number is from the list and the first from the first range, or the reverse
    // after a swap; with 4 entries, 45 + 19 and 21 + 45 both pass.
    return {[entries](const Q& q, const PracticeSettings& s) {
                const bool secondFromList = nearTen(q.second, entries) && inRange(q.first, s.firstNumberMin, s.firstNumberMax);
                const bool firstFromList = nearTen(q.first, entries) && inRange(q.second, s.firstNumberMin, s.firstNumberMax);
                return secondFromList || firstFromList;
            },
            [entries](const Q& q, const PracticeSettings&) {
                // The value label names whichever number came from the list.
                auto fromList = [entries](double v) { return nearTen(v, entries); };
                return Labels{listSide(q, fromList), "b " + num(fromList(q.second) ? q.second : q.first)};
            },
            [entries](const PracticeSettings&) { return listLabels(entries, true); }};
}
// Subtractions of one of the first `entries` near tens from a first-range number.
KindRules nearTensSubtraction(int entries)
{
    // The list number is always second, so no side is labelled; with 4 entries, 45 − 11 passes
    // under a range of 25 to 99.
    return {[entries](const Q& q, const PracticeSettings& s) {
                return inRange(q.first, s.firstNumberMin, s.firstNumberMax) && nearTen(q.second, entries);
            },
            [](const Q& q, const PracticeSettings&) { return Labels{"b " + num(q.second)}; },
            [entries](const PracticeSettings&) { return listLabels(entries, false); }};
}

const std::map<ObjectiveKind, KindRules>& rulesByKind()
{
    // Built once on the first call and shared by every later call.
    static const std::map<ObjectiveKind, KindRules> rules{
        {5, {[](const Q& q, const PracticeSettings& s) { return inRange(q.first, s.firstNumberMin, s.firstNumberMax) && q.second == q.first; },
             noLabels, nothing}},
        {10, {[](const Q& q, const PracticeSettings& s) { return scaledFirst(q.first, s) && q.second == q.first; }, noLabels, nothing}},
        {6, {[](const Q& q, const PracticeSettings& s) { return scaledFirst(q.first, s) && std::abs(q.second - q.first) == 1; },
             [](const Q& q, const PracticeSettings&) { return Labels{q.second > q.first ? "up" : "down"}; },
             [](const PracticeSettings&) { return std::set<std::string>{"up", "down"}; }}},
        {51, {[](const Q& q, const PracticeSettings& s) {
                  // Kind 51 steps by the whole factor: 23 × 10 gives 230 with 240 or 220, and 1 ×
                  // 10 may step down to 0. Kind 6 steps by 1 whatever the factor, as 25 and 24
                  // show.
                  return scaledFirst(q.first, s) && (q.second == q.first + s.scaleFactor || q.second == q.first - s.scaleFactor);
              },
              [](const Q& q, const PracticeSettings&) { return Labels{q.second > q.first ? "up" : "down"}; },
              [](const PracticeSettings&) { return std::set<std::string>{"up", "down"}; }}},
        {73, {[](const Q& q, const PracticeSettings& s) {
                  // nearbyint under the default rounding mode sends halves to the even neighbour,
                  // so with a factor of 0.5, n 5 gives 2 and n 7 gives 4, as the scripted 3 + 1
                  // and 5 + 3 expect.
                  auto around = [&s](int n) { return std::nearbyint(n * s.scaleFactor); };
                  // The reversed order passes too, since the coin may put the lower number first.
                  return eitherSide(q.first, q.second, s, around) || eitherSide(q.second, q.first, s, around);
              },
              [](const Q& q, const PracticeSettings&) { return Labels{q.first > q.second ? "above first" : "below first"}; },
              [](const PracticeSettings&) { return std::set<std::string>{"above first", "below first"}; }}},
        {24, {[](const Q& q, const PracticeSettings& s) {
                  // A tens step t from 10 to 80 separates the numbers: the first is a first-range
                  // number plus t + 10, the second a second-range number plus t. For example, 2
                  // and 9 with t 30 give 42 and 39.
                  for (int t = 10; t <= 80; t += 10)
                      if (inRange(q.first - t - 10, s.firstNumberMin, s.firstNumberMax) &&
                          inRange(q.second - t, s.secondNumberMin, s.secondNumberMax))
                          return q.first > q.second;
                  return false;
              },
              [](const Q& q, const PracticeSettings& s) {
                  // The label records the first t for which second − t lies in the second range;
                  // with fewer than ten values in that range only one t can, so all eight steps
                  // must appear.
                  for (int t = 10; t <= 80; t += 10)
                      if (inRange(q.second - t, s.secondNumberMin, s.secondNumberMax))
                          return Labels{"t " + std::to_string(t)};
                  return Labels{};
              },
              [](const PracticeSettings&) {
                  std::set<std::string> steps;
                  for (int t = 10; t <= 80; t += 10)
                      steps.insert("t " + std::to_string(t));
                  return steps;
              }}},
        {41, {[](const Q& q, const PracticeSettings& s) { return eitherSide(q.first, q.second, s, [](int n) { return n * 100.0; }); },
              noLabels, nothing}},
        {58, {[](const Q& q, const PracticeSettings& s) {
                  // 4010 and 3990 differ by 20 and fail; 4010 and 3991 differ by 19 and pass.
                  return eitherSide(q.first, q.second, s, [](int n) { return n * 1000.0; }) && q.first - q.second <= 19;
              },
              [](const Q& q, const PracticeSettings&) { return Labels{q.first - q.second == 19 ? "19" : ""}; },
              [](const PracticeSettings&) { return std::set<std::string>{"19", ""}; }}},
        {7, nearTensAddition(2)},
        {11, nearTensAddition(4)},
        {33, {[](const Q& q, const PracticeSettings& s) { return nearTensAddition(16).rule(q, s) && q.first + q.second <= s.maxAnswer; },
              nearTensAddition(16).branches, nearTensAddition(16).expected}},
        {32, nearTensSubtraction(2)},
        {12, nearTensSubtraction(4)},
        {34, {[](const Q& q, const PracticeSettings& s) { return nearTensSubtraction(16).rule(q, s) && q.first - q.second >= s.answerBound; },
              nearTensSubtraction(16).branches, nearTensSubtraction(16).expected}},
        {74, {[](const Q& q, const PracticeSettings& s) {
                  // A tenths number from the first range is added in either order to one of 0.9,
                  // 1.1, 1.9, … 9.1, as in 1.9 + 7.3 after a swap.
                  return (tenthsFromFirstRange(q.first, s) && nearWhole(q.second)) ||
                         (tenthsFromFirstRange(q.second, s) && nearWhole(q.first));
              },
              [](const Q& q, const PracticeSettings&) {
                  return Labels{listSide(q, nearWhole), "b " + num(nearWhole(q.second) ? q.second : q.first)};
              },
              [](const PracticeSettings&) {
                  // Eighteen value labels from 0.9 up to 9.1, plus both side labels.
                  std::set<std::string> labels{"list first", "list second"};
                  for (int n = 1; n <= 9; ++n)
                      labels.insert({"b " + num(n - 0.1), "b " + num(n + 0.1)});
                  return labels;
              }}},
        {75, {[](const Q& q, const PracticeSettings& s) {
                  // The difference must be at least 1.5 and the tenths digits must differ, so 6.9
                  // − 2.9 fails while 6.9 − 3.1 passes.
                  return tenthsFromFirstRange(q.first, s) && nearWhole(q.second) && q.first - q.second >= 1.5 &&
                         tenthsDigit(q.first) != tenthsDigit(q.second);
              },
              [](const Q& q, const PracticeSettings&) { return Labels{"b " + num(q.second)}; },
              [](const PracticeSettings&) {
                  std::set<std::string> labels;
                  for (int n = 1; n <= 9; ++n)
                      labels.insert({"b " + num(n - 0.1), "b " + num(n + 0.1)});
                  return labels;
              }}},
    };
    return rules;
}

TEST(DoublesAndListsGenerators, EveryCurriculumRowGivesQuestionsWithinItsRulesThatNeverRepeat)
{
    std::set<ObjectiveKind> swept;
    MixingDraws draws{2024};
    for (const CurriculumEntry& row : curriculumTable) {
        const auto rules = rulesByKind().find(row.kind);
        if (rules == rulesByKind().end())
            continue;
        const std::string where = "year " + std::to_string(row.year) + " page " + std::to_string(row.page) + " " +
                                  std::string(row.label) + " (kind " + std::to_string(row.kind) + ")";
        PracticeSettings s;
        writesettings(s, row);
        const GeneratorFn generator = generatorOfKind(row.kind);
        ASSERT_NE(generator, nullptr) << where;
        // For kinds 5 and 10 the second number equals the first, so a repeat is judged by the
        // first alone, as the scripted redraw after 4 + 4 shows.
        const bool firstOnly = row.kind == 5 || row.kind == 10;
        QuestionNumbers previous;  // question 1 follows the zeros of index 0
        std::set<std::string> seen;
        for (int i = 0; i < 3000; ++i) {
            const DrawOutcome outcome = generator(s, previous, draws);
            const QuestionNumbers& q = outcome.numbers;
            ASSERT_TRUE(outcome.fresh) << where;
            ASSERT_TRUE(rules->second.rule(q, s)) << where << ": " << num(q.first) << " and " << num(q.second);
            if (firstOnly)
                ASSERT_NE(q.first, previous.first) << where;
            else
                ASSERT_FALSE(q.first == previous.first && q.second == previous.second) << where;
            for (const std::string& label : rules->second.branches(q, s))
                seen.insert(label);
            previous = q;
        }
        // Each label the kind names for these settings must have been seen at least once over the
        // 3000 draws.
        for (const std::string& label : rules->second.expected(s))
            EXPECT_TRUE(seen.count(label)) << where << ": never " << label;
        swept.insert(row.kind);
    }
    // Every kind of the family is launched by some row, so none escapes the sweep.
    EXPECT_EQ(swept, std::set<ObjectiveKind>(familyKinds.begin(), familyKinds.end()));
}

TEST(DoublesAndListsGenerators, SettingsThatAdmitNoNewQuestionEndTheDrawLoop)
{
    // For kind 58, amounts of 10 to 15 either side of a thousand give differences of at least 20,
    // beyond the 19 allowed. For kinds 5 and 10, the only double repeats the previous question.
    const struct {
        const char* name;
        ObjectiveKind kind;
        PracticeSettings settings;
        QuestionNumbers previous;
    } cases[] = {
        {"doubles of a single number", 5, settings(6, 6), {6, 6}},
        {"scaled doubles of a single number", 10, settings(3, 3, 0, 0, 5), {15, 15}},
        {"differences across a thousand from 10 up", 58, settings(1, 9, 10, 15), {}},
    };
    MixingDraws draws{2024};
    for (const auto& c : cases) {
        PracticeSettings s = c.settings;
        EXPECT_FALSE(generatorOfKind(c.kind)(s, c.previous, draws).fresh) << c.name;
    }
}

}  // namespace
