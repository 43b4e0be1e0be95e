#include "toolkit/control.h"

#include "toolkit/window.h"

namespace tk {

Control::Control(Window& window, ControlKind kind, std::string name, Control* container)
    : window_(window), kind_(kind), name_(std::move(name)), designContainer_(container)
{
    window_.registerControl(this);
    resetToDesign();
}

void Control::resetToDesign()
{
    static_cast<ControlProperties&>(*this) = ControlProperties{};
    Container = designContainer_;
    if (kind_ == ControlKind::TextBox) {
        BackColor = colours::windowBackground;
        BorderVisible = true;
    }
}

bool Control::shownOnScreen() const
{
    for (const Control* c = this; c; c = c->Container)
        if (!c->Visible)
            return false;
    return window_.Visible();
}

bool Control::usable() const
{
    for (const Control* c = this; c; c = c->Container)
        if (!c->Visible || !c->Enabled)
            return false;
    return true;
}

bool Control::canTakeFocus() const
{
    switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Image:
        return false;
    default:
        return usable();
    }
}

void Control::SetFocus()
{
    if (canTakeFocus())
        window_.setFocusTo(this);
}

bool Control::hasFocus() const { return window_.focused() == this; }

void Control::setFont(const std::string& fontName, float size, bool bold)
{
    font.name = fontName;
    font.size = size;
    font.bold = bold;
}

void Control::Move(float left, float top, float width, float height)
{
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

TextBox::TextBox(Window& w, std::string name, Control* container)
    : Control(w, ControlKind::TextBox, std::move(name), container)
{
}

void CommandButton::setDefault(bool on)
{
    Window& w = window();
    if (on)
        w.defaultButton_ = this;
    else if (w.defaultButton_ == this)
        w.defaultButton_ = nullptr;
    w.touch();
}

void CommandButton::setCancel(bool on)
{
    Window& w = window();
    if (on)
        w.cancelButton_ = this;
    else if (w.cancelButton_ == this)
        w.cancelButton_ = nullptr;
}

bool CommandButton::isDefault() const { return window().defaultButton_ == this; }
bool CommandButton::isCancel() const { return window().cancelButton_ == this; }

void OptionButton::select()
{
    for (Control* c : window().controls())
        if (c->kind() == ControlKind::OptionButton && c->Container == Container)
            c->Value = 0;
    Value = -1;
    window().touch();
}

void ListBox::select(int index)
{
    if (index < 0 || index >= int(items.size()))
        index = -1;
    ListIndex = index;
    Text = index < 0 ? std::string() : items[std::size_t(index)];
    window().touch();
}

}  // namespace tk
