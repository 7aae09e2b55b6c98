#include "Screens/Lectures/VideoView.h"

#include "platform/ScreenBrightness.h"
#include "platform/VideoPlayer.h"
#include "Screens/Lectures/QuarterTurn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>

// What the pointer and touches do on the video area: clicks and taps, drags up and down, the
// wheel; and the keys of the pointer style.

namespace {
// Eighths of a degree in one notch of an ordinary wheel.
constexpr int kWheelNotch = 120;
} // namespace

bool VideoView::isOnVideo(const QObject* watched) const
{
    return watched == m_stage || watched == m_surface || watched == m_controls ||
           (m_turnPad && watched == m_turnPad);
}

void VideoView::changeVolume(int volume)
{
    // The volume button shows the volume, in sight, and a new one at once.
    showControls();
    volume = std::clamp(volume, 0, 100);
    if (volume == m_player.volume())
        return;
    m_player.setVolume(volume);
    refreshState();
}

void VideoView::giveBackBrightness()
{
    if (m_brightness)
        m_brightness->restore();
}

bool VideoView::wheel(const QWheelEvent* event)
{
    int delta = event->angleDelta().y();
    if (event->angleDelta().isNull())
        delta = event->pixelDelta().y() * kWheelNotch / kWheelPixelsPerNotch;
    // A turn sideways is the page's.
    if (delta == 0)
        return false;
    // Up is louder the way the wheel or the fingers move, whichever way the system scrolls pages.
    if (event->inverted())
        delta = -delta;
    // Fine wheels and touchpads send parts of a notch, which add up; a turn the other way starts
    // afresh.
    if (m_wheelRest != 0 && (delta > 0) != (m_wheelRest > 0))
        m_wheelRest = 0;
    m_wheelRest += delta;
    const int notches = m_wheelRest / kWheelNotch;
    m_wheelRest -= notches * kWheelNotch;
    if (notches != 0)
        changeVolume(m_player.volume() + notches * kVolumeStep);
    // Parts of a notch are the volume's too: the page does not scroll under a turn that is
    // changing it.
    return true;
}

int VideoView::doubleTapMs() const
{
    if (m_style == Style::Pointer)
        return kDoubleClickMs;
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

bool VideoView::isSecondTap(QPointF globalAt) const
{
    if (!m_tapTimer.isActive())
        return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const int near = m_style == Style::Pointer ? hints->mouseDoubleClickDistance()
                                               : hints->touchDoubleTapDistance();
    return QLineF(m_tapAt, globalAt).length() <= near;
}

void VideoView::pressed(QWidget* on, const QMouseEvent* event, bool second)
{
    Press press;
    press.on = on;
    press.from = event->position();
    press.globalFrom = event->globalPosition();
    press.second = second;
    m_press = press;
}

void VideoView::dragged(const QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_press->on)
        return;
    Press& press = *m_press;
    const QPointF moved = event->position() - press.from;
    if (!press.vertical && !press.sideways) {
        const int distance = QApplication::startDragDistance();
        if (qAbs(moved.x()) < distance && qAbs(moved.y()) < distance)
            return;
        press.vertical = qAbs(moved.y()) > qAbs(moved.x());
        press.sideways = !press.vertical;
        // A second tap that becomes a drag makes no double tap: the first one stands as a tap.
        if (press.second && m_style == Style::Touch)
            tapped();
        if (press.sideways)
            return;
        if (m_style == Style::Pointer)
            press.volume = m_player.volume();
        else if (m_brightness && press.from.x() < press.on->width() / 2.0)
            press.brightness = m_brightness->level();
    }
    if (!press.vertical)
        return;
    const double up = -moved.y();
    if (m_style == Style::Pointer) {
        changeVolume(press.volume + int(up / kDragPixelsPerVolumeStep) * kVolumeStep);
    } else if (press.brightness && press.on->height() > 0) {
        // The whole height of the video spans the whole range; the right half does nothing.
        m_brightness->setLevel(*press.brightness + up / press.on->height());
    }
}

bool VideoView::released()
{
    if (!m_press)
        return false;
    const Press press = *std::exchange(m_press, std::nullopt);
    // A drag is no click and no tap.
    if (press.vertical || press.sideways)
        return true;
    if (!press.on)
        return false;
    if (!press.second) {
        m_tapAt = press.globalFrom;
        m_tapTimer.start(doubleTapMs());
        return false;
    }
    if (m_style == Style::Pointer) {
        toggleFullScreen();
    } else if (!m_controlsWanted) {
        // Two taps while the controls are hidden: a step back or forward by the side tapped.
        m_player.seekBy(press.from.x() < press.on->width() / 2.0 ? -kStepSeconds : kStepSeconds);
    }
    return true;
}

bool VideoView::eventFilter(QObject* watched, QEvent* event)
{
    const bool pointer = m_style == Style::Pointer;
    const bool onVideo = isOnVideo(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (m_controls->isAncestorOf(qobject_cast<QWidget*>(watched)))
            showControls();
        break;
    case QEvent::MouseMove:
        if (pointer)
            showControls();
        else
            touched();
        if (m_press && watched == m_press->on)
            dragged(static_cast<QMouseEvent*>(event));
        break;
    // Qt reports some presses as double clicks: every second press of a finger, however long
    // after the first, where the touch screen gives each new touch the same point id. Whether a
    // press is the second of a double tap or click is the view's own count, by its clock and the
    // distance from the first, and a press of either kind is taken alike.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!onVideo) {
            touched();
            break;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_stage->setFocus(Qt::MouseFocusReason);
        touched();
        if (mouse->button() == Qt::LeftButton) {
            const bool second = isSecondTap(mouse->globalPosition());
            // What a second click or tap does waits for its release: it may become a drag.
            if (second)
                m_tapTimer.stop();
            pressed(static_cast<QWidget*>(watched), mouse, second);
        }
        // Taken here, once: the parts of the video under the pointer do nothing more with it,
        // and the moves and the release that follow come here too (where the video is drawn
        // turned, only to a press that was taken).
        event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (onVideo && mouse->button() == Qt::LeftButton && released())
            return true;
        break;
    }
    case QEvent::Wheel:
        if (pointer && onVideo)
            return wheel(static_cast<QWheelEvent*>(event));
        break;
    case QEvent::ShortcutOverride:
        if (pointer && watched == m_stage) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Escape || isFullScreen()) {
                event->accept();
                return true;
            }
        }
        break;
    case QEvent::KeyPress:
        if (pointer && watched == m_stage && handleKey(static_cast<QKeyEvent*>(event)->key())) {
            showControls();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
