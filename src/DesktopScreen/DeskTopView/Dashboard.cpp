/*
 * Builds the desktop home page from HomeScreenProvider: a banner carousel, the daily test beside
 * or above a notifications card, the upcoming lectures and the popular courses. A two-page stack
 * shows a progress circle while the provider is loading and the scrolling content otherwise.
 * refresh() fills everything on each change signal, then clears m_sizedFor so that applySizes()
 * recomputes the margins, the gaps and the widths from the window's size. Gap widgets store their
 * share of the window's height as a dynamic property, which applySizes() multiplies by the current
 * height.
 */
#include "DesktopScreen/DeskTopView/Dashboard.h"

#include "DesktopScreen/DeskTopView/CoursesListDetails.h"
#include "Provider/CoursesDetailsProveder.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LectureProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Courses/CourseRows.h"
#include "Screens/Lectures/LectureRow.h"
#include "Screens/Notifications/NotificationRow.h"
#include "Screens/NotificationScreen.h"
#include "Screens/Start/BannerCarousel.h"
#include "Screens/Start/DailyDrills.h"
#include "Screens/Start/UpcomingLectures.h"
#include "Session/Session.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>

namespace {
constexpr int kNarrowMargin = 10;
constexpr int kWideMargin = 40;
constexpr double kCarouselWidthShare = 0.8;
constexpr double kCarouselHeightShare = 0.35;
constexpr double kBannerHeightShare = 0.30;
constexpr double kDrillShare = 1 / 2.5;
constexpr double kNoticeShare = 1 / 3.0;
constexpr int kPairGap = 20;
constexpr int kRowGap = 10;
constexpr int kDrillCardHeight = 200;
// The name of the dynamic property in which each gap stores its share of the window's height.
const char* const kShare = "windowHeightShare";

template <class T> int sizeOf(const std::optional<QList<T>>& list)
{
    // An absent list counts as zero, so the callers can treat "no list" and "empty list" alike.
    return list ? int(list->size()) : 0;
}

// An empty space a share of the window's height high.
QWidget* gap(double share)
{
    auto* space = new QWidget;
    space->setProperty(kShare, share);
    // The gap starts at zero height, and only applySizes() gives it a real height.
    space->setFixedHeight(0);
    return space;
}

QLabel* heading(const QString& words)
{
    auto* label = new QLabel(words);
    label->setObjectName(QStringLiteral("sectionHeading"));
    label->setFont(Theme::font(22, QFont::Bold));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::brandNavy.name()));
    return label;
}

// A heading at the left and "View More" at the right, over the rows.
QWidget* block(const QString& title, ElevatedButtonWidget* more, LazyColumn* rows)
{
    auto* widget = new QWidget;
    auto* top = new QHBoxLayout;
    top->addWidget(heading(title));
    top->addStretch();
    top->addWidget(more);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRowGap);
    column->addLayout(top);
    column->addWidget(rows);
    return widget;
}
} // namespace

Dashboard::Dashboard()
    : m_body(new QStackedWidget), m_progress(new ProgressCircle),
      m_carousel(new BannerCarousel(BannerCarousel::Fit::Cover)), m_dailyTest(new DailyTestBlock),
      m_notifications(new LazyColumn),
      m_viewAll(new QPushButton(QStringLiteral("View All Notification"))),
      m_lectures(new LazyColumn), m_lecturesMore(new ElevatedButtonWidget(
                                      QStringLiteral("View More"),
                                      [] {
                                          // The lecture page opens in the view it was
                                          // left in, as from the side menu.
                                          state<MenueProveder>().updateScreen(PageName::Learn);
                                          auto& lectures = state<LectureProveder>();
                                          lectures.loadSubjectData();
                                          lectures.loadLiveLecturesData();
                                      })),
      m_courses(new LazyColumn),
      m_coursesMore(new ElevatedButtonWidget(QStringLiteral("View More"), [] {
          // The course page is switched to, and its data is requested for the session's exam
          // category.
          state<MenueProveder>().updateScreen(PageName::CourseList);
          state<CoursesDetailsProveder>().loadCoursesDetails(Session::examCategoryId);
      }))
{
    setObjectName(QStringLiteral("Dashboard"));
    m_lecturesMore->setAccessibleName(QStringLiteral("View More lectures"));
    m_coursesMore->setAccessibleName(QStringLiteral("View More courses"));

    m_carouselRow = new QWidget;
    auto* carouselRow = new QHBoxLayout(m_carouselRow);
    carouselRow->setContentsMargins(0, 0, 0, 0);
    carouselRow->addWidget(m_carousel, 0, Qt::AlignHCenter);

    // The latest notices, under a navy label, and the way to all of them.
    m_notificationsCard = new QFrame;
    m_notificationsCard->setObjectName(QStringLiteral("notificationsCard"));
    m_notificationsCard->setStyleSheet(
        QStringLiteral("#notificationsCard { background: white; border: 1px solid %1; "
                       "border-radius: 8px; }")
            .arg(Theme::grey300.name()));
    auto* label = new QLabel(QStringLiteral("Notifications"));
    label->setObjectName(QStringLiteral("notificationsLabel"));
    label->setFont(Theme::font(18, QFont::Bold));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("#notificationsLabel { color: white; background: %1; "
                                        "border-radius: 6px; padding: 8px; }")
                             .arg(Theme::brandNavy.name()));
    m_notifications->setEstimatedRowHeight(70);
    m_viewAll->setObjectName(QStringLiteral("viewAllNotifications"));
    m_viewAll->setFlat(true);
    m_viewAll->setCursor(Qt::PointingHandCursor);
    m_viewAll->setFont(Theme::font(15, QFont::Medium));
    m_viewAll->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: none; padding: 6px; }")
            .arg(Theme::brandNavy.name()));
    connect(m_viewAll, &QPushButton::clicked, this, [] {
        state<NotificationsListProvider>().loadNotificationsList();
        Navigator::current().push(new NotificationScreen);
    });
    auto* card = new QVBoxLayout(m_notificationsCard);
    card->setContentsMargins(8, 8, 8, 8);
    card->setSpacing(6);
    card->addWidget(label);
    card->addWidget(m_notifications);
    card->addWidget(m_viewAll, 0, Qt::AlignHCenter);

    m_dailyTest->setSizes(22, kDrillCardHeight, 100, 18);
    auto* pair = new QWidget;
    // The pair starts stacked; applySizes() turns it left-to-right for windows at least
    // kSideBySideFrom wide.
    m_pair = new QBoxLayout(QBoxLayout::TopToBottom, pair);
    m_pair->setContentsMargins(0, 0, 0, 0);
    m_pair->setSpacing(kPairGap);
    m_pair->addWidget(m_dailyTest, 0, Qt::AlignTop);
    m_pair->addStretch();
    m_pair->addWidget(m_notificationsCard, 0, Qt::AlignTop);

    m_lectures->setSpacing(kRowGap);
    m_lectures->setEstimatedRowHeight(70);
    m_lectureGap = gap(0.035);
    m_lectureBlock = block(QStringLiteral("Upcoming Lectures"), m_lecturesMore, m_lectures);
    m_courses->setSpacing(kRowGap);
    m_courses->setEstimatedRowHeight(DesktopListRow::kPictureSize + 16);
    m_courseBlock = block(QStringLiteral("Popular Course"), m_coursesMore, m_courses);
    m_finalGap = gap(0.04);

    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(0);
    // There are six section gaps, and m_lectureGap is the fifth, so it is sized with the others
    // and hidden with the lecture block. m_finalGap is kept apart because it is sized even in
    // narrow windows.
    m_gaps = {gap(0.03), gap(0.022), gap(0.03), gap(0.035), m_lectureGap, gap(0.035)};
    m_column->addWidget(m_gaps[0]);
    m_column->addWidget(m_gaps[1]);
    m_column->addWidget(m_carouselRow);
    m_column->addWidget(m_gaps[2]);
    m_column->addWidget(m_gaps[3]);
    m_column->addWidget(pair);
    m_column->addWidget(m_lectureGap);
    m_column->addWidget(m_lectureBlock);
    m_column->addWidget(m_gaps[5]);
    m_column->addWidget(m_courseBlock);
    m_column->addWidget(m_finalGap);
    m_column->addStretch();

    // The stack's page 0 is the progress circle and page 1 is the content. showsProgress() and
    // refresh() both depend on this order.
    QWidget* busy = ProgressCircle::centred(m_progress);
    m_body->addWidget(busy);
    m_body->addWidget(scrollBody(content, Qt::white));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_body);

    connect(&state<HomeScreenProvider>(), &ChangeNotifier::changed, this, &Dashboard::refresh);
    refresh();
}

bool Dashboard::showsProgress() const
{
    // This is true exactly while the progress page, added first, is the current one.
    return m_body->currentIndex() == 0;
}

bool Dashboard::drillsBesideNotices() const
{
    return m_pair->direction() == QBoxLayout::LeftToRight;
}

int Dashboard::sideMargin() const
{
    return m_column->contentsMargins().left();
}

void Dashboard::refresh()
{
    const auto& home = state<HomeScreenProvider>();
    const HomeModel& data = home.homeModel;
    // While the provider is loading, only the progress circle shows; the content below is still
    // filled.
    m_body->setCurrentIndex(home.isLoading ? 0 : 1);

    QList<std::optional<QString>> banners;
    for (const auto& banner : data.banners.value_or(QList<HomeModelData::Banners>()))
        banners << banner.banner_image;
    m_carousel->setBanners(banners);
    m_carouselRow->setVisible(!banners.isEmpty());

    const bool hasLectures = sizeOf(data.lectures) > 0;
    m_lectureGap->setVisible(hasLectures);
    m_lectureBlock->setVisible(hasLectures);
    // The courses block shows only when the purchase list is present but empty and there is at
    // least one course. An absent purchase list hides it.
    m_courseBlock->setVisible(data.purchase && data.purchase->isEmpty() &&
                              sizeOf(data.courses) > 0);
    fillNotifications();
    fillLectures();
    fillCourses();
    // Clearing m_sizedFor makes sure applySizes() does not return early, since new rows and newly
    // visible blocks need sizing too.
    m_sizedFor = QSize();
    applySizes();
}

void Dashboard::applySizes()
{
    const int w = WindowSize::width(this);
    const int h = WindowSize::height(this);
    // Repeated calls for the same window size do nothing. refresh() and resizeEvent clear
    // m_sizedFor to force the work.
    if (QSize(w, h) == m_sizedFor)
        return;
    m_sizedFor = QSize(w, h);
    const int margin = w > kWideMarginAbove ? kWideMargin : kNarrowMargin;
    m_column->setContentsMargins(margin, 0, margin, 0);
    for (QWidget* space : m_gaps)
        space->setFixedHeight(w < kGapsFrom ? 0 : qRound(h * space->property(kShare).toDouble()));
    m_finalGap->setFixedHeight(qRound(h * m_finalGap->property(kShare).toDouble()));

    // The content area is the window less the side menu (and a scroll bar): what is sized by the
    // window's width is held to it, so that nothing runs past the window's edge.
    const int room =
        m_body->width() - 2 * margin - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int carouselWidth = qRound(w * kCarouselWidthShare);
    // The cap applies only when room is positive, so a body that is not yet laid out, with width
    // 0, leaves the carousel at 80% of the window.
    if (room > 0)
        carouselWidth = qMin(carouselWidth, room);
    m_carousel->setFixedSize(carouselWidth, qRound(h * kCarouselHeightShare));
    m_carousel->setBannerHeight(qRound(h * kBannerHeightShare));

    if (w >= kSideBySideFrom) {
        // Both shrink alike where the window's shares would not fit beside each other.
        int drill = qRound(w * kDrillShare);
        int notices = qRound(w * kNoticeShare);
        if (room > 0 && drill + notices + kPairGap > room) {
            // For example, a window 1200 wide gives drill 480 and notices 400. With a room of 800,
            // 480 + 400 + 20 exceeds it, so the scale is 780 / 880, giving widths of 425 and 354,
            // both truncated.
            const double scale = double(room - kPairGap) / (drill + notices);
            drill = int(drill * scale);
            notices = int(notices * scale);
        }
        m_pair->setDirection(QBoxLayout::LeftToRight);
        m_dailyTest->setFixedWidth(drill);
        m_notificationsCard->setFixedWidth(notices);
    } else {
        m_pair->setDirection(QBoxLayout::TopToBottom);
        // Resetting the minimum and maximum widths undoes the fixed widths from the side-by-side
        // case, so the stacked widgets can fill the column.
        m_dailyTest->setMinimumWidth(0);
        m_dailyTest->setMaximumWidth(QWIDGETSIZE_MAX);
        m_notificationsCard->setMinimumWidth(0);
        m_notificationsCard->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // Top alignment is used only side by side, so that unequal heights line up at the top. When
    // stacked, no alignment lets each widget take the full width.
    m_pair->setAlignment(m_dailyTest, w >= kSideBySideFrom ? Qt::AlignTop : Qt::Alignment());
    m_pair->setAlignment(m_notificationsCard,
                         w >= kSideBySideFrom ? Qt::AlignTop : Qt::Alignment());
}

void Dashboard::fillNotifications()
{
    auto bind = [](QWidget* widget, int i) {
        const auto& notices = state<HomeScreenProvider>().homeModel.notifications;
        // The index is checked against the list as it is at bind time, so a stale row is left as
        // it is rather than read out of range.
        if (notices && i < notices->size())
            static_cast<NotificationRow*>(widget)->setNotice(i, notices->at(i));
    };
    const int count = sizeOf(state<HomeScreenProvider>().homeModel.notifications);
    m_notifications->setVisible(count > 0);
    // When the count is unchanged and nonzero, the existing rows are refreshed instead of rebuilt;
    // any other count rebuilds them through setRows.
    if (count == m_notifications->count() && count > 0)
        return m_notifications->refreshRows();
    m_notifications->setRows(
        count,
        [bind](int i) {
            auto* row = new NotificationRow(true);
            // These rows don't open on a tap.
            row->setOpensOnTap(false);
            bind(row, i);
            return row;
        },
        bind);
}

void Dashboard::fillLectures()
{
    // The shared lecture filler does the work; rows made here are given the sizes 18, 14 and 14.
    fillUpcomingLectures(m_lectures, [](LectureRow* row) { row->setSizes(18, 14, 14); });
}

void Dashboard::fillCourses()
{
    auto bind = [](QWidget* widget, int i) {
        const auto& courses = state<HomeScreenProvider>().homeModel.courses;
        if (courses && i < courses->size())
            static_cast<DesktopListRow*>(widget)->bind(i, courses->at(i));
    };
    const int count = sizeOf(state<HomeScreenProvider>().homeModel.courses);
    // As with notifications, an unchanged nonzero count refreshes the existing course rows instead
    // of rebuilding them.
    if (count == m_courses->count() && count > 0)
        return m_courses->refreshRows();
    m_courses->setRows(
        count,
        [this, bind](int i) {
            auto* card = new DesktopListRow;
            connect(card, &DesktopListRow::detailsPressed, this, &Dashboard::openCourse);
            bind(card, i);
            return card;
        },
        bind);
}

void Dashboard::openCourse(int index)
{
    const auto& courses = state<HomeScreenProvider>().homeModel.courses;
    if (!courses || index < 0 || index >= courses->size())
        return;
    // The course is copied out before the push, and the details page keeps its own copy.
    const CoursesListModel course = courses->at(index);
    Navigator::current().push(new CoursesListDetails(course.course_name, course));
}

void Dashboard::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // The page's own width can change while the window's does not, which changes room. So the
    // cached size is cleared and everything is recomputed.
    m_sizedFor = QSize();
    applySizes();
}
