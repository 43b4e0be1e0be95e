// The graph control on the Qt face: drawn by its widget, written as a bitmap file and printed into a
// PDF file, each read back.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include <QImage>

#include "smoke_util.h"
#include "toolkit/files.h"
#include "toolkit/graph.h"
#include "toolkit/program.h"
#include "toolkit/qt/qt_graph.h"
#include "toolkit/qt/qt_printer.h"

namespace {

namespace fs = std::filesystem;
using smoke::pixelsLike;
namespace prop = tk::graphprop;

using smoke::outputFolder;
// Gives a shell command's standard output, used to run the PDF tools on the printed file.
const auto run = smoke::commandOutput;

// One graph filling the whole client area of a window 9000 by 6000 in design units, which
// smoke::px turns into pixels for the size checks.
class frmGraphTest : public tk::Window {
public:
    explicit frmGraphTest(tk::Program& p) : tk::Window(p, "frmGraphTest") {}
    tk::Graph Graph1{*this, "Graph1"};

protected:
    void design() override
    {
        Caption = "Graph";
        setClientSize(9000, 6000);
        Graph1.setFont("Arial", 10);
        Graph1.Move(0, 0, 9000, 6000);
    }
};

class GraphSmoke : public ::testing::Test {
protected:
    // The comma operator makes the application before the face; `p` is declared before `face`, so
    // it is built by then. `p` owns the printer, and `qtPrinter` keeps a plain pointer to it so a
    // test can point it at a PDF file.
    GraphSmoke() : face((smoke::app(), p), CLASSROOM_ASSETS_DIR)
    {
        auto printer = std::make_unique<tk::qt::QtPrinter>(face);
        qtPrinter = printer.get();
        p.setPrinter(std::move(printer));
    }
    tk::Graph& graph() { return p.win<frmGraphTest>().Graph1; }
    // Points comes from the first set's size, so every set must have that many values. Sets are
    // numbered from 1; the first gets colour 12 and the rest 9, which the tests look for as red
    // and blue. Each DataValue setting appends the next value to the current set.
    void fill(std::initializer_list<std::vector<double>> sets, int kind)
    {
        tk::Graph& g = graph();
        g.set(prop::Points, double(sets.begin()->size()));
        g.set(prop::DataSets, double(sets.size()));
        int number = 1;
        for (const auto& values : sets) {
            g.set(prop::CurrentSet, number);
            g.set(prop::SetColour, number == 1 ? 12 : 9);
            for (double v : values)
                g.set(prop::DataValue, v);
            ++number;
        }
        g.set(prop::Kind, kind);
    }
    // Shows the window, lets events run so the widget paints, and grabs what it drew.
    QImage shown()
    {
        p.win<frmGraphTest>().Show();
        smoke::pump();
        return face.widgetFor(graph())->grab().toImage();
    }

    tk::Program p{"graph smoke"};
    tk::qt::QtFace face;
    tk::qt::QtPrinter* qtPrinter = nullptr;
};

TEST_F(GraphSmoke, TheWidgetDrawsLinesAndBarsInTheSetsColours)
{
    fill({{0, 1, 4, 9, 16, 25, 36}, {40, 35, 30, 25, 20, 15, 10}}, 6);
    graph().set(prop::PointMarking, 5);
    const QImage lines = shown();
    smoke::savePng(lines, "graph-widget-lines");
    EXPECT_EQ(lines.size(), QSize(smoke::px(face, 9000), smoke::px(face, 6000)));
    EXPECT_GT(pixelsLike(lines, Qt::red), 200);
    EXPECT_GT(pixelsLike(lines, Qt::blue), 200);
    // A printed window draws its graph as the widget does.
    EXPECT_GT(pixelsLike(tk::qt::renderWindow(p.win<frmGraphTest>(), 96), Qt::red), 200);

    // A new setting is drawn at the next sync.
    graph().set(prop::Kind, 3);
    face.syncAll();
    const QImage bars = shown();
    smoke::savePng(bars, "graph-widget-bars");
    // The same data drawn with Kind 3 after a sync must give more than three times the red of the
    // line drawing.
    EXPECT_GT(pixelsLike(bars, Qt::red), 3 * pixelsLike(lines, Qt::red)) << "bars fill more than lines";
}

TEST_F(GraphSmoke, EveryMarkerIsDrawnInsideThePlot)
{
    const struct {
        const char* name;
        std::vector<double> values;
        int marker;
    } cases[] = {
        {"one-point", {4}, 7},
        {"two-points", {0, 10}, 3},
        {"many-points", {0, 1, 4, 9, 16, 25, 36, 49, 64, 81, 100}, 7},
        {"constant", {3, 3, 3, 3}, 3},
        {"negative", {-5, -10, -15, -20, -25}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill({c.values}, 6);
        graph().set(prop::PointMarking, 5);
        graph().set(prop::Marker, c.marker);
        face.syncAll();
        const QImage image = shown();
        smoke::savePng(image, std::string("graph-markers-") + c.name);
        const tk::GraphBox plot =
            tk::qt::graphLayout(graph(), QSizeF(image.size()), 1 / double(face.twipsPerPixel()), face.decimalSeparator()).plot;
        // The set's red, as filled, outlined and blended with the background: every pixel of it
        // touches the plot.
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // A pixel counts as the set's colour only when red exceeds both green and blue by
                // at least 60: (255, 0, 0) counts, and (200, 180, 180) does not, since 200 < 180 +
                // 60.
                if (pixel.red() < pixel.green() + 60 || pixel.red() < pixel.blue() + 60)
                    continue;
                // Pixel x covers x to x + 1, so it is off the plot only when wholly outside: with
                // plot.left 40, x = 39 is off because 40 <= 40, and x = 40 is inside.
                const bool off = x + 1 <= plot.left || x >= plot.right() || y + 1 <= plot.top || y >= plot.bottom();
                ++(off ? outside : inside);
            }
        EXPECT_GT(inside, 20);
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(GraphSmoke, ExtremeValuesDrawWithoutFault)
{
    // Infinite, not-a-number and largest values must still let the ordinary values draw red.
    fill({{-DBL_MAX, INFINITY, NAN, 0, DBL_MAX}}, 6);
    const QImage image = shown();
    smoke::savePng(image, "graph-widget-extremes");
    EXPECT_GT(pixelsLike(image, Qt::red), 50);
}

TEST_F(GraphSmoke, TheBitmapFileIsTheGraphAsDrawn)
{
    fill({{3, 1, 4, 1, 5, 9, 2, 6}}, 3);
    const fs::path file = outputFolder() / "graph-action.bmp";
    // Removed first so that a file left from an earlier run cannot pass the test.
    fs::remove(file);
    graph().set(prop::FileName, file.string());
    // Setting Action writes the file at once, so it is read back on the next line.
    graph().set(prop::Action, tk::graphaction::WriteBitmap);
    QImage read(QString::fromStdString(file.string()), "BMP");
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), QSize(smoke::px(face, 9000), smoke::px(face, 6000)));
    // Converted to RGB32 so the comparison is of pixels, whatever format the BMP loader gives.
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
              tk::qt::graphImage(graph(), face.twipsPerPixel(), face.decimalSeparator()));
    EXPECT_GT(pixelsLike(read, Qt::red), 1000);

    // A folder that cannot be written: the write fails and leaves nothing.
    const fs::path missing = outputFolder() / "no-such-folder" / "graph.bmp";
    graph().set(prop::FileName, missing.string());
    // The folder is not made by the failing write.
    EXPECT_THROW(graph().set(prop::Action, tk::graphaction::WriteBitmap), tk::FileError);
    EXPECT_FALSE(fs::exists(missing.parent_path()));
}

TEST_F(GraphSmoke, PrintedOnOnePageAsOneDrawing)
{
    fill({{0, 2, 4, 6, 8, 10}}, 6);
    const fs::path pdf = outputFolder() / "graph-action.pdf";
    // Removed first, so the existence check below sees only this run's file.
    fs::remove(pdf);
    qtPrinter->setPdfFile(pdf);
    graph().set(36, 3);
    graph().set(prop::Action, tk::graphaction::Print);
    ASSERT_TRUE(fs::exists(pdf));
    // grep -c counts lines reading exactly "Pages: 1", so "1\n" means a single page.
    EXPECT_EQ(run("pdfinfo '" + pdf.string() + "' | grep -c '^Pages: *1$'"), "1\n");
    // Drawn as lines and text, not as a picture: the axis title and labels are text on the page.
    EXPECT_EQ(run("pdfimages -list '" + pdf.string() + "' 2>/dev/null | tail -n +3 | wc -l"), "0\n");
    const std::string text = run("pdftotext '" + pdf.string() + "' -");
    EXPECT_NE(text.find("Time"), std::string::npos) << text;
    EXPECT_NE(text.find("10"), std::string::npos) << text;
    // The page, seen as a picture, carries the red line, scaled to the page's width.
    const fs::path page = outputFolder() / "graph-action-page";
    // With -singlefile, pdftoppm writes the page to the given name with ".png" added.
    run("pdftoppm -r 40 -png -singlefile '" + pdf.string() + "' '" + page.string() + "'");
    QImage seen(QString::fromStdString(page.string() + ".png"));
    ASSERT_FALSE(seen.isNull());
    EXPECT_GT(pixelsLike(seen, Qt::red), 20);
}

}  // namespace
