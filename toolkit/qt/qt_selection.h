// Text-box selection on screen: the single-line box keeps the selection the program set (SelStart,
// SelLength), and both kinds of box pass the user's own selection back. The program's selection made
// when a click brings the focus (a settings box selects its whole text) outlasts the press that would
// otherwise move the caret to the click.
#pragma once

#include <functional>

#include <QLineEdit>

class QPlainTextEdit;

namespace tk {
class TextBox;
}

namespace tk::qt {

class SelectingLineEdit : public QLineEdit {
public:
    explicit SelectingLineEdit(QWidget* parent) : QLineEdit(parent) {}
    // Run after a mouse press that brought the focus has placed the caret.
    std::function<void()> afterFocusingPress;
    // While such a press places the caret, the caret is not the user's selection.
    bool placingCaret() const { return placingCaret_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool focusedByMouse_ = false;
    bool placingCaret_ = false;
};

// Shows the box's selection as the program set it, once per selection the program set.
void applySelection(QLineEdit& edit, const tk::TextBox& box, unsigned& appliedRevision);
// Applies the box's selection now, whatever was applied before.
void showSelection(QLineEdit& edit, const tk::TextBox& box);
// The selection on screen, in characters: start and length.
std::pair<int, int> shownSelection(const QLineEdit& edit);
// The same in a multi-line box, counted in the program's text, where a line break is "\r\n".
std::pair<int, int> shownSelection(const QPlainTextEdit& edit);

}  // namespace tk::qt
