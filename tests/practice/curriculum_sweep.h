// A generator family run on every curriculum row that launches one of its kinds: the questions drawn
// are checked against every question the row's settings admit, worked out by the test from the rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "menus/curriculum.h"
#include "practice/generators.h"
#include "tests/practice/draw_scripts.h"

namespace pelorin::testing {

// A question as its first and second numbers.
using Pair = std::pair<double, double>;
using Questions = std::set<Pair>;

struct CurriculumSweep {
    // The family: the rows whose objective this checker marks.
    CheckerId checker;
    // Where each row's settings are written: values that would show at once if a generator read a
    // member its rows do not write (a launcher leaves those as an earlier launch set them).
    PracticeSettings staleSettings;
    std::uint64_t seed;
    std::function<Questions(GeneratorId, const PracticeSettings&)> admissible;
    // A further check of each question drawn, if the family has one; it may fail fatally.
    std::function<void(const QuestionNumbers&, GeneratorId, const std::string& name)> eachQuestion = {};
};

// Every row of the family draws 3000 questions: each fresh, admitted by the row's settings, never the
// one before again. Where the settings admit few enough questions, every one of them turns up. The
// family is launched by at least 20 rows.
inline void expectCurriculumSweep(const CurriculumSweep& sweep)
{
    MixingDraws draws{sweep.seed};
    int rows = 0;
    for (const CurriculumEntry& row : curriculumTable) {
        const ObjectiveRow* objective = findObjective(row.kind);
        if (!objective || objective->checker != sweep.checker)
            continue;
        ++rows;
        PracticeSettings s = sweep.staleSettings;
        writesettings(s, row);
        const GeneratorId id = objective->generator;
        const std::string name(row.caption);
        const std::string sign = std::string(" ") + objective->sign + " ";
        const Questions allowed = sweep.admissible(id, s);
        ASSERT_GE(allowed.size(), 2u) << name;

        const int count = 3000;
        QuestionNumbers previous;
        Questions seen;
        for (int i = 0; i < count; ++i) {
            const DrawOutcome outcome = generatorFor(id)(s, previous, draws);
            const QuestionNumbers& q = outcome.numbers;
            ASSERT_TRUE(outcome.fresh) << name;
            ASSERT_TRUE(allowed.count({q.first, q.second})) << name << ": " << q.first << sign << q.second;
            ASSERT_FALSE(q.first == previous.first && q.second == previous.second) << name;
            if (sweep.eachQuestion) {
                ASSERT_NO_FATAL_FAILURE(sweep.eachQuestion(q, id, name));
            }
            seen.insert({q.first, q.second});
            previous = q;
        }
        if (allowed.size() * 12 <= std::size_t(count)) {
            EXPECT_EQ(seen, allowed) << name;
        }
    }
    EXPECT_GE(rows, 20);
}

}  // namespace pelorin::testing
