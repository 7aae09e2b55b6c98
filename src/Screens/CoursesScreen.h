#pragma once

#include "Widgets/Page.h"

class AppBar;
class EmptyListView;
class LazyColumn;

// The course catalogue of the exam category on phones: one card per course, each leading to the
// course's details. It shows what the catalogue holds, and its empty view until courses arrive.
class CoursesScreen : public Page {
    Q_OBJECT
public:
    explicit CoursesScreen(const QString& title);

    const QString title;

    AppBar* appBar() const { return m_appBar; }
    LazyColumn* list() const { return m_list; }
    EmptyListView* emptyView() const { return m_empty; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void openCourse(int index);

    AppBar* m_appBar;
    EmptyListView* m_empty;
    LazyColumn* m_list;
    int m_windowWidth = 0;
};
