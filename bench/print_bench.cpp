// Print benchmark, run by hand as root (see bench/README.md): pelorin's Print Results on two print
// servers of its own (tests/smoke/print_server.h), one with no job in its history and one with 500
// finished jobs, the history CUPS keeps by default (500 jobs in all). The prints go to the two in turn, so that whatever
// else the machine does weighs on both alike; each figure is the median of its server's prints. The
// queues are stopped: they take the jobs and print none, so no printer runs beside the prints timed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>

#include "apps/assets_folder.h"
#include "practice/results_actions.h"
#include "tests/smoke/print_server.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_printer.h"

namespace {

constexpr int printsEach = 81;
constexpr int finishedJobs = 500;

using print::PrintServer;

// Runs a command of CUPS's on that server.
void admin(const PrintServer& server, const std::string& command)
{
    PrintServer::admin("CUPS_SERVER='" + server.socket().string() + "' sh -c '" + command + "'");
}

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const PrintServer empty, full;
    for (const PrintServer* server : {&empty, &full})
        if (!server->failure().empty()) {
            std::fprintf(stderr, "no print server: %s\n", server->failure().c_str());
            return 1;
        }
    const std::string queue = PrintServer::queue;
    for (const PrintServer* server : {&empty, &full})
        admin(*server, "cupsdisable " + queue);
    // Jobs sent to the stopped queue and cancelled, a hundred at a time (the server keeps no more than
    // 500 jobs that are not finished): finished, they stay in the history.
    for (int sent = 0; sent < finishedJobs; sent += 100)
        admin(full, "for i in $(seq 100); do echo job | lp -d " + queue + "; done; cancel -a " + queue);

    QApplication app(argc, argv);
    pelorin::Pelorin program;
    tk::qt::QtFace face(program, assetsFolder());
    program.setPrinter(std::make_unique<tk::qt::QtPrinter>(face));
    std::vector<double> onEmpty, onFull;
    for (int i = 0; i < 2 * printsEach; ++i) {
        const bool toFull = i % 2 == 1;
        setenv("CUPS_SERVER", (toFull ? full : empty).socket().c_str(), 1);
        const auto start = std::chrono::steady_clock::now();
        program.run([&] { pelorin::printresults(program, "     Anna Smith\r\n\r\n     Well done!"); });
        (toFull ? onFull : onEmpty)
            .push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // The job goes into the history too, which stays at 500 finished jobs: the server makes room for
        // each new job by dropping its oldest.
        if (toFull)
            admin(full, "cancel -a " + queue);
    }
    const std::string history =
        PrintServer::run("CUPS_SERVER='" + full.socket().string() + "' lpstat -W completed -o " + queue + " | wc -l");
    std::printf("one Print Results, median of %d: %.1f ms with no finished job, %.1f ms with %s finished jobs: "
                "%.2f times (target under 1.2)\n",
                printsEach, median(onEmpty), median(onFull), history.substr(0, history.find('\n')).c_str(),
                median(onFull) / median(onEmpty));
    return 0;
}
