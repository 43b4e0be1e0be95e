// Random sources for the generator tests: a script of r values, and the program's own kind of source.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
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
    const std::string& reseeds() const { return reseeds_; }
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

}  // namespace pelorin::testing
