#pragma once

#include <QFocusFrame>
#include <QObject>
#include <QPointer>

class QApplication;

// The ring that shows which control has the keyboard focus, in every window of the application:
// a navy outline around buttons, fields, tiles, cards and links, held apart from the control by a
// white gap. The gap keeps the ring in sight on a navy button, where a navy ring touching it
// would only make the button look larger, and the white shows where the navy cannot, on a navy
// bar. It shows while the student works with the keyboard and steps aside when the mouse is used,
// as the focus of a web page does. Installed once by the theme; controls need nothing of their own
// for it, and one that shows the focus on its face as well asks marks().
class FocusRing : public QObject {
    Q_OBJECT
public:
    // The navy line, and the white gap between it and the control.
    static constexpr int kWidth = 2;
    static constexpr int kGap = 2;

    static void install(QApplication& app);
    // The ring's frame while it shows, else null.
    static QFocusFrame* shown();
    // Whether the ring shows around `widget`. The widget is repainted when this changes.
    static bool marks(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusRing(QObject* parent);
    void place();

    QPointer<QFocusFrame> m_frame;
    QPointer<QWidget> m_marked;
    bool m_keyboard = false;
    bool m_placing = false;
};
