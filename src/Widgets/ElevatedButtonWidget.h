#pragma once

#include <QPushButton>

#include <functional>

// The small labelled action button of the test cards: white text on navy, orange for "Analyse".
class ElevatedButtonWidget : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 30;

    ElevatedButtonWidget(const QString& label, std::function<void()> onPressed,
                         QWidget* parent = nullptr);

    QColor backgroundColor() const { return m_background; }

private:
    QColor m_background;
};
