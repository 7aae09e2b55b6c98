#pragma once

#include <QColor>
#include <QWidget>

// A circular percentage indicator: a ring whose arc, from the top clockwise, shows a share from 0
// to 1, with a short text in its centre.
class PercentIndicator : public QWidget {
    Q_OBJECT
public:
    explicit PercentIndicator(int diameter = 80, int lineWidth = 8, QWidget* parent = nullptr);

    // Clamped to 0..1.
    void setPercent(double share);
    double percent() const { return m_share; }
    void setCenterText(const QString& text);
    QString centerText() const { return m_text; }
    void setColors(const QColor& progress, const QColor& background);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_diameter;
    int m_lineWidth;
    double m_share = 0.0;
    QString m_text;
    QColor m_progress;
    QColor m_background;
    QFont m_font;
};
