/*
 * Builds each outline icon as a QPainterPath in 24-unit grid coordinates, with y growing down, and
 * strokes it into whatever box it is given. iconPath has one switch case per icon. Several icons
 * start from a shared base path (notePage, houseFront) and add their own strokes, and
 * Bell/BellFilled and Eye/EyeOff share a shape. paintOutlineIcon maps the grid onto the box with a
 * translate and a scale. outlineIcon passes that same painting to paintedIcon.
 */
#include "Widgets/OutlineIcons.h"

#include "Widgets/SharpPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Both values are in grid units. The pen is scaled along with the path, so kStroke 2 draws a
// 2-pixel line in a 24-pixel box and a 4-pixel line in a 48-pixel one.
constexpr double kGrid = 24.0;
constexpr double kStroke = 2.0;

// A sheet with its top right corner folded over.
QPainterPath notePage()
{
    // The outline runs clockwise from the top left and cuts the corner from (15,3) to (19,7). The
    // second subpath is the fold's inner edge, an L back to the cut corner.
    QPainterPath p;
    p.moveTo(5, 3);
    p.lineTo(15, 3);
    p.lineTo(19, 7);
    p.lineTo(19, 21);
    p.lineTo(5, 21);
    p.closeSubpath();
    p.moveTo(15, 3);
    p.lineTo(15, 7);
    p.lineTo(19, 7);
    return p;
}

// The roof and walls of a house, open at the bottom for what stands in the doorway.
QPainterPath houseFront()
{
    // The roof is one open stroke out to x 3 and 21, overhanging the walls at x 5.5 and 18.5. No
    // floor line is drawn.
    QPainterPath p;
    p.moveTo(3, 11);
    p.lineTo(12, 3);
    p.lineTo(21, 11);
    p.moveTo(5.5, 9);
    p.lineTo(5.5, 21);
    p.lineTo(18.5, 21);
    p.lineTo(18.5, 9);
    return p;
}

QPainterPath iconPath(OutlineIcon icon)
{
    QPainterPath p;
    switch (icon) {
    case OutlineIcon::Bell:
    // BellFilled reuses this path and paintOutlineIcon fills it. Only the closed body takes the
    // fill, since the clapper line at y 21.5 and the hanger line from y 3 to 5 enclose no area.
    case OutlineIcon::BellFilled:
        p.moveTo(6, 17);
        p.lineTo(6, 11);
        p.cubicTo(6, 7.5, 8.5, 5, 12, 5);
        p.cubicTo(15.5, 5, 18, 7.5, 18, 11);
        p.lineTo(18, 17);
        p.lineTo(20, 19);
        p.lineTo(4, 19);
        p.closeSubpath();
        p.moveTo(10, 21.5);
        p.lineTo(14, 21.5);
        p.moveTo(12, 3);
        p.lineTo(12, 5);
        break;
    case OutlineIcon::Person:
        // A head of radius 4 at (12,8). The shoulders are two cubics meeting at (12,14), closed by
        // the line along y 21.
        p.addEllipse(QPointF(12, 8), 4, 4);
        p.moveTo(4, 21);
        p.cubicTo(4, 15, 8, 14, 12, 14);
        p.cubicTo(16, 14, 20, 15, 20, 21);
        p.closeSubpath();
        break;
    case OutlineIcon::House:
        p = houseFront();
        // The door stands in houseFront's open bottom, from x 10 to 14, up to y 15.
        p.moveTo(10, 21);
        p.lineTo(10, 15);
        p.lineTo(14, 15);
        p.lineTo(14, 21);
        break;
    case OutlineIcon::Home:
        p = houseFront();
        break;
    case OutlineIcon::NotePlus:
        p = notePage();
        p.moveTo(12, 10);
        p.lineTo(12, 18);
        p.moveTo(8, 14);
        p.lineTo(16, 14);
        break;
    case OutlineIcon::NotePen:
        p = notePage();
        p.moveTo(8, 11);
        p.lineTo(14, 11);
        p.moveTo(8, 14.5);
        p.lineTo(12, 14.5);
        // The pencil is a closed, slanted outline from its tip at (11,19) out to (23,9). It
        // reaches past the page's right edge at 19, across the folded corner.
        p.moveTo(11, 19);
        p.lineTo(12, 16);
        p.lineTo(21, 7);
        p.lineTo(23, 9);
        p.lineTo(14, 18);
        p.closeSubpath();
        break;
    case OutlineIcon::Document:
        p = notePage();
        p.moveTo(8, 12);
        p.lineTo(16, 12);
        p.moveTo(8, 16);
        p.lineTo(16, 16);
        break;
    case OutlineIcon::PdfDocument:
        p = notePage();
        p.addRect(7, 12, 10, 5);
        break;
    case OutlineIcon::Analytics:
        p.addRect(3, 3, 18, 18);
        p.moveTo(7, 17);
        p.lineTo(7, 13);
        p.moveTo(12, 17);
        p.lineTo(12, 8);
        p.moveTo(17, 17);
        p.lineTo(17, 11);
        break;
    case OutlineIcon::Computer:
        p.addRect(3, 4, 18, 12);
        p.moveTo(12, 16);
        p.lineTo(12, 20);
        p.moveTo(8, 20);
        p.lineTo(16, 20);
        break;
    case OutlineIcon::List:
        // Three rows at y 6, 12 and 18. Each row is a bullet of radius 1 at x 5 and a line from x
        // 9 to 21.
        for (const double y : {6.0, 12.0, 18.0}) {
            p.addEllipse(QPointF(5, y), 1, 1);
            p.moveTo(9, y);
            p.lineTo(21, y);
        }
        break;
    case OutlineIcon::Help:
        p.addEllipse(QPointF(12, 12), 9, 9);
        p.moveTo(9.5, 9.5);
        // The hook is two cubics from (9.5,9.5) down to (12,14). The one-unit stroke below it
        // becomes a dot through the round cap.
        p.cubicTo(9.5, 7, 14.5, 7, 14.5, 9.5);
        p.cubicTo(14.5, 11.5, 12, 11.5, 12, 14);
        p.moveTo(12, 16.5);
        p.lineTo(12, 17.5);
        break;
    case OutlineIcon::SignIn:
        p.moveTo(13, 3);
        p.lineTo(20, 3);
        p.lineTo(20, 21);
        p.lineTo(13, 21);
        p.moveTo(3, 12);
        p.lineTo(15, 12);
        p.moveTo(11, 8);
        p.lineTo(15, 12);
        p.lineTo(11, 16);
        break;
    case OutlineIcon::Logout:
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
    case OutlineIcon::Delete:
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
    case OutlineIcon::Menu:
        for (const double y : {6.0, 12.0, 18.0}) {
            p.moveTo(3, y);
            p.lineTo(21, y);
        }
        break;
    case OutlineIcon::ArrowUp:
        p.moveTo(6, 15);
        p.lineTo(12, 9);
        p.lineTo(18, 15);
        break;
    case OutlineIcon::ArrowDown:
        p.moveTo(6, 9);
        p.lineTo(12, 15);
        p.lineTo(18, 9);
        break;
    case OutlineIcon::BackArrow:
        p.moveTo(20, 12);
        p.lineTo(4, 12);
        p.moveTo(10, 6);
        p.lineTo(4, 12);
        p.lineTo(10, 18);
        break;
    case OutlineIcon::Eye:
    case OutlineIcon::EyeOff:
        p.moveTo(2, 12);
        p.cubicTo(5, 6, 19, 6, 22, 12);
        p.cubicTo(19, 18, 5, 18, 2, 12);
        p.addEllipse(QPointF(12, 12), 3, 3);
        // EyeOff is Eye with a slash drawn over it, from the top left to the bottom right.
        if (icon == OutlineIcon::EyeOff) {
            p.moveTo(4, 3);
            p.lineTo(20, 21);
        }
        break;
    case OutlineIcon::Mail:
        p.addRect(3, 5, 18, 14);
        p.moveTo(3, 5);
        p.lineTo(12, 13);
        p.lineTo(21, 5);
        break;
    case OutlineIcon::Lock:
        p.addRect(5, 11, 14, 10);
        p.moveTo(8, 11);
        p.lineTo(8, 7);
        p.cubicTo(8, 2, 16, 2, 16, 7);
        p.lineTo(16, 11);
        break;
    case OutlineIcon::Asterisk:
        for (int i = 0; i < 3; ++i) {
            // Asterisks at x 5, 12 and 19. Each has a vertical stroke and two diagonals 2.6 units
            // either side, all centred on y 12.
            const double x = 5 + i * 7;
            p.moveTo(x, 9);
            p.lineTo(x, 15);
            p.moveTo(x - 2.6, 10.5);
            p.lineTo(x + 2.6, 13.5);
            p.moveTo(x - 2.6, 13.5);
            p.lineTo(x + 2.6, 10.5);
        }
        break;
    case OutlineIcon::CheckCircle:
        p.addEllipse(QPointF(12, 12), 9, 9);
        p.moveTo(7.5, 12);
        p.lineTo(10.5, 15);
        p.lineTo(16.5, 9);
        break;
    case OutlineIcon::Grading:
        p.moveTo(4, 4.5);
        p.lineTo(20, 4.5);
        p.moveTo(4, 9.5);
        p.lineTo(20, 9.5);
        p.moveTo(4, 14.5);
        p.lineTo(11, 14.5);
        p.moveTo(4, 19.5);
        p.lineTo(11, 19.5);
        p.moveTo(13.5, 17);
        p.lineTo(16, 19.5);
        p.lineTo(20.5, 14.5);
        break;
    case OutlineIcon::Search:
        p.addEllipse(QPointF(10.5, 10.5), 6, 6);
        p.moveTo(15, 15);
        p.lineTo(20.5, 20.5);
        break;
    case OutlineIcon::Close:
        p.moveTo(6, 6);
        p.lineTo(18, 18);
        p.moveTo(18, 6);
        p.lineTo(6, 18);
        break;
    case OutlineIcon::ChevronRight:
        p.moveTo(9, 5);
        p.lineTo(16, 12);
        p.lineTo(9, 19);
        break;
    case OutlineIcon::Calendar:
        p.addRect(4, 6, 16, 15);
        p.moveTo(4, 10.5);
        p.lineTo(20, 10.5);
        p.moveTo(8.5, 3.5);
        p.lineTo(8.5, 7.5);
        p.moveTo(15.5, 3.5);
        p.lineTo(15.5, 7.5);
        break;
    case OutlineIcon::Category:
        p.moveTo(12, 3);
        p.lineTo(17, 11);
        p.lineTo(7, 11);
        p.closeSubpath();
        p.addEllipse(QPointF(17, 17), 3.5, 3.5);
        p.addRect(3.5, 13.5, 7, 7);
        break;
    case OutlineIcon::Place:
        p.moveTo(12, 21.5);
        p.cubicTo(12, 21.5, 5, 14.5, 5, 9.5);
        p.cubicTo(5, 5.5, 8, 2.5, 12, 2.5);
        p.cubicTo(16, 2.5, 19, 5.5, 19, 9.5);
        p.cubicTo(19, 14.5, 12, 21.5, 12, 21.5);
        p.closeSubpath();
        p.addEllipse(QPointF(12, 9.5), 2.5, 2.5);
        break;
    case OutlineIcon::Phone:
        p.moveTo(6.5, 3.5);
        p.lineTo(9.5, 3.5);
        p.lineTo(11, 8);
        p.lineTo(9, 9.5);
        p.cubicTo(10, 11.8, 12.2, 14, 14.5, 15);
        p.lineTo(16, 13);
        p.lineTo(20.5, 14.5);
        p.lineTo(20.5, 17.5);
        p.cubicTo(20.5, 19.2, 19.2, 20.5, 17.5, 20.5);
        p.cubicTo(10.5, 20, 4, 13.5, 3.5, 6.5);
        p.cubicTo(3.5, 4.8, 4.8, 3.5, 6.5, 3.5);
        p.closeSubpath();
        break;
    }
    return p;
}

} // namespace

void paintOutlineIcon(QPainter& painter, OutlineIcon icon, const QRectF& box, const QColor& color)
{
    // save and restore undo the translate, scale, pen and brush, so the caller's painter comes
    // back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    // A box that is not square stretches the icon: a 48 by 24 box doubles x and keeps y.
    painter.scale(box.width() / kGrid, box.height() / kGrid);
    painter.setPen(QPen(color, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Only BellFilled gets a brush; every other icon is strokes alone.
    painter.setBrush(icon == OutlineIcon::BellFilled ? QBrush(color) : QBrush(Qt::NoBrush));
    painter.drawPath(iconPath(icon));
    painter.restore();
}

QIcon outlineIcon(OutlineIcon icon, const QColor& color, int size)
{
    // icon and color are captured by value, so the painting does not depend on the caller's
    // variables.
    return paintedIcon(
        [icon, color](QPainter& painter, const QRectF& box) {
            paintOutlineIcon(painter, icon, box, color);
        },
        QSize(size, size));
}
