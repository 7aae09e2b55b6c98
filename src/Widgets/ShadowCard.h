#pragma once

#include <QWidget>

class QPainter;

// Paints a white card with rounded corners and a soft shadow in `card`, shaded while pressed. The
// shadow falls outside `card`, within ShadowCard::kShadow pixels.
void paintShadowCard(QPainter& painter, const QRectF& card, int radius, bool pressed);

// A white card with rounded corners and a soft shadow. A press shows a light ripple; `clicked`
// follows a release inside the card.
class ShadowCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShadow = 4;

    explicit ShadowCard(int radius, QWidget* parent = nullptr);

    // The card's own area, inside the room kept for the shadow.
    QRect cardRect() const;

    // A card that acts when tapped (a tile, an entry) is a control: the keyboard reaches it and
    // acts on it as on a tap, and assistive technology finds it under `name`. A card that only
    // shows something (a test card) stays out of the way.
    void makeAction(const QString& name);

Q_SIGNALS:
    void clicked();

protected:
    // What a tap does; the keyboard does the same.
    virtual void activate() { Q_EMIT clicked(); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_radius;
    bool m_pressed = false;
};
