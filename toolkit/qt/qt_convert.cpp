/*
 * Turns toolkit fonts, captions and mouse pointers into Qt's forms, and compares fonts so
 * unchanged ones are not applied again.
 */
#include "toolkit/qt/qt_convert.h"

namespace tk::qt {

QFont toQFont(const Font& font)
{
    QFont f(toQString(font.name));
    // A size of zero or less falls back to 8.25 points.
    f.setPointSizeF(font.size > 0 ? font.size : 8.25);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

bool sameFont(const Font& a, const Font& b)
{
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline;
}

QString labelText(const std::string& caption)
{
    const QString in = toQString(caption);
    QString out;
    out.reserve(in.size());
    // "Save && E&xit" becomes "Save & Exit": each pair gives one "&", and every single "&", a
    // trailing one included, is dropped.
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == u'&') {
            if (i + 1 < in.size() && in[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return out;
}

bool hasOwnCursor(MousePointer pointer) { return pointer != MousePointer::Default; }

Qt::CursorShape cursorShape(MousePointer pointer)
{
    switch (pointer) {
    case MousePointer::PointingHand:
        return Qt::PointingHandCursor;
    case MousePointer::Hourglass:
        return Qt::WaitCursor;
    case MousePointer::IBeam:
        return Qt::IBeamCursor;
    case MousePointer::Arrow:
    case MousePointer::Default:
        break;
    }
    // Arrow and Default both reach the plain arrow, as does any value not in the switch.
    return Qt::ArrowCursor;
}

}  // namespace tk::qt
