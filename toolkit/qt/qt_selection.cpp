/*
 * Converts text-box selections between the program's character counts and Qt's UTF-16 positions,
 * and for a multi-line box also between one-character and two-character line breaks.
 * applySelection shows the program's selection only when its revision has changed, so the user's
 * own selection is not overwritten on every sync. SelectingLineEdit marks the mouse press that
 * brought the focus, so that code reacting to the caret can tell that press apart and run
 * afterFocusingPress once it is done.
 */
#include "toolkit/qt/qt_selection.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "toolkit/control.h"

namespace tk::qt {

namespace {

// The program counts characters; Qt counts UTF-16 units, two for a character beyond the BMP.
int unitsBefore(const QString& text, int characters)
{
    // A high surrogate with a unit after it counts two units. For "a", a character beyond the BMP,
    // then "b", two characters are three units; counts past the end stop at text.size().
    int units = 0;
    for (int c = 0; c < characters && units < text.size(); ++c)
        units += text[units].isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

int charactersBefore(const QString& text, int units)
{
    int characters = 0;
    // A low surrogate right after a high one belongs to the same character. A position between the
    // two units of a pair already counts that character.
    for (int u = 0; u < units && u < text.size(); ++u)
        if (!text[u].isLowSurrogate() || u == 0 || !text[u - 1].isHighSurrogate())
            ++characters;
    return characters;
}

}  // namespace

void SelectingLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    focusedByMouse_ = event->reason() == Qt::MouseFocusReason;
}

void SelectingLineEdit::mousePressEvent(QMouseEvent* event)
{
    // Only the first press after a mouse focus counts; placingCaret_ is true only while the base
    // class handles that press.
    const bool focusing = focusedByMouse_;
    focusedByMouse_ = false;
    placingCaret_ = focusing;
    QLineEdit::mousePressEvent(event);
    placingCaret_ = false;
    if (focusing && afterFocusingPress)
        afterFocusingPress();
}

void showSelection(QLineEdit& edit, const tk::TextBox& box)
{
    const QString text = edit.text();
    const int start = unitsBefore(text, box.SelStart());
    const int end = unitsBefore(text, box.SelStart() + box.SelLength());
    // With a zero or negative length, only the caret is placed, at the start.
    if (end > start)
        edit.setSelection(start, end - start);
    else
        edit.setCursorPosition(start);
}

void applySelection(QLineEdit& edit, const tk::TextBox& box, unsigned& appliedRevision)
{
    if (box.selectionRevision() == appliedRevision)
        return;
    appliedRevision = box.selectionRevision();
    showSelection(edit, box);
}

std::pair<int, int> shownSelection(const QLineEdit& edit)
{
    const QString text = edit.text();
    if (!edit.hasSelectedText()) {
        const int caret = charactersBefore(text, edit.cursorPosition());
        return {caret, 0};
    }
    const int start = charactersBefore(text, edit.selectionStart());
    const int end = charactersBefore(text, edit.selectionEnd());
    return {start, end - start};
}

std::pair<int, int> shownSelection(const QPlainTextEdit& edit)
{
    const QString text = edit.toPlainText();
    const QTextCursor cursor = edit.textCursor();
    // The widget breaks a line with one character, the program's text with two.
    const auto characters = [&text](int units) {
        // Each '\n' before the position adds one, for the '\r' of the program's "\r\n". In
        // "ab\ncd", unit 4 after 'c' gives 4 + 1 = 5, the same place in "ab\r\ncd".
        return charactersBefore(text, units) + int(QStringView(text).left(units).count(u'\n'));
    };
    const int start = characters(cursor.selectionStart());
    return {start, characters(cursor.selectionEnd()) - start};
}

}  // namespace tk::qt
