#pragma once

#include <QFocusFrame>
#include <QObject>
#include <QPointer>

class QApplication;

// The ring that shows which control has the keyboard focus, in every window of the application:
// a navy outline around buttons, fields, tiles, cards and links. It shows while the student works
// with the keyboard and steps aside when the mouse is used, as the focus of a web page does.
// Installed once by the theme; controls need nothing of their own for it.
class FocusRing : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidth = 2;

    static void install(QApplication& app);
    // The ring's frame while it shows, else null.
    static QFocusFrame* shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusRing(QObject* parent);
    void place();

    QPointer<QFocusFrame> m_frame;
    bool m_keyboard = false;
    bool m_placing = false;
};
