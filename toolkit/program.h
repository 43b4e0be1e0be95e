// The program object: one per run. It owns every window instance, the clock, the random source and
// the face that shows the windows, and it is the one door through which the user's actions come in.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "toolkit/clock.h"
#include "toolkit/colourdialog.h"
#include "toolkit/face.h"
#include "toolkit/filedialog.h"
#include "toolkit/folders.h"
#include "toolkit/msgbox.h"
#include "toolkit/printer.h"
#include "toolkit/random.h"
#include "toolkit/window.h"

namespace tk {

// Thrown to unwind the running handlers when the program ends (Exit answered Yes).
struct ProgramEnded {};

enum class Key { Enter, Escape, Tab };

class Program {
public:
    explicit Program(std::string productName);
    virtual ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const std::string& productName() const { return productName_; }

    // --- windows: one instance each, made on first use ---
    // The window, loaded (hidden) if it was not: touching a window loads it.
    template <class W>
    W& win()
    {
        W& w = instance<W>();
        w.ensureLoaded();
        return w;
    }
    // The instance without loading it.
    template <class W>
    W& instance()
    {
        auto& slot = windows_[std::type_index(typeid(W))];
        if (!slot) {
            slot = std::make_unique<W>(*this);
            order_.push_back(slot.get());
        }
        return static_cast<W&>(*slot);
    }
    template <class W>
    bool isLoaded() const
    {
        auto it = windows_.find(std::type_index(typeid(W)));
        return it != windows_.end() && it->second->loaded();
    }
    std::vector<Window*> windows() const { return order_; }

    // --- services the windows call ---
    MsgAnswer MsgBox(const std::string& prompt, MsgButtons buttons = MsgButtons::OkOnly, MsgIcon icon = MsgIcon::None,
                     const std::string& title = {});
    // The typed text, or "" when the user cancels, as for an empty field.
    std::string InputBox(const std::string& prompt, const std::string& title = {});

    Clock& clock() { return *clock_; }
    Random& random() { return *random_; }
    void Randomize() { random_->randomize(double(clock_->secondsOfDay()) + clock_->monotonic()); }
    float Rnd() { return random_->next(); }
    // Reseeds from the clock, then Int((max - min + 1) x r + min).
    double draw(double min, double max);

    // Waits until more than `seconds` have passed. Pending events are processed during the wait only
    // when asked; either way the processor is left free, and a close request is answered within a
    // second, so that the program can always be ended.
    void wait(double seconds, bool processEvents);
    // The same, with a length that is read again at every test of the clock, so a change made while
    // waiting (by an event the wait processes) acts on the wait already running.
    void wait(const std::function<double()>& seconds, bool processEvents);
    void DoEvents();

    // Ends the program at once: no other window is asked.
    [[noreturn]] void End();
    bool ended() const { return ended_; }

    // Opens a help page in a window that `owner` owns: it stays in front of it and goes with it.
    void openHelp(const std::string& fileName, const Window* owner);
    std::filesystem::path programFolder() const { return programFolder_; }
    void setProgramFolder(std::filesystem::path folder) { programFolder_ = std::move(folder); }
    char decimalSeparator() const { return face_->decimalSeparator(); }
    std::string shortDate(const DateTime& when) const { return tk::shortDate(when, face_->shortDatePattern()); }
    std::string num(double value) const;  // a number as the screen shows it

    // --- screen ---
    float screenWidth() const { return face_->screenWidthTwips(); }
    float screenHeight() const { return face_->screenHeightTwips(); }
    float twipsPerPixel() const { return face_->twipsPerPixel(); }
    float textWidth(const Font& font, const std::string& text) const { return face_->textWidth(font, text); }

    // --- the user's actions, from a face or a test; each returns whether it was taken ---
    bool userClick(Control& control);
    bool userDblClick(Control& control);
    // The user's edit of a box: its new text together with the selection (the caret) the edit left,
    // in characters. A box without the focus takes it first; then Change runs and finds the text
    // and the selection as the user left them.
    bool userType(TextBox& box, const std::string& text, int selStart, int selLength);
    // Selects part of a box's text with the mouse or the keys: a box without the focus takes it first.
    bool userSelectText(TextBox& box, int start, int length);
    bool userKey(Window& window, Key key);
    // Picks an item of a list box or drop-down list: the selection moves, the list takes the focus,
    // then its Click runs.
    bool userSelect(ListControl& list, int index);
    // Picks a drive: the list takes the focus, then Change runs if it is another drive.
    bool userSelect(DriveListBox& drives, int index);
    // Picks an entry of a folder list: the selection moves, the list takes the focus, then its Click runs.
    bool userSelect(DirListBox& folders, int index);
    // Shows a tab of a tab control, then its Click runs.
    bool userSelectTab(TabControl& tabs, int index);
    // A close request of the window; refused while the window's previous close is being answered.
    bool userClose(Window& window);
    // Whether the program is answering a close request of the window (its Form_Unload runs).
    bool answeringClose(const Window& window) const;
    // The inner size the user gave the window; while it is maximised, the size the screen gave it.
    bool userResize(Window& window, float scaleWidth, float scaleHeight);
    // Minimise, maximise or restore: refused where the window has no such box or takes no input now.
    bool userWindowState(Window& window, tk::WindowState state);
    // The place (outer Left and Top) the user moved the window to.
    bool userMove(Window& window, float left, float top);
    // A request on one of the window's own scroll bars (ScrollRequest codes); trackPos is where a
    // dragged thumb stands.
    bool userScroll(Window& window, ScrollBar bar, int requestCode, int trackPos = 0);
    // Whether a window takes the user's input now: loaded, shown, enabled, and not behind a modal one.
    bool takesInput(const Window& window) const;
    Window* topModal() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }
    // The windows shown modally, the one in front last.
    const std::vector<Window*>& modalWindows() const { return modalStack_; }

    // --- services beside the face: until one is installed, each of them fails at every call ---
    Printer& printer() { return *printer_; }
    FileDialog& fileDialog() { return *fileDialog_; }
    ColourDialog& colourDialog() { return *colourDialog_; }
    void setPrinter(std::unique_ptr<Printer> printer);
    void setFileDialog(std::unique_ptr<FileDialog> dialog);
    // The folders the drive and folder lists show: the machine's own until another is installed.
    FileSystem& fileSystem() { return *fileSystem_; }
    void setFileSystem(std::unique_ptr<FileSystem> fileSystem);
    void setColourDialog(std::unique_ptr<ColourDialog> dialog);

    // --- faces ---
    void attach(Face& face, std::unique_ptr<Clock> clock, std::unique_ptr<Random> random);
    Face& face() const { return *face_; }

    // Runs a handler of the program's code, unwinding it quietly when the program ends inside it.
    template <class F>
    void run(F&& handler)
    {
        if (ended_)
            return;
        try {
            handler();
        } catch (const ProgramEnded&) {
        }
    }

private:
    friend class Window;
    // Whether the user can pick the item at `index` of the list (or tab of the tab control) now; when
    // so, the list takes the focus.
    bool focusForPick(Control& list, int index);
    void runClick(Control& control);
    void pushModal(Window& w) { modalStack_.push_back(&w); }
    void popModal(Window& w);

    std::string productName_;
    std::unordered_map<std::type_index, std::unique_ptr<Window>> windows_;
    std::vector<Window*> order_;
    std::vector<Window*> modalStack_;
    std::vector<const Window*> closesAnswered_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    Face* face_ = nullptr;
    std::unique_ptr<Printer> printer_;
    std::unique_ptr<FileDialog> fileDialog_;
    std::unique_ptr<FileSystem> fileSystem_ = std::make_unique<RealFileSystem>();
    std::unique_ptr<ColourDialog> colourDialog_;
    std::filesystem::path programFolder_;
    bool ended_ = false;
};

}  // namespace tk
