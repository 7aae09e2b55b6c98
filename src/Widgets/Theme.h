#pragma once

#include <QColor>
#include <QFont>

class QApplication;
class QWidget;

// Colours that carry meaning across the client, and the application theme.
namespace Theme {

inline QColor argb(quint32 value)
{
    return QColor::fromRgba(value);
}

inline const QColor brandNavy = argb(0xFF233668);
inline const QColor analyseOrange = argb(0xFFF7AA48);
inline const QColor snackBlue = argb(0xFFB6D6F1);
inline const QColor mobileBackground = argb(0xFFFCFAFA);

// The greys of lines, outlines, quiet icons and quiet texts, lightest first.
inline constexpr QColor grey300(0xE0, 0xE0, 0xE0);
inline constexpr QColor grey400(0xBD, 0xBD, 0xBD);
inline constexpr QColor grey500(0x9E, 0x9E, 0x9E);
inline constexpr QColor grey600(0x75, 0x75, 0x75);
// The near black of titles and dark icons.
inline constexpr QColor grey900(0x21, 0x21, 0x21);

// A font whose size is given in logical pixels, as every size of the client is.
QFont font(int pixelSize, QFont::Weight weight = QFont::Normal);

// Paints `widget`'s whole area in `colour` behind its children.
void fillBackground(QWidget* widget, const QColor& colour);
// The colour of the plain text that `widget` and its children draw (labels among them).
void setTextColour(QWidget* widget, const QColor& colour);

// Style, palette, scroll bars and locale of the whole application.
void apply(QApplication& app);

} // namespace Theme
