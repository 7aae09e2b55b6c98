#pragma once

#include "Widgets/Page.h"

class AppBar;
class EmptyListView;
class LazyColumn;

// A phone page that lists courses under a white app bar: the rows in a lazy column on the light
// page colour, and the empty view while there are none. Rows are sized for the window's width,
// which they read from windowWidth() when bound.
class PhoneCourseListPage : public Page {
    Q_OBJECT
public:
    AppBar* appBar() const { return m_appBar; }
    LazyColumn* list() const { return m_list; }
    EmptyListView* emptyView() const { return m_empty; }

protected:
    explicit PhoneCourseListPage(const QString& heading);

    int windowWidth() const { return m_windowWidth; }
    void resizeEvent(QResizeEvent* event) override;

private:
    AppBar* m_appBar;
    EmptyListView* m_empty;
    LazyColumn* m_list;
    int m_windowWidth = 0;
};
