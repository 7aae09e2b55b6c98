#pragma once

#include "Widgets/Page.h"

class AppBar;
class EmptyListView;
class LazyColumn;
class ProgressCircle;
class QScrollArea;
class QStackedWidget;
class RecordedLectureList;

// The phone page of one subject's recorded lectures; "Play" opens the playlist page on the row's
// video.
class RecordedLecturesScreen : public Page {
    Q_OBJECT
public:
    static constexpr int kLargeAbove = 600;

    RecordedLecturesScreen();

    AppBar* appBar() const { return m_appBar; }
    bool showsProgress() const;
    LazyColumn* list() const;
    EmptyListView* emptyView() const { return m_empty; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    AppBar* m_appBar;
    QStackedWidget* m_body;
    ProgressCircle* m_progress;
    QScrollArea* m_scroll;
    EmptyListView* m_empty;
    RecordedLectureList* m_list;
};
