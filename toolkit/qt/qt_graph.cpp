/*
 * Draws a graph from the toolkit's layout with QPainter, both on a widget and into a picture.
 * graphLayout measures text in the control's font at pixels per point (pixels per twip times 20).
 * paintGraph takes that layout and paints, inside one save and restore, the background, grid,
 * bars, lines with their markers, axes, ticks and labels, in that order. graphImage sizes an image
 * from the graph's twips and paints into it. GraphView repaints when the model's revision moves,
 * and GraphAdapter makes such a view for the control.
 */
#include "toolkit/qt/qt_graph.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_face.h"

namespace tk::qt {

namespace {

QPointF at(const tk::GraphPoint& p) { return {p.x, p.y}; }
QRectF box(const tk::GraphBox& b) { return {b.left, b.top, b.width, b.height}; }

// The graph's text in pixels of the drawing, so that it scales with the painter as the lines do.
QFont drawingFont(const tk::Font& font, double pixelsPerPoint)
{
    QFont f = toQFont(font);
    // The pixel size is the font size times pixels per point, rounded, and at least 1: size 10 at
    // 1.333 pixels per point gives 13.33, drawn at 13, while a size of 0 still gives 1.
    f.setPixelSize(std::max(1, int(std::lround(double(font.size) * pixelsPerPoint))));
    return f;
}

void drawMarker(QPainter& painter, tk::MarkerShape shape, QPointF centre, double size)
{
    const double r = size / 2;
    switch (shape) {
    case tk::MarkerShape::Circle:
        painter.drawEllipse(centre, r, r);
        break;
    case tk::MarkerShape::Square:
        painter.drawRect(QRectF(centre.x() - r, centre.y() - r, size, size));
        break;
    case tk::MarkerShape::Triangle:
        // Apex up at centre.y - r, base at centre.y + r, so the triangle spans `size` both across
        // and down, like the other shapes.
        painter.drawPolygon(QPolygonF{{centre.x(), centre.y() - r}, {centre.x() + r, centre.y() + r}, {centre.x() - r, centre.y() + r}});
        break;
    }
}

}  // namespace

tk::GraphLayout graphLayout(const tk::Graph& graph, QSizeF size, double pixelsPerTwip, char decimalSeparator)
{
    // The same font paintGraph sets, so the widths the layout reserves for labels match the text
    // as drawn.
    const QFontMetricsF metrics(drawingFont(graph.font, pixelsPerTwip * 20));
    const tk::GraphTextMetrics textMetrics{
        [&metrics](const std::string& text) { return metrics.horizontalAdvance(toQString(text)); }, metrics.height()};
    return tk::layoutGraph(graph.model(), size.width(), size.height(), textMetrics, decimalSeparator);
}

void paintGraph(QPainter& painter, const tk::Graph& graph, QSizeF size, double pixelsPerTwip, char decimalSeparator)
{
    const double pixelsPerPoint = pixelsPerTwip * 20;
    const QFont font = drawingFont(graph.font, pixelsPerPoint);
    const QFontMetricsF metrics(font);
    const tk::GraphLayout l = graphLayout(graph, size, pixelsPerTwip, decimalSeparator);

    // Saved and restored so that the caller's painter (a widget's or a page's) gets its pen,
    // brush, font and hints back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), toQColor(graph.BackColor));
    painter.setFont(font);
    const QColor ink = toQColor(graph.ForeColor);
    const double thin = std::max(1.0, pixelsPerPoint * 0.75);
    const QRectF plot = box(l.plot);

    // Grid lines at the value ticks, then the data, then the axes over them.
    painter.setPen(QPen(QColor(220, 220, 220), thin));
    for (const tk::AxisMark& t : l.valueTicks)
        painter.drawLine(QPointF(plot.left(), t.position), QPointF(plot.right(), t.position));

    for (const tk::GraphBar& bar : l.bars) {
        const QRectF r = box(bar.box);
        painter.fillRect(r, toQColor(bar.colour));
        // An outline only where the bar is wide enough to keep its colour inside it.
        if (r.width() > 4 * thin) {
            painter.setPen(QPen(ink, thin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
        }
    }
    for (const tk::GraphLine& line : l.lines) {
        const QColor colour = toQColor(line.colour);
        painter.setPen(QPen(colour, 2 * thin, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        for (const auto& run : line.runs) {
            QPolygonF polyline;
            polyline.reserve(qsizetype(run.size()));
            for (const tk::GraphPoint& p : run)
                polyline << at(p);
            // A run of a single point is drawn as a dot the pen's width across, rounded by its
            // round cap.
            if (polyline.size() == 1)
                painter.drawPoint(polyline.front());
            else
                painter.drawPolyline(polyline);
        }
        painter.setPen(QPen(colour.darker(150), thin));
        painter.setBrush(colour);
        // The outline runs along the shape's edge, half of it outside: the shape is an outline's width
        // smaller, so that the marker as drawn keeps to its size in the layout.
        const double shape = std::max(0.0, l.markerSize - thin);
        for (const tk::GraphPoint& p : line.marks)
            drawMarker(painter, line.marker, at(p), shape);
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, thin));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // Only a baseline strictly inside the plot gets a line of its own.
    if (l.baseline > plot.top() && l.baseline < plot.bottom())
        painter.drawLine(QPointF(plot.left(), l.baseline), QPointF(plot.right(), l.baseline));
    const double lineHeight = metrics.height();
    for (const tk::AxisMark& t : l.valueTicks) {
        painter.drawLine(QPointF(plot.left() - l.tickLength, t.position), QPointF(plot.left(), t.position));
        const QRectF text(0, t.position - lineHeight / 2, l.valueLabelRight, lineHeight);
        painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, toQString(t.label));
    }
    for (const tk::AxisMark& t : l.countTicks) {
        painter.drawLine(QPointF(t.position, plot.bottom()), QPointF(t.position, plot.bottom() + l.tickLength));
        // A tick with an empty label keeps its mark but draws no text.
        if (t.label.empty())
            continue;
        const double width = metrics.horizontalAdvance(toQString(t.label));
        // The box starts one text width left of the tick and is two widths wide, so text centred
        // in it is centred on the tick: width 30 at 200 gives a box from 170 to 230.
        painter.drawText(QRectF(t.position - width, l.countLabelTop, 2 * width, lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                         toQString(t.label));
    }
    const QString title = toQString(l.countTitle);
    const double titleWidth = metrics.horizontalAdvance(title);
    // The title is centred on countTitleCentre the same way, in a box twice its width and one line
    // high.
    painter.drawText(QRectF(l.countTitleCentre.x - titleWidth, l.countTitleCentre.y - lineHeight / 2, 2 * titleWidth, lineHeight),
                     Qt::AlignCenter, title);
    painter.restore();
}

QImage graphImage(const tk::Graph& graph, float twipsPerPixel, char decimalSeparator)
{
    // At least one pixel each way, so a graph of zero size still makes a valid image.
    const int width = std::max(1, twipsToPixels(graph.Width, twipsPerPixel));
    const int height = std::max(1, twipsToPixels(graph.Height, twipsPerPixel));
    // Every pixel is covered by the background fill in paintGraph, so the image's uninitialised
    // content never shows.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    // Pixels per twip is the reciprocal: 15 twips a pixel gives 1/15, and 4/3 pixels per point.
    paintGraph(painter, graph, QSizeF(width, height), 1 / double(twipsPerPixel), decimalSeparator);
    return image;
}

GraphView::GraphView(QWidget* parent, const tk::Graph& graph, QtFace& face) : QWidget(parent), graph_(graph), face_(face)
{
    setFocusPolicy(Qt::NoFocus);
}

void GraphView::syncGraph()
{
    // Only a change of the model's revision asks for a repaint; update() queues a single
    // paintEvent rather than painting now.
    if (drawn_ == graph_.model().revision())
        return;
    drawn_ = graph_.model().revision();
    update();
}

void GraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The widget is painted at its current size, with the face's screen scale and decimal
    // separator.
    paintGraph(painter, graph_, QSizeF(size()), 1 / double(face_.twipsPerPixel()), face_.decimalSeparator());
}

namespace {

class GraphAdapter : public ControlAdapter {
public:
    using ControlAdapter::ControlAdapter;
    QWidget* create(QWidget* parent) override
    {
        return new GraphView(parent, static_cast<const tk::Graph&>(control()), face());
    }
    void sync() override { widget<GraphView>()->syncGraph(); }
    // The drawing fills its own background with the control's back colour.
    bool fillsBackground() const override { return false; }
    bool clicksOnRelease() const override { return true; }
    bool passive() const override { return true; }
};

}  // namespace

std::unique_ptr<ControlAdapter> makeGraphAdapter(ControlView& view) { return std::make_unique<GraphAdapter>(view); }

}  // namespace tk::qt
