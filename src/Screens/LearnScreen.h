#pragma once

#include "Widgets/Page.h"

class AppBar;
class EmptyListView;
class LazyColumn;
class PagedArea;
class ProgressCircle;
class QScrollArea;
class QStackedWidget;
class QTabBar;

// The phone Learn page: a tab of upcoming live lectures, each with "Join", and a tab of subjects,
// each of which opens its recorded lectures. It shows what LectureProveder holds and sends no
// request of its own but the taps' loads.
class LearnScreen : public Page {
    Q_OBJECT
public:
    static constexpr int kLargeAbove = 600;
    static constexpr double kSubjectAspect = 4.4;

    LearnScreen();

    AppBar* appBar() const { return m_appBar; }
    QTabBar* tabs() const { return m_tabs; }
    // The two tab pages, side by side.
    PagedArea* tabPages() const { return m_pages; }
    bool showsProgress() const;
    LazyColumn* upcomingList() const { return m_upcoming; }
    LazyColumn* subjectList() const { return m_subjects; }
    EmptyListView* upcomingEmpty() const { return m_upcomingEmpty; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void fillUpcoming(bool large);
    void fillSubjects(bool large);

    AppBar* m_appBar;
    QTabBar* m_tabs;
    QStackedWidget* m_body;
    PagedArea* m_pages;
    ProgressCircle* m_progress;
    QScrollArea* m_upcomingScroll;
    QScrollArea* m_subjectScroll;
    LazyColumn* m_upcoming;
    LazyColumn* m_subjects;
    EmptyListView* m_upcomingEmpty;
    EmptyListView* m_subjectsEmpty;
    QString m_upcomingFor;
    QString m_subjectsFor;
};
