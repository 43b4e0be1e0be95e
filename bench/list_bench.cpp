// The number lists of a full run (100,001 counts) on the Qt face: from the click to the list window
// shown, a font-size click on it, saving it, and the peak memory. Run by hand (see README.md).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <sys/resource.h>

#include "counter/frmList.h"
#include "counter/frmMain.h"
#include "toolkit/qt/qt_face.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The Save As dialog answered at once with a file in the temporary folder.
class FixedDialog : public tk::FileDialog {
public:
    std::optional<std::filesystem::path> showSave(const tk::SaveAsRequest&) override
    {
        return std::filesystem::temp_directory_path() / "rondelo-list-bench.txt";
    }
};

// Opens the list with `show`, and once its window is on screen and painted, clicks its font button
// and its Save button, then closes it. Prints the three times.
template <class Window>
void measure(rondelo::Rondelo& p, tk::qt::QtFace& face, const char* what, void (*show)(rondelo::Rondelo&))
{
    Window& list = p.instance<Window>();
    const Clock::time_point clicked = Clock::now();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = face.widgetFor(list);
        if (!w || !w->isVisible())
            return;
        poll.stop();
        w->repaint();
        const double shown = msSince(clicked);

        QWidget* bigger = face.widgetFor(list.cmdFontInc);
        const Clock::time_point fontClick = Clock::now();
        QTest::mouseClick(bigger, Qt::LeftButton, {}, bigger->rect().center());
        w->repaint();
        const double font = msSince(fontClick);

        QWidget* save = face.widgetFor(list.cmdSave);
        const Clock::time_point saveClick = Clock::now();
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        const double saved = msSince(saveClick);

        std::printf("%-13s shown %7.1f ms (target < 1000)   font click %6.1f ms (target < 100)   save %6.1f ms "
                    "(target < 200)\n",
                    what, shown, font, saved);
        w->close();
    });
    poll.start(0);
    p.run([&] { show(p); });
}

}  // namespace

int main(int argc, char** argv)
{
    tk::qt::preparePlatform();
    QApplication app(argc, argv);
    rondelo::Rondelo p;
    tk::qt::QtFace face(p, CLASSROOM_ASSETS_DIR);
    p.setFileDialog(std::make_unique<FixedDialog>());
    p.run([&] { p.win<rondelo::frmMain>(); });

    // A full run: 100,001 counts of counter 1 by 0.5 and counter 2 down by 7 from 1000.
    rondelo::CounterSession& s = p.session;
    s.countsMade = rondelo::CounterSession::maxCounts;
    for (std::int32_t i = 0; i <= s.countsMade; ++i) {
        s.values1[std::size_t(i)] = double(i) * 0.5;
        s.values2[std::size_t(i)] = 1000 - 7 * double(i);
    }
    measure<rondelo::frmList>(p, face, "one counter", rondelo::showlist);
    measure<rondelo::frmList2>(p, face, "two counters", rondelo::showlist2);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %.1f MB (target < 200)\n", double(usage.ru_maxrss) / 1024.0);
    std::filesystem::remove(std::filesystem::temp_directory_path() / "rondelo-list-bench.txt");
    return 0;
}
