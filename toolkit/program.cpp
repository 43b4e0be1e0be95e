#include "toolkit/program.h"

#include <algorithm>
#include <cmath>

#include "toolkit/numtext.h"

namespace tk {

Program::Program(std::string productName)
    : productName_(std::move(productName)),
      printer_(std::make_unique<NoPrinter>()),
      fileDialog_(std::make_unique<NoFileDialog>()),
      colourDialog_(std::make_unique<NoColourDialog>())
{
}

Program::~Program() = default;

void Program::attach(Face& face, std::unique_ptr<Clock> clock, std::unique_ptr<Random> random)
{
    face_ = &face;
    clock_ = std::move(clock);
    random_ = std::move(random);
}

void Program::setPrinter(std::unique_ptr<Printer> printer)
{
    printer_ = printer ? std::move(printer) : std::make_unique<NoPrinter>();
}

void Program::setFileDialog(std::unique_ptr<FileDialog> dialog)
{
    fileDialog_ = dialog ? std::move(dialog) : std::make_unique<NoFileDialog>();
}

void Program::setColourDialog(std::unique_ptr<ColourDialog> dialog)
{
    colourDialog_ = dialog ? std::move(dialog) : std::make_unique<NoColourDialog>();
}

void Program::setFileSystem(std::unique_ptr<FileSystem> fileSystem)
{
    fileSystem_ = fileSystem ? std::move(fileSystem) : std::make_unique<RealFileSystem>();
}

MsgAnswer Program::MsgBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon, const std::string& title)
{
    if (ended_)
        throw ProgramEnded{};
    const MsgAnswer answer = face_->msgBox({prompt, buttons, icon, title.empty() ? productName_ : title});
    if (ended_)
        throw ProgramEnded{};
    return answer;
}

std::string Program::InputBox(const std::string& prompt, const std::string& title)
{
    if (ended_)
        throw ProgramEnded{};
    const std::optional<std::string> answer = face_->inputBox({prompt, title.empty() ? productName_ : title});
    if (ended_)
        throw ProgramEnded{};
    return answer.value_or(std::string{});
}

double Program::draw(double min, double max)
{
    Randomize();
    return drawBetween(min, max, Rnd());
}

void Program::wait(double seconds, bool processEvents)
{
    wait([seconds] { return seconds; }, processEvents);
}

namespace {
// The longest pass of a wait that takes no events, in seconds: between passes it answers the close
// requests that came, so that the program can always be ended, however long the wait.
constexpr double longestPassWithoutEvents = 0.5;
}  // namespace

void Program::wait(const std::function<double()>& seconds, bool processEvents)
{
    // Measured in whole ticks of a millisecond: the wait ends at the first test after more than its
    // length, so a wait of 0 lasts one tick.
    const std::int64_t start = clock_->milliseconds();
    for (;;) {
        if (ended_)
            throw ProgramEnded{};
        const double ticks = double(clock_->milliseconds() - start);
        const double lastTick = std::floor(seconds() * 1000);
        if (ticks > lastTick) {
            face_->waitOver();
            return;
        }
        const double left = (lastTick + 1 - ticks) / 1000;
        // Answered while the wait has longer to go than a pass: nearer its end, they come right after
        // it, in order with the rest of the input held.
        if (!processEvents && left > longestPassWithoutEvents && face_->answerCloseRequests())
            continue;
        face_->idle(processEvents, processEvents ? left : std::min(left, longestPassWithoutEvents));
    }
}

void Program::DoEvents()
{
    face_->doEvents();
    if (ended_)
        throw ProgramEnded{};
}

void Program::End()
{
    ended_ = true;
    face_->programEnded();
    throw ProgramEnded{};
}

void Program::openHelp(const std::string& fileName, const Window* owner)
{
    // The help pages ship with the program; a missing page is not reported.
    face_->openHelp(face_->assetsFolder() / "help" / fileName, owner);
}

std::string Program::num(double value) const { return formatNumber(value, decimalSeparator()); }

void Program::popModal(Window& w)
{
    auto it = std::find(modalStack_.begin(), modalStack_.end(), &w);
    if (it != modalStack_.end())
        modalStack_.erase(it);
}

bool Program::takesInput(const Window& window) const
{
    if (ended_ || !window.loaded() || !window.Visible() || !window.Enabled())
        return false;
    const Window* modal = topModal();
    return !modal || modal == &window;
}

bool Program::userClick(Control& control)
{
    if (!takesInput(control.window()) || !control.usable())
        return false;
    // A control that has the focus already does not get it again: its GotFocus does not run.
    if (control.canTakeFocus() && !control.hasFocus())
        control.window().setFocusTo(&control);
    if (control.kind() == ControlKind::CheckBox)
        control.Value = control.Value ? 0 : 1;
    if (control.kind() == ControlKind::OptionButton)
        static_cast<OptionButton&>(control).select();
    if (control.onClick)
        run(control.onClick);
    return true;
}

bool Program::userDblClick(Control& control)
{
    if (!takesInput(control.window()) || !control.usable())
        return false;
    if (control.onDblClick)
        run(control.onDblClick);
    return true;
}

bool Program::userType(TextBox& box, const std::string& text, int selStart, int selLength)
{
    if (!takesInput(box.window()) || !box.canTakeFocus() || box.Locked)
        return false;
    // Typing into the focused box is no new focus: a GotFocus that selects the whole text would
    // have the next key replace what was typed.
    if (!box.hasFocus())
        box.window().setFocusTo(&box);
    box.Text = text;
    box.takeUserSelection(selStart, selLength);
    if (box.onChange)
        run(box.onChange);
    return true;
}

bool Program::userSelectText(TextBox& box, int start, int length)
{
    if (!takesInput(box.window()) || !box.canTakeFocus())
        return false;
    if (!box.hasFocus())
        box.window().setFocusTo(&box);
    box.takeUserSelection(start, length);
    return true;
}

bool Program::userKey(Window& window, Key key)
{
    if (!takesInput(window))
        return false;
    Control* target = nullptr;
    if (key == Key::Enter) {
        Control* focus = window.focused();
        if (focus && focus->kind() == ControlKind::CommandButton)
            target = focus;
        else
            target = window.defaultButton();
    } else if (key == Key::Escape) {
        target = window.cancelButton();
    } else if (key == Key::Tab) {
        // The next control in tab order that can take the focus.
        Control* focus = window.focused();
        std::vector<Control*> ring;
        for (Control* c : window.controls())
            if (c->canTakeFocus() && c->TabStop)
                ring.push_back(c);
        std::stable_sort(ring.begin(), ring.end(), [](Control* a, Control* b) { return a->TabIndex < b->TabIndex; });
        if (ring.empty())
            return false;
        auto it = std::find(ring.begin(), ring.end(), focus);
        window.setFocusTo(it == ring.end() || it + 1 == ring.end() ? ring.front() : *(it + 1));
        return true;
    }
    if (!target || !target->usable())
        return false;
    if (target->onClick)
        run(target->onClick);
    return true;
}

bool Program::userClose(Window& window)
{
    // A window without a close box, or a disabled one, cannot be closed by the user.
    if (!takesInput(window) || !window.ControlBox || window.borderStyle == BorderStyle::None ||
        answeringClose(window))
        return false;
    // The request is being answered until Form_Unload returns, however it leaves (a question it asks
    // may take a while; a fault may unwind it).
    closesAnswered_.push_back(&window);
    struct Answered {
        std::vector<const Window*>& closes;
        ~Answered() { closes.pop_back(); }
    } answered{closesAnswered_};
    run([&] { window.Unload(); });
    return true;
}

bool Program::answeringClose(const Window& window) const
{
    return std::find(closesAnswered_.begin(), closesAnswered_.end(), &window) != closesAnswered_.end();
}

bool Program::userResize(Window& window, float scaleWidth, float scaleHeight)
{
    if (!window.loaded() || ended_)
        return false;
    run([&] {
        // The screen sizes a maximised window; its restored size stays.
        if (window.windowState() == WindowState::Maximized)
            window.setMaximizedClientSize(scaleWidth, scaleHeight);
        else
            window.setClientSize(scaleWidth, scaleHeight);
    });
    return true;
}

bool Program::userWindowState(Window& window, tk::WindowState state)
{
    // Some window managers offer minimise and maximise on every window, whatever its frame says. A
    // window without that box refuses it: a minimised modal dialog would leave the program stuck
    // behind a disabled window, with no way back for a pupil.
    // A minimised window comes back also where it takes no input now (see Window::frameRefuses).
    const bool shown = window.loaded() && window.Visible() && !ended_;
    if (window.frameRefuses(state) || !(takesInput(window) || (shown && window.comesBackFromIcon(state))))
        return false;
    run([&] { window.setWindowState(state); });
    return true;
}

bool Program::userMove(Window& window, float left, float top)
{
    if (!window.loaded() || !window.Visible() || ended_)
        return false;
    // The windows' code reads Left and Top back: they follow where the user put the window.
    run([&] { window.Move(left, top, window.Width(), window.Height()); });
    return true;
}

bool Program::focusForPick(Control& list, int index)
{
    // A tab control's items are its tab captions.
    if (!takesInput(list.window()) || !list.usable() || index < 0 || index >= int(list.items.size()))
        return false;
    list.window().setFocusTo(&list);
    return true;
}

void Program::runClick(Control& control)
{
    if (control.onClick)
        run(control.onClick);
}

bool Program::userSelect(ListControl& list, int index)
{
    if (!focusForPick(list, index))
        return false;
    list.select(index);
    runClick(list);
    return true;
}

bool Program::userSelect(DriveListBox& drives, int index)
{
    if (!focusForPick(drives, index))
        return false;
    run([&] { drives.pick(index); });
    return true;
}

bool Program::userSelect(DirListBox& folders, int index)
{
    if (!focusForPick(folders, index))
        return false;
    folders.select(index);
    runClick(folders);
    return true;
}

bool Program::userSelectTab(TabControl& tabs, int index)
{
    if (!focusForPick(tabs, index))
        return false;
    tabs.setTab(index);
    runClick(tabs);
    return true;
}

bool Program::userScroll(Window& window, ScrollBar bar, int requestCode, int trackPos)
{
    if (!takesInput(window) || !window.scrollBars().shown(bar))
        return false;
    bool taken = false;
    run([&] { taken = window.scrollBars().request(bar, requestCode, trackPos); });
    return taken;
}

}  // namespace tk
