// Conversions between the toolkit's values and Qt's: twips to pixels, colours, fonts, captions.
#pragma once

#include <cmath>
#include <string>

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QString>

#include "toolkit/types.h"

namespace tk::qt {

// One figure in twips to whole pixels. Every figure (left, top, width, height) is rounded on its own,
// halves to even, so a design laid out on a 15-twip grid lands on the same pixels it was drawn for.
inline int twipsToPixels(float twips, float twipsPerPixel)
{
    return int(std::nearbyint(double(twips) / double(twipsPerPixel)));
}

inline QColor toQColor(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

inline QString toQString(const std::string& s) { return QString::fromStdString(s); }

QFont toQFont(const Font& font);
bool sameFont(const Font& a, const Font& b);

// A label's caption as shown: "&&" stands for "&" and a single "&" only marks an access key.
QString labelText(const std::string& caption);

// Qt's cursor for a mouse pointer; Default means "the widget's own".
bool hasOwnCursor(MousePointer pointer);
Qt::CursorShape cursorShape(MousePointer pointer);

}  // namespace tk::qt
