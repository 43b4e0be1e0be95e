/*
 * Checks the curriculum table against the page frames, the objective catalogue and the question
 * generators. Each test walks every row. The tests cover that each page's rows sit contiguously in
 * page order, that every kind resolves in the catalogue, that ranges are ordered, and that each
 * row writes every setting its generator reads, going by the local generatorReads map. Further
 * tests check that 25 draws in a row from a fixed seed all come out fresh, and that writesettings
 * keeps members a row does not give while taking the layout from the catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "menus/curriculum.h"
#include "menus/yearmenu.h"
#include "practice/catalogue.h"
#include "practice/generators.h"

namespace pelorin {
namespace {

// What each kind's question generator reads of the practice settings, kept here apart from the
// curriculum so that a dropped cell shows: F first range, Fmax only its largest member, S second range, T third, Q fourth,
// MA maxAnswer, AB answerBound, SF scaleFactor, SSF secondScaleFactor.
const std::map<int, std::string> generatorReads{
    {1, "F S MA"},   {2, "F S AB"},      {3, "F S SF"},    {4, "Fmax S"},      {5, "F"},          {6, "F SF"},
    {7, "F"},        {8, "F S SF AB"},   {9, "F S SF"},    {10, "F SF"},       {11, "F"},         {12, "F"},
    {13, "F S"},     {14, "F S"},        {15, "F S"},      {16, "F S SF"},     {17, "F S"},       {18, "F S"},
    {19, "F S"},     {20, "F S SF MA"},  {21, "F S SF AB"}, {22, "F S"},       {23, "F S AB"},    {24, "F S"},
    {25, "F S"},     {26, "F S SF"},     {27, "S"},        {28, "Fmax S"},     {29, "F S"},       {30, "S"},
    {31, "Fmax S"},  {32, "F"},          {33, "F MA"},     {34, "F AB"},       {35, "F S SF"},    {36, "F S SF AB"},
    {37, "F S SF SSF AB"}, {38, "F"},    {39, "F S"},      {40, "F S"},        {41, "F S"},       {42, "F S"},
    {43, "F S SF"},  {44, "F S"},        {45, "S"},        {46, "F S"},        {47, "S"},         {48, "Fmax S"},
    {49, "F S"},     {50, "F"},          {51, "F SF"},     {52, "F S SF"},     {53, "F S SF"},    {54, "F S"},
    {55, "F"},       {56, "F"},          {57, "F S"},      {58, "F S"},        {59, "F S"},       {60, "S"},
    {61, "F S SF"},  {62, "F S"},        {63, "F S SF MA"}, {64, "F S"},       {65, "F S"},       {66, "F S SF"},
    {67, "F S SF"},  {68, "F"},          {69, "F S MA"},   {70, "F S AB"},     {71, "F SF"},      {72, "F S"},
    {73, "F S SF"},  {74, "F"},          {75, "F"},        {76, "F"},          {77, "F"},         {78, "F S SF MA"},
    {79, "F S SF AB"}, {80, "F"},        {81, "F S"},      {82, "F S"},        {83, "F"},         {84, "F S SF"},
    {85, "F S"},     {86, "F S"},        {201, "F S T MA"}, {202, "F S T"},    {203, "F S T"},    {301, "F S T Q MA"},
    {302, "F S T Q"}, {303, ""},
};

// Kinds whose second number is a divisor, and kinds whose second range picks from a table of codes.
const std::set<int> divisorKinds{4, 28, 31, 48, 61};
// For these kinds the second range must lie within 1 to the table size, so kind 42, with 5, allows
// a second range of at most 1 to 5.
const std::map<int, int> codeTableSize{{25, 2}, {27, 2}, {29, 2}, {30, 2}, {43, 2}, {46, 2}, {47, 2}, {62, 2},
                                       {84, 2}, {44, 3}, {45, 3}, {42, 5}, {49, 5}, {59, 5}, {60, 5}};

// Builds the failure-message prefix that locates a row by year, page and label.
std::string where(const CurriculumEntry& row)
{
    std::ostringstream s;
    s << "year " << row.year << " page " << row.page << " " << row.label;
    return s.str();
}

// A range counts as written only when both ends are set, so a row giving only first.max passes
// "Fmax" but not "F".
bool whole(const Range& r) { return r.min && r.max; }

TEST(Curriculum, HoldsEveryPagesRowsInPageOrder)
{
    EXPECT_EQ(curriculumTable.size(), 231u);
    std::set<std::tuple<int, int, std::string_view>> keys;
    std::size_t next = 0;
    for (const PageFrame& f : pageFrames()) {
        const auto rows = pageRows(f.year, f.page);
        ASSERT_FALSE(rows.empty()) << f.name;
        // Compares addresses, not values: pageRows must hand back rows that live in
        // curriculumTable itself, each page starting exactly where the previous one ended, so a
        // copied list would fail even with equal contents.
        EXPECT_EQ(&rows.front(), &curriculumTable[next]) << f.name;  // contiguous, in page order
        next += rows.size();
        for (const CurriculumEntry& row : rows) {
            // A repeated (year, page, label) key makes the insert return false.
            EXPECT_TRUE(keys.insert({row.year, row.page, row.label}).second) << where(row);
            ASSERT_FALSE(row.caption.empty()) << where(row);
            EXPECT_NE(row.caption.front(), ' ') << where(row);
            EXPECT_NE(row.caption.back(), ' ') << where(row);
        }
    }
    // With every frame walked, the running count must equal the table size, so no row lies outside
    // some page.
    EXPECT_EQ(next, curriculumTable.size());
}

TEST(Curriculum, EveryRowLaunchesACatalogueKind)
{
    for (const CurriculumEntry& row : curriculumTable)
        EXPECT_TRUE(findObjective(row.kind)) << where(row) << " kind " << row.kind;
}

TEST(Curriculum, EveryRangeIsOrderedAndDivisorsAndCodesHoldNoNought)
{
    for (const CurriculumEntry& row : curriculumTable) {
        // A range is checked only when both ends are set; half-set ranges are left to the
        // generator-reads test.
        for (const Range* r : {&row.first, &row.second, &row.third, &row.fourth}) {
            if (whole(*r)) {
                EXPECT_LE(*r->min, *r->max) << where(row);
            }
        }
        // A divisor kind's second range must start at 1 or more, so the divisor can never be
        // nought.
        if (divisorKinds.count(row.kind)) {
            EXPECT_GE(*row.second.min, 1) << where(row);
        }
        if (auto code = codeTableSize.find(row.kind); code != codeTableSize.end()) {
            EXPECT_GE(*row.second.min, 1) << where(row);
            EXPECT_LE(*row.second.max, code->second) << where(row);
        }
    }
}

TEST(Curriculum, EveryRowWritesEverythingItsGeneratorReads)
{
    for (const CurriculumEntry& row : curriculumTable) {
        const auto reads = generatorReads.find(row.kind);
        ASSERT_NE(reads, generatorReads.end()) << where(row);
        std::istringstream words(reads->second);
        // Splits the kind's entry on spaces. Kind 4's "Fmax S" requires first.max and both ends of
        // second, while kind 303's empty string requires nothing.
        for (std::string member; words >> member;) {
            // Any token other than the first eight falls to the last branch, which is where "SSF"
            // is checked.
            const bool written = member == "F"      ? whole(row.first)
                                 : member == "Fmax" ? bool(row.first.max)
                                 : member == "S"    ? whole(row.second)
                                 : member == "T"    ? whole(row.third)
                                 : member == "Q"    ? whole(row.fourth)
                                 : member == "MA"   ? bool(row.maxAnswer)
                                 : member == "AB"   ? bool(row.answerBound)
                                 : member == "SF"   ? bool(row.scaleFactor)
                                                    : bool(row.secondScaleFactor);
            EXPECT_TRUE(written) << where(row) << " kind " << row.kind << " does not write " << member;
        }
    }
}

TEST(Curriculum, EveryKindOfQuestionHasALabelAndTheChosenRowsAreYear3s)
{
    std::set<ObjectiveKind> launched;
    int chosen = 0;
    for (const CurriculumEntry& row : curriculumTable) {
        launched.insert(row.kind);
        if (row.chosenHere) {
            ++chosen;
            EXPECT_EQ(row.year, 3) << where(row);
        }
    }
    // Exactly 42 rows are flagged chosenHere, all of them in year 3.
    EXPECT_EQ(chosen, 42);
    for (const ObjectiveRow& objective : objectiveCatalogue())
        EXPECT_TRUE(launched.count(objective.kind)) << "kind " << objective.kind;
    // Together with the loop above, the sizes must match, so the rows launch the catalogue's kinds
    // and nothing beyond them.
    EXPECT_EQ(launched.size(), objectiveCatalogue().size());
}

// A fixed sequence of r values, the same for every run.
class SteadyDraws : public DrawSource {
public:
    // A reseed returns the next value instead of restarting, so a generator that reseeds each
    // question still gets new draws.
    float reseededR() override { return nextR(); }
    // Produces a 64-bit linear congruential step, wrapping modulo 2^64 through unsigned
    // arithmetic.
    float nextR() override
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // Takes the top 24 bits and divides by 2^24, so the result lies in [0, 1): at most
        // 16777215/16777216.
        return float(state_ >> 40) / float(1 << 24);
    }

private:
    // A fixed seed makes every run see the same sequence.
    std::uint64_t state_ = 42;
};

TEST(Curriculum, EveryRowsLimitsAdmitAFullSetOfNewQuestions)
{
    for (const CurriculumEntry& row : curriculumTable) {
        const ObjectiveRow* objective = findObjective(row.kind);
        ASSERT_TRUE(objective) << where(row);
        const GeneratorFn generator = generatorFor(objective->generator);
        PracticeSettings s;
        writesettings(s, row);
        SteadyDraws draws;
        QuestionNumbers previous;
        // Each draw is judged fresh against the numbers of the question just before, which
        // previous carries forward.
        for (int q = 1; q <= 25; ++q) {
            const DrawOutcome outcome = generator(s, previous, draws);
            ASSERT_TRUE(outcome.fresh) << where(row) << " question " << q;
            previous = outcome.numbers;
        }
    }
}

TEST(Curriculum, WriteSettingsLeavesWhatARowDoesNotGive)
{
    // Year 3 page 3 Label8 writes only the largest first number and the second range.
    const auto rows = pageRows(3, 3);
    const CurriculumEntry& row = *std::find_if(rows.begin(), rows.end(), [](auto& r) { return r.label == "Label8"; });
    // The settings are pre-filled with values this row does not give, so they must come through
    // writesettings unchanged.
    PracticeSettings s;
    s.firstNumberMin = 7;
    s.maxAnswer = 99;
    s.scaleFactor = 0.5;
    s.missingNumberLayout = true;
    writesettings(s, row);
    EXPECT_EQ(s.objectiveNumber, 48);
    // Stays 7 because the row sets only first.max, which is 10.
    EXPECT_EQ(s.firstNumberMin, 7);
    EXPECT_EQ(s.firstNumberMax, 10);
    EXPECT_EQ(s.secondNumberMin, 2);
    EXPECT_EQ(s.secondNumberMax, 2);
    EXPECT_EQ(s.maxAnswer, 99);
    EXPECT_EQ(s.scaleFactor, 0.5);
    // The layout is not kept like the other members: it comes from the catalogue entry for kind
    // 48, which is false.
    EXPECT_FALSE(s.missingNumberLayout);
}

TEST(Curriculum, WriteSettingsTakesTheLayoutOfTheRowsKindFromTheCatalogue)
{
    const struct {
        int year, page;
        std::string_view label;
        ObjectiveKind kind;
        bool missingNumberLayout;
    } cases[] = {
        {1, 1, "Label7", 9, true},
        {2, 2, "Label5", 9, true},
        {3, 2, "Label5", 38, true},
        {1, 1, "Label1", 1, false},
        {6, 1, "Label5", 302, false},
    };
    // Kinds 9 and 38 expect the missing-number layout, while kinds 1 and 302 expect the normal
    // one.
    for (const auto& c : cases) {
        const auto rows = pageRows(c.year, c.page);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](auto& r) { return r.label == c.label; });
        ASSERT_NE(row, rows.end()) << c.label;
        ASSERT_EQ(row->kind, c.kind) << c.label;
        PracticeSettings s;
        // Starting from the opposite value makes a writesettings that left the field alone fail.
        s.missingNumberLayout = !c.missingNumberLayout;  // what an earlier launch left
        writesettings(s, *row);
        EXPECT_EQ(s.missingNumberLayout, c.missingNumberLayout) << c.year << "/" << c.page << " " << c.label;
    }
}

}  // namespace
}  // namespace pelorin
