// Graph benchmark for rondelo, run by hand (see bench/README.md): how long the graph window takes to
// draw the largest line graphs, and to switch Line Graph -> Bar Graph -> Line Graph through its own
// buttons, each new window drawn. Drawing is timed as a grab of the widget, which runs its paint in
// full on any platform (an offscreen window is never exposed, so a repaint there would draw nothing).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "counter/frmGraph.h"
#include "counter/graphs.h"
#include "toolkit/qt/qt_face.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void counted(rondelo::Rondelo& p, std::int32_t counts, std::int16_t counters)
{
    p.settings.numberOfCounters = counters;
    p.session.countsMade = counts;
    for (std::int32_t i = 0; i <= counts; ++i) {
        p.session.values1[std::size_t(i)] = 3.0 * i - 0.01 * i * i;
        p.session.values2[std::size_t(i)] = 5000 - 2.5 * i;
    }
}

// Runs `step` inside the graph window's modal loop once it shows a graph of `kind`.
void whenShown(tk::qt::QtFace& face, rondelo::frmGraph& window, tk::GraphKind kind, std::function<void()> step)
{
    QTimer::singleShot(0, qApp, [&face, &window, kind, step] {
        QWidget* widget = face.widgetFor(window);
        if (window.loaded() && widget && widget->isVisible() && window.Graph1.model().kind() == kind)
            step();
        else
            whenShown(face, window, kind, step);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    tk::qt::preparePlatform();
    QApplication app(argc, argv);
    rondelo::Rondelo p;
    tk::qt::QtFace face(p, CLASSROOM_ASSETS_DIR);
    // A graph window the size of a whiteboard's main window.
    p.graphPlacement = {18000, 12000, 300, 300, true};
    rondelo::frmGraph& window = p.instance<rondelo::frmGraph>();
    const int runs = 20;

    const struct {
        const char* name;
        std::int32_t counts;
        std::int16_t counters;
    } draws[] = {{"line graph, 3,798 points", 3797, 1}, {"two-counter line graph, 2 x 1,899 points", 1898, 2}};
    for (const auto& d : draws) {
        counted(p, d.counts, d.counters);
        std::vector<double> times;
        whenShown(face, window, tk::GraphKind::Line, [&] {
            QWidget* graph = face.widgetFor(window.Graph1);
            for (int i = 0; i < runs; ++i) {
                const auto start = Clock::now();
                graph->grab();
                times.push_back(millisecondsSince(start));
            }
            // The first draw of the run includes the process's first text on a painter (fonts set up).
            std::printf("%s: drawn at %dx%d in %.1f ms (median of %d; first %.1f ms; target under 50 ms)\n", d.name,
                        graph->width(), graph->height(), median(times), runs, times.front());
            p.run([&] { window.Unload(); });
        });
        p.run([&] { rondelo::showlinegraph(p); });
    }

    // Line -> Bar -> Line at the bar graph's largest count: each switch unloads the window and shows
    // it again from inside the click handler, and is timed until the new graph is on screen.
    counted(p, rondelo::maxBarGraphCounts, 1);
    std::vector<double> switches;
    for (int i = 0; i < runs; ++i) {
        whenShown(face, window, tk::GraphKind::Line, [&] {
            const auto start = Clock::now();
            whenShown(face, window, tk::GraphKind::Bar, [&, start] {
                face.widgetFor(window)->grab();
                whenShown(face, window, tk::GraphKind::Line, [&, start] {
                    face.widgetFor(window)->grab();
                    switches.push_back(millisecondsSince(start));
                    p.run([&] { window.Unload(); });
                });
                QTest::mouseClick(face.widgetFor(window.cmdLine), Qt::LeftButton);
            });
            QTest::mouseClick(face.widgetFor(window.cmdBar), Qt::LeftButton);
        });
        p.run([&] { rondelo::showlinegraph(p); });
    }
    std::printf("Line -> Bar -> Line (201 points): %.1f ms (median of %d; slowest %.1f ms; target under 200 ms)\n",
                median(switches), runs, *std::max_element(switches.begin(), switches.end()));
    return 0;
}
