// Print servers that fail as a school's do, on this machine's own addresses only: one whose connections
// never complete, and a go-between in front of a real server (print_server.h) that stops or kills it
// once it has taken a job, before it answers what the program asks next.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace print {

// A listener on 127.0.0.1 that takes no connection: its backlog is filled by connections of its own, so
// the connection a program asks for never completes. `server()` names it as CUPS_SERVER does.
class NoAnswerListener {
public:
    NoAnswerListener()
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 0) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        // Connections of its own until one does not complete within a fifth of a second: the backlog is full.
        for (int i = 0; i < 16; ++i) {
            const int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            fillers_.push_back(filler);
            connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
            pollfd connected{filler, POLLOUT, 0};
            if (poll(&connected, 1, 200) == 0) {
                full_ = true;
                return;
            }
        }
    }
    ~NoAnswerListener()
    {
        for (int fd : fillers_)
            close(fd);
        close(listener_);
    }
    NoAnswerListener(const NoAnswerListener&) = delete;
    NoAnswerListener& operator=(const NoAnswerListener&) = delete;

    // Whether a new connection now waits for ever.
    bool full() const { return full_; }
    std::string server() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int listener_ = -1;
    int port_ = 0;
    bool full_ = false;
    std::vector<int> fillers_;
};

// Stands between the programs and a print server: passes on what each side sends, through a socket of
// its own (`socket()`, for CUPS_SERVER). Once the server holds the document of a job (`holdsJob`) and
// has answered since, `then` runs (stops or kills the server) before the next thing the program sends
// is passed on: the server took the job, and fails the question after it.
class GoBetween {
public:
    GoBetween(std::filesystem::path server, std::filesystem::path socketPath, std::function<bool()> holdsJob,
              std::function<void()> then)
        : server_(std::move(server)), socket_(std::move(socketPath)), holdsJob_(std::move(holdsJob)),
          then_(std::move(then))
    {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = addressOf(socket_);
        if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0)
            return;
        if (pipe(stop_) != 0)
            return;
        thread_ = std::thread([this] { run(); });
    }
    ~GoBetween()
    {
        if (thread_.joinable()) {
            const char done = 0;
            (void)!write(stop_[1], &done, 1);
            thread_.join();
        }
        for (int fd : {listener_, stop_[0], stop_[1]})
            if (fd >= 0)
                close(fd);
    }
    GoBetween(const GoBetween&) = delete;
    GoBetween& operator=(const GoBetween&) = delete;

    const std::filesystem::path& socket() const { return socket_; }
    // Whether `then` has run.
    bool done() const { return done_; }

private:
    static sockaddr_un addressOf(const std::filesystem::path& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        return address;
    }

    void run()
    {
        std::vector<std::pair<int, int>> pairs;  // the program's end, the server's end
        bool answeredWithJob = false;
        for (;;) {
            std::vector<pollfd> watched{{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
            for (const auto& [program, server] : pairs) {
                watched.push_back({program, POLLIN, 0});
                watched.push_back({server, POLLIN, 0});
            }
            if (poll(watched.data(), watched.size(), -1) < 0 || watched[0].revents)
                break;
            std::vector<std::pair<int, int>> open;
            for (std::size_t i = 0; i < pairs.size(); ++i) {
                const auto [program, server] = pairs[i];
                bool talking = true;
                if (watched[3 + 2 * i].revents) {
                    const bool withJob = holdsJob_();
                    talking = pass(server, program);
                    answeredWithJob = answeredWithJob || (talking && withJob);
                }
                if (talking && watched[2 + 2 * i].revents) {
                    if (answeredWithJob && !done_) {
                        then_();
                        done_ = true;
                    }
                    talking = pass(program, server);
                }
                if (talking) {
                    open.emplace_back(program, server);
                } else {
                    close(program);
                    close(server);
                }
            }
            pairs = std::move(open);
            if (watched[1].revents) {
                const int program = accept(listener_, nullptr, nullptr);
                const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
                const sockaddr_un address = addressOf(server_);
                connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
                pairs.emplace_back(program, server);
            }
        }
        for (const auto& [program, server] : pairs) {
            close(program);
            close(server);
        }
    }

    // Passes what `from` sent on to `to`; false once either side has closed.
    static bool pass(int from, int to)
    {
        char buffer[65536];
        const ssize_t n = read(from, buffer, sizeof buffer);
        return n > 0 && send(to, buffer, std::size_t(n), MSG_NOSIGNAL) == n;
    }

    std::filesystem::path server_;
    std::filesystem::path socket_;
    std::function<bool()> holdsJob_;
    std::function<void()> then_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

}  // namespace print
