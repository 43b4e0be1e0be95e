/*
 * Turns the program's print calls into PDF documents drawn with QPainter. Text printed line by
 * line flows down the pages of one open document until endDoc sends it, while printForm and
 * printGraph each make and send a one-page document of their own. newJob picks where a document
 * goes: a PDF file, or an in-memory buffer laid out for the default printer's paper. send ends the
 * painting and hands the buffer's bytes to the print system. renderWindow draws a window's
 * controls into an image through WindowPainter, and printForm scales that image onto the page.
 */
#include "toolkit/qt/qt_printer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include "toolkit/graph.h"
#include "toolkit/program.h"
#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_graph.h"
#include "toolkit/window.h"

namespace tk::qt {

namespace {

// A printed window is drawn at this resolution and then scaled to the paper.
constexpr double formDotsPerInch = 200;

// The explicit size makes every byte of the string count, embedded nul bytes included.
QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Draws a window's controls onto a painter in pixel units, turning each control's twip position
// and size into pixels with scale_; picture files are looked up under the program's assets folder.
class WindowPainter {
public:
    WindowPainter(const tk::Window& window, QPainter& painter, double pixelsPerTwip)
        : window_(window), painter_(painter), scale_(pixelsPerTwip),
          assets_(window.program().face().assetsFolder())
    {
    }

    // Draws the controls standing in `container` (nullptr: the window itself), back to front, each
    // followed by the controls it contains.
    void drawChildren(const tk::Control* container, QPointF origin)
    {
        // The window keeps its controls in one flat list, so the children of a container are found
        // by their Container pointer; hidden controls and everything inside them are skipped.
        std::vector<const tk::Control*> children;
        for (const tk::Control* c : window_.controls())
            if (c->Container == container && c->Visible)
                children.push_back(c);
        // Lower zOrder is drawn first and so ends up underneath; the stable sort keeps the
        // window's list order among equal zOrders.
        std::stable_sort(children.begin(), children.end(),
                         [](const tk::Control* a, const tk::Control* b) { return a->zOrder < b->zOrder; });
        for (const tk::Control* c : children) {
            // Left and Top are relative to the container, whose top-left in pixels is origin. With
            // scale_ 0.1 and origin (50, 20), a control at Left 1000, Top 300 starts at (150, 50).
            const QRectF box(origin.x() + c->Left * scale_, origin.y() + c->Top * scale_, c->Width * scale_,
                             c->Height * scale_);
            // The clip intersects with the one already set, so a control and its descendants are
            // cut to every box above them; restore lifts it before the next sibling.
            painter_.save();
            painter_.setClipRect(box, Qt::IntersectClip);
            draw(*c, box);
            // Children come after their container so they lie on top of it.
            drawChildren(c, box.topLeft());
            painter_.restore();
        }
    }

private:
    QFont font(const tk::Font& f) const
    {
        // Point sizes are physical: the painter's device has the resolution the image was made for.
        return toQFont(f);
    }

    void drawPicture(const tk::Control& c, const QRectF& box)
    {
        if (c.Picture.empty())
            return;
        // A missing or unreadable file gives an invalid renderer, and the control then draws no
        // picture.
        QSvgRenderer svg(QString::fromStdString((assets_ / c.Picture).string()));
        if (!svg.isValid())
            return;
        if (c.Stretch) {
            svg.render(&painter_, box);
            return;
        }
        // Unstretched, a picture keeps its own size: its pixels are those of a 96 dpi screen.
        const QSizeF natural = QSizeF(svg.defaultSize()) * (15.0 * scale_);
        // For example, a 32 by 32 picture at scale_ 0.1 becomes 48 by 48 pixels; whatever passes
        // the box is cut by the clip.
        svg.render(&painter_, QRectF(box.topLeft(), natural));
    }

    void drawText(const tk::Control& c, const QRectF& box, const QString& text, bool wrap)
    {
        // Text always starts at the top of the box; lines that do not fit are cut by the clip set
        // in drawChildren.
        int flags = Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
        switch (c.alignment) {
        case tk::Alignment::Left: flags |= Qt::AlignLeft; break;
        case tk::Alignment::Right: flags |= Qt::AlignRight; break;
        case tk::Alignment::Center: flags |= Qt::AlignHCenter; break;
        }
        // Font and pen stay set on the shared painter until drawChildren restores it.
        painter_.setFont(font(c.font));
        painter_.setPen(toQColor(c.ForeColor));
        painter_.drawText(box, flags, text);
    }

    void draw(const tk::Control& c, const QRectF& box)
    {
        // An opaque label fills its ground; an image draws no ground; text, combo and list boxes
        // show Text, wrapped only when MultiLine; any other kind fills its ground and shows its
        // caption.
        switch (c.kind()) {
        case tk::ControlKind::Label:
            if (c.BackStyleOpaque)
                painter_.fillRect(box, toQColor(c.BackColor));
            // A label wraps its caption at word breaks within its width.
            drawText(c, box, labelText(c.Caption), true);
            break;
        case tk::ControlKind::Image:
            drawPicture(c, box);
            break;
        case tk::ControlKind::PictureBox:
            painter_.fillRect(box, toQColor(c.BackColor));
            drawPicture(c, box);
            break;
        case tk::ControlKind::Graph:
            painter_.save();
            // paintGraph draws from (0, 0), so the translation moves that to the box, and restore
            // takes it off again.
            painter_.translate(box.topLeft());
            paintGraph(painter_, static_cast<const tk::Graph&>(c), box.size(), scale_, window_.program().decimalSeparator());
            painter_.restore();
            break;
        case tk::ControlKind::TextBox:
        case tk::ControlKind::ComboBox:
        case tk::ControlKind::ListBox:
            painter_.fillRect(box, toQColor(c.BackColor));
            drawText(c, box, fromUtf8(c.Text), c.MultiLine);
            break;
        default:
            painter_.fillRect(box, toQColor(c.BackColor));
            drawText(c, box, labelText(c.Caption), true);
            break;
        }
    }

    const tk::Window& window_;
    QPainter& painter_;
    double scale_;
    std::filesystem::path assets_;
};

}  // namespace

// Each side in pixels is the twip size times dotsPerInch / twipsPerInch, rounded, and at least 1,
// so a window with no area still gives a valid image.
QImage renderWindow(const tk::Window& window, double dotsPerInch)
{
    const double pixelsPerTwip = dotsPerInch / tk::twipsPerInch;
    const int width = std::max(1, int(std::lround(window.ScaleWidth() * pixelsPerTwip)));
    const int height = std::max(1, int(std::lround(window.ScaleHeight() * pixelsPerTwip)));
    QImage image(width, height, QImage::Format_RGB32);
    // The resolution is stored in the image so that font point sizes are resolved for it; 200 dpi
    // gives about 7874 dots per metre.
    const int dotsPerMetre = int(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // The ground is filled before any control is painted; the format has no alpha channel.
    image.fill(toQColor(window.BackColor));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A null container selects the controls standing in the window itself, placed from the image's
    // corner.
    WindowPainter(window, painter, pixelsPerTwip).drawChildren(nullptr, QPointF(0, 0));
    return image;
}

QtPrinter::QtPrinter(QtFace& face) : printSystem_(face) {}
QtPrinter::~QtPrinter() = default;

// With a PDF file set, the file is opened for writing, printer stays empty so send prints nothing,
// and the page layout is the writer's default. Otherwise defaultPrinter, which may throw, names
// the printer, and the document is collected in memory.
QtPrinter::Job QtPrinter::newJob()
{
    Job job;
    if (pdfFile_) {
        auto file = std::make_unique<QFile>(QString::fromStdString(pdfFile_->string()));
        // On failure no job is returned, and the unique_ptr closes and frees the file.
        if (!file->open(QIODevice::WriteOnly))
            throw tk::PrinterError("the PDF file cannot be written");
        job.output = std::move(file);
        // Job declares output before pdf, so the writer is destroyed before the device it writes
        // to.
        job.pdf = std::make_unique<QPdfWriter>(job.output.get());
        return job;
    }
    const tk::cups::DefaultPrinter printer = printSystem_.defaultPrinter();
    job.printer = printer.name;
    job.output = std::make_unique<QBuffer>();
    job.output->open(QIODevice::WriteOnly);
    job.pdf = std::make_unique<QPdfWriter>(job.output.get());
    job.pdf->setTitle(QCoreApplication::applicationName());
    if (const auto& paper = printer.paper) {
        // The printer's paper, with margins as wide as the PDF's own (which a file gets too), or as the
        // printer's where it cannot print so near the edge.
        const QMarginsF own = job.pdf->pageLayout().margins(QPageLayout::Millimeter);
        // Each side takes the wider of the two: with the writer's left margin at 10 mm, a printer
        // needing 4 mm gets 10 and one needing 15 mm gets 15.
        const QMarginsF margins(std::max(own.left(), paper->left), std::max(own.top(), paper->top),
                                std::max(own.right(), paper->right), std::max(own.bottom(), paper->bottom));
        // FuzzyMatch lets a size close to a standard one be taken as that standard size.
        job.pdf->setPageLayout(QPageLayout(
            QPageSize(QSizeF(paper->width, paper->height), QPageSize::Millimeter, {}, QPageSize::FuzzyMatch),
            QPageLayout::Portrait, margins, QPageLayout::Millimeter));
    }
    return job;
}

// end() finishes the PDF; a false result throws with the caller's message. The cast holds because
// only a printer job has printer set, and newJob gives printer jobs a QBuffer.
void QtPrinter::send(QPainter& painter, const Job& job, const char* failure)
{
    if (!painter.end())
        throw tk::PrinterError(failure);
    if (job.printer)
        printSystem_.print(*job.printer, QCoreApplication::applicationName().toStdString(),
                           static_cast<const QBuffer&>(*job.output).data());
}

// The members are set only after begin succeeds, so a failed start leaves painter_ null and no
// half-started job behind.
void QtPrinter::startDoc()
{
    Job job = newJob();
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(job.pdf.get()))
        throw tk::PrinterError("the printer did not take the document");
    job_ = std::move(job);
    painter_ = std::move(painter);
    y_ = 0;
}

void QtPrinter::newPage()
{
    if (!job_.pdf->newPage())
        throw tk::PrinterError("the printer could not start a new page");
    y_ = 0;
}

// The text is split at each "\r\n". "a\r\nb" prints two lines and moves y_ down two line spacings;
// a trailing "\r\n" adds one blank line, and "" prints one blank line.
void QtPrinter::print(const std::string& text)
{
    // A start that has already failed throws again without asking the print system, until endDoc
    // or killDoc clears it.
    if (startFailure_)
        throw *startFailure_;
    if (!painter_) {
        try {
            startDoc();
        } catch (const tk::PrinterError& failure) {
            startFailure_ = failure;
            throw;
        }
    }
    // Measured on the writer, so heights are in the same device pixels as y_ and pageHeight.
    const QFontMetrics metrics(painter_->font(), job_.pdf.get());
    const int pageHeight = job_.pdf->height();
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The y_ > 0 test means the first line on a page is always drawn, so a line taller than
        // the page cannot start new pages forever.
        if (y_ > 0 && y_ + metrics.height() > pageHeight)
            newPage();
        // An empty line draws nothing but still takes a line spacing.
        if (!line.empty())
            drawLine(metrics, line);
        y_ += metrics.lineSpacing();
        if (end == std::string::npos)
            break;
        // Skips both characters of the "\r\n".
        start = end + 2;
    }
}

void QtPrinter::drawLine(const QFontMetrics& metrics, const std::string& line)
{
    // Each tab moves the text on to the next tab stop; stops are in twips from the left margin.
    const double pixelsPerTwip = job_.pdf->resolution() / tk::twipsPerInch;
    // drawText takes a baseline point, so the line's top y_ is lowered by the font's ascent.
    const double baseline = y_ + metrics.ascent();
    double x = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        const QString piece = fromUtf8(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (!piece.isEmpty()) {
            painter_->drawText(QPointF(x, baseline), piece);
            x += metrics.horizontalAdvance(piece);
        }
        if (tab == std::string::npos)
            break;
        // Tab stops are in twips: with pixelsPerTwip 0.5, x at 300 pixels is 600 twips, and a next
        // stop at 720 twips puts x at 360 pixels.
        x = tabStops().next(float(x / pixelsPerTwip)) * pixelsPerTwip;
        start = tab + 1;
    }
}

// With no document open, a file destination ends quietly, a stored start failure is thrown once,
// and otherwise defaultPrinter is called only so that a missing or refusing printer throws.
void QtPrinter::endDoc()
{
    if (!painter_) {
        // Nothing printed, nothing to send; but with no printer at all, or one that refuses jobs, the
        // call fails like the others: as the document's start did, when it was tried.
        const std::optional<tk::PrinterError> failure = std::exchange(startFailure_, std::nullopt);
        if (pdfFile_)
            return;
        if (failure)
            throw *failure;
        printSystem_.defaultPrinter();
        return;
    }
    // Both members are moved out first, so the printer is idle again even when send throws.
    std::unique_ptr<QPainter> painter = std::move(painter_);
    const Job job = std::exchange(job_, Job{});
    send(*painter, job, "the printer did not take the document");
}

// The graph is laid out at its screen size in pixels, at least 1 by 1, and scaled to fit the page,
// centred across it and set at the top.
void QtPrinter::printGraph(const tk::Graph& graph)
{
    tk::Program& program = graph.window().program();
    const float twipsPerPixel = program.twipsPerPixel();
    const QSizeF drawing(std::max(1, twipsToPixels(graph.Width, twipsPerPixel)),
                         std::max(1, twipsToPixels(graph.Height, twipsPerPixel)));
    const Job job = newJob();
    QPainter painter;
    if (!painter.begin(job.pdf.get()))
        throw tk::PrinterError("the printer did not take the page");
    // The graph is laid out as the screen shows it and drawn scaled to the page, as lines and text.
    const QRectF area = painter.viewport();
    // For example, a 400 by 300 drawing in a 6000 by 3600 area takes scale min(15, 12) = 12, which
    // makes it 4800 wide, so it starts (6000 − 4800) / 2 = 600 in.
    const double scale = std::min(area.width() / drawing.width(), area.height() / drawing.height());
    painter.translate(area.left() + (area.width() - drawing.width() * scale) / 2, area.top());
    painter.scale(scale, scale);
    // 1 / twipsPerPixel is pixels per twip, the scale the graph has on screen.
    paintGraph(painter, graph, drawing, 1 / double(twipsPerPixel), program.decimalSeparator());
    send(painter, job, "the printer did not take the page");
}

// Dropping the painter and the job leaves nothing to send, and clearing the start failure lets the
// next print try a new document.
void QtPrinter::killDoc()
{
    // The document drawn so far is dropped unsent.
    painter_.reset();
    job_ = Job{};
    startFailure_.reset();
}

// The window is rendered at formDotsPerInch whatever the printer's resolution, and the image is
// then scaled onto the page.
void QtPrinter::printForm(const tk::Window& window)
{
    const QImage image = renderWindow(window, formDotsPerInch);
    const Job job = newJob();
    QPainter painter;
    if (!painter.begin(job.pdf.get()))
        throw tk::PrinterError("the printer did not take the page");
    // The page fills the printable area as far as its shape allows, centred across the paper.
    const QRect area = painter.viewport();
    // With its proportions kept, a 1600 by 1200 image in a 4000 by 6000 area becomes 4000 by 3000
    // and stands at the top.
    const QSize fitted = image.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.left() + (area.width() - fitted.width()) / 2, area.top(), fitted.width(), fitted.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    send(painter, job, "the printer did not take the page");
}

}  // namespace tk::qt
