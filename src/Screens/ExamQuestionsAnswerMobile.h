#pragma once

#include "Screens/Review/ReviewPage.h"
#include "Widgets/BottomSheet.h"
#include "Widgets/SideSheet.h"

#include <QPointer>

class AppBar;
class ProgressCircle;
class QLabel;
class QSpacerItem;
class QStackedWidget;
class QToolButton;

// The palette drawer of the phone review: the number of questions, the palette, the counts and
// "Home".
class ReviewDrawer : public QWidget {
    Q_OBJECT
public:
    ReviewDrawer(PaletteGrid* palette, ReviewCounts* counts, int windowWidth, int windowHeight,
                 QWidget* parent = nullptr);

    QLabel* countLabel() const { return m_count; }
    QPushButton* homeButton() const { return m_home; }

private:
    QLabel* m_count;
    QPushButton* m_home;
};

// The solution review of one finished test on phones: the question fills the page under a tool
// row and its position, the moves stand in a bottom bar, the palette and the counts sit in a
// drawer from the right edge, and the explanation rises in a bottom sheet. While the review
// loads the page shows only a progress circle; the system back still leaves it.
class ExamQuestionsAnswerMobile : public ReviewPage {
    Q_OBJECT
public:
    explicit ExamQuestionsAnswerMobile(QList<ExamAnalysisModel::Sections>& sections);

    AppBar* appBar() const { return m_appBar; }
    QToolButton* drawerButton() const { return m_drawerButton; }
    QLabel* positionLabel() const { return m_position; }
    QLabel* timeLabel() const { return m_time; }
    ProgressCircle* progress() const { return m_progress; }
    bool isBusy() const;
    // The open drawer and explanation; none while closed.
    SideSheet* drawerSheet() const { return m_drawerSheet; }
    ReviewDrawer* drawer() const { return m_drawer; }
    BottomSheet* explanationSheet() const { return m_explanationSheet; }

    void openDrawer();
    void tapQuestion(int index) override;

protected:
    void refresh() override;
    void applyWindowSize(int width, int height) override;
    void openExplanation() override;

private:
    AppBar* m_appBar;
    QToolButton* m_drawerButton;
    QLabel* m_position;
    QLabel* m_time;
    ProgressCircle* m_progress;
    QStackedWidget* m_stack;
    QSpacerItem* m_toggleGap = nullptr;
    QWidget* m_sectionRoom = nullptr;
    QPointer<SideSheet> m_drawerSheet;
    QPointer<ReviewDrawer> m_drawer;
    QPointer<BottomSheet> m_explanationSheet;
};
