#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QScrollerProperties>

#include <functional>
#include <memory>

class QAbstractScrollArea;
class QMouseEvent;
class QWidget;

// Scrolling under a finger, for the whole window: every scroll area follows a finger that drags
// it and goes on with the speed of a flick, slowing down, until it stops or reaches an end; a
// panel that slides out toward an edge (a sheet, a drawer) follows a drag toward that edge. Qt
// hands an unhandled touch to the widgets as mouse events, which a scroll area ignores; this
// filter takes those, and only those, while `active` says so (the phone look).
//
// A drag is never a tap. The press is held back until the finger lifts (or has rested a moment,
// as Qt's own flick gesture does), so that a drag that begins on a button, a card or an option
// presses nothing; a press that stays put reaches its widget as a tap when the finger lifts. A
// touch on an area that is still moving stops it and acts on nothing.
//
// Which area a drag moves, as on a phone: an area that scrolls down takes it once the finger has
// gone the drag distance up or down, a strip that scrolls sideways once the drag has gone that far
// more sideways than not, a panel that slides out toward an edge once the finger heads for that
// edge; the innermost first, counted from the widget under the finger, and only while it can still
// move the way the finger goes. Until one takes it the gesture is watched, not dropped: a thumb's
// arc that begins sideways over a list moves the list once it turns up. An area that reaches its
// end hands the rest of the finger's travel on to the next area around it that scrolls the same
// way. A sideways drag on a sideways strip inside a page moves the strip, an upward one the page;
// a drag down on a sheet's list that is at its top moves the sheet.
//
// Scroll bars and sliders keep their own drags, as do widgets marked with keepOwnDrags (the video,
// whose drags are its gestures) and graphics views, whose items are reached through their scene.
//
// Every tap is one tap. A screen that numbers each touch alike makes Qt hand a widget a double
// click in place of the press of every second touch, however long after the first it comes: it
// is taken for that touch's press, so that the touch drags or taps as any other and a tap acts
// once, as the one before it did; widgets marked with keepOwnDrags have their taps to themselves.
class TouchScroll : public QObject {
    Q_OBJECT
public:
    explicit TouchScroll(std::function<bool()> active, QObject* parent = nullptr);
    ~TouchScroll() override;

    // Whether `event` is one that a touch scroller handles: a mouse event made from a finger while
    // one is active. Other filters that follow drags (a sheet dragged by the mouse) leave it.
    static bool takes(const QMouseEvent* event);

    // What a drag that begins on `from` does to a panel that leaves by one edge (a sheet, a
    // drawer): `follow` moves the panel that many pixels toward the edge, `letGo` lets it go when
    // the finger lifts. `from` is the panel, or what holds it with the dimmed page beside it.
    static void makeDragAway(QWidget* from, Qt::Edge edge, std::function<void(int)> follow,
                             std::function<void()> letGo);
    // The touch scroller leaves presses on `widget`, and on everything inside it, to it.
    static void keepOwnDrags(QWidget* widget);

    // Whether a press on `widget` is for a control around it, up to `outer`, that follows a drag
    // itself (a scroll bar, a slider, the video).
    static bool leftToItsControl(const QWidget* widget, const QWidget* outer);
    // The innermost scroll area that holds `widget`, up to `outer` (which is not counted), whose
    // content can still move the way a finger moving by `by` takes it; none when there is none. A
    // press on a scroll bar or slider finds none: it moves the bar.
    static QAbstractScrollArea* areaMovedBy(const QWidget* widget, const QWidget* outer,
                                            QPointF by);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct Touch;

    bool pressed(QWidget* widget, const QMouseEvent* event);
    void moved(const QMouseEvent* event);
    bool released(const QMouseEvent* event);
    // Where the finger is, in `widget`'s coordinates; `at` is in the coordinates of the top widget
    // that the touched widget is in.
    static QPointF inWidget(const Touch& touch, const QWidget* widget, QPointF at);
    void startDrag();
    // Gives the drag to the first of what lies around the finger that takes it, if any does yet.
    void offerDrag(QPointF at, qint64 time);
    // Moves what took the drag as the finger moves from `from` to `at`; an area that reaches its
    // end hands the rest of the way on.
    void followDrag(QPointF from, QPointF at, qint64 time);
    // `area` takes the drag of a finger that was at `from` at `fromTime`, and follows it to `at`.
    void dragArea(QAbstractScrollArea* area, QPointF from, qint64 fromTime, QPointF at,
                  qint64 time);
    void sendHeldPress(Touch& touch);
    void cancelSentPress(Touch& touch);
    void end();

    std::function<bool()> m_active;
    std::unique_ptr<Touch> m_touch;
    QBasicTimer m_pressDelay;
    QScrollerProperties m_properties;
    // A new finger has come down on a window; the first widget its press reaches decides.
    bool m_newPress = false;
    // The double click that stands for the new finger's press is for a widget that has its taps
    // to itself.
    bool m_tapsOwned = false;
    bool m_replaying = false;
    // What had the keyboard before the finger came down.
    QPointer<QWidget> m_focusBefore;
};
