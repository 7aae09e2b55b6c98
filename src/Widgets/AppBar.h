#pragma once

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The title bar of a full page: an optional back arrow, the title and actions at the right end.
// A title too long for one line wraps and the bar grows with it. The back arrow asks the
// navigator to pop, so a page that refuses back stays.
class AppBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;
    // Above and below a title of several lines.
    static constexpr int kTitleMargin = 6;
    // The back arrow's icon, unless the page sets its size.
    static constexpr int kArrowPixels = 24;
    // The white bar's shadow, below the bar.
    static constexpr int kShadowBand = 8;

    explicit AppBar(const QString& title, bool showBack = true, QWidget* parent = nullptr);

    // The white bar of the phone pages: a back arrow and a bold black title over a soft shadow,
    // which the bar draws in a band of kShadowBand below itself.
    static AppBar* white(const QString& title, QWidget* parent = nullptr);
    // Title size and back-arrow size, which the phone pages set by window width.
    void setSizes(int titlePixels, int arrowPixels);
    int arrowPixels() const { return m_arrowPixels; }

    void setTitle(const QString& title);
    QString title() const;
    void setColors(const QColor& background, const QColor& foreground);
    // Adds a widget at the right end, before those added earlier.
    void addAction(QWidget* action);
    // Adds a widget at the left end, where the back arrow stands (the drawer's menu button).
    void setLeading(QWidget* leading);

    QToolButton* backButton() const { return m_back; }
    QLabel* titleLabel() const { return m_title; }

Q_SIGNALS:
    void backPressed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The bar's least height, the shadow's band below it aside.
    void setHeights(int barPixels);
    // The arrow in the bar's foreground colour at its size.
    void drawArrow();

    QHBoxLayout* m_layout;
    QToolButton* m_back;
    QLabel* m_title;
    int m_actionsAt;
    QColor m_background;
    QColor m_foreground;
    int m_arrowPixels = kArrowPixels;
    int m_barPixels = kHeight;
    int m_shadowBand = 0;
};
