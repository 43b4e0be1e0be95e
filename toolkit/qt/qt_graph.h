// The graph control on the Qt face: its layout drawn with QPainter on a widget, on a printer page and
// into a picture for a bitmap file. The one drawing serves all three, so what is printed and saved is
// what the screen shows. Drawn with QPainter rather than a charting library because the axes are the
// toolkit's own layout (round ticks, thinned count labels) and must hold values up to the largest
// double, where a chart's own value axes compute infinite ranges.
#pragma once

#include <memory>

#include <QImage>
#include <QSizeF>
#include <QWidget>

#include "toolkit/graph.h"
#include "toolkit/qt/qt_adapter.h"

class QPainter;

namespace tk::qt {

// Where everything of the graph stands on a drawing of `size` pixels, its text measured in the
// control's font at `pixelsPerTwip`: the layout paintGraph draws.
tk::GraphLayout graphLayout(const tk::Graph& graph, QSizeF size, double pixelsPerTwip, char decimalSeparator);

// Draws the graph on a drawing of `size` pixels at the painter's origin, its text in the control's
// font at `pixelsPerTwip`; the painter's transform may scale the whole onto any device.
void paintGraph(QPainter& painter, const tk::Graph& graph, QSizeF size, double pixelsPerTwip, char decimalSeparator);

// The graph at its size on a screen of `twipsPerPixel`.
QImage graphImage(const tk::Graph& graph, float twipsPerPixel, char decimalSeparator);

class GraphView : public QWidget {
public:
    GraphView(QWidget* parent, const tk::Graph& graph, QtFace& face);
    // Redraws when the graph's settings changed since it was last drawn.
    void syncGraph();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const tk::Graph& graph_;
    QtFace& face_;
    unsigned drawn_ = ~0u;
};

std::unique_ptr<ControlAdapter> makeGraphAdapter(ControlView& view);

}  // namespace tk::qt
