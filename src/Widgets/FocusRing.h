#pragma once

#include <QFocusFrame>
#include <QObject>
#include <QPointer>

class QApplication;

// The ring that shows which control has the keyboard focus, in every window of the application:
// a navy outline around buttons, fields, tiles, cards and links, held apart from the control by a
// white gap. The gap keeps the ring in sight on a navy button, where a navy ring touching it
// would only make the button look larger, and the white shows where the navy cannot, on a navy
// bar. It shows while the keyboard is what the student last used, and steps aside once the mouse
// or a touch is, as the focus of a web page does: what moved the focus there (a key, a click, a
// control that went away and handed it on, a page that set it) does not decide it. It is the
// one mark of the focus: the style's own focus rectangle is kept from showing. Installed once by
// the theme; controls need nothing of their own for it. A control that shows the focus itself
// instead (the current chip of a strip, an option's face, a field's border) is left out of it.
class FocusRing : public QObject {
    Q_OBJECT
public:
    // The navy line, and the white gap between it and the control.
    static constexpr int kWidth = 2;
    static constexpr int kGap = 2;

    static void install(QApplication& app);
    // The control the ring is drawn around, else null.
    static QWidget* ringed();
    // Whether the keyboard's place is to show on `widget`: it has the focus and the keyboard was
    // used last. The widget is repainted when this changes.
    static bool marks(const QWidget* widget);
    // `control` shows the focus itself: on its face while marks() holds, or, as a text field
    // with a border of its own, whenever it has the focus. The ring leaves it out, so that it
    // carries one mark.
    static void leaveOut(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusRing(QObject* parent);
    void setKeyboard(bool keyboard);
    void schedulePlace();
    void place();

    QPointer<QFocusFrame> m_frame;
    QPointer<QWidget> m_marked;
    bool m_keyboard = false;
    bool m_placing = false;
};
