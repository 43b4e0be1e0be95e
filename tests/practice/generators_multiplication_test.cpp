/*
 * Tests the whole-number multiplication generators. Scripted draws check how each generator scales
 * its first factor, maps a code to a fixed factor and uses the final coin draw to set the order.
 * admissible independently lists every question a settings block allows, and the curriculum sweep
 * compares generated questions against it. Further tests pin down the units rule of
 * mult2345nocross10 and the routing of each catalogue kind to its generator. They also check that
 * a generator reports a non-fresh result when no question fits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "practice/generators.h"
#include "tests/practice/curriculum_sweep.h"
#include "tests/practice/draw_scripts.h"
#include "toolkit/random.h"

using namespace pelorin;
using namespace pelorin::testing;

namespace {

// scale defaults to 1 and maxAnswer to 0. The bounds are narrowed to int16_t.
PracticeSettings settings(int fmin, int fmax, int smin, int smax, double scale = 1, int maxAnswer = 0)
{
    PracticeSettings s;
    s.firstNumberMin = std::int16_t(fmin), s.firstNumberMax = std::int16_t(fmax);
    s.secondNumberMin = std::int16_t(smin), s.secondNumberMax = std::int16_t(smax);
    s.scaleFactor = scale, s.maxAnswer = std::int16_t(maxAnswer);
    return s;
}

TEST(MultiplicationGenerators, ScriptedDrawsGiveTheQuestionTheRulesDescribe)
{
    using G = GeneratorId;
    const auto codes5 = settings(1, 9, 1, 5);
    // In these cases a final low draw puts the second factor first, while high keeps the drawn
    // number first; squaring draws no coin. Example: 7 scaled by 10 with 3 and low gives 3 x 70.
    // For multwithmaxanswer, 25 x 4 = 100 is over 99, so both factors are drawn again, and 33 x 3
    // = 99 is kept.
    const ScriptedCase cases[] = {
        {"multiplication: the first factor scaled, then swapped", G::multiplication, settings(1, 9, 2, 9, 10), {},
         {rFor(7, 1, 9), rFor(3, 2, 9), low}, {3, 70}},
        {"multiplication: the previous question again is drawn afresh", G::multiplication, settings(1, 9, 2, 9, 10),
         {70, 3}, {rFor(7, 1, 9), rFor(3, 2, 9), high, rFor(8, 1, 9), rFor(3, 2, 9), high}, {80, 3}},
        {"mult2dig10by3dig100: tens by hundreds", G::mult2dig10by3dig100, settings(1, 9, 1, 9), {},
         {rFor(3, 1, 9), rFor(9, 1, 9), high}, {30, 900}},
        {"mult2dig10by3dig100: the multiple of 100 first", G::mult2dig10by3dig100, settings(1, 9, 1, 9), {},
         {rFor(3, 1, 9), rFor(9, 1, 9), low}, {900, 30}},
        {"squaring: no second draw, no coin; the same square again is drawn afresh", G::squaring,
         settings(1, 10, 2, 10, 10), {70, 70}, {rFor(7, 1, 10), rFor(6, 1, 10)}, {60, 60}},
        {"multwithmaxanswer: 25 x 4 is over, 33 x 3 is kept", G::multwithmaxanswer, settings(11, 49, 2, 5, 1, 99), {},
         {rFor(25, 11, 49), rFor(4, 2, 5), rFor(33, 11, 49), rFor(3, 2, 5), low}, {3, 33}},
        {"multwithmaxanswer: the scaled first factor is tested", G::multwithmaxanswer, settings(1, 9, 2, 5, 10, 99), {},
         {rFor(5, 1, 9), rFor(2, 2, 5), rFor(4, 1, 9), rFor(2, 2, 5), high}, {40, 2}},
        {"mult2345nocross10: units 5 redrawn, 21 x 5 over 99, 14 with 2", G::mult2345nocross10, settings(11, 44, 0, 0), {},
         {rFor(15, 11, 44), rFor(21, 11, 44), rFor(14, 11, 44), high}, {14, 2}},
        {"mult2345nocross10: units 2 draws 3 or 4; 32 x 4 over 99", G::mult2345nocross10, settings(11, 44, 0, 0), {},
         {rFor(32, 11, 44), rFor(4, 3, 4), rFor(32, 11, 44), rFor(3, 3, 4), low}, {3, 32}},
        {"mult2345nocross10: units 0 draws 3 to 5; 30 x 5 over 99", G::mult2345nocross10, settings(11, 44, 0, 0), {},
         {rFor(30, 11, 44), rFor(5, 3, 5), rFor(30, 11, 44), rFor(3, 3, 5), high}, {30, 3}},
        {"mult2345nocross10: units 3 draws 2 or 3", G::mult2345nocross10, settings(11, 44, 0, 0), {},
         {rFor(13, 11, 44), rFor(3, 2, 3), high}, {13, 3}},
        {"mult2345nocross10: units 1 gives 5", G::mult2345nocross10, settings(11, 44, 0, 0), {},
         {rFor(11, 11, 44), low}, {5, 11}},
        {"mult2and10: code 1 is 10", G::mult2and10, settings(1, 10, 1, 2), {}, {rFor(7, 1, 10), rFor(1, 1, 2), high}, {7, 10}},
        {"mult2and10: code 2 is 2", G::mult2and10, settings(1, 10, 1, 2), {}, {rFor(7, 1, 10), rFor(2, 1, 2), low}, {2, 7}},
        {"mult3and4: code 1 is 3", G::mult3and4, settings(1, 10, 1, 2), {}, {rFor(6, 1, 10), rFor(1, 1, 2), high}, {6, 3}},
        {"mult3and4: code 2 is 4", G::mult3and4, settings(1, 10, 1, 2), {}, {rFor(6, 1, 10), rFor(2, 1, 2), high}, {6, 4}},
        {"mult2and5and10: code 1 is 2", G::mult2and5and10, settings(1, 10, 1, 3), {}, {rFor(8, 1, 10), rFor(1, 1, 3), high}, {8, 2}},
        {"mult2and5and10: code 2 is 5", G::mult2and5and10, settings(1, 10, 1, 3), {}, {rFor(8, 1, 10), rFor(2, 1, 3), high}, {8, 5}},
        {"mult2and5and10: code 3 is 10", G::mult2and5and10, settings(1, 10, 1, 3), {}, {rFor(8, 1, 10), rFor(3, 1, 3), low}, {10, 8}},
        {"mult2345or10: code 1 is 10", G::mult2345or10, codes5, {}, {rFor(9, 1, 9), rFor(1, 1, 5), high}, {9, 10}},
        {"mult2345or10: code 4 is 4", G::mult2345or10, codes5, {}, {rFor(9, 1, 9), rFor(4, 1, 5), high}, {9, 4}},
        {"mult2345or10: a code outside the table is the factor", G::mult2345or10, settings(1, 9, 1, 9), {},
         {rFor(6, 1, 9), rFor(7, 1, 9), high}, {6, 7}},
        {"mult10by2or3or4or5or10: tens, code 1 is 10", G::mult10by2or3or4or5or10, codes5, {},
         {rFor(4, 1, 9), rFor(1, 1, 5), high}, {40, 10}},
        {"mult10by2or3or4or5or10: tens, code 3 is 3", G::mult10by2or3or4or5or10, codes5, {},
         {rFor(4, 1, 9), rFor(3, 1, 5), low}, {3, 40}},
        {"mult1and10: code 1 is 1", G::mult1and10, settings(1, 9, 1, 2), {}, {rFor(5, 1, 9), rFor(1, 1, 2), high}, {5, 1}},
        {"mult1and10: code 2 is 10", G::mult1and10, settings(1, 9, 1, 2), {}, {rFor(5, 1, 9), rFor(2, 1, 2), low}, {10, 5}},
        {"multby10and100: code 1 is 10", G::multby10and100, settings(11, 999, 1, 2), {},
         {rFor(345, 11, 999), rFor(1, 1, 2), high}, {345, 10}},
        {"multby10and100: code 2 is 100", G::multby10and100, settings(11, 999, 1, 2), {},
         {rFor(345, 11, 999), rFor(2, 1, 2), high}, {345, 100}},
        {"mult1and10and100: code 1 is 1", G::mult1and10and100, codes5, {}, {rFor(3, 1, 9), rFor(1, 1, 5), high}, {3, 1}},
        {"mult1and10and100: code 3 is 10", G::mult1and10and100, codes5, {}, {rFor(3, 1, 9), rFor(3, 1, 5), high}, {3, 10}},
        {"mult1and10and100: code 4 is 100", G::mult1and10and100, codes5, {}, {rFor(3, 1, 9), rFor(4, 1, 5), high}, {3, 100}},
        {"mult1and10and100: code 5 is 100", G::mult1and10and100, codes5, {}, {rFor(3, 1, 9), rFor(5, 1, 5), low}, {100, 3}},
    };
    expectScriptedQuestions(cases);
}

// --- every question a row's settings admit, worked out from the rules rather than from the draws ---

void bothOrders(Questions& out, double x, double y)
{
    // The coin draw may put either factor first, so both orders are admitted.
    out.insert({x, y});
    out.insert({y, x});
}

// The factor of a code, per generator: a code not listed is the factor itself.
double factorOfCode(GeneratorId id, int code)
{
    using G = GeneratorId;
    // Only codes whose factor differs from the code are listed. For mult2and10, code 1 is 10 and
    // code 2 stays 2. std::map::at throws std::out_of_range for a generator without a table.
    static const std::map<GeneratorId, std::map<int, double>> tables = {
        {G::mult2and10, {{1, 10}}},
        {G::mult3and4, {{1, 3}, {2, 4}}},
        {G::mult2and5and10, {{1, 2}, {2, 5}, {3, 10}}},
        {G::mult2345or10, {{1, 10}}},
        {G::mult10by2or3or4or5or10, {{1, 10}}},
        {G::mult1and10, {{2, 10}}},
        {G::multby10and100, {{1, 10}, {2, 100}}},
        {G::mult1and10and100, {{2, 10}, {3, 10}, {4, 100}, {5, 100}}},
    };
    const auto& table = tables.at(id);
    const auto it = table.find(code);
    return it == table.end() ? code : it->second;
}

Questions admissible(GeneratorId id, const PracticeSettings& s)
{
    using G = GeneratorId;
    Questions out;
    for (int a = s.firstNumberMin; a <= s.firstNumberMax; ++a) {
        switch (id) {
        // Squaring has no second draw: the only question is the scaled number times itself.
        case G::squaring: out.insert({a * s.scaleFactor, a * s.scaleFactor}); break;
        case G::mult2345nocross10: {
            // The factors each units digit allows, and a product of at most 99.
            static const std::map<int, std::vector<int>> factors = {
                {0, {3, 4, 5}}, {1, {5}}, {2, {3, 4}}, {3, {2, 3}}, {4, {2}}};
            // Example: a = 32 has units 2, which allows 3 and 4. 32 x 3 = 96 passes and 32 x 4 =
            // 128 does not, so only 3 is kept. Units 5 to 9 have no entry, so such an a gets no
            // question.
            const auto it = factors.find(std::abs(a) % 10);
            if (it != factors.end())
                for (int b : it->second)
                    if (a * b <= 99)
                        bothOrders(out, a, b);
            break;
        }
        default:
            for (int b = s.secondNumberMin; b <= s.secondNumberMax; ++b) {
                // Only the first factor is scaled. mult2dig10by3dig100 instead makes tens of a and
                // hundreds of b, and mult10by2or3or4or5or10 makes tens of a with a code factor.
                if (id == G::multiplication)
                    bothOrders(out, a * s.scaleFactor, b);
                else if (id == G::mult2dig10by3dig100)
                    bothOrders(out, a * 10.0, b * 100.0);
                else if (id == G::multwithmaxanswer) {
                    // Example: settings 11..49 by 2..5 with maxAnswer 99 keep 33 x 3 = 99 but drop
                    // 25 x 4 = 100.
                    if (a * s.scaleFactor * b <= s.maxAnswer)
                        bothOrders(out, a * s.scaleFactor, b);
                } else
                    bothOrders(out, id == G::mult10by2or3or4or5or10 ? a * 10.0 : a, factorOfCode(id, b));
            }
        }
    }
    return out;
}

TEST(MultiplicationGenerators, TheUnitsRulePairsEachNumberOnlyWithFactorsThatCrossNoTen)
{
    MixingDraws draws{3107};
    PracticeSettings s = settings(11, 44, 0, 0);
    std::map<double, std::set<double>> partners;  // drawn number (11 to 44): the factors it met
    QuestionNumbers previous;
    for (int i = 0; i < 3000; ++i) {
        const QuestionNumbers q = generatorFor(GeneratorId::mult2345nocross10)(s, previous, draws).numbers;
        // Factors here are at most 5 and drawn numbers at least 11, so the larger member is the
        // drawn number in either order.
        const auto [drawn, factor] = q.first > q.second ? Pair{q.first, q.second} : Pair{q.second, q.first};
        partners[drawn].insert(factor);
        previous = q;
    }
    // These follow the units rule and the cap of 99. 14 meets only 2, and 11 meets 5 since 55
    // fits. 30 keeps only 3 since 30 x 4 = 120, and 20 keeps 3 and 4 since 20 x 5 = 100.
    EXPECT_EQ(partners[14], (std::set<double>{2}));
    EXPECT_EQ(partners[11], (std::set<double>{5}));
    EXPECT_EQ(partners[30], (std::set<double>{3}));
    EXPECT_EQ(partners[32], (std::set<double>{3}));
    EXPECT_EQ(partners[13], (std::set<double>{2, 3}));
    EXPECT_EQ(partners[20], (std::set<double>{3, 4}));
    // 15, 19, 26 and 39 end in 5, 9, 6 and 9, for which the rule has no factor. 21 allows only 5,
    // and 21 x 5 = 105.
    for (double never : {15, 19, 21, 26, 39})
        EXPECT_EQ(partners.count(never), 0u) << never;
}

TEST(MultiplicationGenerators, EveryCurriculumRowDrawsOnlyAdmissibleQuestionsAndNeverRepeats)
{
    // Each order of the swap, each factor of the codes and each branch of the units rule a row admits
    // turns up.
    PracticeSettings stale;
    // With every bound at 7777, a cap of -1 and scale 1000, stale admits no multwithmaxanswer
    // question, since every product exceeds -1.
    stale.firstNumberMin = stale.firstNumberMax = 7777;
    stale.secondNumberMin = stale.secondNumberMax = 7777;
    stale.maxAnswer = -1;
    stale.scaleFactor = 1000;
    expectCurriculumSweep({CheckerId::multiplicationcheck, stale, 3107, admissible});
}

TEST(MultiplicationGenerators, TheKindsRouteToTheirGenerators)
{
    using G = GeneratorId;
    const std::vector<Route> routes{
        {3, G::multiplication, multiplication}, {26, G::multiplication, multiplication},
        {72, G::mult2dig10by3dig100, mult2dig10by3dig100}, {71, G::squaring, squaring},
        {63, G::multwithmaxanswer, multwithmaxanswer}, {50, G::mult2345nocross10, mult2345nocross10},
        {25, G::mult2and10, mult2and10}, {46, G::mult3and4, mult3and4}, {44, G::mult2and5and10, mult2and5and10},
        {59, G::mult2345or10, mult2345or10}, {49, G::mult10by2or3or4or5or10, mult10by2or3or4or5or10},
        {29, G::mult1and10, mult1and10}, {62, G::multby10and100, multby10and100},
        {42, G::mult1and10and100, mult1and10and100},
    };
    // The bool adds 1 per row checked by multiplicationcheck. The total must equal the 14 routes,
    // so a new kind of this checker needs a route here.
    std::size_t familyRows = 0;
    for (const ObjectiveRow& row : objectiveCatalogue())
        familyRows += row.checker == CheckerId::multiplicationcheck;
    EXPECT_EQ(familyRows, routes.size()) << "every whole-number multiplication kind is routed here";
    // The loop below dereferences findObjective, so it runs only if expectRoutes raised no fatal
    // failure.
    ASSERT_NO_FATAL_FAILURE(expectRoutes(routes));
    for (const Route& route : routes) {
        EXPECT_EQ(findObjective(route.kind)->checker, CheckerId::multiplicationcheck) << route.kind;
        EXPECT_STREQ(findObjective(route.kind)->sign, "x") << route.kind;
    }
}

TEST(MultiplicationGenerators, SettingsThatAdmitNoQuestionEndTheDrawLoop)
{
    MixingDraws draws{3107};
    // 50 x 2 = 100 already exceeds the cap of 99, so no pair from 50..60 and 2..5 fits.
    PracticeSettings overMax = settings(50, 60, 2, 5, 1, 99);
    EXPECT_FALSE(generatorFor(GeneratorId::multwithmaxanswer)(overMax, {}, draws).fresh);
    // Numbers 15 to 19 end in 5 to 9, for which the units rule allows no factor.
    PracticeSettings noSmallUnits = settings(15, 19, 0, 0);
    EXPECT_FALSE(generatorFor(GeneratorId::mult2345nocross10)(noSmallUnits, {}, draws).fresh);
}

}  // namespace
