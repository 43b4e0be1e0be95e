// The graph control: line and bar graphs of one or more data sets against the point number.
//
// The program configures it the way its design expects, by numbered properties: first the number of
// points and data sets, then the values set by set, then the kind, colours, markers and the spacing of
// the labels along the count axis. GraphModel keeps what those settings mean; layoutGraph turns a
// model into places on a drawing of a given size; a face draws that layout (toolkit/qt/qt_graph.h).
// Actions print the graph or write it to a bitmap file.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/types.h"

namespace tk {

// A setting the control cannot take: an unknown number, or a value outside what the number allows.
struct GraphError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The numbered properties the control takes.
namespace graphprop {
constexpr int SetColour = 4;        // colour of the current data set: an index into the 16-colour palette
constexpr int Action = 7;           // 5 prints the graph, 6 writes it to the file named by FileName
constexpr int DataValue = 16;       // the next value of the current data set
constexpr int PointMarking = 17;    // 0: no marks on the points of a line graph; any other value marks each point
constexpr int Kind = 19;            // 3: bars; 6 (and any other kind): lines
constexpr int FileName = 21;        // the bitmap file the write action writes (text)
constexpr int CountTickEvery = 23;  // a tick on the count axis every n-th point
constexpr int Points = 30;          // points in each data set; clears the values
constexpr int DataSets = 31;        // data sets; clears the values
constexpr int Marker = 40;          // marker shape of the current data set's points
constexpr int CurrentSet = 43;      // the data set that values and per-set settings go to, from 1
constexpr int CountLabelEvery = 44; // a label on the count axis every n-th point

// Style settings the design makes, which the control takes (as whole numbers) without using: what it
// draws and prints is the same whatever they hold.
constexpr int DrawStyle = 10;       // set last before a graph is shown
constexpr int FontUse = 13;         // the texts the font applies to
constexpr int GridStyle = 24;       // bar graphs
constexpr int LinePattern = 33;     // of the current data set
constexpr int LineWidth = 34;       // of the current data set, line graphs
constexpr int PrintStyle = 36;      // set before printing
constexpr int ValueAxisStyle = 45;  // bar graphs
}  // namespace graphprop

namespace graphaction {
constexpr int Print = 5;
constexpr int WriteBitmap = 6;
}  // namespace graphaction

enum class GraphKind { Line, Bar };
enum class MarkerShape { Circle, Square, Triangle };

// The colour of an index of the standard 16-colour palette (0 black ... 9 light blue ... 12 light red
// ... 15 white); indexes outside it wrap round.
Colour paletteColour(int index);
MarkerShape markerShape(int marker);

struct GraphDataSet {
    std::vector<double> values;  // one per point
    int colour = 0;              // palette index
    int marker = 7;
    bool filled = false;         // has been given a value since the values were last cleared
};

class GraphModel {
public:
    // Data values (points times data sets) the control holds at most.
    static constexpr int maxDataValues = 3798;

    GraphModel();

    // A numbered setting; throws GraphError for a number the control does not take or a value outside
    // what it allows, and then nothing changes. The action (7) and file name (21) are the control's.
    void set(int property, double value);

    GraphKind kind() const { return kind_; }
    int points() const { return points_; }
    int dataSets() const { return int(sets_.size()); }
    const GraphDataSet& dataSet(int number) const { return sets_.at(std::size_t(number - 1)); }
    bool pointsMarked() const { return pointsMarked_; }
    int countLabelEvery() const { return labelEvery_; }
    int countTickEvery() const { return tickEvery_; }
    // The title under the count axis, from the design.
    const std::string& countAxisTitle() const { return countTitle_; }
    // Changes with every setting, for a face that redraws only what changed.
    unsigned revision() const { return revision_; }

private:
    void clearValues();
    GraphDataSet& current() { return sets_[std::size_t(current_ - 1)]; }

    GraphKind kind_ = GraphKind::Line;
    int points_ = 0;
    std::vector<GraphDataSet> sets_;
    int current_ = 1;
    int nextPoint_ = 0;  // where the next data value goes in the current set
    bool pointsMarked_ = false;
    int labelEvery_ = 1;
    int tickEvery_ = 1;
    std::string countTitle_ = "Time";
    unsigned revision_ = 0;
};

class Graph : public Control {
public:
    Graph(Window& w, std::string name, Control* container = nullptr);
    void resetToDesign() override;

    const GraphModel& model() const { return model_; }
    // A numbered setting. The actions run at once: printing throws PrinterError, writing the bitmap
    // FileError (the file is then left as it was), both with the graph as it stands.
    void set(int property, double value);
    void set(int property, const std::string& text);
    const std::string& fileName() const { return fileName_; }
    // The model is too large to compare on every sync: a count of its changes stands for it.
    std::string shownBeyondProperties() const override { return std::to_string(modelChanges_); }

private:
    GraphModel model_;
    std::string fileName_;
    unsigned modelChanges_ = 0;
};

// --- layout: where everything of a graph stands on a drawing of a given size (pixels, y downwards) ---

struct GraphPoint {
    double x = 0, y = 0;
};
struct GraphBox {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// A tick on an axis, at `position` (y on the value axis, x on the count axis), with its label ("" for
// a tick without one).
struct AxisMark {
    double position = 0;
    std::string label;
};

struct GraphLine {
    Colour colour = 0;
    // Runs of joined points; a value that is not a number breaks the line.
    std::vector<std::vector<GraphPoint>> runs;
    MarkerShape marker = MarkerShape::Circle;
    std::vector<GraphPoint> marks;  // empty when the points are not marked
};

struct GraphBar {
    GraphBox box;
    Colour colour = 0;
};

// How text measures on the drawing.
struct GraphTextMetrics {
    std::function<double(const std::string&)> width;
    double lineHeight = 0;
};

struct GraphLayout {
    GraphBox plot;  // the area inside the axes
    // The value axis: its range and the round step between its ticks; the labels are the values, and
    // the step is never finer than their 15 digits show, so no two ticks carry the same label. Where
    // every value is whole, so is the step.
    double valueMin = 0, valueMax = 0, valueStep = 0;
    std::vector<AxisMark> valueTicks;
    double valueLabelRight = 0;  // value labels end here, right-aligned
    // The count axis: a tick every n-th point, a label on some of them; labels are centred below.
    std::vector<AxisMark> countTicks;
    int countLabelEvery = 1;  // as drawn: a multiple of the model's, so that labels do not overlap
    double countLabelTop = 0;
    std::string countTitle;
    GraphPoint countTitleCentre;
    double baseline = 0;   // where value 0 stands, within the plot (bars grow from it)
    double tickLength = 0;
    // The whole width and height of a marker, its outline included; a marked point stands at least
    // half of it in from every edge of the plot.
    double markerSize = 0;
    std::vector<GraphLine> lines;
    std::vector<GraphBar> bars;
};

// Lays a graph out on a drawing of width x height. Any values are taken: equal ones, negative ones,
// ones as large as a double holds, infinite ones (drawn at the edge of the plot) and ones that are no
// number (left out); no step divides by zero, overflows or runs without end.
GraphLayout layoutGraph(const GraphModel& model, double width, double height, const GraphTextMetrics& metrics,
                        char decimalSeparator = '.');

}  // namespace tk
