#pragma once

#include <QLabel>

// A one-line plain-text label that ends in "…" when its text is wider than the room it is given.
// It never asks for more than a few characters' width, so a long title cannot push its page wider
// than the window. text() stays the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as it is painted at the label's present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
