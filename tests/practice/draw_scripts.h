// Random sources for the generator tests (a script of r values, and the program's own kind of source),
// and the cases that run a generator on a script.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "practice/generators.h"
#include "toolkit/random.h"

namespace pelorin::testing {

// r values given by the test, one per draw. It notes for each draw whether a reseed came before it
// ("R") or not ("N"), so a case can say which draws must skip the reseed.
class ScriptedDraws : public DrawSource {
public:
    explicit ScriptedDraws(std::vector<float> rs) : rs_(rs.begin(), rs.end()) {}
    float reseededR() override { return take('R'); }
    float nextR() override { return take('N'); }
    bool used() const { return rs_.empty(); }
    // The indexes of the draws taken without a reseed.
    std::set<int> takenWithoutReseed() const
    {
        std::set<int> without;
        for (std::size_t i = 0; i < reseeds_.size(); ++i)
            if (reseeds_[i] == 'N')
                without.insert(int(i));
        return without;
    }

private:
    float take(char kind)
    {
        if (rs_.empty())
            throw std::logic_error("the draw took more r values than the script holds");
        reseeds_ += kind;
        const float r = rs_.front();
        rs_.pop_front();
        return r;
    }
    std::deque<float> rs_;
    std::string reseeds_;
};

// The program's own kind of source, with a clock that moves on a little at every reseed.
class MixingDraws : public DrawSource {
public:
    explicit MixingDraws(std::uint64_t seed, double clock = 36000) : random_(seed), clock_(clock) {}
    float reseededR() override
    {
        random_.randomize(clock_ += 0.01);
        return random_.next();
    }
    float nextR() override { return random_.next(); }

private:
    tk::MixingRandom random_;
    double clock_;
};

// Runs a generator on its script. A draw that takes more r values than the script holds fails the
// named case and gives nothing.
inline std::optional<DrawOutcome> drawScripted(GeneratorFn generator, PracticeSettings& settings,
                                               const QuestionNumbers& previous, ScriptedDraws& draws, const char* name)
{
    try {
        return generator(settings, previous, draws);
    } catch (const std::logic_error& e) {
        ADD_FAILURE() << name << ": " << e.what();
        return std::nullopt;
    }
}

// The generator the practice window runs for a kind: the one its catalogue row names, from the
// generator table; none for a kind without a row.
inline GeneratorFn generatorOfKind(ObjectiveKind kind)
{
    const ObjectiveRow* row = findObjective(kind);
    return row ? generatorFor(row->generator) : nullptr;
}

// Each kind of a family finds its own generator, as `ownGenerator` names it, and no two kinds share one.
template <class Kinds>
void expectOwnGenerators(const Kinds& kinds, const std::map<ObjectiveKind, GeneratorFn>& ownGenerator)
{
    std::set<GeneratorFn> distinct;
    for (ObjectiveKind kind : kinds) {
        const GeneratorFn g = generatorOfKind(kind);
        ASSERT_NE(g, nullptr) << kind;
        EXPECT_EQ(g, ownGenerator.at(kind)) << kind;
        EXPECT_TRUE(distinct.insert(g).second) << kind << " shares a generator";
    }
}

// Which generator a scripted case runs, found as the practice window finds it: through a kind's
// catalogue row, or through the generator id a row names.
class GeneratorOf {
public:
    GeneratorOf(GeneratorId id) : id_(id) {}
    GeneratorOf(ObjectiveKind kind) : kind_(kind) {}
    GeneratorFn find() const { return id_ ? generatorFor(*id_) : generatorOfKind(kind_); }

private:
    std::optional<GeneratorId> id_;
    ObjectiveKind kind_ = 0;
};

// A generator's settings, the previous question, the r values in the order the draws take them
// (every rejected pass too), and the question that results. Also checked: the draws taken without a
// reseed before them, by their index (none unless given), and, where given, the scale factor the
// settings hold afterwards.
struct ScriptedCase {
    const char* name;
    GeneratorOf generator;
    PracticeSettings settings;
    QuestionNumbers previous;
    std::vector<float> rs;
    QuestionNumbers expected;
    std::set<int> withoutReseed = {};
    std::optional<double> scaleFactorAfter = std::nullopt;
};

// Runs each case on its script: the question drawn is the one expected, new, and took every r value.
inline void expectScriptedQuestions(std::span<const ScriptedCase> cases)
{
    for (const ScriptedCase& c : cases) {
        const GeneratorFn generator = c.generator.find();
        if (!generator) {
            ADD_FAILURE() << c.name << ": no generator";
            continue;
        }
        PracticeSettings settings = c.settings;
        ScriptedDraws draws(c.rs);
        const std::optional<DrawOutcome> drawn = drawScripted(generator, settings, c.previous, draws, c.name);
        if (!drawn)
            continue;
        const QuestionNumbers& q = drawn->numbers;
        EXPECT_EQ(q, c.expected) << c.name << ": got " << q.first << ", " << q.second << ", " << q.third << ", "
                                 << q.fourth;
        EXPECT_TRUE(drawn->fresh) << c.name;
        EXPECT_TRUE(draws.used()) << c.name << ": r values left over";
        EXPECT_EQ(draws.takenWithoutReseed(), c.withoutReseed) << c.name;
        if (c.scaleFactorAfter) {
            EXPECT_EQ(settings.scaleFactor, *c.scaleFactorAfter) << c.name;
        }
    }
}

// The r that makes R(min, max) give v.
inline float rFor(double v, double min, double max) { return float((v - min + 0.5) / (max - min + 1)); }
// The r that makes the k-way choice over `ways` give v.
inline float rChoice(int v, int ways) { return float((v - 0.5) / ways); }
constexpr float low = 0.25f, high = 0.75f;  // a coin of 1 (a swap) and of 2 (no swap)

// A kind of question and the generator it routes to: the id its catalogue row names, and the
// family's own function the table gives that id.
struct Route {
    ObjectiveKind kind;
    GeneratorId id;
    GeneratorFn generator;
};

inline void expectRoutes(const std::vector<Route>& routes)
{
    for (const Route& route : routes) {
        const ObjectiveRow* row = findObjective(route.kind);
        ASSERT_NE(row, nullptr) << route.kind;
        EXPECT_EQ(row->generator, route.id) << route.kind;
        EXPECT_EQ(generatorFor(route.id), route.generator) << route.kind;
    }
}

// No two of the routes lead to one generator.
inline void expectDistinctGenerators(const std::vector<Route>& routes)
{
    std::set<GeneratorFn> distinct;
    for (const Route& route : routes)
        distinct.insert(route.generator);
    EXPECT_EQ(distinct.size(), routes.size());
}

}  // namespace pelorin::testing
