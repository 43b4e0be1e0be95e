// The graph control's model and layout: what the numbered settings mean, and where a graph of any
// values stands on a drawing.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/graph.h"

namespace {

using tk::GraphModel;
namespace prop = tk::graphprop;

// A model filled as a program fills it: points, data sets, then each set's values.
GraphModel filled(const std::vector<std::vector<double>>& sets, tk::GraphKind kind, int declaredSets = 0)
{
    // The order of settings matters. Points comes first because setting points or sets clears
    // every value, so any value written before it would be lost.
    GraphModel m;
    // Every set gets the first set's length: a longer set wraps onto its first points and a
    // shorter one leaves zeros. sets must not be empty, since front() is read.
    m.set(prop::Points, double(sets.front().size()));
    // DataSets is only written when there is more than one set or a count is declared, so
    // otherwise the default of one set stays. A declaredSets above sets.size() declares sets that
    // never receive values.
    if (declaredSets > 0 || sets.size() > 1)
        m.set(prop::DataSets, double(std::max<int>(declaredSets, int(sets.size()))));
    for (std::size_t s = 0; s < sets.size(); ++s) {
        // CurrentSet counts from 1, so index s selects set s + 1. Each selection restarts filling
        // at that set's first point.
        m.set(prop::CurrentSet, double(s + 1));
        // Palette 12 (red) goes to the first set and 9 (blue) to every later set, matching
        // PaletteAndMarkers.
        m.set(prop::SetColour, s == 0 ? 12 : 9);
        for (double v : sets[s])
            m.set(prop::DataValue, v);
    }
    // Kind is written last. 3 gives a bar graph and 6 a line graph, the only two numbers these
    // tests use.
    m.set(prop::Kind, kind == tk::GraphKind::Bar ? 3 : 6);
    return m;
}

// Each entry is computed as first + step * i rather than summed, so errors don't build up;
// counting(-30, 7, 10) gives -30, -23, ..., 33.
std::vector<double> counting(double first, double step, int values)
{
    std::vector<double> out;
    for (int i = 0; i < values; ++i)
        out.push_back(first + step * i);
    return out;
}

// Text 7 pixels a character, lines 14 pixels high.
const tk::GraphTextMetrics metrics{[](const std::string& s) { return 7.0 * double(s.size()); }, 14};

// The drawing is 640 x 480 unless given, and text is measured with the fixed metrics above so
// label widths are predictable.
tk::GraphLayout layout(const GraphModel& m, double width = 640, double height = 480)
{
    return tk::layoutGraph(m, width, height, metrics);
}

// Empty labels are dropped, so ticks that stand unlabelled, such as ends past the largest double
// or thinned count ticks, never enter the comparisons.
std::vector<std::string> labels(const std::vector<tk::AxisMark>& marks)
{
    std::vector<std::string> out;
    for (const auto& m : marks)
        if (!m.label.empty())
            out.push_back(m.label);
    return out;
}

// Every number the layout gave is a place on the drawing.
void expectAllFinite(const tk::GraphLayout& l)
{
    // Ticks are only checked for being finite. Line points must also lie inside the plot
    // rectangle, with 1e-9 of slack for rounding.
    for (const auto& t : l.valueTicks)
        EXPECT_TRUE(std::isfinite(t.position));
    for (const auto& t : l.countTicks)
        EXPECT_TRUE(std::isfinite(t.position));
    for (const auto& line : l.lines)
        for (const auto& run : line.runs)
            for (const auto& p : run) {
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                EXPECT_GE(p.x, l.plot.left - 1e-9);
                EXPECT_LE(p.x, l.plot.right() + 1e-9);
                EXPECT_GE(p.y, l.plot.top - 1e-9);
                EXPECT_LE(p.y, l.plot.bottom() + 1e-9);
            }
    // Each bar needs a finite top and height and must lie inside the plot on all four sides.
    for (const auto& b : l.bars) {
        EXPECT_TRUE(std::isfinite(b.box.top) && std::isfinite(b.box.height));
        EXPECT_GE(b.box.left, l.plot.left - 1e-9);
        EXPECT_LE(b.box.right(), l.plot.right() + 1e-9);
        EXPECT_GE(b.box.top, l.plot.top - 1e-9);
        EXPECT_LE(b.box.bottom(), l.plot.bottom() + 1e-9);
    }
}

// A new model is a line graph with no points and one data set, its count axis titled Time, every
// count labelled and no points marked.
TEST(GraphModel, StartsFromItsDesign)
{
    const GraphModel m;
    EXPECT_EQ(m.kind(), tk::GraphKind::Line);
    EXPECT_EQ(m.points(), 0);
    EXPECT_EQ(m.dataSets(), 1);
    EXPECT_EQ(m.countAxisTitle(), "Time");
    EXPECT_EQ(m.countLabelEvery(), 1);
    EXPECT_FALSE(m.pointsMarked());
}

// Points past the last value written stay zero, so set 2, given only -1, reads {-1, 0, 0}.
TEST(GraphModel, ValuesFillTheSelectedSetInOrder)
{
    GraphModel m;
    m.set(prop::Points, 3);
    m.set(prop::DataSets, 2);
    m.set(prop::CurrentSet, 1);
    for (double v : {1.5, 2.5, 3.5})
        m.set(prop::DataValue, v);
    m.set(prop::CurrentSet, 2);
    m.set(prop::DataValue, -1);
    // SetColour and Marker apply to the set selected last, here set 2.
    m.set(prop::SetColour, 9);
    m.set(prop::Marker, 5);
    EXPECT_EQ(m.dataSet(1).values, (std::vector<double>{1.5, 2.5, 3.5}));
    EXPECT_EQ(m.dataSet(2).values, (std::vector<double>{-1, 0, 0}));
    // Set 1 counts as filled once all three of its points have values. Its colour stays 0 because
    // only set 2's colour was set.
    EXPECT_TRUE(m.dataSet(1).filled);
    EXPECT_EQ(m.dataSet(2).colour, 9);
    EXPECT_EQ(m.dataSet(2).marker, 5);
    EXPECT_EQ(m.dataSet(1).colour, 0);

    // Selecting a set again starts at its first point; past the last point filling starts over.
    m.set(prop::CurrentSet, 1);
    for (double v : {7.0, 8.0, 9.0, 10.0})
        m.set(prop::DataValue, v);
    // 7, 8 and 9 fill points 1 to 3, then 10 wraps onto point 1, giving {10, 8, 9}.
    EXPECT_EQ(m.dataSet(1).values, (std::vector<double>{10, 8, 9}));

    // New points or sets clear the values; per-set settings stay.
    m.set(prop::Points, 2);
    // Two points leave set 1 with two zeros and no longer filled, while set 2 keeps colour 9.
    EXPECT_EQ(m.dataSet(1).values, (std::vector<double>{0, 0}));
    EXPECT_FALSE(m.dataSet(1).filled);
    EXPECT_EQ(m.dataSet(2).colour, 9);
}

// A refused setting throws GraphError and leaves the model unchanged.
TEST(GraphModel, RefusesWhatItCannotHoldAndStaysAsItWas)
{
    GraphModel m;
    // 3798 points with one set and 1899 with two are accepted. One more set or one more point
    // beyond those throws, and dataSets and points keep their earlier values.
    m.set(prop::Points, 3798);
    EXPECT_THROW(m.set(prop::DataSets, 2), tk::GraphError);
    EXPECT_EQ(m.dataSets(), 1);
    m.set(prop::Points, 1899);
    EXPECT_NO_THROW(m.set(prop::DataSets, 2));
    EXPECT_THROW(m.set(prop::Points, 1900), tk::GraphError);
    EXPECT_EQ(m.points(), 1899);

    const struct {
        int property;
        double value;
    } refused[] = {
        {prop::Points, 0},  {prop::Points, 2.5},       {prop::CurrentSet, 3}, {prop::CurrentSet, 0},
        {prop::Kind, 1e6},  {prop::CountLabelEvery, 0}, {99, 1},              {prop::Action, 5},
    };
    // Each of these throws: zero or fractional points, set 3 when two are declared, set 0, a kind
    // of 1e6, a label interval of 0, an unknown property number, and Action 5.
    for (const auto& r : refused)
        EXPECT_THROW(m.set(r.property, r.value), tk::GraphError) << r.property << " := " << r.value;
    // A fresh model has zero points, so DataValue has nowhere to go.
    EXPECT_THROW(GraphModel().set(prop::DataValue, 1), tk::GraphError) << "no points to fill";
}

// Colour numbers map to RGB and marker numbers to shapes: 3 square, 5 triangle, 7 circle.
TEST(GraphModel, PaletteAndMarkers)
{
    EXPECT_EQ(tk::paletteColour(12), tk::rgb(255, 0, 0));
    EXPECT_EQ(tk::paletteColour(9), tk::rgb(0, 0, 255));
    EXPECT_EQ(tk::paletteColour(0), tk::rgb(0, 0, 0));
    EXPECT_EQ(tk::paletteColour(15), tk::rgb(255, 255, 255));
    EXPECT_EQ(tk::markerShape(7), tk::MarkerShape::Circle);
    EXPECT_EQ(tk::markerShape(3), tk::MarkerShape::Square);
    EXPECT_EQ(tk::markerShape(5), tk::MarkerShape::Triangle);
}

// --- layout ---

TEST(GraphLayout, ValueAxisRangesAndRoundTicks)
{
    using K = tk::GraphKind;
    // Each case is one set with the range and step the layout must choose. Constant 5 widens to
    // 4..6 and constant -20 to -22..-18. Bar graphs always take in zero, so values 3..7 give 0..7
    // and 1e-300 gives 0..1 by tenths.
    const struct {
        const char* name;
        K kind;
        std::vector<double> values;
        double min, max, step;
        std::vector<std::string> ticks;  // empty: not checked
    } cases[] = {
        {"rising", K::Line, counting(0, 1, 11), 0, 10, 1, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"falling", K::Line, counting(10, -1, 11), 0, 10, 1, {}},
        {"rising by tenths", K::Line, counting(0, 0.1, 11), 0, 1, 0.1,
         {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {"from 100", K::Line, counting(100, 5, 21), 100, 200, 10, {}},
        {"constant", K::Line, {5, 5, 5}, 4, 6, 1, {}},
        {"constant zero", K::Line, {0, 0, 0}, -1, 1, 1, {}},
        {"constant negative", K::Line, {-20, -20, -20}, -22, -18, 1, {}},
        {"negative", K::Line, counting(-5, -5, 10), -50, -5, 5, {}},
        {"across zero", K::Line, counting(-30, 7, 10), -30, 40, 10, {"-30", "-20", "-10", "0", "10", "20", "30", "40"}},
        {"bars from zero", K::Bar, counting(3, 1, 5), 0, 7, 1, {}},
        {"negative bars", K::Bar, counting(-5, -5, 10), -50, 0, 5, {}},
        {"constant bars", K::Bar, {7, 7, 7}, 0, 7, 1, {}},
        {"zero bars", K::Bar, {0, 0, 0}, 0, 1, 1, {}},
        {"tiny bars", K::Bar, {1e-300, 1e-300}, 0, 1, 0.1, {}},
        {"tiny negative bars", K::Bar, {-1e-300, -1e-300}, -1, 0, 0.1, {}},
        {"millions", K::Line, counting(0, 1e6, 4), 0, 3e6, 5e5, {"0", "500000", "1000000", "1500000", "2000000", "2500000", "3000000"}},
        {"large", K::Line, {1e15, 3e15}, 1e15, 3e15, 2e14, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tk::GraphLayout l = layout(filled({c.values}, c.kind));
        EXPECT_DOUBLE_EQ(l.valueMin, c.min);
        EXPECT_DOUBLE_EQ(l.valueMax, c.max);
        EXPECT_DOUBLE_EQ(l.valueStep, c.step);
        if (!c.ticks.empty()) {
            EXPECT_EQ(labels(l.valueTicks), c.ticks);
        }
        // Ticks run from the bottom of the plot to its top, evenly.
        ASSERT_GE(l.valueTicks.size(), 2u);
        EXPECT_NEAR(l.valueTicks.front().position, l.plot.bottom(), 1e-6);
        EXPECT_NEAR(l.valueTicks.back().position, l.plot.top, 1e-6);
        // The rising case from 0 to 10 by 1 reaches exactly this bound of 11 ticks.
        EXPECT_LE(l.valueTicks.size(), 11u);
        expectAllFinite(l);
    }
}

TEST(GraphLayout, ValuesAsLargeAsADoubleHoldsAndNoNumbersAtAll)
{
    {
        SCOPED_TRACE("the whole range of a double");
        // The difference between -DBL_MAX and DBL_MAX overflows a double. The layout must still
        // keep both ends exactly and pick a step of 5e307.
        const tk::GraphLayout l = layout(filled({{-DBL_MAX, 0, DBL_MAX}}, tk::GraphKind::Line));
        EXPECT_EQ(l.valueMin, -DBL_MAX);
        EXPECT_EQ(l.valueMax, DBL_MAX);
        EXPECT_DOUBLE_EQ(l.valueStep, 5e307);
        // The ends lie past the largest double: they stand unlabelled, the round ticks inside carry labels.
        EXPECT_EQ(l.valueTicks.front().label, "");
        EXPECT_EQ(l.valueTicks.back().label, "");
        EXPECT_EQ(l.valueTicks[1].label, "-1.5E+308");
        EXPECT_EQ(l.valueTicks[l.valueTicks.size() / 2].label, "0");
        ASSERT_EQ(l.lines.size(), 1u);
        ASSERT_EQ(l.lines[0].runs.size(), 1u);
        // The middle value 0 lies on the baseline, the height of value zero.
        EXPECT_NEAR(l.lines[0].runs[0][1].y, l.baseline, 1e-6) << "0 in the middle";
        expectAllFinite(l);
    }
    {
        SCOPED_TRACE("the largest double, constant");
        const tk::GraphLayout l = layout(filled({{DBL_MAX, DBL_MAX}}, tk::GraphKind::Bar));
        EXPECT_EQ(l.valueMin, 0);
        EXPECT_EQ(l.valueMax, DBL_MAX);
        EXPECT_EQ(l.bars.size(), 2u);
        expectAllFinite(l);
    }
    {
        SCOPED_TRACE("infinite values stand at the edge, values that are no number break the line");
        // A NaN ends one run and starts the next, splitting the line into {1} and {3, inf, 2,
        // -inf}. The infinities don't widen the range, which comes from the finite 1 and 3 alone.
        const tk::GraphLayout l = layout(filled({{1, NAN, 3, INFINITY, 2, -INFINITY}}, tk::GraphKind::Line));
        EXPECT_DOUBLE_EQ(l.valueMin, 1);
        EXPECT_DOUBLE_EQ(l.valueMax, 3);
        ASSERT_EQ(l.lines[0].runs.size(), 2u);
        EXPECT_EQ(l.lines[0].runs[0].size(), 1u);
        ASSERT_EQ(l.lines[0].runs[1].size(), 4u);
        // +inf is drawn at the plot's top and -inf at its bottom.
        EXPECT_DOUBLE_EQ(l.lines[0].runs[1][1].y, l.plot.top);
        EXPECT_DOUBLE_EQ(l.lines[0].runs[1][3].y, l.plot.bottom());
        expectAllFinite(l);
    }
    {
        SCOPED_TRACE("nothing but values that are no number");
        // With no number to show, no bars are made and the value range ends at 1.
        const tk::GraphLayout l = layout(filled({{NAN, NAN}}, tk::GraphKind::Bar));
        EXPECT_TRUE(l.bars.empty());
        EXPECT_DOUBLE_EQ(l.valueMax, 1);
        expectAllFinite(l);
    }
    {
        SCOPED_TRACE("the smallest doubles");
        // Two equal subnormal values must still give a range reaching below and above 0.
        const tk::GraphLayout l = layout(filled({{4.9e-324, 4.9e-324}}, tk::GraphKind::Line));
        EXPECT_LT(l.valueMin, 0);
        EXPECT_GT(l.valueMax, 0);
        expectAllFinite(l);
    }
}

// A double and the ones right after it: values that differ only in their last digit.
std::vector<double> neighbours(double first, int values)
{
    std::vector<double> out{first};
    while (int(out.size()) < values)
        out.push_back(std::nextafter(out.back(), INFINITY));
    return out;
}

// The sets pack values closely, sit at the ends of the double range or are subnormal. For each, no
// two value labels may read the same and no value may be dropped.
TEST(GraphLayout, TickLabelsNeverRepeatAndEveryValueStaysInThePlot)
{
    const struct {
        const char* name;
        std::vector<double> values;
    } sets[] = {
        {"2E15 and quarters", counting(2e15, 0.25, 7)},
        {"-2E15 and quarters", counting(-2e15, -0.25, 7)},
        {"1E15 and the doubles after it", neighbours(1e15, 5)},
        {"across 1E16", neighbours(std::nextafter(1e16, 0), 4)},
        {"9E15 in steps of 2", counting(9e15, 2, 5)},
        {"1 and the doubles after it", neighbours(1, 5)},
        // Where a value divided by the step rounds onto a whole number of steps.
        {"3.10176687966265 and the double after it", neighbours(3.10176687966265, 2)},
        {"3.2519783666163598 and the doubles after it", neighbours(3.2519783666163598, 5)},
        {"0.1 and the doubles after it", neighbours(0.1, 5)},
        {"-0.1 and the doubles after it", neighbours(-0.1, 5)},
        {"1E300 and the doubles after it", neighbours(1e300, 3)},
        {"the largest doubles", {std::nextafter(DBL_MAX, 0), DBL_MAX}},
        {"the most negative doubles", {-DBL_MAX, std::nextafter(-DBL_MAX, 0)}},
        {"tiny and close", neighbours(1e-300, 3)},
        {"the smallest doubles", {4.9e-324, 9.9e-324, 1.5e-323}},
        {"constant at 2E15 and a quarter", {2e15 + 0.25, 2e15 + 0.25}},
        {"mixed", {-DBL_MAX, -1, 1e-300, 0.5, 2e15 + 0.25, DBL_MAX}},
        {"mixed near 1E15", {-1e15, 7, 1e15 + 0.125}},
    };
    // Each set is laid out as a line and as bars, each at two heights.
    for (const auto& set : sets)
        for (tk::GraphKind kind : {tk::GraphKind::Line, tk::GraphKind::Bar})
            for (double height : {480.0, 1024.0}) {
                SCOPED_TRACE(std::string(set.name) + (kind == tk::GraphKind::Bar ? ", bars" : ", line") + ", " +
                             std::to_string(int(height)) + " high");
                tk::GraphModel m = filled({set.values}, kind);
                // PointMarking 5 turns marks on, so a line graph's marks can be counted against
                // its values.
                m.set(prop::PointMarking, 5);
                const tk::GraphLayout l = layout(m, 640, height);
                const std::vector<std::string> shown = labels(l.valueTicks);
                EXPECT_FALSE(shown.empty());  // an end past the largest double stands unlabelled
                EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size())
                    << ::testing::PrintToString(shown);
                // There is one bar per value for bars and one mark per value on the single line.
                EXPECT_EQ(kind == tk::GraphKind::Bar ? l.bars.size() : l.lines.at(0).marks.size(), set.values.size());
                expectAllFinite(l);
            }
}

// Whole-number data at each of three heights must get a whole step of at least 1, a whole valueMin
// and labels without a decimal point.
TEST(GraphLayout, WholeValuesGetWholeTicks)
{
    using K = tk::GraphKind;
    const struct {
        const char* name;
        K kind;
        std::vector<double> values;
    } cases[] = {
        {"0 to 4", K::Line, counting(0, 1, 5)},
        {"0 to 4 as bars", K::Bar, counting(0, 1, 5)},
        {"two values", K::Line, {1, 2}},
        {"constant", K::Line, {5, 5, 5}},
        {"constant zero", K::Line, {0, 0}},
        {"zero bars", K::Bar, {0, 0}},
        {"constant negative", K::Line, {-20, -20}},
        {"negative", K::Line, {-3, -2, -1}},
        {"across zero", K::Bar, {-2, 1}},
    };
    for (const auto& c : cases)
        for (double height : {480.0, 1024.0, 2000.0}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(int(height)) + " high");
            const tk::GraphLayout l = layout(filled({c.values}, c.kind), 640, height);
            EXPECT_GE(l.valueStep, 1);
            EXPECT_EQ(l.valueStep, std::trunc(l.valueStep));
            EXPECT_EQ(l.valueMin, std::trunc(l.valueMin));
            for (const std::string& label : labels(l.valueTicks))
                EXPECT_EQ(label.find('.'), std::string::npos) << label;
        }
    // A value with a fraction keeps the finer ticks.
    const tk::GraphLayout l = layout(filled({{0, 1, 2, 3, 4.5}}, K::Line));
    // 4.5 needs halves, so the step is 0.5.
    EXPECT_DOUBLE_EQ(l.valueStep, 0.5);
}

// Count ticks are labelled every nth point as CountLabelEvery asks, and thinned further where
// labels would not fit. The axis title is centred below them.
TEST(GraphLayout, CountAxisLabelsEveryNthPointAndTheTimeTitle)
{
    const struct {
        const char* name;
        tk::GraphKind kind;
        int values, sets, labelEvery;
        double width;
        std::vector<std::string> expected;  // the labels, or the first three and the last
    } cases[] = {
        {"3 counts", tk::GraphKind::Line, 4, 1, 1, 640, {"0", "1", "2", "3"}},
        {"25 counts every 2nd", tk::GraphKind::Line, 26, 1, 2, 640, {"0", "2", "4", "24"}},
        {"35 counts every 4th", tk::GraphKind::Line, 36, 1, 4, 640, {"0", "4", "8", "32"}},
        {"3797 counts every 380th", tk::GraphKind::Line, 3798, 1, 380, 640, {"0", "380", "760", "3420"}},
        {"1898 counts, two sets", tk::GraphKind::Line, 1899, 2, 190, 640, {"0", "190", "380", "1710"}},
        {"narrow: every 2nd thinned to every 6th", tk::GraphKind::Line, 26, 1, 2, 150, {"0", "6", "12", "24"}},
        {"200 bars", tk::GraphKind::Bar, 201, 1, 1, 640, {"0", "10", "20", "200"}},
        {"2 x 101 bars", tk::GraphKind::Bar, 101, 2, 1, 640, {"0", "5", "10", "100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every set counts 0, 1, 2, ..., and the count labels start at 0 for the first point.
        GraphModel m = filled(std::vector<std::vector<double>>(std::size_t(c.sets), counting(0, 1, c.values)), c.kind);
        // In every case CountTickEvery is set to the same interval as the labels.
        m.set(prop::CountLabelEvery, c.labelEvery);
        m.set(prop::CountTickEvery, c.labelEvery);
        const tk::GraphLayout l = layout(m, c.width);
        const auto shown = labels(l.countTicks);
        ASSERT_GE(shown.size(), 4u);
        // Only the first three labels and the last are compared. For example, 26 points labelled
        // every 2nd give 0, 2, 4 and lastly 24, but at 150 wide every 2nd label would crowd, so
        // only every 6th is kept.
        EXPECT_EQ((std::vector<std::string>{shown[0], shown[1], shown[2], shown.back()}),
                  (std::vector<std::string>{c.expected[0], c.expected[1], c.expected[2], c.expected.back()}));
        // Labels never overlap and stand in the plot's width.
        double lastRight = -INFINITY;
        for (const auto& t : l.countTicks) {
            EXPECT_GE(t.position, l.plot.left - 1e-6);
            EXPECT_LE(t.position, l.plot.right() + 1e-6);
            if (t.label.empty())
                continue;
            const double half = metrics.width(t.label) / 2;
            // Each label is centred on its tick at 7 pixels a character. Its left edge must lie
            // strictly right of the previous label's right edge.
            EXPECT_LT(lastRight, t.position - half);
            lastRight = t.position + half;
        }
        EXPECT_EQ(l.countTitle, "Time");
        EXPECT_NEAR(l.countTitleCentre.x, l.plot.left + l.plot.width / 2, 1e-9);
        // The title's centre lies more than a line below the top of the count labels, and its
        // lower half still fits in the 480-pixel drawing.
        EXPECT_GT(l.countTitleCentre.y, l.countLabelTop + metrics.lineHeight);
        EXPECT_LE(l.countTitleCentre.y + metrics.lineHeight / 2, 480);
        expectAllFinite(l);
    }
}

// Each set becomes one line in its palette colour: a single run of all 26 points from plot.left to
// plot.right(). Marks appear only once PointMarking is set.
TEST(GraphLayout, LinesJoinEveryPointAndMarkThemWhenAsked)
{
    GraphModel m = filled({counting(0, 2, 26), counting(50, -2, 26)}, tk::GraphKind::Line);
    m.set(prop::CurrentSet, 1);
    m.set(prop::Marker, 3);
    m.set(prop::CurrentSet, 2);
    m.set(prop::Marker, 5);
    tk::GraphLayout l = layout(m);
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(l.lines[0].colour, tk::rgb(255, 0, 0));
    EXPECT_EQ(l.lines[1].colour, tk::rgb(0, 0, 255));
    EXPECT_EQ(l.lines[0].runs[0].size(), 26u);
    EXPECT_TRUE(l.lines[0].marks.empty());
    // The first point at the left end of the plot, the last at its right end; rising values go up.
    EXPECT_DOUBLE_EQ(l.lines[0].runs[0].front().x, l.plot.left);
    EXPECT_DOUBLE_EQ(l.lines[0].runs[0].back().x, l.plot.right());
    // Screen y grows downwards, so the rising first set has a larger y at its first point than at
    // its last.
    EXPECT_GT(l.lines[0].runs[0].front().y, l.lines[0].runs[0].back().y);

    // Markers 3 and 5 were set earlier but only show now. Each line takes its shape from its set's
    // marker number.
    m.set(prop::PointMarking, 5);
    l = layout(m);
    EXPECT_EQ(l.lines[0].marks.size(), 26u);
    EXPECT_EQ(l.lines[0].marker, tk::MarkerShape::Square);
    EXPECT_EQ(l.lines[1].marker, tk::MarkerShape::Triangle);
    EXPECT_GT(l.markerSize, 0);
}

// Every mark, a square of markerSize centred on its point, must fit inside the plot at each size,
// even a 0 x 0 drawing and with infinite values.
TEST(GraphLayout, EveryMarkerLiesWholeInsideThePlot)
{
    const struct {
        const char* name;
        std::vector<std::vector<double>> sets;
    } cases[] = {
        {"1 point", {{5}}},
        {"2 points", {{0, 10}}},
        {"many points", {counting(0, 2, 26)}},
        {"constant", {{7, 7, 7, 7}}},
        {"negative", {counting(-5, -5, 10)}},
        {"two counters", {counting(0, 1, 26), counting(100, -3, 26)}},
        {"infinite ends", {{-INFINITY, 0, INFINITY}}},
    };
    for (const auto& c : cases)
        for (const auto& [width, height] : {std::pair{640.0, 480.0}, {200, 150}, {30, 30}, {0, 0}}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(int(width)) + " x " + std::to_string(int(height)));
            GraphModel m = filled(c.sets, tk::GraphKind::Line);
            m.set(prop::PointMarking, 5);
            const tk::GraphLayout l = layout(m, width, height);
            ASSERT_GT(l.markerSize, 0);
            const double half = l.markerSize / 2, near = 1e-9;
            std::size_t marks = 0;
            for (const tk::GraphLine& line : l.lines)
                for (const tk::GraphPoint& p : line.marks) {
                    ++marks;
                    EXPECT_GE(p.x - half, l.plot.left - near);
                    EXPECT_LE(p.x + half, l.plot.right() + near);
                    EXPECT_GE(p.y - half, l.plot.top - near);
                    EXPECT_LE(p.y + half, l.plot.bottom() + near);
                }
            // Each point of each set gets exactly one mark.
            EXPECT_EQ(marks, c.sets.size() * c.sets.front().size());
        }
}

TEST(GraphLayout, BarsGrowFromZeroSideBySideAndAnUnfilledSetShowsNothing)
{
    {
        SCOPED_TRACE("two counters");
        // Bars come per point, set 1 then set 2: bars 0 and 1 are point 1, bars 2 and 3 point 2,
        // bars 4 and 5 point 3. The two bars of each point touch.
        const tk::GraphLayout l = layout(filled({{1, -2, 3}, {2, 2, 2}}, tk::GraphKind::Bar));
        ASSERT_EQ(l.bars.size(), 6u);
        for (std::size_t i = 0; i < 6; i += 2) {
            EXPECT_EQ(l.bars[i].colour, tk::rgb(255, 0, 0));
            EXPECT_EQ(l.bars[i + 1].colour, tk::rgb(0, 0, 255));
            EXPECT_DOUBLE_EQ(l.bars[i].box.right(), l.bars[i + 1].box.left);
        }
        EXPECT_DOUBLE_EQ(l.bars[0].box.bottom(), l.baseline);
        // Bar 2 is set 1's value -2, so its top is on the zero baseline and it hangs down, while
        // bar 0, value 1, stands on that baseline.
        EXPECT_DOUBLE_EQ(l.bars[2].box.top, l.baseline) << "a negative bar hangs below zero";
    }
    {
        SCOPED_TRACE("one counter with two sets declared");
        // Two sets are declared but only set 1 is filled. Set 2 adds no bars, leaving 201 red bars
        // of positive width that all fit in the plot.
        const tk::GraphLayout l = layout(filled({counting(1, 1, 201)}, tk::GraphKind::Bar, 2));
        ASSERT_EQ(l.bars.size(), 201u);
        for (const auto& b : l.bars)
            EXPECT_EQ(b.colour, tk::rgb(255, 0, 0));
        EXPECT_GT(l.bars[0].box.width, 0);
        EXPECT_LE(l.bars.back().box.right(), l.plot.right() + 1e-9);
    }
}

// Drawings from 0 x 0 up to 5000 x 1024 must each get a plot of positive size, some value ticks
// and only finite places inside the plot.
TEST(GraphLayout, AnySizeDownToNothingStaysOnTheDrawing)
{
    const GraphModel m = filled({counting(-3, 0.7, 40), counting(10, 1, 40)}, tk::GraphKind::Line);
    for (double w : {0.0, 1.0, 30.0, 200.0, 1280.0, 5000.0})
        for (double h : {0.0, 1.0, 30.0, 200.0, 1024.0}) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
            const tk::GraphLayout l = layout(m, w, h);
            EXPECT_GT(l.plot.width, 0);
            EXPECT_GT(l.plot.height, 0);
            EXPECT_FALSE(l.valueTicks.empty());
            expectAllFinite(l);
        }
}

// --- bitmap files ---

std::uint32_t read32(const std::string& b, std::size_t at)
{
    // Builds a little-endian 32-bit number from four bytes. Each char goes through uint8_t first
    // so bytes of 0x80 and above don't sign-extend.
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

// A 3 x 2 picture is listed top row first and written as a BMP file: a 54-byte header, then rows
// of three bytes a pixel.
TEST(Bitmap, A24BitFileFromTheBottomRowUpWithPaddedRows)
{
    tk::Bitmap picture{3, 2, {tk::rgb(255, 0, 0), tk::rgb(0, 255, 0), tk::rgb(0, 0, 255),
                              tk::rgb(1, 2, 3), tk::rgb(4, 5, 6), tk::rgb(7, 8, 9)}};
    const std::string b = tk::bmpFile(picture);
    const std::size_t row = 12;  // 9 bytes padded to 4
    ASSERT_EQ(b.size(), 54 + 2 * row);
    EXPECT_EQ(b.substr(0, 2), "BM");
    // These header fields sit at byte offsets 2, 10, 18, 22 and 28: file size, offset of the
    // pixels, width, height and bits per pixel.
    EXPECT_EQ(read32(b, 2), b.size());
    EXPECT_EQ(read32(b, 10), 54u);
    EXPECT_EQ(read32(b, 18), 3u);
    EXPECT_EQ(read32(b, 22), 2u);
    EXPECT_EQ(std::uint8_t(b[28]), 24);
    // The bottom row comes first, each pixel blue, green, red.
    EXPECT_EQ(b.substr(54, 3), std::string("\x03\x02\x01", 3));
    // The second row in the file is the picture's top row. Its red pixel is stored 00 00 FF, and
    // its third pixel, blue, is stored FF 00 00 six bytes in.
    EXPECT_EQ(b.substr(54 + row, 3), std::string("\x00\x00\xFF", 3));
    EXPECT_EQ(b.substr(54 + row + 6, 3), std::string("\xFF\x00\x00", 3));
    // A picture with no pixels, or with fewer pixel values than width times height, throws
    // invalid_argument.
    EXPECT_THROW(tk::bmpFile(tk::Bitmap{0, 0, {}}), std::invalid_argument);
    EXPECT_THROW(tk::bmpFile(tk::Bitmap{2, 2, {1, 2, 3}}), std::invalid_argument);
}

}  // namespace
