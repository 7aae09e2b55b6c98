#pragma once

#include "Widgets/Page.h"

class EmptyListView;
class LazyColumn;
class ProgressCircle;
class QSpacerItem;
class QVBoxLayout;

// The frame's "My Courses": the student's orders as cards with their final amounts, each with
// "View Details". A progress circle shows while the orders load.
class PopularCouresScreen : public Page {
    Q_OBJECT
public:
    PopularCouresScreen();

    ProgressCircle* progress() const { return m_progress; }
    LazyColumn* list() const { return m_list; }
    EmptyListView* emptyView() const { return m_empty; }
    // The side margins and the gap above the content, as the window's size sets them.
    int sideMargin() const;
    int topGap() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void openOrder(int index);

    QVBoxLayout* m_column;
    QSpacerItem* m_topGap;
    ProgressCircle* m_progress;
    EmptyListView* m_empty;
    LazyColumn* m_list;
};
