#pragma once

#include "Model/StartTestModel.h"
#include "Widgets/Theme.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QWidget>

class QLabel;
class StartTestProveder;

namespace Palette {

inline const QColor notViewedGrey = Theme::grey500;
inline const QColor attemptedRed = QColor::fromRgba(0xFFF44336);
inline const QColor answeredGreen = QColor::fromRgba(0xFF4CAF50);
inline const QColor markedPurple = QColor::fromRgba(0xFF9C27B0);

// How a question's palette button looks, from its answer record alone.
struct Look {
    QColor colour;
    bool tick = false;
    // The tick's own colour: green in a running test; the solution review also marks a wrong
    // answer with it.
    QColor tickColour = answeredGreen;
    bool operator==(const Look& o) const
    {
        return colour == o.colour && tick == o.tick && tickColour == o.tickColour;
    }
};
Look lookOf(const StartTestModel::AnswerListModel& record);

// The tick of "answered and marked": a check-circle icon on the desktop, a dot on phones.
enum class Tick { CheckCircle, Dot };

// How large a palette is drawn: its circles, the room between and around them, the number's type
// and the dot of "answered and marked". The defaults are the running test's; the solution review
// draws its own.
struct Sizes {
    int circle = 40;
    // The room between two circles, along a row and between rows.
    int gap = 8;
    // The room between the palette's edge and its outer circles.
    int edge = 0;
    int numberPixels = 14;
    // The dot, and its room from the circle's right edge and from its bottom.
    qreal dot = 11;
    qreal dotRight = 2;
    qreal dotBottom = 2;
};

// The solution review's palette: circles 35 across with 8 of room around each, the number in
// 16-pixel bold, and a dot 10 across 10 in from the circle's right edge and 5 from its bottom.
Sizes reviewSizes();

} // namespace Palette

// A round palette button: the question's number in white on its state's colour.
class PaletteButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSize = Palette::Sizes().circle;

    PaletteButton(int number, Palette::Tick tick, QWidget* parent = nullptr);
    PaletteButton(int number, Palette::Tick tick, const Palette::Sizes& sizes,
                  QWidget* parent = nullptr);

    void setLook(const Palette::Look& look);
    const Palette::Look& look() const { return m_look; }
    QSize sizeHint() const override { return {m_sizes.circle, m_sizes.circle}; }
    // Where the dot of "answered and marked" is drawn, on a button of its palette's size.
    QRectF dotRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Palette::Look m_look;
    Palette::Tick m_tick;
    Palette::Sizes m_sizes;
};

// The palette buttons of a test, left to right, wrapping into rows.
class PaletteGrid : public QWidget {
    Q_OBJECT
public:
    explicit PaletteGrid(Palette::Tick tick, const Palette::Sizes& sizes = {},
                         QWidget* parent = nullptr);

    const Palette::Sizes& sizes() const { return m_sizes; }

    // Makes one button per question; only when the number of questions changes.
    void setCount(int count);
    // Recolours from the answer records; a button repaints only when its look changed.
    void refresh(const QList<StartTestModel::AnswerListModel>& answers);
    QList<PaletteButton*> buttons() const { return m_buttons; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void questionTapped(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    int columnsFor(int width) const;

    Palette::Tick m_tick;
    Palette::Sizes m_sizes;
    QList<PaletteButton*> m_buttons;
};

// The five palette states with the number of questions in each.
class PaletteLegend : public QWidget {
    Q_OBJECT
public:
    explicit PaletteLegend(Palette::Tick tick, QWidget* parent = nullptr);

    void refresh(const StartTestProveder& session);
    // "Answered", "Attempted", "Marked for Review", "Not Viewed", "Answered & Marked Review".
    int count(const QString& label) const;

private:
    QList<QPair<QString, PaletteButton*>> m_entries;
};
