/*
 * Draws the frame's outline icons. Each icon is a QPainterPath on a 24-by-24 unit grid, and
 * paintFrameIcon maps that grid onto the target box and strokes the path with a round-capped pen
 * and no fill. The three note icons start from one shared page outline with a folded corner and
 * add their own marks to it.
 */
#include "DesktopScreen/DeskTopView/FrameIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The page's top-right corner is cut from (15,3) to (19,7); the second, open subpath draws the
// fold's two inner edges without closing them.
QPainterPath notePage()
{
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

// Each moveTo starts a new subpath, so only points joined by lineTo or cubicTo connect, and
// closeSubpath joins a subpath back to its start. An icon without a case returns an empty path and
// draws nothing.
QPainterPath iconPath(FrameIcon icon)
{
    QPainterPath p;
    switch (icon) {
    case FrameIcon::Bell:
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
    case FrameIcon::Person:
        // The head is a circle of radius 4 at (12,8); the shoulders are a closed arc below it.
        p.addEllipse(QPointF(12, 8), 4, 4);
        p.moveTo(4, 21);
        p.cubicTo(4, 15, 8, 14, 12, 14);
        p.cubicTo(16, 14, 20, 15, 20, 21);
        p.closeSubpath();
        break;
    case FrameIcon::House:
        p.moveTo(3, 11);
        p.lineTo(12, 3);
        p.lineTo(21, 11);
        p.moveTo(5.5, 9);
        p.lineTo(5.5, 21);
        p.lineTo(18.5, 21);
        p.lineTo(18.5, 9);
        p.moveTo(10, 21);
        p.lineTo(10, 15);
        p.lineTo(14, 15);
        p.lineTo(14, 21);
        break;
    case FrameIcon::NotePlus:
        // Copying the shared outline first means the marks below are added on top of the page.
        p = notePage();
        p.moveTo(12, 10);
        p.lineTo(12, 18);
        p.moveTo(8, 14);
        p.lineTo(16, 14);
        break;
    case FrameIcon::NotePen:
        p = notePage();
        p.moveTo(8, 11);
        p.lineTo(14, 11);
        p.moveTo(8, 14.5);
        p.lineTo(12, 14.5);
        // The pencil is a closed slanted shape running from (11,19) past the page's right edge at
        // x = 19, up to (23,9).
        p.moveTo(11, 19);
        p.lineTo(12, 16);
        p.lineTo(21, 7);
        p.lineTo(23, 9);
        p.lineTo(14, 18);
        p.closeSubpath();
        break;
    case FrameIcon::PdfDocument:
        p = notePage();
        // A band from x 7 to 17 and y 12 to 17 inside the page.
        p.addRect(7, 12, 10, 5);
        break;
    case FrameIcon::Analytics:
        p.addRect(3, 3, 18, 18);
        p.moveTo(7, 17);
        p.lineTo(7, 13);
        p.moveTo(12, 17);
        p.lineTo(12, 8);
        p.moveTo(17, 17);
        p.lineTo(17, 11);
        break;
    case FrameIcon::Computer:
        p.addRect(3, 4, 18, 12);
        p.moveTo(12, 16);
        p.lineTo(12, 20);
        p.moveTo(8, 20);
        p.lineTo(16, 20);
        break;
    case FrameIcon::Help:
        // A radius of 9 spans the grid from 3 to 21 in both directions.
        p.addEllipse(QPointF(12, 12), 9, 9);
        p.moveTo(9.5, 9.5);
        p.cubicTo(9.5, 7, 14.5, 7, 14.5, 9.5);
        p.cubicTo(14.5, 11.5, 12, 11.5, 12, 14);
        // A one-unit line that the round caps turn into a dot.
        p.moveTo(12, 16.5);
        p.lineTo(12, 17.5);
        break;
    case FrameIcon::SignIn:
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
    case FrameIcon::ArrowUp:
        p.moveTo(6, 15);
        p.lineTo(12, 9);
        p.lineTo(18, 15);
        break;
    case FrameIcon::ArrowDown:
        p.moveTo(6, 9);
        p.lineTo(12, 15);
        p.lineTo(18, 9);
        break;
    }
    return p;
}

} // namespace

// save and restore leave the caller's painter state as it was.
void paintFrameIcon(QPainter& painter, FrameIcon icon, const QRectF& box, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    // Maps the 24-unit grid onto the box: a 48-by-48 box scales by 2, so the point (12,3) lands at
    // 24 and 6 from the box's corner. A box that is not square stretches the icon.
    painter.scale(box.width() / 24.0, box.height() / 24.0);
    QPen pen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A non-cosmetic pen scales with the painter, so a 48-pixel box strokes at 3.6 pixels instead
    // of 1.8.
    pen.setCosmetic(false);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(iconPath(icon));
    painter.restore();
}
