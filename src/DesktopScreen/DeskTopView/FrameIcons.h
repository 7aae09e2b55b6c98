#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The outline icons of the desktop frame and its side menu, drawn on a 24-unit grid and scaled
// into the box they are given.
enum class FrameIcon {
    Bell,
    Person,
    House,
    NotePlus,
    NotePen,
    PdfDocument,
    Analytics,
    Computer,
    Help,
    SignIn,
    ArrowUp,
    ArrowDown,
};

void paintFrameIcon(QPainter& painter, FrameIcon icon, const QRectF& box, const QColor& color);
