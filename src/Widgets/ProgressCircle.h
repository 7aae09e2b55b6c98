#pragma once

#include <QWidget>

class QVariantAnimation;

// The indeterminate progress circle that pages show while their state object is busy. It only
// turns while it is in sight.
class ProgressCircle : public QWidget {
    Q_OBJECT
public:
    explicit ProgressCircle(QWidget* parent = nullptr, int diameter = 36);

    // A plain area with `circle` in its middle: what a page shows while it is busy.
    static QWidget* centred(ProgressCircle* circle);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_diameter;
    int m_angle = 0;
    QVariantAnimation* m_spin;
};
