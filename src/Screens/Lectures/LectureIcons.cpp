/*
 * Draws the lecture player's line icons with QPainter on a 24 by 24 grid. paintLectureIcon saves
 * the painter, scales the grid into the given box, sets a round-capped pen two units wide in the
 * colour and draws the chosen icon. The ten-second step arrows, the gear and the full-screen
 * corners each have a helper. lectureIcon wraps the drawing in a QIcon of a square size through
 * paintedIcon.
 */
#include "Screens/Lectures/LectureIcons.h"

#include "Widgets/SharpPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// A circular arrow with "10" inside, turning back or forward.
void paintStep(QPainter& p, bool forward)
{
    // A ring of radius 8 centred on the grid's middle, (12, 12).
    const QRectF ring(4, 4, 16, 16);
    // Both directions trace the same arc with its gap over the top, from 60 to 120 degrees; only
    // the end it starts from differs, and the arrowhead goes at that start.
    const double start = forward ? 60 : 120;
    const double span = forward ? -300 : 300;
    QPainterPath arc;
    arc.arcMoveTo(ring, start);
    arc.arcTo(ring, start, span);
    p.drawPath(arc);
    const QPointF tip = arc.pointAtPercent(0);
    const double dx = forward ? 3 : -3;
    // Two short strokes from the arc's start form the arrowhead, pointing right for forward and
    // left for back.
    p.drawLine(tip, tip + QPointF(dx, 0.5));
    p.drawLine(tip, tip + QPointF(dx * 0.2, 3));
    QFont font = p.font();
    // The size is in grid units, so the "10" scales with the icon.
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.drawText(ring, Qt::AlignCenter, QStringLiteral("10"));
}

void paintGear(QPainter& p)
{
    QPainterPath gear;
    constexpr int kTeeth = 8;
    // Sixteen steps of pi/8: even steps lie on the outer radius 10, odd ones on the inner 7.5,
    // each widened by ±0.2 rad, which gives eight flat-topped teeth.
    for (int i = 0; i < kTeeth * 2; ++i) {
        const double angle = M_PI * i / kTeeth;
        const double r = i % 2 == 0 ? 10 : 7.5;
        const QPointF a(12 + r * std::cos(angle - 0.2), 12 + r * std::sin(angle - 0.2));
        const QPointF b(12 + r * std::cos(angle + 0.2), 12 + r * std::sin(angle + 0.2));
        if (i == 0)
            gear.moveTo(a);
        else
            gear.lineTo(a);
        gear.lineTo(b);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(12, 12), 3, 3);
    // With the odd-even rule the inner circle is cut out as a hole instead of being filled.
    gear.setFillRule(Qt::OddEvenFill);
    p.fillPath(gear, p.pen().color());
}

void paintCorners(QPainter& p, bool inward)
{
    const double a = inward ? 9 : 4;
    const double b = inward ? 4 : 9;
    for (const QPointF sign : {QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1)}) {
        // For sign (1, 1) the corner is (4, 4). Outward, the strokes run 5 units from it to (9, 4)
        // and (4, 9). Inward, they start at (9, 9) and run back to (4, 9) and (9, 4), turning each
        // bracket toward the centre.
        const QPointF corner(12 - sign.x() * 8, 12 - sign.y() * 8);
        const QPointF shift = inward ? QPointF(sign.x() * 5, sign.y() * 5) : QPointF();
        const QPointF c = corner + shift;
        p.drawLine(c, c + QPointF(sign.x() * (inward ? -a + 4 : b - 4), 0));
        p.drawLine(c, c + QPointF(0, sign.y() * (inward ? -a + 4 : b - 4)));
    }
}
} // namespace

void paintLectureIcon(QPainter& p, LectureIcon icon, const QRectF& box, const QColor& color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // After this every coordinate below is in units of a 24 by 24 box, whatever the real size.
    p.scale(box.width() / 24.0, box.height() / 24.0);
    QPen pen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // Paths and arcs drawn with the pen stay outlines; the filled shapes use fillPath or fillRect
    // with the colour instead.
    p.setBrush(Qt::NoBrush);
    switch (icon) {
    case LectureIcon::Play: {
        QPainterPath path;
        path.moveTo(7, 4);
        path.lineTo(20, 12);
        path.lineTo(7, 20);
        path.closeSubpath();
        p.fillPath(path, color);
        break;
    }
    case LectureIcon::Pause:
        p.fillRect(QRectF(6, 4, 4, 16), color);
        p.fillRect(QRectF(14, 4, 4, 16), color);
        break;
    case LectureIcon::Back10:
        paintStep(p, false);
        break;
    case LectureIcon::Forward10:
        paintStep(p, true);
        break;
    case LectureIcon::Gear:
        paintGear(p);
        break;
    case LectureIcon::FullScreen:
        paintCorners(p, false);
        break;
    case LectureIcon::ExitFullScreen:
        paintCorners(p, true);
        break;
    case LectureIcon::Volume:
    case LectureIcon::Muted: {
        QPainterPath speaker;
        speaker.moveTo(3, 9);
        speaker.lineTo(7, 9);
        speaker.lineTo(12, 4);
        speaker.lineTo(12, 20);
        speaker.lineTo(7, 15);
        speaker.lineTo(3, 15);
        speaker.closeSubpath();
        p.fillPath(speaker, color);
        if (icon == LectureIcon::Volume) {
            // drawArc takes sixteenths of a degree: each wave runs from -60 to +60 degrees, on the
            // speaker's right.
            p.drawArc(QRectF(9, 8, 6, 8), -60 * 16, 120 * 16);
            p.drawArc(QRectF(9, 5, 11, 14), -60 * 16, 120 * 16);
        } else {
            p.drawLine(QPointF(15, 9), QPointF(21, 15));
            p.drawLine(QPointF(21, 9), QPointF(15, 15));
        }
        break;
    }
    case LectureIcon::Check:
        p.drawPolyline(QPolygonF{QPointF(4, 12.5), QPointF(9.5, 18), QPointF(20, 6.5)});
        break;
    case LectureIcon::Calendar:
        // The pen is a local copy, so the thinner width takes effect only once it is set again.
        pen.setWidthF(1.6);
        p.setPen(pen);
        p.drawRoundedRect(QRectF(3.5, 5, 17, 15.5), 2, 2);
        p.drawLine(QPointF(3.5, 10), QPointF(20.5, 10));
        p.drawLine(QPointF(8, 3), QPointF(8, 7));
        p.drawLine(QPointF(16, 3), QPointF(16, 7));
        break;
    case LectureIcon::Forward:
        p.drawLine(QPointF(4, 12), QPointF(20, 12));
        p.drawPolyline(QPolygonF{QPointF(13, 5), QPointF(20, 12), QPointF(13, 19)});
        break;
    }
    // Undoes the translation, scale, pen and any font set by paintStep, leaving the caller's
    // painter as it was.
    p.restore();
}

QIcon lectureIcon(LectureIcon icon, const QColor& color, int size)
{
    // The lambda holds its own copies of icon and colour, so they remain valid after this call
    // returns.
    return paintedIcon(
        [icon, color](QPainter& painter, const QRectF& box) {
            paintLectureIcon(painter, icon, box, color);
        },
        QSize(size, size));
}
