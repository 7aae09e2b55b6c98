#pragma once

#include <QAbstractButton>
#include <QColor>

// A card that acts as one button: a white rounded box with a thin border whose content is the
// caller's (lay it out on the card). A click anywhere on it, Space or Enter while it has the
// focus, emits clicked(); a ring shows the keyboard focus. Give it an accessible name.
class CardButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CardButton(QWidget* parent = nullptr);

    void setFill(const QColor& fill);
    void setBorder(const QColor& border);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kRadius = 8;
    QColor m_fill = Qt::white;
    QColor m_border;
};
