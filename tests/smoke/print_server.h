// A print server of the test's own: CUPS's scheduler in a folder of its own, reached through its own
// socket (CUPS_SERVER, set for this test process and the commands it runs), with a PDF printer
// (cups-pdf) as the default queue. The server keeps every job and its document as sent; the PDF
// printer writes its pages into the folder too. It runs in a mount namespace of its own, where the
// folder's cups-pdf.conf stands over the machine's (the printer's backend reads only that path), so
// the machine's configuration is left as it is. cups-pdf runs only for root. CUPS's library and Qt
// take the server once per process, so each test with a server of its own runs in a process of its
// own, as ctest runs them.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace print {

namespace fs = std::filesystem;

class PrintServer {
public:
    static constexpr const char* queue = "classroom-pdf";

    PrintServer()
    {
        if (geteuid() != 0) {
            failure_ = "the PDF printer's backend runs only for root";
            return;
        }
        char name[] = "/tmp/classroom-cups-XXXXXX";
        if (!mkdtemp(name)) {
            failure_ = "no folder for the print server";
            return;
        }
        folder_ = name;
        // The scheduler's filters run as lp: they read the folder and write its temporary files.
        chmod(folder_.c_str(), 0755);
        for (const char* sub : {"spool", "cache", "state", "log", "tmp", "out"})
            fs::create_directory(folder_ / sub);
        for (const char* open : {"tmp", "out"})
            chmod((folder_ / open).c_str(), 01777);
        const std::string f = folder_.string();
        std::ofstream(folder_ / "cupsd.conf") << "Listen " << socket().string() << "\n"
                                              << "LogLevel debug\nMaxLogSize 0\nBrowsing No\nWebInterface No\n"
                                                 "PreserveJobHistory Yes\nPreserveJobFiles Yes\n"
                                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n";
        std::ofstream(folder_ / "cups-files.conf")
            << "ServerRoot " << f << "\nRequestRoot " << f << "/spool\nCacheDir " << f << "/cache\nStateDir " << f
            << "/state\nTempDir " << f << "/tmp\nAccessLog " << f << "/log/access_log\nErrorLog " << f
            << "/log/error_log\nPageLog " << f << "/log/page_log\nSystemGroup root\n";
        std::ofstream(folder_ / "cups-pdf.conf") << "Out " << f << "/out\nAnonDirName " << f << "/out\nSpool " << f
                                                 << "/tmp\nLog " << f << "/log\nGrp lp\n";
        setenv("CUPS_SERVER", socket().c_str(), 1);
        pid_ = child::spawn({"unshare", "--mount", "--propagation", "private", "sh", "-c",
                             "mount --bind \"$1/cups-pdf.conf\" /etc/cups/cups-pdf.conf && "
                             "exec cupsd -f -c \"$1/cupsd.conf\" -s \"$1/cups-files.conf\"",
                             "sh", f});
        if (!child::waitUntil([&] { return !child::running(pid_) || run("lpstat -r") == "scheduler is running\n"; },
                              10000) ||
            !child::running(pid_)) {
            failure_ = "the print server did not start; its log: " + (folder_ / "log/error_log").string();
            return;
        }
        if (!admin(std::string("lpadmin -p ") + queue + " -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd") ||
            !admin(std::string("lpadmin -d ") + queue))
            failure_ = "the PDF queue could not be added";
    }

    ~PrintServer()
    {
        child::stop(pid_);
        if (!folder_.empty() && !std::getenv("CLASSROOM_KEEP_PRINT_SERVER"))
            fs::remove_all(folder_);
    }

    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // Empty once the server runs with its queue; else what went wrong.
    const std::string& failure() const { return failure_; }
    fs::path socket() const { return folder_ / "cups.sock"; }
    fs::path folder() const { return folder_; }
    // The scheduler's process, for a test that stops or kills it.
    pid_t pid() const { return pid_; }

    // Runs a command of CUPS's (lpadmin, cupsreject, ...) on this server; gives whether it succeeded.
    static bool admin(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

    // What a command writes on its standard output, its errors left out.
    static std::string run(const std::string& command) { return child::output(command + " 2>/dev/null"); }

    // The jobs the server holds a document of, newest last: their numbers.
    std::vector<int> jobs() const
    {
        std::vector<int> ids;
        for (const auto& entry : fs::directory_iterator(folder_ / "spool")) {
            const std::string name = entry.path().filename().string();
            if (name.size() == 10 && name[0] == 'd' && name.ends_with("-001"))
                ids.push_back(std::stoi(name.substr(1, 5)));
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The document of a job as the program sent it, kept by the server.
    fs::path sentDocument(int job) const
    {
        char name[32];
        std::snprintf(name, sizeof name, "d%05d-001", job);
        return folder_ / "spool" / name;
    }

    // The file the PDF printer wrote for a job, once the job has completed; empty if it has not within
    // `ms`.
    fs::path printedFile(int job, int ms = 30000) const
    {
        const std::string ending = "-job_" + std::to_string(job) + ".pdf";
        fs::path found;
        const bool completed = child::waitUntil(
            [&] {
                // The folder first: the server is asked only once the file is there.
                for (const auto& entry : fs::directory_iterator(folder_ / "out"))
                    if (entry.path().filename().string().ends_with(ending))
                        found = entry.path();
                return !found.empty() && run(std::string("lpstat -W completed -o ") + queue)
                                                 .find(std::string(queue) + "-" + std::to_string(job) + " ") !=
                                             std::string::npos;
            },
            ms);
        return completed ? found : fs::path();
    }

private:
    fs::path folder_;
    pid_t pid_ = 0;
    std::string failure_;
};

}  // namespace print
