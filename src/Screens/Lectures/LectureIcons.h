#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

// The icons of the lecture pages and the video controls, drawn on a 24-unit grid and scaled into
// the box they are given.
enum class LectureIcon {
    Play,
    Pause,
    Back10,
    Forward10,
    Gear,
    FullScreen,
    ExitFullScreen,
    Volume,
    Muted,
    Check,
    Calendar,
    Forward,
};

void paintLectureIcon(QPainter& painter, LectureIcon icon, const QRectF& box, const QColor& color);
QIcon lectureIcon(LectureIcon icon, const QColor& color, int size = 24);
