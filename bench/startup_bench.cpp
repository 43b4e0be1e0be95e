// Start-up benchmark for pelorin, run by hand (see bench/README.md): how much processor the title
// wait uses, how long the start-up takes beyond its two-second wait, the peak memory and the shared
// libraries loaded, with the printer attached as the program attaches it.
#include <chrono>
#include <cstdio>
#include <string>

#include <QApplication>
#include <QTimer>

#include "apps/assets_folder.h"
#include "bench/process_figures.h"
#include "menus/frmMenu.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_printer.h"

int main(int argc, char** argv)
{
    tk::qt::preparePlatform();
    QApplication app(argc, argv);
    pelorin::Pelorin program;
    tk::qt::QtFace face(program, assetsFolder());
    program.setPrinter(std::make_unique<tk::qt::QtPrinter>(face));

    // Samples of the processor time taken inside the title wait, between 0.2 s and 1.9 s into it
    // (the wait lets timers run but no handler of the program).
    using Clock = std::chrono::steady_clock;
    double cpuAtFirstSample = 0, cpuAtSecondSample = 0;
    Clock::time_point firstSample, secondSample;
    QTimer::singleShot(200, [&] {
        cpuAtFirstSample = bench::cpuSeconds();
        firstSample = Clock::now();
    });
    QTimer::singleShot(1900, [&] {
        cpuAtSecondSample = bench::cpuSeconds();
        secondSample = Clock::now();
    });
    program.run([&] { program.win<pelorin::frmMenu>(); });
    const double sinceStart = bench::secondsSinceProcessStart();
    const double wall = std::chrono::duration<double>(secondSample - firstSample).count();
    const double cpu = cpuAtSecondSample - cpuAtFirstSample;

    const double peakMegabytes = bench::peakMegabytes();

    std::printf("platform: %s\n", QApplication::platformName().toUtf8().constData());
    std::printf("inside the title wait: %.3f s wall, %.3f s CPU = %.2f %% of one core (target under 2 %%)\n", wall, cpu,
                100.0 * cpu / wall);
    std::printf("process start to main menu shown: %.3f s, %.0f ms beyond the 2 s wait (target under 150 ms)\n",
                sinceStart, 1000.0 * (sinceStart - 2.0));
    std::printf("peak memory: %.1f MB (target under 80 MB)\n", peakMegabytes);
    std::printf("shared libraries loaded: %d (the print system's load only at the first print)\n",
                bench::sharedLibraries());
    return 0;
}
