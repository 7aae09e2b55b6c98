#pragma once

#include <QPushButton>

#include <functional>

// The small labelled action button of the test cards: white text on navy, orange for "Analyse".
// It paints itself: a list shows many of them, and a style sheet on each would cost far more
// than the button.
class ElevatedButtonWidget : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 30;

    ElevatedButtonWidget(const QString& label, std::function<void()> onPressed,
                         QWidget* parent = nullptr);

    // Changes the label, and the colour with it, of a button that is reused for another row.
    void setLabel(const QString& label);
    QColor backgroundColor() const { return m_background; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
};
