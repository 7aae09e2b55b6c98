/*
 * Shows the lecture provider's recorded lectures in a stacked body: a scroll page with the empty
 * view and the list at index 0, and a centred progress circle at index 1. refresh runs at
 * construction, on every provider change and on every resize. It picks the page by the loading
 * flag, sets margins and row sizes by whether the window is wider than kLargeAbove, and refreshes
 * the list. A tap on play pushes a playlist page for the lecture's videos.
 */
#include "Screens/RecordedLecturesScreen.h"

#include "platform/VideoPlayer.h"
#include "Provider/LectureProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/LearnPlaylist.h"
#include "Screens/Lectures/RecordedLectureList.h"
#include "Widgets/AppBar.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/Theme.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

RecordedLecturesScreen::RecordedLecturesScreen()
    : m_appBar(new AppBar(QStringLiteral("Recorded Lectures"))), m_body(new QStackedWidget),
      m_progress(new ProgressCircle), m_empty(emptyContaner2(0)),
      m_list(new RecordedLectureList([](const RecordedLectureList::Lecture& lecture) {
          // A lecture with no videos ignores the tap; one with no title opens the playlist with an
          // empty title.
          if (!lecture.videos)
              return;
          Navigator::current().push(
              new LearnPlaylist(lecture.videos, lecture.title.value_or(QString())));
      }))
{
    setObjectName(QStringLiteral("RecordedLecturesScreen"));
    Theme::fillBackground(this, Theme::mobileBackground);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(m_empty);
    column->addWidget(m_list);
    column->addStretch();
    m_scroll = scrollBody(content, Theme::mobileBackground);
    m_list->setUntitled(QStringLiteral("null"));
    QWidget* busy = ProgressCircle::centred(m_progress);
    // The adding order fixes the indices that refresh sets and that showsProgress reads: 0 is the
    // list, 1 is the progress circle.
    m_body->addWidget(m_scroll);
    m_body->addWidget(busy);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_appBar);
    outer->addWidget(m_body, 1);

    connect(&state<LectureProveder>(), &ChangeNotifier::changed, this,
            &RecordedLecturesScreen::refresh);
    refresh();
}

LazyColumn* RecordedLecturesScreen::list() const
{
    return m_list;
}

bool RecordedLecturesScreen::showsProgress() const
{
    return m_body->currentIndex() == 1;
}

void RecordedLecturesScreen::refresh()
{
    auto& lectures = state<LectureProveder>();
    // Strictly wider: a window 600 pixels wide takes the small sizes, and one 601 pixels wide the
    // large ones.
    const bool large = window()->width() > kLargeAbove;
    m_body->setCurrentIndex(lectures.isLoading ? 1 : 0);
    const int margin = large ? 30 : 0;
    m_scroll->widget()->layout()->setContentsMargins(margin, margin, margin, margin);
    const int count = int(lectures.recordedLectures.size());
    // The player is prepared only when there is at least one lecture to play.
    if (count > 0)
        VideoPlayer::prepareInBackground();
    m_empty->setAvailableHeight(window()->height());
    m_empty->setVisible(count == 0);
    m_list->setVisible(count > 0);
    // Large windows get 20, 16 and 16 for the row sizes; smaller ones get 15, 12 and 12.
    m_list->setRowSizes(large ? 20 : 15, large ? 16 : 12, large ? 16 : 12);
    m_list->refresh();
}

void RecordedLecturesScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // A resize reruns the whole refresh, so the margins and row sizes follow the width.
    refresh();
}
