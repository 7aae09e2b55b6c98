/*
 * Builds the Learn page: a tab bar over a PagedArea of two scrolling pages, upcoming live lectures
 * and subjects, stacked with a centred progress circle that shows while LectureProveder is
 * loading. refresh runs on each provider change, each tab change and each resize. It picks the
 * stack page, keeps the paged area on the bar's tab, sets margins and fonts for large or small
 * windows, and refills both lists. Each fill rebuilds its LazyColumn rows only when a key made of
 * the row count and sizes changes; otherwise it only refreshes the rows it has.
 */
#include "Screens/LearnScreen.h"

#include "Provider/LectureProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Lectures/LectureRow.h"
#include "Screens/RecordedLecturesScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/PagedArea.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/Theme.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// Side margin of the tab pages in windows wider than kLargeAbove; smaller windows get 0.
constexpr int kLargeMargin = 50;
constexpr int kRowGap = 10;

// A missing value is shown as the word "null" rather than left blank.
QString text(const std::optional<QString>& value)
{
    return value.value_or(QStringLiteral("null"));
}

// A scrolling tab page: the empty view or the list, with the page's margins.
QScrollArea* tabPage(EmptyListView* empty, LazyColumn* list)
{
    // The empty view and the list share one column; each fill makes exactly one of them visible.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setObjectName(QStringLiteral("tabColumn"));
    column->addWidget(empty);
    column->addWidget(list);
    column->addStretch();
    return scrollBody(content, Theme::mobileBackground);
}

void setMargins(QScrollArea* page, int margin)
{
    // Margin on the left, top and right, none at the bottom; it needs the layout that tabPage
    // gives the scroll area's widget.
    page->widget()->layout()->setContentsMargins(margin, margin, margin, 0);
}
} // namespace

LearnScreen::LearnScreen()
    : m_appBar(new AppBar(QStringLiteral("Learn"))), m_tabs(new QTabBar),
      m_body(new QStackedWidget), m_pages(new PagedArea), m_progress(new ProgressCircle),
      m_upcoming(new LazyColumn), m_subjects(new LazyColumn), m_upcomingEmpty(emptyContaner2(0)),
      m_subjectsEmpty(emptyContaner2(0))
{
    setObjectName(QStringLiteral("LearnScreen"));
    Theme::fillBackground(this, Theme::mobileBackground);

    m_tabs->setObjectName(QStringLiteral("learnTabs"));
    m_tabs->addTab(QStringLiteral("Upcoming"));
    m_tabs->addTab(QStringLiteral("Recorded Lectures"));
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(false);
    // A stored tab outside 0..1 is clamped to a valid one; a subject tap sets it to 1 so the next
    // Learn page opens on recorded lectures.
    m_tabs->setCurrentIndex(qBound(0, Session::learnInitialTab, 1));
    m_tabs->setStyleSheet(
        QStringLiteral("QTabBar { background: white; } QTabBar::tab { color: %1; background: "
                       "white; padding: 10px; border: none; } QTabBar::tab:selected { color: "
                       "white; background: %1; }")
            .arg(Theme::brandNavy.name()));

    m_upcomingScroll = tabPage(m_upcomingEmpty, m_upcoming);
    m_subjectScroll = tabPage(m_subjectsEmpty, m_subjects);
    m_upcoming->setSpacing(kRowGap);
    m_upcoming->setEstimatedRowHeight(80);
    m_subjects->setSpacing(kRowGap);
    // The busy widget is added second to m_body, making it index 1, which showsProgress and
    // refresh rely on.
    QWidget* busy = ProgressCircle::centred(m_progress);
    // A sideways swipe turns to the other tab, and the tab bar follows.
    m_pages->setObjectName(QStringLiteral("learnPages"));
    m_pages->addPage(m_upcomingScroll);
    m_pages->addPage(m_subjectScroll);
    // The paged area starts on the tab chosen above, before the signals below are connected.
    m_pages->showPage(m_tabs->currentIndex());
    m_body->addWidget(m_pages);
    m_body->addWidget(busy);
    // Bar and pages stay in step without looping: a settled swipe sets the bar's index, whose
    // change runs refresh, and refresh moves the pages only when they differ from the bar.
    connect(m_tabs, &QTabBar::currentChanged, this, &LearnScreen::refresh);
    connect(m_pages, &PagedArea::pageSettled, m_tabs, &QTabBar::setCurrentIndex);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_appBar);
    outer->addWidget(m_tabs);
    outer->addWidget(m_body, 1);

    connect(&state<LectureProveder>(), &ChangeNotifier::changed, this, &LearnScreen::refresh);
    refresh();
}

bool LearnScreen::showsProgress() const
{
    return m_body->currentIndex() == 1;
}

void LearnScreen::refresh()
{
    const auto& lectures = state<LectureProveder>();
    // In a 700 px window this is true, giving 50 px margins and an 18 pt tab font; at 600 or less
    // the margins are 0 and the font 14.
    const bool large = window()->width() > kLargeAbove;
    // While loading, the circle covers the tabs, but both lists are still filled behind it.
    m_body->setCurrentIndex(lectures.isLoading ? 1 : 0);
    // A tab chosen on the bar; a page the finger moves to has chosen its tab already.
    if (m_pages->currentPage() != m_tabs->currentIndex())
        m_pages->showPage(m_tabs->currentIndex());
    const int margin = large ? kLargeMargin : 0;
    setMargins(m_upcomingScroll, margin);
    setMargins(m_subjectScroll, margin);
    m_tabs->setFont(Theme::font(large ? 18 : 14, QFont::Medium));
    fillUpcoming(large);
    fillSubjects(large);
}

void LearnScreen::fillUpcoming(bool large)
{
    auto& lectures = state<LectureProveder>();
    const int count = int(lectures.liveLectures.size());
    m_upcomingEmpty->setAvailableHeight(window()->height());
    m_upcomingEmpty->setVisible(count == 0);
    m_upcoming->setVisible(count > 0);
    // The Join action keeps its own copy of the lecture, so it joins the lecture the row was bound
    // to even if the list changes later.
    auto bind = [large, &lectures](LectureRow* row, int i) {
        row->setSizes(large ? 20 : 15, large ? 16 : 12, large ? 16 : 12);
        const LiveLecturesModelData::Data lecture = lectures.liveLectures.at(i);
        row->bind(text(lecture.title), lectureDateLine(lecture.lacture_date, lecture.start_time),
                  [lecture, &lectures] { lectures.joinLectures(lecture.id, text(lecture.url)); });
    };
    // Key of the current rows: 3 lectures in a large window give "3/1"; only a change of count or
    // size rebuilds the rows.
    const QString filledFor = QStringLiteral("%1/%2").arg(count).arg(large);
    if (filledFor == m_upcomingFor)
        return m_upcoming->refreshRows();
    m_upcomingFor = filledFor;
    setLectureRows(m_upcoming, count, QStringLiteral("Join"), bind);
}

void LearnScreen::fillSubjects(bool large)
{
    auto& lectures = state<LectureProveder>();
    const int count = int(lectures.subjects.size());
    m_subjectsEmpty->setAvailableHeight(window()->height());
    m_subjectsEmpty->setVisible(count == 0);
    m_subjects->setVisible(count > 0);
    // One column of cells 4.4 times as wide as they are high.
    const int width =
        std::max(1, m_subjects->width() > 0 ? m_subjects->width()
                                            : window()->width() - 2 * (large ? kLargeMargin : 0));
    const int cellHeight = qRound(width / kSubjectAspect);
    m_subjects->setEstimatedRowHeight(cellHeight);
    auto bind = [large, cellHeight, &lectures](QWidget* widget, int i) {
        auto* card = static_cast<SubjectCard*>(widget);
        // The cell's shape, unless a long name needs more lines than it leaves room for.
        card->setMinimumHeight(cellHeight);
        card->setSizes(large ? 90 : 50, large ? 24 : 16);
        const SubjectListModel subject = lectures.subjects.at(i);
        // A tap opens on the recorded tab next time, asks the provider for the subject's recorded
        // videos and pushes the recorded lectures page.
        card->bind(text(subject.section_name), [subject, &lectures] {
            Session::learnInitialTab = 1;
            lectures.loadRecordedVideo(subject.id);
            Navigator::current().push(new RecordedLecturesScreen);
        });
    };
    // The cell height is in the key, so a width change rebuilds the cards at their new height.
    const QString filledFor = QStringLiteral("%1/%2/%3").arg(count).arg(large).arg(cellHeight);
    if (filledFor == m_subjectsFor)
        return m_subjects->refreshRows();
    m_subjectsFor = filledFor;
    // The first function makes and binds a new card for row i; bind is passed as well for rows
    // LazyColumn rebinds.
    m_subjects->setRows(
        count,
        [bind](int i) {
            auto* card = new SubjectCard;
            bind(card, i);
            return card;
        },
        bind);
}

void LearnScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // Size, margins and fonts all hang on the window's width, so every resize runs a full refresh.
    refresh();
}
