// Programs a test starts and ends itself (a display server, a window manager, a compositor, one of the
// programs under test), and the bounded waits for them. No Qt: these run before any QApplication, or
// in test programs without one.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace child {

// Where a child's standard output and error go, besides a file descriptor of the test's.
constexpr int quiet = -1;    // nowhere
constexpr int inherit = -2;  // the test's own

// Starts a program that dies with this test process, whatever ends it. `env` is added to its
// environment, where an entry without "=" takes that variable out; `keepFd` stays open in it; its
// output goes where `output` says.
inline pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env = {}, int keepFd = -1,
                   int output = quiet)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    if (output != inherit) {
        const int to = output == quiet ? nothing : output;
        dup2(to, STDOUT_FILENO);
        dup2(to, STDERR_FILENO);
    }
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd)
            close(fd);
    for (const std::string& e : env) {
        if (e.find('=') == std::string::npos)
            unsetenv(e.c_str());
        else
            putenv(const_cast<char*>(e.c_str()));
    }
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Whether the child has not ended; one that has is reaped, and `pid` becomes 0.
inline bool running(pid_t& pid)
{
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0)
        return true;
    pid = 0;
    return false;
}

// Polls until `done` holds, for `ms` at most; gives whether it holds.
inline bool waitUntil(const std::function<bool()>& done, int ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Ends a child with SIGTERM and waits for it; one held still (SIGSTOP) goes on first, and one that
// has not ended five seconds later is killed: a window manager that hangs on its way out must not
// hold the test.
inline void stop(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGCONT);
    kill(pid, SIGTERM);
    if (!waitUntil([&] { return waitpid(pid, nullptr, WNOHANG) != 0; }, 5000)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = 0;
}

// Reads one line a child program writes on a pipe (a display number, a bus address), within `ms`.
inline std::string readLine(int fd, int ms)
{
    using namespace std::chrono;
    std::string line;
    pollfd wait{fd, POLLIN, 0};
    const auto deadline = steady_clock::now() + milliseconds(ms);
    const auto left = [&] {
        return int(std::max<long>(0, duration_cast<milliseconds>(deadline - steady_clock::now()).count()));
    };
    char c;
    while (left() > 0 && ::poll(&wait, 1, left()) > 0 && read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

// What a shell command writes on its standard output.
inline std::string output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

}  // namespace child
