// The headless face: what the tests drive. User actions and the answers of message boxes are
// scripted; the clock is virtual and moves only as the program waits on it.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/program.h"
#include "toolkit/testing/recording_printer.h"
#include "toolkit/testing/scripted_colours.h"
#include "toolkit/testing/scripted_dialogs.h"

namespace tk::testing {

// A clock that stands still until a wait polls it; every poll moves it on by one step. It counts
// whole microseconds, so its readings stay exact for steps of a millisecond as for binary fractions.
class VirtualClock : public Clock {
public:
    float secondsOfDay() override { return float(secondsOfDay_); }
    DateTime now() override;
    double monotonic() override { return double(microseconds_) / 1e6; }
    std::int64_t milliseconds() override { return microseconds_ / 1000; }

    void advance(double seconds);
    void setSecondsOfDay(double seconds) { secondsOfDay_ = seconds; }
    void setDate(int year, int month, int day) { date_ = {year, month, day, 0, 0, 0}; }
    double pollStep = 1.0 / 64;  // a binary fraction, so sums stay exact
    int polls = 0;

private:
    std::int64_t microseconds_ = 1'000'000'000;
    double secondsOfDay_ = 10 * 3600.0;
    DateTime date_{2026, 12, 13, 0, 0, 0};
};

// Gives the queued values of r first, then a fixed pseudo-random sequence; records every reseed.
class ScriptedRandom : public Random {
public:
    void randomize(double clockReading) override;
    float next() override;
    void queue(std::initializer_list<float> values) { values_.insert(values_.end(), values); }
    std::size_t pending() const { return values_.size(); }
    int reseeds = 0;

private:
    std::deque<float> values_;
    MixingRandom fallback_{12345};
};

struct Paint {
    std::string window;
    std::map<std::string, std::string> shown;  // control name -> caption or text, for the visible ones
    double at = 0;                             // the clock's monotonic reading
};

class Headless : public Face {
public:
    explicit Headless(Program& program);
    ~Headless() override;

    Program& program() { return program_; }
    VirtualClock& clock() { return *clock_; }
    ScriptedRandom& random() { return *random_; }
    RecordingPrinter& printer() { return *printer_; }
    ScriptedFileDialog& fileDialog() { return *fileDialog_; }
    ScriptedColourDialog& colourDialog() { return *colourDialog_; }

    // --- actions that run now; each says whether the program took it ---
    bool click(Control& control) { return program_.userClick(control); }
    bool dblClick(Control& control) { return program_.userDblClick(control); }
    // A text typed over the box's whole text, in one edit that leaves the caret at its end.
    bool type(Control& control, const std::string& text);
    // Keys typed one after another into the box with the focus, as at the keyboard: each replaces
    // the selection and leaves the caret after it. A box without the focus takes no key.
    bool typeKeys(TextBox& box, const std::string& keys);
    bool selectText(TextBox& box, int start, int length) { return program_.userSelectText(box, start, length); }
    bool key(Window& window, Key key) { return program_.userKey(window, key); }
    bool close(Window& window) { return program_.userClose(window); }
    bool select(ListBox& list, int index) { return program_.userSelect(list, index); }
    bool select(ComboBox& combo, int index) { return program_.userSelect(combo, index); }
    bool select(DriveListBox& drives, int index) { return program_.userSelect(drives, index); }
    bool select(DirListBox& folders, int index) { return program_.userSelect(folders, index); }
    bool selectTab(TabControl& tabs, int index) { return program_.userSelectTab(tabs, index); }
    void queueSelectTab(TabControl& tabs, int index)
    {
        queue("show tab " + std::to_string(index) + " of " + tabs.window().name() + "." + tabs.name(),
              [this, &tabs, index] { return selectTab(tabs, index); });
    }
    void queueSelect(ListBox& list, int index)
    {
        queue("select item " + std::to_string(index) + " of " + list.window().name() + "." + list.name(),
              [this, &list, index] { return select(list, index); });
    }
    void queueDblClick(Control& control)
    {
        queue("double-click " + control.window().name() + "." + control.name(),
              [this, &control] { return dblClick(control); });
    }
    bool userScroll(Window& window, ScrollBar bar, int requestCode, int trackPos = 0)
    {
        return program_.userScroll(window, bar, requestCode, trackPos);
    }
    bool resize(Window& window, float scaleWidth, float scaleHeight)
    {
        return program_.userResize(window, scaleWidth, scaleHeight);
    }
    bool move(Window& window, float left, float top) { return program_.userMove(window, left, top); }
    bool setWindowState(Window& window, WindowState state) { return program_.userWindowState(window, state); }

    // --- actions queued for later: run by a modal window or a wait that processes events ---
    // An action queued with a delay is not due until the clock has moved on that far.
    void queue(std::string description, std::function<bool()> action, double afterSeconds = 0);
    void queueClick(Control& control, double afterSeconds = 0);
    void queueType(Control& control, std::string text);
    void queueKey(Window& window, Key key);
    // A close request: a wait that takes no events answers it too, between its passes.
    void queueClose(Window& window, double afterSeconds = 0);
    std::size_t pendingActions() const { return actions_.size(); }

    // --- answers for message boxes, in order; a box with none fails the test ---
    void answer(MsgAnswer answer) { answers_.push_back(answer); }
    std::size_t pendingAnswers() const { return answers_.size(); }
    // --- answers for input boxes, in order: a text, or nothing for Cancel; a box with none fails ---
    void answerInput(std::optional<std::string> text) { inputAnswers_.push_back(std::move(text)); }
    std::size_t pendingInputAnswers() const { return inputAnswers_.size(); }

    // Every message box and input box the program opened, in order, as the face was asked to show it.
    const std::vector<MsgBoxRequest>& msgBoxLog() const { return msgBoxLog_; }
    const std::vector<InputBoxRequest>& inputBoxLog() const { return inputBoxLog_; }

    // For tests that explore rather than script: what answers a box when none is queued, and what
    // acts in a modal window when no action is queued (called again until the window closes).
    std::function<MsgAnswer(const MsgBoxRequest&)> answerUnscripted;
    std::function<std::optional<std::string>(const InputBoxRequest&)> answerInputUnscripted;
    std::function<void(Window&)> actInModal;

    const std::vector<Paint>& paints() const { return paints_; }
    // Long runs paint too often to keep every paint: they switch the record off.
    bool recordPaints = true;
    const std::vector<std::filesystem::path>& helpOpened() const { return helpOpened_; }
    int programEndedCount() const { return ended_; }

    // --- Face ---
    void windowChanged(Window&) override {}
    void repaint(Window& window) override;
    void runModal(Window& window) override;
    MsgAnswer msgBox(const MsgBoxRequest& request) override;
    std::optional<std::string> inputBox(const InputBoxRequest& request) override;
    void idle(bool processEvents, double secondsLeft) override;
    bool answerCloseRequests() override;
    void doEvents() override;
    void openHelp(const std::filesystem::path& file, const Window*) override { helpOpened_.push_back(file); }
    void programEnded() override { ++ended_; }
    float screenWidthTwips() const override { return 1024 * 15.0f; }
    float screenHeightTwips() const override { return 768 * 15.0f; }
    float twipsPerPixel() const override { return 15.0f; }
    // A fixed metric: every character half an em wide.
    float textWidth(const Font& font, const std::string& text) const override;
    std::filesystem::path assetsFolder() const override;
    // The headless face draws nothing: a graph's picture is its size in pixels, in its back colour.
    Bitmap graphPicture(const Graph& graph) override;

private:
    struct Action {
        std::string description;
        std::function<bool()> run;
        double due;
        bool closeRequest = false;
    };
    void runDueActions();
    void runAction(Action action);

    Program& program_;
    VirtualClock* clock_;
    ScriptedRandom* random_;
    RecordingPrinter* printer_;
    ScriptedFileDialog* fileDialog_;
    ScriptedColourDialog* colourDialog_;
    std::deque<Action> actions_;
    std::deque<MsgAnswer> answers_;
    std::deque<std::optional<std::string>> inputAnswers_;
    std::vector<MsgBoxRequest> msgBoxLog_;
    std::vector<InputBoxRequest> inputBoxLog_;
    std::vector<Paint> paints_;
    std::vector<std::filesystem::path> helpOpened_;
    std::filesystem::path programFolder_;
    int ended_ = 0;
};

// What a failing script throws: the test fails with this message. Like ProgramEnded it derives from
// nothing, so no catch of the program's own code can mistake a test's missing answer for a failure
// the program reports. The message also goes to the error stream at once, where the test's output
// shows it whoever ends up catching the throw.
struct ScriptError {
    explicit ScriptError(std::string message);
    const char* what() const noexcept { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace tk::testing
