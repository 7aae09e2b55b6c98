/*
 * Shows the lecture state held by LectureProveder in one of three views: upcoming live lectures,
 * recorded lectures of a chosen subject, or a grid of subject cards. The view comes from the
 * provider's showUpcoming and showRecorded flags, and the toggles, the back button and subject
 * clicks change those flags. refresh runs on every provider change and on every resize. It shows
 * the spinner page while the provider is loading, and otherwise restyles the header and calls
 * fillList. fillList rebuilds the LazyColumn rows only when a key of view, count and card geometry
 * has changed. Otherwise it just refreshes the rows it has.
 */
#include "DesktopScreen/DeskTopView/AllLectureScreen.h"

#include "platform/VideoPlayer.h"
#include "Provider/LectureProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Lectures/LectureRow.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kRowGap = 12;
constexpr int kToggleHeight = 44;

QString text(const std::optional<QString>& value)
{
    // A field with no value is shown as the literal word null.
    return value.value_or(QStringLiteral("null"));
}

void styleToggle(QPushButton* toggle, bool selected)
{
    // The selected toggle is filled navy with white text. The other one is white with dark text,
    // and both keep the navy border.
    toggle->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; "
                       "border-radius: 4px; }")
            .arg(selected ? Theme::brandNavy.name() : QStringLiteral("white"),
                 selected ? QStringLiteral("white") : Theme::grey900.name(),
                 Theme::brandNavy.name()));
}
} // namespace

AllLectureScreen::AllLectureScreen()
    : m_stack(new QStackedWidget), m_progress(new ProgressCircle), m_scroll(new QScrollArea),
      m_column(nullptr), m_toggles(new QWidget), m_upcoming(new QPushButton("Upcoming Lecture")),
      m_recorded(new QPushButton("Recorded Lecture")), m_subjectRow(new QWidget),
      m_back(new QToolButton), m_subject(new ElidedLabel), m_empty(emptyContaner(0)),
      m_list(new LazyColumn)
{
    setObjectName(QStringLiteral("AllLectureScreen"));
    Theme::fillBackground(this, Qt::white);

    auto* toggles = new QHBoxLayout(m_toggles);
    toggles->setContentsMargins(0, 0, 0, 0);
    toggles->setSpacing(0);
    for (QPushButton* toggle : {m_upcoming, m_recorded}) {
        toggle->setObjectName(toggle->text());
        toggle->setFixedHeight(kToggleHeight);
        toggle->setCursor(Qt::PointingHandCursor);
        toggle->setFont(Theme::font(15, QFont::Medium));
        toggles->addWidget(toggle);
    }
    m_toggles->setFixedWidth(kToggleBoxWidth);
    auto& lectures = state<LectureProveder>();
    // Changes the flag and refreshes this page directly, without notifying the provider's other
    // listeners.
    connect(m_upcoming, &QPushButton::clicked, this, [this, &lectures] {
        lectures.showUpcoming = true;
        refresh();
    });
    // Clears both flags, so the Recorded toggle always leads to the subject grid, never straight
    // to a recorded list.
    connect(m_recorded, &QPushButton::clicked, this, [this, &lectures] {
        lectures.showUpcoming = false;
        lectures.showRecorded = false;
        refresh();
    });

    auto* subjectRow = new QHBoxLayout(m_subjectRow);
    subjectRow->setContentsMargins(0, 0, 0, 0);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setAccessibleName(QStringLiteral("Back to the subjects"));
    m_back->setIcon(outlineIcon(OutlineIcon::BackArrow, Qt::black, 28));
    m_back->setIconSize(QSize(28, 28));
    m_back->setAutoRaise(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_subject->setObjectName(QStringLiteral("subjectHeading"));
    m_subject->setTextFormat(Qt::PlainText);
    m_subject->setFont(Theme::font(20, QFont::Bold));
    subjectRow->addWidget(m_back);
    subjectRow->addWidget(m_subject, 1);
    // Unlike the toggles, this goes through notifyListeners. This page refreshes through the
    // changed connection, and any other listener hears of the change too.
    connect(m_back, &QToolButton::clicked, this, [&lectures] {
        lectures.showUpcoming = false;
        lectures.showRecorded = false;
        lectures.notifyListeners();
    });

    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(20);
    m_column->addWidget(m_toggles, 0, Qt::AlignLeft);
    m_column->addWidget(m_subjectRow);
    m_column->addWidget(m_empty);
    m_column->addWidget(m_list);
    m_column->addStretch();
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_stack->addWidget(m_scroll);
    QWidget* busy = ProgressCircle::centred(m_progress);
    m_stack->addWidget(busy);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_stack);

    // Keeps the page in step with any change the provider announces, including the end of a load
    // started from a subject card.
    connect(&lectures, &ChangeNotifier::changed, this, &AllLectureScreen::refresh);
    refresh();
}

bool AllLectureScreen::showsProgress() const
{
    // Index 1 is the spinner page added after the scroll area.
    return m_stack->currentIndex() == 1;
}

AllLectureScreen::View AllLectureScreen::view() const
{
    const auto& lectures = state<LectureProveder>();
    if (lectures.showUpcoming)
        return View::Upcoming;
    // showUpcoming takes priority over showRecorded when both are set.
    return lectures.showRecorded ? View::Recorded : View::Subjects;
}

int AllLectureScreen::contentRoom() const
{
    // The page fills the frame's content area; the scroll bar takes its share of it.
    const int scrollBar = m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Never below 1, so the divisions in cardsPerLine stay safe. Example: width 1000, a 15 px
    // scroll bar and margins of 30 each give 925.
    return std::max(1, width() - scrollBar - m_column->contentsMargins().left() -
                           m_column->contentsMargins().right());
}

int AllLectureScreen::cardWidth() const
{
    const int windowWidth = window()->width();
    // Below 900 a card would be as wide as the window: the content area narrows it to its own.
    const int wanted =
        windowWidth >= kCardsFromWidth ? qRound(windowWidth / kCardWidthDivisor) : windowWidth;
    // Capped by contentRoom, so a card never overflows the line.
    return std::min(wanted, contentRoom());
}

int AllLectureScreen::cardsPerLine() const
{
    // At least one card per line, even when the card is as wide as the room. Example: 925 of room
    // with 300-wide cards gives 3.
    return std::max(1, contentRoom() / std::max(1, cardWidth()));
}

void AllLectureScreen::refresh()
{
    const auto& lectures = state<LectureProveder>();
    // While loading, only the spinner shows. The list below is still filled, so it is ready when
    // loading ends.
    m_stack->setCurrentIndex(lectures.isLoading ? 1 : 0);
    const int margin = window()->width() > kWideMarginAbove ? 30 : 10;
    m_column->setContentsMargins(margin, 20, margin, 20);

    // In the recorded view, the subject heading with its back arrow replaces the two toggles.
    m_subjectRow->setVisible(lectures.showRecorded);
    m_toggles->setVisible(!lectures.showRecorded);
    m_subject->setText(lectures.subjectName.value_or(QString()));
    m_subject->setToolTip(m_subject->text());
    styleToggle(m_upcoming, lectures.showUpcoming);
    // Recorded looks selected whenever Upcoming is not, which includes the subject grid.
    styleToggle(m_recorded, !lectures.showUpcoming);
    m_upcoming->setChecked(lectures.showUpcoming);
    fillList();
}

void AllLectureScreen::fillList()
{
    auto& lectures = state<LectureProveder>();
    const View shown = view();
    int count = 0;
    switch (shown) {
    case View::Upcoming:
        count = int(lectures.liveLectures.size());
        break;
    case View::Recorded:
        count = int(lectures.recordedLectures.size());
        if (count > 0)
            VideoPlayer::prepareInBackground();
        break;
    case View::Subjects:
        count = int(lectures.subjects.size());
        break;
    }
    m_empty->setAvailableHeight(window()->height());
    m_empty->setVisible(count == 0);
    m_list->setVisible(count > 0);

    const int perLine = cardsPerLine();
    const int cardW = cardWidth();
    const QString filledFor = QStringLiteral("%1/%2/%3/%4")
                                  .arg(int(shown))
                                  .arg(count)
                                  .arg(shown == View::Subjects ? perLine : 0)
                                  .arg(shown == View::Subjects ? cardW : 0);
    // Same view, count and geometry: the rows keep their widgets and are only refreshed. For the
    // two lecture lists, the geometry part is 0, so a resize never rebuilds them.
    if (filledFor == m_filledFor) {
        m_list->refreshRows();
        return;
    }
    m_filledFor = filledFor;

    if (shown == View::Subjects) {
        // One row per line of cards, spread to both edges.
        const int lines = (count + perLine - 1) / perLine;
        m_list->setSpacing(kLineGap);
        m_list->setEstimatedRowHeight(kCardHeight);
        m_list->setRows(lines, [this, perLine, cardW, count, &lectures](int line) {
            auto* row = new QWidget;
            auto* layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            const int first = line * perLine;
            const int last = std::min(count, first + perLine);
            for (int i = first; i < last; ++i) {
                // A stretch goes between cards only, so a full line touches both edges.
                if (i > first)
                    layout->addStretch();
                auto* card = new SubjectCard;
                // 120 high, or taller when a long name needs more lines.
                card->setFixedWidth(cardW);
                card->setMinimumHeight(kCardHeight);
                card->setSizes(80, 18);
                const SubjectListModel subject = lectures.subjects.at(i);
                // The flags and the heading change first, through refresh, so the header switches
                // at once. Only then does the recorded load for the subject's id start.
                card->bind(text(subject.section_name), [this, subject, &lectures] {
                    lectures.showRecorded = true;
                    lectures.subjectName = subject.section_name.value_or(QString());
                    refresh();
                    lectures.loadRecordedVideo(subject.id);
                });
                layout->addWidget(card);
            }
            // A line holding a single card gets a trailing stretch so the card stays at the left
            // instead of filling the line.
            if (last - first == 1)
                layout->addStretch();
            return row;
        });
        return;
    }

    const bool live = shown == View::Upcoming;
    m_list->setSpacing(kRowGap);
    m_list->setEstimatedRowHeight(80);
    // Rows are bound by index into whichever list the view shows. The upcoming rows join the
    // lecture by id and URL.
    auto bind = [live, &lectures](LectureRow* row, int i) {
        if (live) {
            const LiveLecturesModelData::Data lecture = lectures.liveLectures.at(i);
            row->bind(
                text(lecture.title), lectureDateLine(lecture.lacture_date, lecture.start_time),
                [lecture, &lectures] { lectures.joinLectures(lecture.id, text(lecture.url)); });
            return;
        }
        const RecordedListModelData::RecordedListData lecture = lectures.recordedLectures.at(i);
        row->bind(text(lecture.title), lectureDateLine(lecture.lacture_date, lecture.start_time),
                  [lecture, &lectures] {
                      lectures.videoTitle = lecture.title.value_or(QString());
                      // A recorded lecture without videos only records its title. With videos, the
                      // menu is switched to the video page and the videos are handed to the
                      // provider.
                      if (!lecture.videos)
                          return;
                      state<MenueProveder>().videoTypeData(PageName::PlayVideo);
                      lectures.sendData(*lecture.videos);
                  });
    };
    // The button text follows the view: "Join" for live lectures, "Play" for recorded ones.
    setLectureRows(m_list, count, live ? QStringLiteral("Join") : QStringLiteral("Play"), bind);
}

void AllLectureScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // A full refresh, because the margins, card width and cards per line all follow the window
    // size. This can change the list key and rebuild the grid.
    refresh();
}
