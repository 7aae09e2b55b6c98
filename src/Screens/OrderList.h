#pragma once

#include "Widgets/Page.h"

class AppBar;
class EmptyListView;
class LazyColumn;

// The student's bought courses on phones ("My Courses"). It has no progress circle: while the
// orders load it shows its empty view.
class OrderList : public Page {
    Q_OBJECT
public:
    OrderList();

    AppBar* appBar() const { return m_appBar; }
    LazyColumn* list() const { return m_list; }
    EmptyListView* emptyView() const { return m_empty; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    AppBar* m_appBar;
    EmptyListView* m_empty;
    LazyColumn* m_list;
    int m_windowWidth = 0;
};
