#pragma once

#include "Widgets/Page.h"

class EmptyListView;
class LazyColumn;
class QLabel;

// The frame's course catalogue: the courses of the exam category as cards with their prices,
// each with "View Details". It shows its empty view until the courses arrive.
class CoursesListScreen : public Page {
    Q_OBJECT
public:
    CoursesListScreen();

    QLabel* heading() const { return m_heading; }
    LazyColumn* list() const { return m_list; }
    EmptyListView* emptyView() const { return m_empty; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void openCourse(int index);

    QLabel* m_heading;
    EmptyListView* m_empty;
    LazyColumn* m_list;
};
