#pragma once

#include "Screens/Exam/ExamRunnerPage.h"

class OnScreenKeyboardKey;
class PaletteGrid;
class PaletteLegend;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

// The exam runner of "Windows": header with the title, the countdown, pause and "SUBMIT"; the
// question with its passage, options or one-line answer; the answer buttons; and the palette
// down the right edge.
class StartExamScreen : public ExamRunnerPage {
    Q_OBJECT
public:
    StartExamScreen();

    // The on-screen keyboard shows under the one-line answer field while this is set.
    bool showKeyboard = false;

    QLabel* titleLabel() const { return m_title; }
    QLabel* timerLabel() const { return m_timer; }
    QToolButton* pauseButton() const { return m_pause; }
    QPushButton* submitButton() const { return m_submit; }
    QLabel* questionNumber() const { return m_number; }
    QToolButton* calculatorButton() const { return m_calculator; }
    QPushButton* markButton() const { return m_mark; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* saveButton() const { return m_save; }
    PaletteGrid* palette() const { return m_palette; }
    PaletteLegend* legend() const { return m_legend; }

protected:
    void refreshView(bool testChanged, bool questionChanged) override;
    void applyWindowSize(int width, int height) override;

private:
    QWidget* buildHeader();
    QWidget* buildQuestionColumn();
    QWidget* buildPalettePanel();
    void typeOnScreen(int key, const QString& text);

    QLabel* m_title = nullptr;
    QLabel* m_timer = nullptr;
    QToolButton* m_pause = nullptr;
    QPushButton* m_submit = nullptr;
    QLabel* m_number = nullptr;
    QToolButton* m_calculator = nullptr;
    QScrollArea* m_questionArea = nullptr;
    QPushButton* m_mark = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_save = nullptr;
    QWidget* m_region = nullptr;
    QWidget* m_line = nullptr;
    QWidget* m_panel = nullptr;
    QScrollArea* m_paletteBox = nullptr;
    PaletteGrid* m_palette = nullptr;
    PaletteLegend* m_legend = nullptr;
    bool m_marked = false;
};
