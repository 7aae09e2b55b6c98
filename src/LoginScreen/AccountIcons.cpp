/*
 * Draws the account screens' line icons as painter paths on a 24-by-24 grid. accountIcon scales a
 * path to the size asked for and strokes it in the given colour with round caps and joins. It
 * draws at twice the pixel count with a device pixel ratio of 2, then wraps the pixmap in a QIcon.
 * No brush is set, so shapes such as the circles and rectangles show as outlines only.
 */
#include "LoginScreen/AccountIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Each case adds subpaths in 24-unit coordinates. A value that no case handles gives an empty
// path, and so a transparent icon.
QPainterPath iconPath(AccountIcon icon)
{
    QPainterPath p;
    switch (icon) {
    case AccountIcon::Eye:
    case AccountIcon::EyeOff:
        p.moveTo(2, 12);
        p.cubicTo(5, 6, 19, 6, 22, 12);
        p.cubicTo(19, 18, 5, 18, 2, 12);
        // The pupil is a circle of radius 3 at the centre, inside the almond drawn by the two
        // curves.
        p.addEllipse(QPointF(12, 12), 3, 3);
        // EyeOff is the same eye with a slash from the upper left to the lower right.
        if (icon == AccountIcon::EyeOff) {
            p.moveTo(4, 3);
            p.lineTo(20, 21);
        }
        break;
    case AccountIcon::Mail:
        p.addRect(3, 5, 18, 14);
        p.moveTo(3, 5);
        p.lineTo(12, 13);
        p.lineTo(21, 5);
        break;
    case AccountIcon::Lock:
        p.addRect(5, 11, 14, 10);
        p.moveTo(8, 11);
        p.lineTo(8, 7);
        p.cubicTo(8, 2, 16, 2, 16, 7);
        p.lineTo(16, 11);
        break;
    case AccountIcon::Asterisk:
        // Three stars at x = 5, 12 and 19. Each is a vertical bar from y 9 to 15 crossed by two
        // diagonals that meet at y 12.
        for (int i = 0; i < 3; ++i) {
            const double x = 5 + i * 7;
            p.moveTo(x, 9);
            p.lineTo(x, 15);
            p.moveTo(x - 2.6, 10.5);
            p.lineTo(x + 2.6, 13.5);
            p.moveTo(x - 2.6, 13.5);
            p.lineTo(x + 2.6, 10.5);
        }
        break;
    case AccountIcon::CheckCircle:
        p.addEllipse(QPointF(12, 12), 9, 9);
        p.moveTo(7.5, 12);
        p.lineTo(10.5, 15);
        p.lineTo(16.5, 9);
        break;
    case AccountIcon::BackArrow:
        p.moveTo(20, 12);
        p.lineTo(4, 12);
        p.moveTo(10, 6);
        p.lineTo(4, 12);
        p.lineTo(10, 18);
        break;
    case AccountIcon::Home:
        p.moveTo(3, 11);
        p.lineTo(12, 3);
        p.lineTo(21, 11);
        p.moveTo(5.5, 9);
        p.lineTo(5.5, 21);
        p.lineTo(18.5, 21);
        p.lineTo(18.5, 9);
        break;
    case AccountIcon::Document:
        p.moveTo(6, 3);
        p.lineTo(14, 3);
        p.lineTo(19, 8);
        p.lineTo(19, 21);
        p.lineTo(6, 21);
        // Closing runs back to (6, 3), completing the page outline, whose cut corner is the edge
        // from (14, 3) to (19, 8).
        p.closeSubpath();
        p.moveTo(9, 12);
        p.lineTo(16, 12);
        p.moveTo(9, 16);
        p.lineTo(16, 16);
        break;
    case AccountIcon::Analytics:
        p.addRect(3, 3, 18, 18);
        p.moveTo(8, 17);
        p.lineTo(8, 12);
        p.moveTo(12, 17);
        p.lineTo(12, 7);
        p.moveTo(16, 17);
        p.lineTo(16, 14);
        break;
    case AccountIcon::List:
        // Rows at y = 6, 12 and 18, each a dot of radius 1 at x 5 and a line from x 9 to 21.
        for (int row = 0; row < 3; ++row) {
            const double y = 6 + row * 6;
            p.addEllipse(QPointF(5, y), 1, 1);
            p.moveTo(9, y);
            p.lineTo(21, y);
        }
        break;
    case AccountIcon::Help:
        p.addEllipse(QPointF(12, 12), 9, 9);
        p.moveTo(9.5, 9.5);
        p.cubicTo(9.5, 6, 14.5, 6, 14.5, 9.5);
        p.cubicTo(14.5, 12, 12, 11.5, 12, 14);
        p.moveTo(12, 17);
        // The half-unit stroke becomes the question mark's dot once the round cap of width 2 is
        // drawn over it.
        p.lineTo(12, 17.5);
        break;
    case AccountIcon::Logout:
        p.moveTo(13, 4);
        p.lineTo(4, 4);
        p.lineTo(4, 20);
        p.lineTo(13, 20);
        p.moveTo(9, 12);
        p.lineTo(21, 12);
        p.moveTo(17, 8);
        p.lineTo(21, 12);
        p.lineTo(17, 16);
        break;
    case AccountIcon::Delete:
        p.moveTo(4, 6);
        p.lineTo(20, 6);
        p.moveTo(9, 6);
        p.lineTo(9, 3);
        p.lineTo(15, 3);
        p.lineTo(15, 6);
        p.moveTo(6, 6);
        p.lineTo(7, 21);
        p.lineTo(17, 21);
        p.lineTo(18, 6);
        break;
    case AccountIcon::DropDown:
        p.moveTo(7, 10);
        p.lineTo(12, 15);
        p.lineTo(17, 10);
        break;
    case AccountIcon::Menu:
        for (const double y : {6.0, 12.0, 18.0}) {
            p.moveTo(3, y);
            p.lineTo(21, y);
        }
        break;
    }
    return p;
}

} // namespace

QIcon accountIcon(AccountIcon icon, const QColor& color, int size)
{
    // For a size of 20 the pixmap is 40 by 40 pixels; the ratio of 2 makes it 20 by 20 logical.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 24-unit grid onto size logical units; for a size of 20 that is 0.833. The pen width
    // of 2 is in grid units and scales with the grid, to about 1.67 logical pixels.
    painter.scale(size / 24.0, size / 24.0);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(iconPath(icon));
    return QIcon(pixmap);
}
