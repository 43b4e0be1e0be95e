#include "counter/graphs.h"

#include <algorithm>
#include <cmath>

#include "counter/frmGraph.h"
#include "counter/frmMain.h"
#include "counter/saving.h"

namespace rondelo {

namespace {

namespace prop = tk::graphprop;

// The palette colours and marker shapes of the two counters.
constexpr int lightRed = 12, lightBlue = 9;
constexpr int lineKind = 6, barKind = 3;
// Line graphs up to this many counts mark each point.
constexpr std::int32_t maxMarkedCounts = 25;

// The count limit of a graph: shows its message and says no when the counts are too few or too many.
bool countsFit(Rondelo& p, std::int32_t maximum, const char* tooMany)
{
    const std::int32_t counts = p.session.countsMade;
    const char* message = counts < 2 ? "Not enough values to graph." : counts > maximum ? tooMany : nullptr;
    if (!message)
        return true;
    p.MsgBox(message, tk::MsgButtons::OkOnly, tk::MsgIcon::Information, "Rondelo");
    return false;
}

// The window a line graph is drawn in, or none when the counts do not fit. The first line graph of
// the run opens inside the main window's outer rectangle.
frmGraph* lineGraphWindow(Rondelo& p, std::int32_t maximum)
{
    if (!countsFit(p, maximum, "Too many values to graph."))
        return nullptr;
    p.graphPlacement.placeFirstInside([&]() -> tk::Window& { return p.win<frmMain>(); });
    return &p.win<frmGraph>();
}

// The window a bar graph is drawn in, or none when the counts do not fit. The graph window is unloaded
// first either way: a bar graph is drawn in a freshly loaded one.
frmGraph* barGraphWindow(Rondelo& p, std::int32_t maximum)
{
    p.instance<frmGraph>().Unload();
    if (!countsFit(p, maximum, "Too many values to show on a bar graph."))
        return nullptr;
    return &p.win<frmGraph>();
}

void fillSet(tk::Graph& graph, const std::vector<double>& values, std::int32_t countsMade)
{
    for (std::int32_t i = 0; i <= countsMade; ++i)
        graph.set(prop::DataValue, values[std::size_t(i)]);
}

// Both counters' values, one data set each.
void fillBothSets(tk::Graph& graph, const CounterSession& session)
{
    graph.set(prop::Points, session.countsMade + 1);
    graph.set(prop::DataSets, 2);
    graph.set(prop::CurrentSet, 1);
    fillSet(graph, session.values1, session.countsMade);
    graph.set(prop::CurrentSet, 2);
    fillSet(graph, session.values2, session.countsMade);
}

// The last settings of every graph but the one-counter bar graph, then the window until it is closed.
// The style settings change nothing the graph draws; they are set all the same, as the graph
// control's design expects them.
void finishAndShow(frmGraph& window)
{
    window.Graph1.set(prop::FontUse, 4);
    window.Graph1.set(prop::DrawStyle, 1);
    window.ShowModal();
}

// The same setting for data set 1, then for data set 2.
void setBoth(tk::Graph& graph, int property, double first, double second)
{
    graph.set(prop::CurrentSet, 1);
    graph.set(property, first);
    graph.set(prop::CurrentSet, 2);
    graph.set(property, second);
}

void setLabelSpacing(tk::Graph& graph, std::int32_t countsMade)
{
    const std::int16_t n = labelspacing(countsMade);
    graph.set(prop::CountLabelEvery, n);
    graph.set(prop::CountTickEvery, n);
}

}  // namespace

std::int16_t labelspacing(std::int32_t countsMade)
{
    // nearbyint rounds halves to the even number in the default rounding mode.
    return std::int16_t(std::max(1.0, std::nearbyint(double(countsMade) / 10.0)));
}

void showlinegraph(Rondelo& p)
{
    if (p.settings.numberOfCounters == 1)
        linegraph(p);
    else
        linegraph2(p);
}

void showbargraph(Rondelo& p)
{
    if (p.settings.numberOfCounters == 1)
        bargraph(p);
    else
        bargraph2(p);
}

void linegraph(Rondelo& p)
{
    frmGraph* window = lineGraphWindow(p, maxLineGraphCounts);
    if (!window)
        return;
    const std::int32_t counts = p.session.countsMade;
    tk::Graph& g = window->Graph1;
    g.set(prop::Points, counts + 1);
    fillSet(g, p.session.values1, counts);
    setLabelSpacing(g, counts);
    if (counts > maxMarkedCounts) {
        g.set(prop::PointMarking, 0);
        g.set(prop::LinePattern, 1);
    } else {
        g.set(prop::PointMarking, 5);
        g.set(prop::Marker, 7);
    }
    g.set(prop::Kind, lineKind);
    g.set(prop::SetColour, lightRed);
    g.set(prop::LineWidth, 1);
    g.set(prop::LinePattern, 0);
    finishAndShow(*window);
}

void linegraph2(Rondelo& p)
{
    frmGraph* window = lineGraphWindow(p, maxLineGraph2Counts);
    if (!window)
        return;
    const std::int32_t counts = p.session.countsMade;
    tk::Graph& g = window->Graph1;
    setLabelSpacing(g, counts);
    g.set(prop::PointMarking, counts > maxMarkedCounts ? 0 : 5);
    fillBothSets(g, p.session);
    g.set(prop::Kind, lineKind);
    setBoth(g, prop::Marker, 3, 5);
    setBoth(g, prop::SetColour, lightRed, lightBlue);
    setBoth(g, prop::LineWidth, 1, 1);
    setBoth(g, prop::LinePattern, 0, 0);
    finishAndShow(*window);
}

void bargraph(Rondelo& p)
{
    frmGraph* window = barGraphWindow(p, maxBarGraphCounts);
    if (!window)
        return;
    const std::int32_t counts = p.session.countsMade;
    tk::Graph& g = window->Graph1;
    g.set(prop::Points, counts + 1);
    g.set(prop::DataSets, 2);
    fillSet(g, p.session.values1, counts);
    g.set(prop::Kind, barKind);
    g.set(prop::LinePattern, 0);
    g.set(prop::GridStyle, 3);
    g.set(prop::ValueAxisStyle, 3);
    g.set(prop::SetColour, lightRed);
    window->ShowModal();
}

void bargraph2(Rondelo& p)
{
    frmGraph* window = barGraphWindow(p, maxBarGraph2Counts);
    if (!window)
        return;
    tk::Graph& g = window->Graph1;
    fillBothSets(g, p.session);
    g.set(prop::Kind, barKind);
    g.set(prop::GridStyle, 3);
    g.set(prop::ValueAxisStyle, 3);
    setBoth(g, prop::SetColour, lightRed, lightBlue);
    setBoth(g, prop::LinePattern, 0, 0);
    finishAndShow(*window);
}

void printgraph(Rondelo& p)
{
    tk::Graph& g = p.win<frmGraph>().Graph1;
    try {
        g.set(prop::PrintStyle, 3);
        g.set(prop::Action, tk::graphaction::Print);
    } catch (const tk::PrinterError&) {
        p.MsgBox("The graph has not been printed.", tk::MsgButtons::OkOnly, tk::MsgIcon::Exclamation, "Printing Error");
    }
}

void savegraph(Rondelo& p)
{
    tk::Graph& g = p.win<frmGraph>().Graph1;
    const tk::SaveAsRequest request{"graph" + std::to_string(p.graphSaveNumber) + ".bmp",
                                    "Bitmaps (*.bmp)|*.bmp|All Files (*.*)|*.*", 1};
    const auto write = [&](const std::filesystem::path& chosen) {
        g.set(prop::FileName, chosen.string());
        g.set(prop::Action, tk::graphaction::WriteBitmap);
    };
    if (saveChosenFile(p, request, "The graph has not been saved.", write))
        p.graphSaveNumber = nextSaveNumber(p.graphSaveNumber);
}

}  // namespace rondelo
