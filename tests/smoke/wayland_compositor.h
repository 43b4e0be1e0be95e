// A headless Wayland compositor (weston) a test starts for itself, with a runtime folder of its own.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "child_process.h"

namespace wayland {

namespace fs = std::filesystem;

// A headless weston with a runtime folder of its own, logging every request and event it handles.
class Compositor {
public:
    Compositor()
    {
        char folder[] = "/tmp/classroom-wayland-XXXXXX";  // made with mode 0700, as Wayland wants
        if (!mkdtemp(folder))
            return;
        runtime_ = folder;
        pid_ = child::spawn({WESTON_PROGRAM, "--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0",
                             "--no-config", "--logger-scopes=proto", "--log=" + log().string()},
                            {"XDG_RUNTIME_DIR=" + runtime_.string(), "WAYLAND_DISPLAY", "DISPLAY"});
    }
    ~Compositor()
    {
        child::stop(pid_);
        std::error_code ignored;
        fs::remove_all(runtime_, ignored);
    }

    // Whether weston listens on its socket; false at once if it has ended or never started.
    bool ready()
    {
        return child::waitUntil([this] { return !child::running(pid_) || fs::is_socket(runtime_ / socket); }, 10000) &&
               child::running(pid_);
    }

    const fs::path& runtime() const { return runtime_; }
    fs::path log() const { return runtime_ / "weston.log"; }

    static inline const std::string socket = "wayland-classroom";

private:
    fs::path runtime_;
    pid_t pid_ = 0;
};

}  // namespace wayland
