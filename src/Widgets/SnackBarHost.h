#pragma once

#include <QColor>
#include <QWidget>

class ElidedLabel;
class QTimer;

// Shows one snack bar at a time along the bottom of the window; a new one replaces the old.
class SnackBarHost : public QWidget {
    Q_OBJECT
public:
    explicit SnackBarHost(QWidget* parent);

    void show(const QString& text, const QColor& background, const QColor& textColor);
    void dismiss();
    void relayout();

    bool isShowing() const;
    QString text() const;
    QColor background() const { return m_background; }
    QColor textColor() const { return m_textColor; }

    // The shown part of the text, at most kMaximumLines lines.
    QString shownText() const;

    static constexpr int kDurationMs = 4000;
    static constexpr int kMaximumLines = 3;

private:
    ElidedLabel* m_label;
    QTimer* m_timer;
    QColor m_background;
    QColor m_textColor;
};
