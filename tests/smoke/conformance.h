// What the window system shows, compared with what the program's windows say: for every window, its
// visibility, enabled state, frame flags and focus; for every control of a shown window, its widget's place,
// visibility, enabled state, font, default mark and list selection. The smoke tests drive the real
// widgets and call this after every step.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

#include "smoke_util.h"
#include "toolkit/program.h"
#include "toolkit/qt/qt_convert.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/qt_frame_hints.h"
#include "toolkit/qt/qt_window.h"

namespace smoke {

inline std::ostream& operator<<(std::ostream& out, const QPoint& p) { return out << p.x() << "," << p.y(); }
inline std::ostream& operator<<(std::ostream& out, const QSize& s) { return out << s.width() << "x" << s.height(); }
inline std::ostream& operator<<(std::ostream& out, const QRect& r)
{
    return out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

class Mismatches {
public:
    template <class A, class B>
    void expectEqual(const std::string& what, const A& shown, const B& model)
    {
        if (shown == model)
            return;
        std::ostringstream line;
        line << what << ": window system " << shown << ", program " << model;
        lines_.push_back(line.str());
    }
    void add(const std::string& line) { lines_.push_back(line); }
    bool empty() const { return lines_.empty(); }
    std::string text() const
    {
        std::string all;
        for (const std::string& line : lines_)
            all += "  " + line + "\n";
        return all;
    }

private:
    std::vector<std::string> lines_;
};

inline std::string nameOf(const QWidget* widget)
{
    return widget ? widget->objectName().toStdString() : std::string("(none)");
}

// Whether a control and every container it stands in are enabled, in a window that is.
inline bool enabledChain(const tk::Control& control)
{
    for (const tk::Control* c = &control; c; c = c->Container)
        if (!c->Enabled)
            return false;
    return control.window().Enabled();
}

inline void compareControl(const tk::qt::QtFace& face, const tk::Control& c, Mismatches& out)
{
    const std::string name = c.window().name() + "." + c.name();
    QWidget* widget = face.widgetFor(c);
    if (!widget) {
        out.add(name + ": no widget");
        return;
    }
    const bool visible = c.Visible && c.onShownTab();
    out.expectEqual(name + " visible", !widget->isHidden(), visible);
    out.expectEqual(name + " enabled", widget->isEnabled(), enabledChain(c));
    const QFont font = widget->font();
    out.expectEqual(name + " font family", font.family().toStdString(), c.font.name);
    out.expectEqual(name + " font size", float(font.pointSizeF()), c.font.size);
    out.expectEqual(name + " bold", font.bold(), c.font.bold);

    const float tpp = face.twipsPerPixel();
    const QRect designed(tk::qt::twipsToPixels(c.Left, tpp), tk::qt::twipsToPixels(c.Top, tpp),
                         tk::qt::twipsToPixels(c.Width, tpp), tk::qt::twipsToPixels(c.Height, tpp));
    const QRect place = widget->geometry();
    auto* label = qobject_cast<QLabel*>(widget);
    auto* list = qobject_cast<QListWidget*>(widget);
    if (label && c.AutoSize) {
        // An autosized label stands where it is put and takes the size of its caption.
        out.expectEqual(name + " place", place.topLeft(), designed.topLeft());
        if (!c.WordWrap)
            out.expectEqual(name + " size", place.size(), label->sizeHint());
    } else if (list) {
        // A list shows whole rows: it ends at the last row that fits in its designed height.
        out.expectEqual(name + " place", QRect(place.topLeft(), QSize(place.width(), 0)),
                        QRect(designed.topLeft(), QSize(designed.width(), 0)));
        const int row = list->count() > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height();
        if (place.height() > designed.height() || place.height() + row <= designed.height())
            out.add(name + ": height " + std::to_string(place.height()) + " is not the whole rows of " +
                    std::to_string(designed.height()));
    } else {
        out.expectEqual(name + " place", place, designed);
    }

    if (c.kind() == tk::ControlKind::CommandButton) {
        const bool isDefault = static_cast<const tk::CommandButton&>(c).isDefault();
        out.expectEqual(name + " default", static_cast<QPushButton*>(widget)->isDefault(), isDefault);
    }
    const int index = c.ListIndex >= 0 && c.ListIndex < int(c.items.size()) ? c.ListIndex : -1;
    if (list) {
        std::vector<int> selected;
        for (const QListWidgetItem* item : list->selectedItems())
            selected.push_back(list->row(item));
        out.expectEqual(name + " selected rows", selected.size(), std::size_t(index >= 0 ? 1 : 0));
        if (index >= 0 && selected.size() == 1)
            out.expectEqual(name + " selected row", selected.front(), index);
        // The focus frame stands on the selected row, or on none.
        out.expectEqual(name + " current row", list->currentRow(), index);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        out.expectEqual(name + " selected item", combo->currentIndex(), index);
}

// Everything on screen compared with the program; empty when they agree.
inline Mismatches compare(const tk::qt::QtFace& face, tk::Program& program)
{
    Mismatches out;
    for (tk::Window* w : program.windows()) {
        const bool shown = w->loaded() && w->Visible() && !program.ended();
        QWidget* widget = face.widgetFor(*w);
        out.expectEqual(w->name() + " shown", widget != nullptr && widget->isVisible(), shown);
        if (!shown || !widget)
            continue;
        out.expectEqual(w->name() + " enabled", widget->isEnabled(), w->Enabled());
        // The frame the window manager is asked for: the design's buttons and no others.
        out.expectEqual(w->name() + " window flags", int(widget->windowFlags()), int(tk::qt::frameFlags(*w)));
        // The control with the focus is the window's focus widget, the one that takes its keys.
        const tk::Control* focus = w->focused();
        QWidget* expected = focus ? face.widgetFor(*focus) : nullptr;
        if (expected && w->Enabled())
            out.expectEqual(w->name() + " focus", nameOf(widget->focusWidget()), nameOf(expected));
        for (const tk::Control* c : w->controls())
            compareControl(face, *c, out);
    }
    // Keys go to the window in front: a modal window while one is open.
    if (tk::Window* modal = program.topModal(); modal && modal->Visible())
        out.expectEqual("window taking the keys", nameOf(keyWindow()), modal->name());
    return out;
}

}  // namespace smoke
