#pragma once

#include "Screens/Review/ReviewPage.h"
#include "Widgets/SideSheet.h"

#include <QPointer>

class ProgressCircle;
class QLabel;
class QStackedWidget;
class QToolButton;

// The solution review of one finished test on the desktop, over the whole window: a navy header
// with the way back, the current question with its actions below, and beside it the counts and
// the palette. The explanation opens in a side sheet half the window wide. The header and its
// back arrow stay while the review loads, and when the load never ends.
class ExamQuestionAnswerDesktop : public ReviewPage {
    Q_OBJECT
public:
    explicit ExamQuestionAnswerDesktop(QList<ExamAnalysisModel::Sections>& sections);

    QToolButton* backButton() const { return m_back; }
    QLabel* heading() const { return m_heading; }
    QLabel* timeLabel() const { return m_time; }
    QLabel* questionNumber() const { return m_number; }
    ProgressCircle* progress() const { return m_progress; }
    bool isBusy() const;
    SideSheet* explanationSheet() const { return m_sheet; }

protected:
    void refresh() override;
    void applyWindowSize(int width, int height) override;
    void openExplanation() override;

private:
    QToolButton* m_back;
    QLabel* m_heading;
    QLabel* m_time;
    QLabel* m_number;
    ProgressCircle* m_progress;
    QStackedWidget* m_stack;
    QWidget* m_sectionRoom = nullptr;
    QWidget* m_sidePane = nullptr;
    QWidget* m_paletteScroll = nullptr;
    QPointer<SideSheet> m_sheet;
};
