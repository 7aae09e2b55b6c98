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

} // namespace Palette

// A round palette button: the question's number in white on its state's colour.
class PaletteButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSize = 40;

    PaletteButton(int number, Palette::Tick tick, QWidget* parent = nullptr);

    void setLook(const Palette::Look& look);
    const Palette::Look& look() const { return m_look; }
    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Palette::Look m_look;
    Palette::Tick m_tick;
};

// The palette buttons of a test, left to right, wrapping into rows.
class PaletteGrid : public QWidget {
    Q_OBJECT
public:
    explicit PaletteGrid(Palette::Tick tick, QWidget* parent = nullptr);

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
