// What a kind of control does on screen: which widget shows it, how its own properties reach that
// widget, and how the user's actions on the widget go back to the program. Everything all kinds share
// (place, font, colours, tool tip, pointer, enabled, visible, keys and focus) is the ControlView's.
//
// A new kind of control gets one adapter class and one line in makeAdapter().
#pragma once

#include <memory>

#include <QPalette>
#include <QRect>

#include "toolkit/control.h"

class QWidget;

namespace tk::qt {

class ControlView;
class QtFace;

class ControlAdapter {
public:
    explicit ControlAdapter(ControlView& view) : view_(view) {}
    virtual ~ControlAdapter() = default;
    ControlAdapter(const ControlAdapter&) = delete;
    ControlAdapter& operator=(const ControlAdapter&) = delete;

    // Makes the widget that shows the control, as a child of `parent`.
    virtual QWidget* create(QWidget* parent) = 0;
    // Passes the user's actions on the new widget to the program (see ControlView::userAction).
    virtual void connectSignals() {}
    // Whether the widget no longer fits the control's properties and must be made anew.
    virtual bool needsNewWidget() const { return false; }
    // Shows the kind's own properties; the font is applied already.
    virtual void sync() = 0;
    // Where the widget stands, from the place its properties give, once sync() ran: kinds that the
    // platform sizes itself (an autosized label, a list of whole rows) adjust it.
    virtual QRect place(QRect designed) const { return designed; }
    // Puts the control's fore and back colours into the widget's palette.
    virtual void applyColours(QPalette& palette) const;
    // Whether the widget paints its own back colour.
    virtual bool fillsBackground() const { return true; }
    // Whether a left click (on release) and a double click on the widget are the control's Click and
    // DblClick; other kinds report their clicks through their own signals.
    virtual bool clicksOnRelease() const { return false; }
    // Whether the control only shows something: mouse presses on it go no further.
    virtual bool passive() const { return false; }

protected:
    ControlView& view() const { return view_; }
    tk::Control& control() const;
    QtFace& face() const;
    // The widget this adapter made, as the class it made.
    template <class W>
    W* widget() const
    {
        return static_cast<W*>(shownBy());
    }

private:
    QWidget* shownBy() const;

    ControlView& view_;
};

// The adapter for the control's kind.
std::unique_ptr<ControlAdapter> makeAdapter(ControlView& view);

// Sets a palette colour for the active and inactive states, and for the disabled one when asked.
void setColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour, bool alsoDisabled);

}  // namespace tk::qt
