/*
 * Builds the home page: an app bar with the drawer button and the notification bell, over a
 * stacked body whose page 0 is a progress circle and page 1 a scrolling column. The column holds
 * the greeting, the lead line, four tiles, the banner carousel, the daily test block, upcoming
 * lectures, courses and the queries box. The constructor connects HomeScreenProvider's changed
 * signal to refresh() and asks the provider to update. refresh() chooses the body page from
 * isLoading, refills the banners, lectures and courses, hides blocks with nothing to show and
 * calls applySizes(). applySizes() switches fonts and sizes between phone and tablet at
 * kTabletAbove, runs on every resize and rebinds the lazy rows only when the width changes.
 * canPop() keeps back on this page.
 */
#include "Screens/Home.h"

#include "platform/Console.h"
#include "Provider/AllAnalysisProvider.h"
#include "Provider/CoursesDetailsProveder.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LectureProveder.h"
#include "Provider/LookPages.h"
#include "Provider/StateRegistry.h"
#include "Provider/StudyMateralsProveder.h"
#include "Screens/AnalyzeScreen.h"
#include "Screens/CourseDetails.h"
#include "Screens/Courses/CourseRows.h"
#include "Screens/CoursesScreen.h"
#include "Screens/Drawer.h"
#include "Screens/LearnScreen.h"
#include "Screens/Lectures/LectureRow.h"
#include "Screens/NotificationScreen.h"
#include "Screens/Start/BannerCarousel.h"
#include "Screens/Start/DailyDrills.h"
#include "Screens/Start/StartWidgets.h"
#include "Screens/Start/UpcomingLectures.h"
#include "Screens/StudyMateralsPage.h"
#include "Screens/TextCategoryScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/DialogPage.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/NotificationBell.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kCarouselHeight = 150;
constexpr int kTabletMargin = 30;
// kSectionGap is both the space between blocks and the column's top and bottom margin; kRowGap
// separates a block's heading, rows and link.
constexpr int kSectionGap = 16;
constexpr int kRowGap = 10;
// The room between two tiles, which gives way, as the tiles' own padding does, before the row
// would run past a window just wide enough for four tablet tiles and the side margins.
constexpr int kTileGap = 8;
const QColor kBrandOrange = Theme::analyseOrange;

using HomeData = HomeModel;

// An absent list counts as 0, the same as an empty one.
template <class T> int sizeOf(const std::optional<QList<T>>& list)
{
    return list ? int(list->size()) : 0;
}

QLabel* heading(const QString& words)
{
    auto* label = new QLabel(words);
    label->setObjectName(QStringLiteral("sectionHeading"));
    label->setWordWrap(true);
    return label;
}

// A block of the page: a heading, its rows and the centred "view more".
QWidget* block(QLabel* title, LazyColumn* rows, QPushButton* more)
{
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRowGap);
    column->addWidget(title);
    column->addWidget(rows);
    column->addWidget(more, 0, Qt::AlignHCenter);
    return widget;
}
} // namespace

Home::Home()
    : m_appBar(new AppBar(QStringLiteral("ZENTROVA "), false)), m_body(new QStackedWidget),
      m_progress(new ProgressCircle), m_greeting(new ElidedLabel), m_lead(new QLabel),
      m_carousel(new BannerCarousel(BannerCarousel::Fit::Stretch)), m_dailyTest(new DailyTestBlock),
      m_lecturesHeading(heading(QStringLiteral("Upcoming Lectures"))), m_lectures(new LazyColumn),
      m_lecturesMore(viewMoreLink()), m_coursesHeading(heading(QStringLiteral("Courses"))),
      m_courses(new LazyColumn), m_coursesMore(viewMoreLink()), m_queries(new QueriesBox)
{
    setObjectName(QStringLiteral("Home"));
    Theme::fillBackground(this, Theme::mobileBackground);

    auto& home = state<HomeScreenProvider>();

    // The way on is the drawer; back asks whether to end the application.
    auto* menu = new QToolButton;
    menu->setObjectName(QStringLiteral("drawerButton"));
    menu->setAccessibleName(QStringLiteral("Menu"));
    menu->setIcon(outlineIcon(OutlineIcon::Menu, Qt::black));
    menu->setIconSize(QSize(24, 24));
    menu->setAutoRaise(true);
    // The opened drawer is remembered so that canPop() can close it.
    connect(menu, &QToolButton::clicked, this, [this] { m_drawer = MainDrawer::open(this); });
    m_appBar->setLeading(menu);
    m_appBar->setColors(Qt::white, Qt::black);
    // The phone home page counts the notices of the home data.
    m_bell =
        NotificationScreen::bell(home, [&home] { return sizeOf(home.homeModel.notifications); });
    m_appBar->addAction(m_bell);

    m_greeting->setObjectName(QStringLiteral("greeting"));
    // "Hi", the student's name from the sign-in and "!", in at most two lines.
    m_greeting->setMaximumLines(2);
    m_lead->setObjectName(QStringLiteral("lead"));
    m_lead->setWordWrap(true);
    m_lead->setTextFormat(Qt::RichText);
    // Rich text is needed for the bold coloured word; the two non-breaking spaces keep the gap
    // before it from collapsing or wrapping.
    m_lead->setText(QStringLiteral("Let's get started for your exams with<b style=\"color: %1\">"
                                   "&nbsp;&nbsp;Zentrova</b>")
                        .arg(kBrandOrange.name()));

    struct TileSpec {
        const char* name;
        const char* picture;
        quint32 color;
    };
    const TileSpec specs[] = {{"Learn", ":/assets/images/c9.png", 0xFFFFE3C2},
                              {"Test", ":/assets/images/c6.png", 0xFFD6E6FF},
                              {"Notes", ":/assets/images/c5.png", 0xFFD8F3DC},
                              {"Analyse", ":/assets/images/c7.png", 0xFFF6D6F0}};
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(0);
    // A spacer goes before every tile but the first, so four tiles get three gaps. Each tile has
    // stretch 1, so the tiles share the width equally, and the Preferred policy lets the gaps
    // shrink on narrow windows.
    for (const TileSpec& spec : specs) {
        auto* tile = new HomeTile(QString::fromLatin1(spec.name), QString::fromLatin1(spec.picture),
                                  Theme::argb(spec.color));
        if (!m_tiles.isEmpty())
            tiles->addSpacerItem(
                new QSpacerItem(kTileGap, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
        m_tiles << tile;
        tiles->addWidget(tile, 1);
    }
    // tile() finds tiles by their text, so these names must match the names in specs.
    connect(tile(QStringLiteral("Learn")), &QAbstractButton::clicked, this, [] {
        state<LectureProveder>().loadLiveLecturesData();
        state<LectureProveder>().loadSubjectData();
        Navigator::current().push(new LearnScreen);
    });
    connect(tile(QStringLiteral("Test")), &QAbstractButton::clicked, this,
            [] { Navigator::current().push(new TextCategoryScreen(0)); });
    connect(tile(QStringLiteral("Notes")), &QAbstractButton::clicked, this, [] {
        state<StudyMateralsProveder>().loadStudyMaterals();
        Navigator::current().push(new StudyMateralsPage);
    });
    connect(tile(QStringLiteral("Analyse")), &QAbstractButton::clicked, this, [] {
        Navigator::current().push(new AnalyzeScreen);
        state<AllAnalysisProvider>().loadGetExamData();
    });

    m_carousel->setFixedHeight(kCarouselHeight);

    m_lectures->setSpacing(kRowGap);
    m_lectures->setEstimatedRowHeight(70);
    m_lectureBlock = block(m_lecturesHeading, m_lectures, m_lecturesMore);
    m_lecturesMore->setAccessibleName(QStringLiteral("view more lectures"));
    connect(m_lecturesMore, &QPushButton::clicked, this, [] {
        state<LectureProveder>().loadSubjectData();
        state<LectureProveder>().loadLiveLecturesData();
        Navigator::current().push(new LearnScreen);
    });

    m_courses->setSpacing(kRowGap);
    m_courses->setEstimatedRowHeight(PhoneCourseRow::kPictureHeight + 8);
    m_courseBlock = block(m_coursesHeading, m_courses, m_coursesMore);
    m_coursesMore->setAccessibleName(QStringLiteral("view more courses"));
    connect(m_coursesMore, &QPushButton::clicked, this, [] {
        state<CoursesDetailsProveder>().loadCoursesDetails(Session::examCategoryId);
        Navigator::current().push(new CoursesScreen(QString()));
    });

    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(kSectionGap);
    m_column->addWidget(m_greeting);
    m_column->addWidget(m_lead);
    m_column->addLayout(tiles);
    m_column->addWidget(m_carousel);
    m_column->addWidget(m_dailyTest);
    m_column->addWidget(m_lectureBlock);
    m_column->addWidget(m_courseBlock);
    m_column->addWidget(m_queries);
    m_column->addStretch();

    QWidget* busy = ProgressCircle::centred(m_progress);
    m_body->addWidget(busy);
    m_body->addWidget(scrollBody(content, Theme::mobileBackground));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_appBar);
    outer->addWidget(m_body, 1);

    // The connection is made before updateDetails(), so a change the update signals is not missed;
    // the direct refresh() covers the case where nothing is signalled yet.
    connect(&home, &ChangeNotifier::changed, this, &Home::refresh);
    home.updateDetails();
    refresh();
}

HomeTile* Home::tile(const QString& name) const
{
    // Linear search by text; returns the first match, or null for an unknown name.
    for (HomeTile* t : m_tiles) {
        if (t->text() == name)
            return t;
    }
    return nullptr;
}

bool Home::showsProgress() const
{
    // True exactly while the progress page is the current body page.
    return m_body->currentIndex() == 0;
}

void Home::refresh()
{
    const auto& home = state<HomeScreenProvider>();
    const HomeData& data = home.homeModel;
    Console::write(QStringLiteral("purchases ") + (data.purchase
                                                       ? QString::number(data.purchase->size())
                                                       : QStringLiteral("null")));
    // The body's page order is 0 for progress and 1 for content, as added in the constructor.
    m_body->setCurrentIndex(home.isLoading ? 0 : 1);
    m_greeting->setText(QStringLiteral("Hi ") + Session::userName + QStringLiteral(" !"));

    QList<std::optional<QString>> banners;
    // An absent banner list is treated as empty, which hides the carousel. Each banner's image is
    // passed on even when it is absent.
    for (const auto& banner : data.banners.value_or(QList<HomeModelData::Banners>()))
        banners << banner.banner_image;
    m_carousel->setBanners(banners);
    m_carousel->setVisible(!banners.isEmpty());

    // The block is hidden when there are no lectures, but its rows are still refilled, so they are
    // current if the block shows again.
    m_lectureBlock->setVisible(sizeOf(data.lectures) > 0);
    fillLectures();
    // Courses show only when LookPages offers them, the purchase list is present and empty, and at
    // least one course exists. An absent purchase list hides them, as does any purchase.
    const bool offersCourses = LookPages::offersCourses() && data.purchase &&
                               data.purchase->isEmpty() && sizeOf(data.courses) > 0;
    m_courseBlock->setVisible(offersCourses);
    fillCourses();
    applySizes();
}

void Home::applySizes()
{
    const int windowWidth = WindowSize::width(this);
    // Strictly wider than kTabletAbove counts as large. Large windows get 30 px side margins and
    // bigger fonts; phones get no side margins.
    const bool large = windowWidth > kTabletAbove;
    const int margin = large ? kTabletMargin : 0;
    m_column->setContentsMargins(margin, kSectionGap, margin, kSectionGap);
    m_greeting->setFont(Theme::font(large ? 30 : 22, QFont::Bold));
    m_lead->setFont(Theme::font(large ? 22 : 15));
    for (HomeTile* t : m_tiles)
        t->setSizes(large ? 130 : 60, large ? 20 : 12);
    m_dailyTest->setSizes(large ? 26 : 18, large ? 160 : 100, large ? 80 : 48, large ? 20 : 14);
    for (QLabel* h : {m_lecturesHeading, m_coursesHeading})
        h->setFont(Theme::font(large ? 26 : 18, QFont::Bold));
    m_queries->applyWindowWidth(windowWidth, large);
    // Lazy rows are rebound only when the width actually changed since the last sizing, because
    // their sizes depend on the width; a refresh at the same width skips this.
    if (windowWidth != m_sizedFor) {
        m_sizedFor = windowWidth;
        m_lectures->refreshRows();
        m_courses->refreshRows();
    }
}

void Home::fillLectures()
{
    // The callback sizes each lecture row as it is bound, using the width at that moment.
    fillUpcomingLectures(m_lectures, [this](LectureRow* row) {
        const bool large = WindowSize::width(this) > kTabletAbove;
        row->setSizes(large ? 20 : 15, large ? 16 : 12, large ? 16 : 10);
    });
}

void Home::fillCourses()
{
    // The course list is read again at each bind, not captured, so reused rows follow the current
    // data. An index past the list gets the width applied but no course.
    auto bind = [this](QWidget* widget, int i) {
        auto* card = static_cast<PhoneCourseRow*>(widget);
        card->applyWindowWidth(WindowSize::width(this));
        const auto& courses = state<HomeScreenProvider>().homeModel.courses;
        if (courses && i < courses->size())
            card->bind(i, courses->at(i));
    };
    const int count = sizeOf(state<HomeScreenProvider>().homeModel.courses);
    // When the course count is unchanged and nonzero, the existing rows are rebound in place
    // instead of rebuilt. A count of 0 always passes through setRows, which clears the rows.
    if (count == m_courses->count() && count > 0)
        return m_courses->refreshRows();
    m_courses->setRows(
        count,
        [this, bind](int i) {
            auto* card = new PhoneCourseRow;
            card->setShowsPrice(true);
            // The card's index is read at click time rather than capturing i, so a reused card
            // opens the course it currently shows.
            connect(card, &QAbstractButton::clicked, this,
                    [this, card] { openCourse(card->index()); });
            bind(card, i);
            return card;
        },
        bind);
}

void Home::openCourse(int index)
{
    const auto& courses = state<HomeScreenProvider>().homeModel.courses;
    // An absent list or an out-of-range index opens nothing.
    if (!courses || index < 0 || index >= courses->size())
        return;
    const CoursesListModel course = courses->at(index);
    Navigator::current().push(new CourseDetails(course.course_name, course));
}

void Home::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // Resizing can cross the tablet threshold, so the sizes are applied again after the base
    // handling.
    applySizes();
}

bool Home::canPop()
{
    // Back never pops the home page: it closes an open drawer, or otherwise pushes the exit
    // confirmation, and returns false in both cases.
    if (m_drawer && m_drawer->isVisible()) {
        m_drawer->close();
        return false;
    }
    Navigator::current().push(ConfirmDialog::exitApp());
    return false;
}
