#pragma once

#include "Widgets/Page.h"

class ElidedLabel;
class EmptyListView;
class LazyColumn;
class ProgressCircle;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

// The desktop lecture page: the subjects, the recorded lectures of the subject opened last, or
// the upcoming live lectures, one at a time. Which of the three shows lives in LectureProveder,
// so the page opens in the view it was left in.
class AllLectureScreen : public Page {
    Q_OBJECT
public:
    static constexpr int kWideMarginAbove = 850;
    static constexpr int kCardsFromWidth = 900;
    static constexpr double kCardWidthDivisor = 2.8;
    static constexpr int kCardHeight = 120;
    static constexpr int kLineGap = 15;
    static constexpr int kToggleBoxWidth = 400;

    AllLectureScreen();

    QPushButton* upcomingToggle() const { return m_upcoming; }
    QPushButton* recordedToggle() const { return m_recorded; }
    QToolButton* backButton() const { return m_back; }
    ElidedLabel* subjectHeading() const { return m_subject; }
    LazyColumn* list() const { return m_list; }
    EmptyListView* emptyView() const { return m_empty; }
    QScrollArea* scrollArea() const { return m_scroll; }
    bool showsProgress() const;
    // The width of one subject card at the present window width.
    int cardWidth() const;
    int cardsPerLine() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class View { Subjects, Recorded, Upcoming };

    void refresh();
    View view() const;
    int contentRoom() const;
    void fillList();

    QStackedWidget* m_stack;
    ProgressCircle* m_progress;
    QScrollArea* m_scroll;
    QVBoxLayout* m_column;
    QWidget* m_toggles;
    QPushButton* m_upcoming;
    QPushButton* m_recorded;
    QWidget* m_subjectRow;
    QToolButton* m_back;
    ElidedLabel* m_subject;
    EmptyListView* m_empty;
    LazyColumn* m_list;
    // What the rows were made for: the view, the row count and the cards per line.
    QString m_filledFor;
};
