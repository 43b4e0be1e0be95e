#include "toolkit/graph.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "toolkit/bitmap.h"
#include "toolkit/files.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"

namespace tk {

Colour paletteColour(int index)
{
    static constexpr Colour palette[16] = {
        rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
        rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
        rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
        rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255),
    };
    return palette[((index % 16) + 16) % 16];
}

MarkerShape markerShape(int marker)
{
    switch (marker) {
    case 3:
        return MarkerShape::Square;
    case 5:
        return MarkerShape::Triangle;
    default:
        return MarkerShape::Circle;
    }
}

// --- the model ---

namespace {

// Every change to any graph gets a number of its own, so a face can tell a changed graph from the one
// it drew even after the window was loaded again.
unsigned lastRevision = 0;

// Every numbered setting but the data values is a 16-bit whole number.
int wholeSetting(int property, double value)
{
    if (!(value >= -32768 && value <= 32767) || value != std::trunc(value))
        throw GraphError("graph property " + std::to_string(property) + " takes a 16-bit whole number");
    return int(value);
}

void require(bool ok, int property, const char* what)
{
    if (!ok)
        throw GraphError("graph property " + std::to_string(property) + " " + what);
}

}  // namespace

GraphModel::GraphModel() : sets_(1) {}

void GraphModel::clearValues()
{
    for (GraphDataSet& s : sets_) {
        s.values.assign(std::size_t(points_), 0.0);
        s.filled = false;
    }
    current_ = std::min(current_, int(sets_.size()));
    nextPoint_ = 0;
}

void GraphModel::set(int property, double value)
{
    if (property == graphprop::DataValue) {
        require(points_ > 0, property, "needs points to fill");
        GraphDataSet& s = current();
        s.values[std::size_t(nextPoint_)] = value;
        s.filled = true;
        // After the last point the filling starts again at the first.
        nextPoint_ = (nextPoint_ + 1) % points_;
        revision_ = ++lastRevision;
        return;
    }
    const int n = wholeSetting(property, value);
    switch (property) {
    case graphprop::Points:
        require(n >= 1 && n * dataSets() <= maxDataValues, property, "asks for more data values than the graph holds");
        points_ = n;
        clearValues();
        break;
    case graphprop::DataSets:
        require(n >= 1 && points_ * n <= maxDataValues, property, "asks for more data values than the graph holds");
        sets_.resize(std::size_t(n));
        clearValues();
        break;
    case graphprop::CurrentSet:
        require(n >= 1 && n <= dataSets(), property, "names no data set");
        current_ = n;
        nextPoint_ = 0;
        break;
    case graphprop::SetColour:
        current().colour = n;
        break;
    case graphprop::Marker:
        current().marker = n;
        break;
    case graphprop::Kind:
        kind_ = n == 3 ? GraphKind::Bar : GraphKind::Line;
        break;
    case graphprop::PointMarking:
        pointsMarked_ = n != 0;
        break;
    case graphprop::CountLabelEvery:
        require(n >= 1, property, "takes a spacing of at least 1");
        labelEvery_ = n;
        break;
    case graphprop::CountTickEvery:
        require(n >= 1, property, "takes a spacing of at least 1");
        tickEvery_ = n;
        break;
    case graphprop::DrawStyle:
    case graphprop::FontUse:
    case graphprop::GridStyle:
    case graphprop::LinePattern:
    case graphprop::LineWidth:
    case graphprop::PrintStyle:
    case graphprop::ValueAxisStyle:
        break;
    default:
        throw GraphError("the graph takes no number for property " + std::to_string(property));
    }
    revision_ = ++lastRevision;
}

// --- the control ---

Graph::Graph(Window& w, std::string name, Control* container) : Control(w, ControlKind::Graph, std::move(name), container)
{
    resetToDesign();
}

void Graph::resetToDesign()
{
    Control::resetToDesign();
    BackColor = colours::windowBackground;
    model_ = GraphModel();
    ++modelChanges_;
    fileName_.clear();
}

void Graph::set(int property, double value)
{
    if (property != graphprop::Action) {
        model_.set(property, value);
        ++modelChanges_;
        return;
    }
    switch (wholeSetting(property, value)) {
    case graphaction::Print:
        window().program().printer().printGraph(*this);
        break;
    case graphaction::WriteBitmap:
        // Replacing a file: the Save As dialog has asked before.
        writeFileAtomically(fileName_, bmpFile(window().program().face().graphPicture(*this)), Replace::Yes);
        break;
    default:
        throw GraphError("the graph has no action " + std::to_string(int(value)));
    }
}

void Graph::set(int property, const std::string& text)
{
    require(property == graphprop::FileName, property, "takes no text");
    fileName_ = text;
}

// --- the layout ---

namespace {

// Values this large are laid out divided by a power of ten, so that no difference or rounding of two
// of them can overflow; round numbers stay round.
constexpr double hugeValue = 1e300;
constexpr double hugeScale = 1e10;

struct ValueAxis {
    double scale = 1;  // the axis works on value / scale
    double lo = 0, hi = 1, step = 1;
    long long firstTick = 0, lastTick = 1;  // ticks stand at k x step
};

// Round steps: 1, 2 or 5 times a power of ten, at least `raw`.
double roundStep(double raw)
{
    const double base = std::pow(10.0, std::floor(std::log10(raw)));
    // A step a rounding error above a round one is that round one: 0.55 - 0.45 is a step of 0.1.
    const double f = raw / base * (1 - 1e-9);
    const double nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10;
    return nice * base;
}

// One unit in the 15th significant digit of x > 0: values closer than that carry the same label.
double labelUnit(double x)
{
    int exponent = int(std::floor(std::log10(x)));
    // log10 may land a hair off at a power of ten.
    if (std::pow(10.0, exponent + 1) <= x)
        ++exponent;
    else if (std::pow(10.0, exponent) > x)
        --exponent;
    return std::pow(10.0, exponent - 14);
}

ValueAxis valueAxis(double min, double max, bool fromZero, bool wholeValues, int intervals)
{
    ValueAxis axis;
    if (fromZero) {
        min = std::min(min, 0.0);
        max = std::max(max, 0.0);
    }
    if (std::max(std::abs(min), std::abs(max)) > hugeValue)
        axis.scale = hugeScale;
    double a = min / axis.scale, b = max / axis.scale;
    // Equal values (or ones too close to tell apart) get room around them.
    if (!(b - a >= 1e-290)) {
        const double centre = a / 2 + b / 2;
        const double pad = std::abs(centre) >= 1e-290 ? std::abs(centre) / 10 : 1;
        a = centre - pad;
        b = centre + pad;
        // Bars keep to the side of zero their values stand on.
        if (fromZero && centre >= 0)
            a = 0;
        else if (fromZero)
            b = 0;
    }
    // Ticks closer than a label's 15 digits would repeat a label, and tick numbers past what a double
    // counts exactly would stand off their places: the step is at least a unit in the 15th digit of
    // the axis's larger end. That unit is a power of ten, so the step stays round; a wider step can
    // move an end past the next power of ten, whose unit is larger again.
    double step = std::max(roundStep(b / intervals - a / intervals), labelUnit(std::max(std::abs(a), std::abs(b))));
    // Whole values are counted in whole numbers: no tick stands between two of them.
    if (wholeValues)
        step = std::max(step, 1 / axis.scale);
    for (;;) {
        axis.firstTick = (long long)std::floor(a / step);
        axis.lastTick = (long long)std::ceil(b / step);
        // A quotient rounded onto a whole number can leave an end a rounding inside the values.
        if (double(axis.firstTick) * step > a)
            --axis.firstTick;
        if (double(axis.lastTick) * step < b)
            ++axis.lastTick;
        const double ends = std::max(std::abs(double(axis.firstTick) * step), std::abs(double(axis.lastTick) * step));
        if (step >= labelUnit(ends))
            break;
        step = labelUnit(ends);
    }
    axis.step = step;
    axis.lo = double(axis.firstTick) * axis.step;
    axis.hi = double(axis.lastTick) * axis.step;
    return axis;
}

double clampFinite(double v) { return std::clamp(v, -DBL_MAX, DBL_MAX); }

}  // namespace

GraphLayout layoutGraph(const GraphModel& model, double width, double height, const GraphTextMetrics& metrics,
                        char decimalSeparator)
{
    GraphLayout out;
    const double line = metrics.lineHeight;
    const double pad = line / 2;
    const double gap = line / 4;
    const bool bars = model.kind() == GraphKind::Bar;
    const int points = model.points();

    std::vector<const GraphDataSet*> shown;
    for (int s = 1; s <= model.dataSets(); ++s)
        if (model.dataSet(s).filled)
            shown.push_back(&model.dataSet(s));

    // --- the value axis: its range from the finite values shown ---
    double min = INFINITY, max = -INFINITY;
    bool wholeValues = true;
    for (const GraphDataSet* s : shown)
        for (double v : s->values)
            if (std::isfinite(v)) {
                min = std::min(min, v);
                max = std::max(max, v);
                wholeValues = wholeValues && v == std::trunc(v);
            }
    if (min > max) {
        min = 0;
        max = 1;
    }
    out.tickLength = line / 3;
    const double top = pad + line / 2;
    out.plot.top = top;
    out.plot.height = std::max(1.0, height - top - (out.tickLength + gap + line + gap + line + pad));
    // Ticks far enough apart for their labels: between 1 and 10 intervals (text of no height gets 10).
    const double room = out.plot.height / (2.5 * line);
    const int intervals = room >= 10 ? 10 : room >= 1 ? int(room) : 1;
    const ValueAxis axis = valueAxis(min, max, bars, wholeValues, intervals);
    out.valueMin = clampFinite(axis.lo * axis.scale);
    out.valueMax = clampFinite(axis.hi * axis.scale);
    out.valueStep = clampFinite(axis.step * axis.scale);
    double labelWidth = 0;
    for (long long k = axis.firstTick; k <= axis.lastTick && k - axis.firstTick <= 100; ++k) {
        const double value = double(k) * axis.step * axis.scale;
        AxisMark mark;
        // An end of the range past the largest double stands unlabelled.
        if (std::isfinite(value))
            mark.label = formatNumber(value, decimalSeparator);
        labelWidth = std::max(labelWidth, metrics.width(mark.label));
        out.valueTicks.push_back(std::move(mark));
    }

    // --- the count axis: points numbered from 0, as the counts they show ---
    const std::string lastLabel = std::to_string(std::max(0, points - 1));
    const double countLabelWidth = metrics.width(lastLabel);
    out.valueLabelRight = pad + labelWidth;
    out.plot.left = out.valueLabelRight + gap + out.tickLength;
    out.plot.width = std::max(1.0, width - out.plot.left - pad - countLabelWidth / 2);

    // Marked points keep their whole marker inside the plot: they, and the ticks of both axes with
    // them, stand half a marker in from its edges. A marker is never larger than the plot.
    out.markerSize = std::min({line * 0.6, out.plot.width, out.plot.height});
    const double inset = !bars && model.pointsMarked() ? out.markerSize / 2 : 0;
    const double innerHeight = out.plot.height - 2 * inset, innerWidth = out.plot.width - 2 * inset;
    // Where a value stands, given as value / scale: the axis's own arithmetic never overflows.
    const auto scaledY = [&](double scaled) {
        return out.plot.bottom() - inset - (scaled - axis.lo) / (axis.hi - axis.lo) * innerHeight;
    };
    const auto valueY = [&](double v) {
        if (std::isinf(v))
            return v > 0 ? out.plot.top + inset : out.plot.bottom() - inset;
        return scaledY(v / axis.scale);
    };
    for (std::size_t i = 0; i < out.valueTicks.size(); ++i)
        out.valueTicks[i].position = scaledY(double(axis.firstTick + (long long)i) * axis.step);

    const double spacing = bars ? out.plot.width / std::max(1, points) : points > 1 ? innerWidth / (points - 1) : 0;
    const auto countX = [&](int i) {
        if (bars)
            return out.plot.left + spacing * (i + 0.5);
        return points > 1 ? out.plot.left + inset + spacing * i : out.plot.left + out.plot.width / 2;
    };
    // Spacings as drawn: the smallest multiples of the model's that leave labels room and ticks apart.
    const auto widened = [&](int every, double needed) {
        if (spacing <= 0)
            return every;
        const double times = std::ceil(needed / (every * spacing));
        return int(std::min<double>(points, every * std::max(1.0, times)));
    };
    out.countLabelEvery = std::max(1, widened(model.countLabelEvery(), countLabelWidth + line / 2));
    const int tickEvery = std::max(1, widened(model.countTickEvery(), 3));
    for (int i = 0; i < points; ++i) {
        const bool labelled = i % out.countLabelEvery == 0;
        if (labelled || i % tickEvery == 0)
            out.countTicks.push_back({countX(i), labelled ? std::to_string(i) : std::string()});
    }
    out.countLabelTop = out.plot.bottom() + out.tickLength + gap;
    out.countTitle = model.countAxisTitle();
    out.countTitleCentre = {out.plot.left + out.plot.width / 2, out.countLabelTop + line + gap + line / 2};
    out.baseline = std::clamp(valueY(0), out.plot.top, out.plot.bottom());

    // --- the data ---
    if (bars) {
        const double groupInner = spacing * 0.8;
        const double barWidth = shown.empty() ? 0 : groupInner / double(shown.size());
        for (int i = 0; i < points; ++i)
            for (std::size_t j = 0; j < shown.size(); ++j) {
                const double v = shown[j]->values[std::size_t(i)];
                if (std::isnan(v))
                    continue;
                const double y = valueY(v);
                const double left = out.plot.left + spacing * i + spacing * 0.1 + barWidth * double(j);
                out.bars.push_back({{left, std::min(y, out.baseline), barWidth, std::abs(y - out.baseline)},
                                    paletteColour(shown[j]->colour)});
            }
        return out;
    }
    for (const GraphDataSet* s : shown) {
        GraphLine l;
        l.colour = paletteColour(s->colour);
        l.marker = markerShape(s->marker);
        std::vector<GraphPoint> run;
        for (int i = 0; i < points; ++i) {
            const double v = s->values[std::size_t(i)];
            if (std::isnan(v)) {
                if (!run.empty())
                    l.runs.push_back(std::move(run));
                run.clear();
                continue;
            }
            run.push_back({countX(i), valueY(v)});
            if (model.pointsMarked())
                l.marks.push_back(run.back());
        }
        if (!run.empty())
            l.runs.push_back(std::move(run));
        out.lines.push_back(std::move(l));
    }
    return out;
}

}  // namespace tk
