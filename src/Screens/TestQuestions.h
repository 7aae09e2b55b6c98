#pragma once

#include "Screens/Exam/ExamRunnerPage.h"

#include <QPointer>

#include <optional>

class PaletteGrid;
class PaletteLegend;
class QLabel;
class QPushButton;
class QToolButton;

// The palette drawer of the phones' runner: the title and number of questions, the palette
// buttons, the legend and "SUBMIT TEST".
class PaletteDrawer : public QWidget {
    Q_OBJECT
public:
    explicit PaletteDrawer(int windowHeight, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QLabel* countLabel() const { return m_count; }
    PaletteGrid* palette() const { return m_palette; }
    PaletteLegend* legend() const { return m_legend; }
    QPushButton* submitButton() const { return m_submit; }

private:
    QLabel* m_title;
    QLabel* m_count;
    PaletteGrid* m_palette;
    PaletteLegend* m_legend;
    QPushButton* m_submit;
};

// The exam runner of every system but "Windows": title bar, a bar with the question count, the
// calculator, pause and the countdown, the question, three answer buttons, and the palette in a
// drawer from the right edge. Back requests are refused.
class QuestionsPage : public ExamRunnerPage {
    Q_OBJECT
public:
    QuestionsPage();

    QLabel* titleLabel() const { return m_title; }
    QToolButton* paletteButton() const { return m_apps; }
    QLabel* positionLabel() const { return m_position; }
    QToolButton* calculatorButton() const { return m_calculator; }
    QToolButton* pauseControl() const { return m_pause; }
    QPushButton* markButton() const { return m_mark; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* saveButton() const { return m_save; }
    // The open drawer; none while it is closed.
    PaletteDrawer* drawer() const { return m_drawer; }
    SideSheet* drawerSheet() const { return m_drawerSheet; }

    void openDrawer();

protected:
    void refreshView(bool testChanged, bool questionChanged) override;
    void applyWindowSize(int width, int height) override;

private:
    void refreshDrawer(bool testChanged);
    // The compact bar when the three labels do not fit the width in the regular one.
    void fitBottomBar(int width);
    void styleBottomBar(bool compact);

    QLabel* m_title;
    QToolButton* m_apps;
    QLabel* m_position;
    QToolButton* m_calculator;
    QToolButton* m_pause;
    QPushButton* m_mark;
    QPushButton* m_clear;
    QPushButton* m_save;
    QWidget* m_bottom;
    std::optional<bool> m_compactBar;
    // The width the regular bar needs to show its labels whole, measured once.
    std::optional<int> m_regularBarWidth;
    QPointer<SideSheet> m_drawerSheet;
    QPointer<PaletteDrawer> m_drawer;
    bool m_marked = false;
};
