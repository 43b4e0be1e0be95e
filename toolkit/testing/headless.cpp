/*
 * Drives a Program with no screen. The constructor installs a virtual clock, scripted random
 * numbers, printer and dialogs, and a temporary program folder. Tests act at once or through a
 * queue of actions with due times on the virtual clock. Waits and modal windows drain that queue,
 * and message and input boxes take answers from their own queues. An empty queue with no fallback
 * throws ScriptError.
 */
#include "toolkit/testing/headless.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "toolkit/graph.h"
#include "toolkit/numtext.h"

namespace tk::testing {

ScriptError::ScriptError(std::string message) : message_(std::move(message))
{
    std::cerr << "script error: " << message_ << std::endl;
}

DateTime VirtualClock::now()
{
    DateTime t = date_;
    // Whole seconds are split into a clock time: 37230.7 seconds floor to 37230, which is
    // 10:20:30.
    const int s = int(std::floor(secondsOfDay_));
    t.hour = s / 3600;
    t.minute = (s / 60) % 60;
    t.second = s % 60;
    return t;
}

void VirtualClock::advance(double seconds)
{
    // The monotonic count keeps rounded microseconds, while the time of day keeps the exact double
    // and wraps at midnight.
    microseconds_ += std::llround(seconds * 1e6);
    secondsOfDay_ += seconds;
    while (secondsOfDay_ >= 86400.0) {
        secondsOfDay_ -= 86400.0;
        ++date_.day;  // good enough for a test clock: months are not rolled
    }
}

void ScriptedRandom::randomize(double clockReading)
{
    ++reseeds;
    fallback_.randomize(clockReading);
}

float ScriptedRandom::next()
{
    if (values_.empty())
        return fallback_.next();
    const float r = values_.front();
    values_.pop_front();
    return r;
}

Headless::Headless(Program& program) : program_(program)
{
    auto clock = std::make_unique<VirtualClock>();
    auto random = std::make_unique<ScriptedRandom>();
    // The raw pointers are taken before each unique_ptr is moved into the program, since the move
    // leaves the unique_ptr empty.
    clock_ = clock.get();
    random_ = random.get();
    program_.attach(*this, std::move(clock), std::move(random));
    auto printer = std::make_unique<RecordingPrinter>();
    auto fileDialog = std::make_unique<ScriptedFileDialog>();
    printer_ = printer.get();
    fileDialog_ = fileDialog.get();
    program_.setPrinter(std::move(printer));
    program_.setFileDialog(std::move(fileDialog));
    auto colourDialog = std::make_unique<ScriptedColourDialog>();
    colourDialog_ = colourDialog.get();
    program_.setColourDialog(std::move(colourDialog));

    std::string pattern = (std::filesystem::temp_directory_path() / "classroom-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so it is given the string's own buffer. If it fails,
    // the shared temp folder itself becomes the program folder.
    if (mkdtemp(pattern.data()))
        programFolder_ = pattern;
    else
        programFolder_ = std::filesystem::temp_directory_path();
    program_.setProgramFolder(programFolder_);
}

Headless::~Headless()
{
    std::error_code ignored;
    // Only a folder the constructor made is removed, never the shared temp folder. Errors are
    // ignored so the destructor cannot throw.
    if (programFolder_ != std::filesystem::temp_directory_path())
        std::filesystem::remove_all(programFolder_, ignored);
}

bool Headless::type(Control& control, const std::string& text)
{
    auto* box = dynamic_cast<TextBox*>(&control);
    // A control that is not a text box takes nothing. The caret goes to the text's character
    // count, not its byte size.
    return box && program_.userType(*box, text, int(characterCount(text)), 0);
}

bool Headless::typeKeys(TextBox& box, const std::string& keys)
{
    for (std::size_t k = 0, count = characterCount(keys); k < count; ++k) {
        // This is checked before every key, so a key whose handling moves the focus stops the
        // rest.
        if (!box.hasFocus())
            return false;
        const std::string key = keys.substr(byteOffset(keys, k), byteOffset(keys, k + 1) - byteOffset(keys, k));
        // The selection is counted in characters and turned into bytes. With Text "abc", SelStart
        // 1 and "b" selected, typing "x" gives "axc" with the caret at 2.
        const std::size_t from = byteOffset(box.Text, std::size_t(box.SelStart()));
        const std::size_t to = from + box.SelText().size();
        const std::string typed = box.Text.substr(0, from) + key + box.Text.substr(to);
        if (!program_.userType(box, typed, box.SelStart() + 1, 0))
            return false;
    }
    return true;
}

void Headless::queue(std::string description, std::function<bool()> action, double afterSeconds)
{
    // The due time is absolute: with the clock at 1000.0 and a delay of 0.5, the action is due at
    // 1000.5.
    actions_.push_back({std::move(description), std::move(action), clock_->monotonic() + afterSeconds});
}

void Headless::queueClick(Control& control, double afterSeconds)
{
    // The control is captured by reference and must outlive the queued action.
    queue("click " + control.window().name() + "." + control.name(), [this, &control] { return click(control); },
          afterSeconds);
}

void Headless::queueType(Control& control, std::string text)
{
    queue("type into " + control.window().name() + "." + control.name(),
          [this, &control, text] { return type(control, text); });
}

void Headless::queueKey(Window& window, Key k)
{
    const char* name = k == Key::Enter ? "Enter" : k == Key::Escape ? "Escape" : "Tab";
    queue(std::string("press ") + name + " on " + window.name(), [this, &window, k] { return key(window, k); });
}

void Headless::queueClose(Window& window, double afterSeconds)
{
    queue("close " + window.name(), [this, &window] { return close(window); }, afterSeconds);
    // The flag lets answerCloseRequests take this action ahead of others still queued.
    actions_.back().closeRequest = true;
}

void Headless::runAction(Action action)
{
    if (!action.run())
        throw ScriptError("the queued action \"" + action.description + "\" was not taken");
}

void Headless::runDueActions()
{
    // Only the front is checked, so an action that is already due still waits behind one that is
    // not. Nothing runs once the program has ended.
    while (!actions_.empty() && actions_.front().due <= clock_->monotonic() && !program_.ended()) {
        Action action = std::move(actions_.front());
        actions_.pop_front();
        runAction(std::move(action));
    }
}

void Headless::repaint(Window& window)
{
    if (!recordPaints)
        return;
    Paint paint{window.name(), {}, clock_->monotonic()};
    for (Control* c : window.controls()) {
        if (!c->shownOnScreen())
            continue;
        paint.shown[c->name()] = c->kind() == ControlKind::TextBox ? c->Text : c->Caption;
    }
    paints_.push_back(std::move(paint));
}

void Headless::runModal(Window& window)
{
    while (window.loaded() && window.Visible() && !program_.ended()) {
        // With the queue empty, actInModal is called again on each pass. Without it, an empty
        // queue fails the test.
        if (actions_.empty() && actInModal) {
            actInModal(window);
            continue;
        }
        if (actions_.empty())
            throw ScriptError("the modal window " + window.name() + " is open and no action is queued for it");
        Action& next = actions_.front();
        // Instead of polling, the clock jumps straight to the front action's due time.
        if (next.due > clock_->monotonic())
            clock_->advance(next.due - clock_->monotonic());
        Action action = std::move(actions_.front());
        actions_.pop_front();
        runAction(std::move(action));
    }
}

std::optional<std::string> Headless::inputBox(const InputBoxRequest& request)
{
    // The request is logged before it is answered, so a box that ends in ScriptError still shows
    // in the log.
    inputBoxLog_.push_back(request);
    if (inputAnswers_.empty() && answerInputUnscripted)
        return answerInputUnscripted(request);
    if (inputAnswers_.empty())
        throw ScriptError("no answer is queued for the input box \"" + request.prompt + "\" (title \"" +
                          request.title + "\")");
    std::optional<std::string> text = std::move(inputAnswers_.front());
    inputAnswers_.pop_front();
    return text;
}

MsgAnswer Headless::msgBox(const MsgBoxRequest& request)
{
    msgBoxLog_.push_back(request);
    if (answers_.empty() && answerUnscripted)
        return answerUnscripted(request);
    if (answers_.empty())
        throw ScriptError("no answer is queued for the message box \"" + request.prompt + "\" (title \"" +
                          request.title + "\")");
    const MsgAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

void Headless::idle(bool processEvents, double)
{
    // Each wait moves the clock by one pollStep, which is 1/64 s by default. Queued actions run
    // only when the caller processes events.
    clock_->advance(clock_->pollStep);
    ++clock_->polls;
    if (processEvents)
        runDueActions();
}

bool Headless::answerCloseRequests()
{
    bool any = false;
    for (;;) {
        // The whole queue is searched, so close requests run while the other actions keep their
        // place.
        auto due = std::find_if(actions_.begin(), actions_.end(), [this](const Action& action) {
            return action.closeRequest && action.due <= clock_->monotonic();
        });
        if (due == actions_.end() || program_.ended())
            return any;
        Action action = std::move(*due);
        actions_.erase(due);
        runAction(std::move(action));
        any = true;
    }
}

void Headless::doEvents() { runDueActions(); }

float Headless::textWidth(const Font& font, const std::string& text) const
{
    // A font size of 12 gives 120 twips per character, so "abc" measures 360.
    return float(tk::characterCount(text)) * font.size * 10.0f;
}

Bitmap Headless::graphPicture(const Graph& graph)
{
    Bitmap picture;
    // Twips become pixels at 15 per pixel, rounded: a width of 1500 gives 100 pixels, and a zero
    // size still gives 1.
    picture.width = std::max(1, int(std::lround(graph.Width / twipsPerPixel())));
    picture.height = std::max(1, int(std::lround(graph.Height / twipsPerPixel())));
    picture.pixels.assign(std::size_t(picture.width) * std::size_t(picture.height), graph.BackColor);
    return picture;
}

std::filesystem::path Headless::assetsFolder() const
{
#ifdef CLASSROOM_ASSETS_DIR
    return CLASSROOM_ASSETS_DIR;
#else
    return "assets";
#endif
}

}  // namespace tk::testing
