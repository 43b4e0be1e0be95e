// Start-up benchmark for pelorin, run by hand (see bench/README.md): how much processor the title
// wait uses, how long the start-up takes beyond its two-second wait, and the peak memory.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <QApplication>
#include <QTimer>

#include "apps/assets_folder.h"
#include "menus/frmMenu.h"
#include "toolkit/qt/qt_face.h"

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Seconds since the process was started, from the kernel's own record (10 ms resolution).
double secondsSinceProcessStart()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        fields >> field;  // field 22 is the start time in clock ticks after boot
    const double started = std::stod(field) / double(sysconf(_SC_CLK_TCK));
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - started;
}

}  // namespace

int main(int argc, char** argv)
{
    tk::qt::preparePlatform();
    QApplication app(argc, argv);
    pelorin::Pelorin program;
    tk::qt::QtFace face(program, assetsFolder());

    // Samples of the processor time taken inside the title wait, between 0.2 s and 1.9 s into it
    // (the wait lets timers run but no handler of the program).
    using Clock = std::chrono::steady_clock;
    double cpuAtFirstSample = 0, cpuAtSecondSample = 0;
    Clock::time_point firstSample, secondSample;
    QTimer::singleShot(200, [&] {
        cpuAtFirstSample = cpuSeconds();
        firstSample = Clock::now();
    });
    QTimer::singleShot(1900, [&] {
        cpuAtSecondSample = cpuSeconds();
        secondSample = Clock::now();
    });
    program.run([&] { program.win<pelorin::frmMenu>(); });
    const double sinceStart = secondsSinceProcessStart();
    const double wall = std::chrono::duration<double>(secondSample - firstSample).count();
    const double cpu = cpuAtSecondSample - cpuAtFirstSample;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMegabytes = double(usage.ru_maxrss) / 1024.0;

    std::printf("platform: %s\n", QApplication::platformName().toUtf8().constData());
    std::printf("inside the title wait: %.3f s wall, %.3f s CPU = %.2f %% of one core (target under 2 %%)\n", wall, cpu,
                100.0 * cpu / wall);
    std::printf("process start to main menu shown: %.3f s, %.0f ms beyond the 2 s wait (target under 150 ms)\n",
                sinceStart, 1000.0 * (sinceStart - 2.0));
    std::printf("peak memory: %.1f MB (target under 80 MB)\n", peakMegabytes);
    return 0;
}
