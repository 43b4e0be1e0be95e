#include "toolkit/window.h"

#include <algorithm>
#include <utility>

#include "toolkit/program.h"

namespace tk {

namespace {
// The frame every face reports around a window's inner area, in twips: the classic desktop's sizes,
// so that the outer Width and Height the windows' code reads relate to the inner area the same way on
// every face. The designs give inner sizes; the Qt face sizes the inner area and lets the window
// manager add its own frame outside it.
constexpr float captionTwips = 270;      // 18 pixels
constexpr float toolCaptionTwips = 225;  // 15 pixels
constexpr float fixedBorderTwips = 45;   // 3 pixels
constexpr float sizableBorderTwips = 60; // 4 pixels
}  // namespace

Window::Window(Program& program, std::string name) : program_(program), name_(std::move(name)) {}

Window::~Window() = default;

Control* Window::control(const std::string& controlName) const
{
    for (Control* c : controls_)
        if (c->name() == controlName)
            return c;
    return nullptr;
}

void Window::registerControl(Control* control)
{
    control->zOrder = int(controls_.size());
    control->TabIndex = int(controls_.size());
    controls_.push_back(control);
}

void Window::resetToDesign()
{
    static_cast<WindowProperties&>(*this) = WindowProperties{};
    focus_ = nullptr;
    defaultButton_ = nullptr;
    cancelButton_ = nullptr;
    enabled_ = true;
    placed_ = false;
    everShown_ = false;
    left_ = 0;
    top_ = 0;
    width_ = 4800;
    height_ = 3600;
    // The design reads the window's inner size: the size it gives the window, never the state the
    // window was left in when it was last unloaded (a minimised one has no inner area at all).
    windowState_ = tk::WindowState::Normal;
    designWindowState_ = tk::WindowState::Normal;
    scrollBars_.reset();
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        controls_[i]->resetToDesign();
        // Tab order and stacking follow the order the controls were made in, until the design says otherwise.
        controls_[i]->zOrder = int(i);
        controls_[i]->TabIndex = int(i);
    }
    design();
    arrangeDocked();
    placed_ = false;
    windowState_ = designWindowState_;
}

void Window::ensureLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    resetToDesign();
    Form_Load();
}

void Window::placeAtStartUp()
{
    if (placed_)
        return;
    placed_ = true;
    const Window* owner = owner_;
    if (startUpPosition == StartUpPosition::CenterOwner && owner && owner->loaded() && owner->Visible() &&
        owner->windowState() != tk::WindowState::Minimized) {
        // Centred on the owner's outer rectangle, and kept on the screen where it fits.
        const float screenW = program_.screenWidth(), screenH = program_.screenHeight();
        left_ = owner->Left() + (owner->Width() - width_) / 2;
        top_ = owner->Top() + (owner->Height() - height_) / 2;
        left_ = std::max(0.0f, std::min(left_, screenW - width_));
        top_ = std::max(0.0f, std::min(top_, screenH - height_));
    } else if (startUpPosition == StartUpPosition::CenterScreen || startUpPosition == StartUpPosition::CenterOwner) {
        left_ = (program_.screenWidth() - width_) / 2;
        top_ = (program_.screenHeight() - height_) / 2;
    }
}

void Window::Show()
{
    ensureLoaded();
    if (visible_ && !modal_)
        return;
    placeAtStartUp();
    const bool firstShow = !everShown_;
    const bool opening = !visible_;
    visible_ = true;
    everShown_ = true;
    program_.face().windowChanged(*this);
    for (KeptDisabled& kept : keptDisabled_)
        startKeeping(kept);
    if (firstShow)
        fireResize();
    // A window that opens gives its focus control the focus, which that control's GotFocus sees.
    if (Control* focus = focused(); opening && focus && focus->onGotFocus)
        focus->onGotFocus();
}

void Window::ShowModal(Window* owner)
{
    owner_ = owner;
    // Shown modally again from inside its own modal loop (a window that unloads itself and is drawn
    // anew from its own click handler): the loop that runs goes on with it, and this call returns at
    // once. A loop nested for every such show would take the stack a little further each time, until
    // it ran out.
    if (program_.topModal() == this) {
        Show();
        if (program_.ended())
            throw ProgramEnded{};
        return;
    }
    // Modal before it is shown, so that a face shows it once, as a modal window: shown first as an
    // ordinary one, it would be taken off the screen and shown again to become modal.
    modal_ = true;
    struct EndModal {
        bool& modal;
        ~EndModal() { modal = false; }
    } endModal{modal_};
    Show();
    if (program_.ended())
        throw ProgramEnded{};
    program_.pushModal(*this);
    program_.face().runModal(*this);
    program_.popModal(*this);
    if (program_.ended())
        throw ProgramEnded{};
}

void Window::Hide()
{
    if (!loaded_)
        ensureLoaded();
    giveBackKeptDisabled();
    if (!visible_)
        return;
    visible_ = false;
    program_.face().windowChanged(*this);
}

bool Window::Unload()
{
    if (!loaded_)
        return true;
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0 || !loaded_)
        return !loaded_;
    giveBackKeptDisabled();
    // Loaded again, the window starts enabled: nothing keeps it disabled any more.
    for (Window* w : program_.windows())
        w->forgetKeptDisabled(*this);
    keptDisabledBy_ = 0;
    loaded_ = false;
    visible_ = false;
    everShown_ = false;
    scrollBars_.reset();
    program_.face().windowChanged(*this);
    return true;
}

void Window::Refresh()
{
    if (visible_)
        program_.face().repaint(*this);
}

void Window::setEnabled(bool on)
{
    ensureLoaded();
    enabled_ = on;
    program_.face().windowChanged(*this);
}

void Window::keepDisabled(Window& other)
{
    other.ensureLoaded();
    for (const KeptDisabled& kept : keptDisabled_)
        if (kept.window == &other)
            return;
    keptDisabled_.push_back({&other, false});
    startKeeping(keptDisabled_.back());
}

void Window::handOverKeptDisabled(Window& next)
{
    // Taken by the next window before this one lets go, so that a shown next window keeps them
    // disabled without a moment between.
    const std::vector<KeptDisabled> kept = std::exchange(keptDisabled_, {});
    for (const KeptDisabled& k : kept) {
        next.keepDisabled(*k.window);
        stopKeeping(k);
    }
}

void Window::startKeeping(KeptDisabled& kept)
{
    if (kept.inEffect || !shown())
        return;
    kept.inEffect = true;
    if (kept.window->keptDisabledBy_++ == 0)
        kept.window->setEnabled(false);
}

void Window::stopKeeping(const KeptDisabled& kept)
{
    if (!kept.inEffect)
        return;
    if (--kept.window->keptDisabledBy_ == 0 && kept.window->loaded_)
        kept.window->setEnabled(true);
}

void Window::giveBackKeptDisabled()
{
    for (const KeptDisabled& kept : std::exchange(keptDisabled_, {}))
        stopKeeping(kept);
}

void Window::forgetKeptDisabled(const Window& other)
{
    std::erase_if(keptDisabled_, [&](const KeptDisabled& kept) { return kept.window == &other; });
}

float Window::frameWidth() const
{
    switch (borderStyle) {
    case BorderStyle::None:
        return 0;
    case BorderStyle::Sizable:
    case BorderStyle::SizableToolWindow:
        return 2 * sizableBorderTwips;
    default:
        return 2 * fixedBorderTwips;
    }
}

float Window::frameHeight() const
{
    if (borderStyle == BorderStyle::None)
        return 0;
    const bool captionBar = ControlBox || !Caption.empty();
    const bool tool = borderStyle == BorderStyle::FixedToolWindow || borderStyle == BorderStyle::SizableToolWindow;
    return frameWidth() + (captionBar ? (tool ? toolCaptionTwips : captionTwips) : 0);
}

float Window::Left() const
{
    return windowState_ == tk::WindowState::Maximized ? -frameWidth() / 2 : left_;
}
float Window::Top() const
{
    return windowState_ == tk::WindowState::Maximized ? -frameWidth() / 2 : top_;
}
float Window::Width() const
{
    if (windowState_ != tk::WindowState::Maximized)
        return width_;
    return maximizedWidth_ > 0 ? maximizedWidth_ : program_.screenWidth() + frameWidth();
}
float Window::Height() const
{
    if (windowState_ != tk::WindowState::Maximized)
        return height_;
    return maximizedHeight_ > 0 ? maximizedHeight_ : program_.screenHeight() + frameWidth();
}
float Window::ScaleWidth() const
{
    if (windowState_ == tk::WindowState::Minimized)
        return 0;
    return std::max(0.0f, Width() - frameWidth() - (scrollBars_.shown(ScrollBar::Vertical) ? scrollBars_.thickness() : 0));
}
float Window::ScaleHeight() const
{
    if (windowState_ == tk::WindowState::Minimized)
        return 0;
    return std::max(0.0f, Height() - frameHeight() - (scrollBars_.shown(ScrollBar::Horizontal) ? scrollBars_.thickness() : 0));
}

void Window::sizeChanged(float oldWidth, float oldHeight)
{
    if (!loaded_)
        return;
    arrangeDocked();
    program_.face().windowChanged(*this);
    if (ScaleWidth() != oldWidth || ScaleHeight() != oldHeight)
        fireResize();
}

void Window::setLeft(float v) { Move(v, top_, width_, height_); }
void Window::setTop(float v) { Move(left_, v, width_, height_); }
void Window::setWidth(float v) { Move(left_, top_, v, height_); }
void Window::setHeight(float v) { Move(left_, top_, width_, v); }

void Window::Move(float left, float top, float width, float height)
{
    const float oldW = ScaleWidth(), oldH = ScaleHeight();
    const float oldLeft = left_, oldTop = top_;
    // Sizes set while the window is maximised are its restored size, as on the usual desktops.
    left_ = left;
    top_ = top;
    width_ = std::max(0.0f, width);
    height_ = std::max(0.0f, height);
    // Only a new place counts as placing the window: a window centred at start-up is still centred
    // when it is sized before its first show.
    if (left != oldLeft || top != oldTop)
        placed_ = true;
    sizeChanged(oldW, oldH);
}

void Window::setClientSize(float scaleWidth, float scaleHeight)
{
    Move(left_, top_, scaleWidth + frameWidth(), scaleHeight + frameHeight());
}

void Window::setMaximizedClientSize(float scaleWidth, float scaleHeight)
{
    const float oldW = ScaleWidth(), oldH = ScaleHeight();
    maximizedWidth_ = std::max(0.0f, scaleWidth) + frameWidth();
    maximizedHeight_ = std::max(0.0f, scaleHeight) + frameHeight();
    sizeChanged(oldW, oldH);
}

void Window::designFixedDialog(StartUpPosition position)
{
    borderStyle = BorderStyle::FixedDialog;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    ShowInTaskbar = false;
    startUpPosition = position;
}

void Window::designTitleWindow(Colour background, Colour text, std::initializer_list<Label*> labels)
{
    designFixedDialog(StartUpPosition::CenterScreen);
    BackColor = background;
    setClientSize(6885, 4500);
    for (Label* label : labels) {
        label->ForeColor = text;
        label->BackColor = background;
        label->alignment = Alignment::Center;
    }
}

void Window::setWindowState(tk::WindowState state)
{
    if (state == windowState_)
        return;
    const float oldW = ScaleWidth(), oldH = ScaleHeight();
    windowState_ = state;
    sizeChanged(oldW, oldH);
}

void Window::fireResize()
{
    if (visible_ && loaded_)
        Form_Resize();
}

void Window::arrangeDocked()
{
    const float w = ScaleWidth(), h = ScaleHeight();
    for (Control* c : controls_) {
        switch (c->align) {
        case Align::None:
            break;
        case Align::Top:
            c->Move(0, 0, w, c->Height);
            break;
        case Align::Bottom:
            c->Move(0, h - c->Height, w, c->Height);
            break;
        case Align::Left:
            c->Move(0, 0, c->Width, h);
            break;
        case Align::Right:
            c->Move(w - c->Width, 0, c->Width, h);
            break;
        }
    }
}

Control* Window::focused() const
{
    if (focus_ && focus_->canTakeFocus())
        return focus_;
    // The focus passes on to the first control, in tab order, that can take it.
    Control* best = nullptr;
    for (Control* c : controls_)
        if (c->canTakeFocus() && c->TabStop && (!best || c->TabIndex < best->TabIndex))
            best = c;
    return best;
}

void Window::setFocusTo(Control* control)
{
    focus_ = control;
    if (control && control->onGotFocus)
        control->onGotFocus();
}

// --- what a face shows ---

// The window's own state beside its properties.
struct Window::Condition {
    bool loaded, visible, enabled, modal;
    tk::WindowState windowState;
    float left, top, width, height;
    const Control* focus;
    const CommandButton* defaultButton;
    const CommandButton* cancelButton;
    ScrollInfo bars[2];
    bool barShown[2], arrowsEnabled[2];
    bool operator==(const Condition&) const = default;
};

struct Window::Seen {
    WindowProperties properties;
    Condition condition;
    std::vector<ControlProperties> controls;
    std::vector<std::string> beyond;  // each control's shownBeyondProperties()
};

Window::Condition Window::condition() const
{
    Condition now{loaded_, visible_, enabled_, modal_, windowState_, left_, top_, width_, height_,
                  focused(), defaultButton_, cancelButton_, {}, {}, {}};
    for (ScrollBar bar : {ScrollBar::Horizontal, ScrollBar::Vertical}) {
        const int i = bar == ScrollBar::Vertical ? 1 : 0;
        now.bars[i] = scrollBars_.get(bar, scrollmask::All);
        now.barShown[i] = scrollBars_.shown(bar);
        now.arrowsEnabled[i] = scrollBars_.arrowsEnabled(bar);
    }
    return now;
}

bool Window::unchangedSince(const Seen& seen) const
{
    if (!(seen.properties == static_cast<const WindowProperties&>(*this)) || !(seen.condition == condition()) ||
        seen.controls.size() != controls_.size())
        return false;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (!(seen.controls[i] == static_cast<const ControlProperties&>(*controls_[i])) ||
            seen.beyond[i] != controls_[i]->shownBeyondProperties())
            return false;
    return true;
}

unsigned Window::revision() const
{
    // Compared in place: an unchanged window, however long its texts, costs no copy.
    if (seen_ && unchangedSince(*seen_))
        return revision_;
    auto seen = std::make_unique<Seen>();
    seen->properties = *this;
    seen->condition = condition();
    for (const Control* c : controls_) {
        seen->controls.push_back(*c);
        seen->beyond.push_back(c->shownBeyondProperties());
    }
    seen_ = std::move(seen);
    return ++revision_;
}

}  // namespace tk
