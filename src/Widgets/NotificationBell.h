#pragma once

#include <QAbstractButton>

class QLabel;

// The notification bell with its count badge: a red dot over the bell's top right corner
// carrying the count, a pill for a count too long for the dot, nothing for 0. What it counts and
// what a tap does are its page's.
class NotificationBell : public QAbstractButton {
    Q_OBJECT
public:
    explicit NotificationBell(QWidget* parent = nullptr);

    void setCount(int count);

    QLabel* badge() const { return m_badge; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_badge;
};
