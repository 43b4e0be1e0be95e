// Both programs on a Wayland session without X: each real program starts under a headless weston of the
// test's own, with no DISPLAY, and must come up on Qt's Wayland platform and put its first window on the
// compositor's output. The window is read from weston's record of the protocol it spoke with the
// program, not from the program.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.h"
#include "wayland_compositor.h"

namespace {

namespace fs = std::filesystem;
using wayland::Compositor;

std::string contents(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The title of the first toplevel window of the client with app id `appId` that weston put on an
// output, read from its protocol log: the client made an xdg_toplevel of a surface and named it, and
// weston sent that surface wl_surface.enter, which it does once it maps the surface with its first
// buffer. Objects are keyed by client and id, since ids are per client and used again.
std::optional<std::string> shownToplevel(const std::string& log, const std::string& appId)
{
    struct Toplevel {
        std::string surface, appId, title;
    };
    std::map<std::string, std::string> surfaceOfRole;  // xdg_surface -> wl_surface
    std::map<std::string, Toplevel> toplevels;
    static const std::regex message(R"(client (\S+) (rq|ev) (\w+)@(\d+)\.(\w+)\((.*)\)$)");
    static const std::regex id(R"(@(\d+))"), quoted(R"re("(.*)")re");
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, message))
            continue;
        const std::string client = m[1], object = m[3].str() + "@" + m[4].str(), call = m[3].str() + "." + m[5].str();
        const std::string args = m[6];
        const auto key = [&](const std::string& name) { return client + " " + name; };
        std::vector<std::string> ids;
        for (std::sregex_iterator i(args.begin(), args.end(), id), end; i != end; ++i)
            ids.push_back((*i)[1]);
        std::smatch text;
        const std::string named = std::regex_search(args, text, quoted) ? text[1].str() : "";
        if (call == "xdg_wm_base.get_xdg_surface" && ids.size() == 2)
            surfaceOfRole[key("xdg_surface@" + ids[0])] = ids[1];
        else if (call == "xdg_surface.get_toplevel" && ids.size() == 1)
            toplevels[key("xdg_toplevel@" + ids[0])] = {surfaceOfRole[key(object)], "", ""};
        else if (call == "xdg_toplevel.set_title")
            toplevels[key(object)].title = named;
        else if (call == "xdg_toplevel.set_app_id")
            toplevels[key(object)].appId = named;
        else if (call == "xdg_toplevel.destroy")
            toplevels.erase(key(object));
        else if (call == "wl_surface.enter" && m[2] == "ev")
            for (const auto& [name, toplevel] : toplevels)
                if (name.starts_with(client + " ") && toplevel.surface == m[4].str() && toplevel.appId == appId)
                    return toplevel.title;
    }
    return std::nullopt;
}

struct Case {
    const char* program;
    const char* path;
    const char* firstTitle;  // the title window's
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.program; }

class Wayland : public ::testing::TestWithParam<Case> {};

TEST_P(Wayland, ProgramPutsItsFirstWindowOnTheCompositor)
{
    const Case& c = GetParam();
    Compositor compositor;
    ASSERT_TRUE(compositor.ready()) << "weston did not start:\n" << contents(compositor.log());

    const fs::path output = compositor.runtime() / (std::string(c.program) + ".out");
    const int outputFd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t program = child::spawn({c.path},
                                 {"XDG_RUNTIME_DIR=" + compositor.runtime().string(),
                                  "WAYLAND_DISPLAY=" + Compositor::socket, "QT_QPA_PLATFORM=wayland",
                                  "XDG_SESSION_TYPE=wayland", "DISPLAY"},
                                 -1, outputFd);
    close(outputFd);

    std::optional<std::string> shown;
    std::string log;
    child::waitUntil(
        [&] {
            std::string now = contents(compositor.log());
            if (now.size() != log.size())
                shown = shownToplevel(log = std::move(now), c.program);
            return shown || !child::running(program);
        },
        10000);
    const bool stillRunning = child::running(program);
    child::stop(program);
    const std::string wrote = "; it wrote:\n" + contents(output);
    EXPECT_TRUE(stillRunning) << c.program << " ended at its start" << wrote;
    EXPECT_EQ(shown, std::optional<std::string>(c.firstTitle))
        << c.program << " put no window titled \"" << c.firstTitle << "\" on weston's output" << wrote;
}

const Case cases[] = {
    {"pelorin", PELORIN_PROGRAM, "Pelorin"},
#ifdef RONDELO_PROGRAM
    {"rondelo", RONDELO_PROGRAM, "Rondelo"},
#endif
};
INSTANTIATE_TEST_SUITE_P(Programs, Wayland, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.program); });

}  // namespace
