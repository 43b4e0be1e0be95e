// Windows: one instance per program run. Loading builds the controls in their design state and runs
// Form_Load; unloading returns them to that state, while the window's own member variables live on.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/scrollbars.h"
#include "toolkit/types.h"

namespace tk {

class Program;

// Everything a window's load resets, apart from its controls.
struct WindowProperties {
    std::string Caption;
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool ControlBox = true;
    bool MinButton = true;
    bool MaxButton = true;
    bool ShowInTaskbar = true;
    StartUpPosition startUpPosition = StartUpPosition::WindowsDefault;
    Colour BackColor = colours::buttonFace;
    std::string Icon;  // a picture under assets/
    MousePointer mousePointer = MousePointer::Default;
    bool operator==(const WindowProperties&) const = default;
};

class Window : public WindowProperties {
public:
    Window(Program& program, std::string name);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }
    Program& program() const { return program_; }
    const std::vector<Control*>& controls() const { return controls_; }
    Control* control(const std::string& name) const;

    // --- lifecycle ---
    bool loaded() const { return loaded_; }
    // Loads the window hidden when it is not loaded: the design is applied and Form_Load runs.
    void ensureLoaded();
    void Show();       // modeless: returns at once
    // Returns when the window is hidden or unloaded. A window that starts centred on its owner is
    // centred on `owner` when one is given, and on the screen otherwise. Called from inside the
    // window's own modal loop (the modal window in front), it shows the window again and returns at
    // once: the running loop goes on with it.
    void ShowModal(Window* owner = nullptr);
    void Hide();
    // Runs Form_Unload; unless it cancels, the window is hidden and its controls go back to design.
    // Unloading a window that is not loaded does nothing. Returns true when the window was unloaded.
    bool Unload();
    void Refresh();  // paints the window at once, inside the running handler

    bool Visible() const { return visible_; }
    bool isModal() const { return modal_; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);

    // --- one window keeping another disabled ---
    // Keeps `other` disabled for as long as this window is shown, and gives it back when this window
    // is hidden or unloaded, whichever road it leaves by: a window that is not shown keeps nothing
    // disabled. Asked while this window is hidden (from its Form_Load, say, which runs also when a
    // window is only touched), it takes effect when the window is shown. The hold ends too when
    // `other` is unloaded, which loads it enabled again; `other` takes input again once no shown
    // window keeps it disabled. Touching `other` loads it, as setEnabled does.
    void keepDisabled(Window& other);
    // Hands what this window keeps disabled on to `next`, which keeps it from its own show on (at
    // once, when it is shown already): the way on from one window to the next keeps the same
    // windows disabled.
    void handOverKeptDisabled(Window& next);

    // --- geometry, in twips: outer Left/Top/Width/Height, inner ScaleWidth/ScaleHeight ---
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    float ScaleWidth() const;
    float ScaleHeight() const;
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void Move(float left, float top, float width, float height);
    void setClientSize(float scaleWidth, float scaleHeight);
    // The inner size the screen gives the window while it is maximised, as a face finds it; until one
    // says, the whole screen's.
    void setMaximizedClientSize(float scaleWidth, float scaleHeight);
    tk::WindowState windowState() const { return windowState_; }
    // Whether the window refuses the user the state whatever the program is doing: minimise and
    // maximise need their box in the frame, but a minimised window always comes back, to the state it
    // had (it is the user's way back to a program whose modal window or box stands over it).
    bool frameRefuses(tk::WindowState state) const
    {
        const bool offered = state == tk::WindowState::Minimized   ? offersMinimiseBox()
                             : state == tk::WindowState::Maximized ? ControlBox && MaxButton
                                                                   : ControlBox;
        return !offered && !comesBackFromIcon(state);
    }
    // A window shown modally has no minimise box, whatever its design: minimised alone, it would
    // leave the windows behind it taking nothing, with nothing on screen to say why.
    bool offersMinimiseBox() const { return ControlBox && MinButton && !modal_; }
    // Whether the state brings a minimised window back.
    bool comesBackFromIcon(tk::WindowState state) const
    {
        return windowState_ == tk::WindowState::Minimized && state != tk::WindowState::Minimized;
    }
    void setWindowState(tk::WindowState state);
    // The frame around the inner area, in twips, for this window's border and caption.
    float frameWidth() const;
    float frameHeight() const;
    // The window's own frame scroll bars; a shown bar takes room from the inner size.
    WindowScrollBars& scrollBars() { return scrollBars_; }
    const WindowScrollBars& scrollBars() const { return scrollBars_; }

    // --- focus and keys ---
    Control* focused() const;  // the control with the focus, passed on if it became unusable
    void setFocusTo(Control* control);
    CommandButton* defaultButton() const { return defaultButton_; }
    CommandButton* cancelButton() const { return cancelButton_; }

    // --- events: the window's own handlers ---
    virtual void Form_Load() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Resize() {}

    // A counter that moves on whenever something a face shows of the window or its controls changed
    // since it was last read, whichever way it changed: a property written directly, a method, a
    // user's action. Each read compares with what the last read saw.
    unsigned revision() const;

protected:
    // Sets the window's and the controls' design values; runs at every load, before Form_Load.
    virtual void design() {}
    // Fired by the toolkit when the inner size changes while the window is shown.
    void fireResize();
    // Lays the docked controls along their edges of the inner area.
    void arrangeDocked();

private:
    friend class Control;
    friend class CommandButton;
    friend class Program;
    friend class WindowScrollBars;

    void registerControl(Control* control);
    void resetToDesign();
    struct KeptDisabled {
        Window* window;
        bool inEffect;  // false until this window is shown
    };
    bool shown() const { return loaded_ && visible_; }
    void startKeeping(KeptDisabled& kept);
    void stopKeeping(const KeptDisabled& kept);
    void giveBackKeptDisabled();
    void forgetKeptDisabled(const Window& other);
    void placeAtStartUp();
    void sizeChanged(float oldWidth, float oldHeight);

    Program& program_;
    std::string name_;
    std::vector<Control*> controls_;
    bool loaded_ = false;
    bool visible_ = false;
    bool enabled_ = true;
    bool modal_ = false;
    bool everShown_ = false;
    bool placed_ = false;
    tk::WindowState windowState_ = tk::WindowState::Normal;
    tk::WindowState designWindowState_ = tk::WindowState::Normal;
    float left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;  // the normal (restored) place
    float maximizedWidth_ = 0, maximizedHeight_ = 0;            // the outer size maximised; 0 until known
    Control* focus_ = nullptr;
    CommandButton* defaultButton_ = nullptr;
    CommandButton* cancelButton_ = nullptr;
    Window* owner_ = nullptr;
    std::vector<KeptDisabled> keptDisabled_;
    int keptDisabledBy_ = 0;  // the shown windows that keep this one disabled
    struct Seen;
    struct Condition;
    Condition condition() const;
    bool unchangedSince(const Seen& seen) const;
    mutable std::unique_ptr<Seen> seen_;
    mutable unsigned revision_ = 0;
    WindowScrollBars scrollBars_{*this};

protected:
    // For design(): the window state the window starts in at every load.
    void setDesignWindowState(tk::WindowState state) { designWindowState_ = state; }
    // For design(): a fixed dialog without a control box, a minimise or a maximise button, kept out
    // of the taskbar.
    void designFixedDialog(StartUpPosition position);
    // For design(): a program's title window, shown while the program starts: a fixed dialog centred
    // on the screen and filled with `background`, its labels centred in `text` on the same background.
    void designTitleWindow(Colour background, Colour text, std::initializer_list<Label*> labels);
};

// The base of a program's windows: each reaches its program's shared state through `p`.
template <class P>
class ProgramWindow : public Window {
public:
    ProgramWindow(Program& program, std::string name) : Window(program, std::move(name)), p(static_cast<P&>(program))
    {
    }

protected:
    P& p;
};

}  // namespace tk
