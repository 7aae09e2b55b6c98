/*
 * Builds the side menu: a scrolling column of painted entries, each with an optional icon and
 * arrow, where the test-type entries sit indented under Test. Taps go to the shared MenueProveder
 * and the data providers, which switch the page and start the loads it needs. Every change of
 * MenueProveder runs refresh, which sets highlights and the test group's visibility and then calls
 * relayout. The gaps between entries are spacers sized as shares of the window size that
 * setWindowSize receives, so the menu spreads out with the window rather than with its own height.
 */
#include "DesktopScreen/DeskTopView/MenueScreen.h"

#include "DesktopScreen/NewLoginScreen.h"
#include "Provider/AllAnalysisProvider.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/BlogListProvider.h"
#include "Provider/LectureProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/OrderListProvider.h"
#include "Provider/StateRegistry.h"
#include "Provider/StudyMateralsProveder.h"
#include "Session/ForgetSignedInStudent.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int kInnerMargin = 20;
constexpr int kLabelSize = 19;
constexpr int kTestGroupIndent = 30;
constexpr int kEntryPadding = 4;
constexpr int kArrowSize = 24;
const QColor kHighlight = Theme::argb(0xFFEEEEEE);

// relayout turns these shares into pixels, the gaps from the window's height and the icon gap from
// its width: at 1000×800 the top gap is 40, an entry gap 24, the gap after Blogs 16 and each icon
// gap 10.
constexpr double kTopGap = 0.05;
constexpr double kEntryGap = 0.03;
constexpr double kGapAfterBlogs = 0.02;
constexpr double kIconGap = 0.01;

// The loads of the pages that the menu opens, shared by its entries and by a new sign-in that
// lands on one of them.
void loadLectures()
{
    auto& lectures = state<LectureProveder>();
    lectures.loadSubjectData();
    lectures.loadLiveLecturesData();
}

void loadNotes()
{
    state<StudyMateralsProveder>().loadStudyMaterals();
}

void loadAnalysis()
{
    state<AllAnalysisProvider>().loadGetExamData();
}

void loadOrders()
{
    state<OrderListProvider>().loadAllOrderList();
}
} // namespace

MenueEntry::MenueEntry(const QString& label, std::optional<OutlineIcon> icon, int iconSize,
                       QWidget* parent)
    : QAbstractButton(parent), m_icon(icon), m_iconSize(iconSize)
{
    setText(label);
    setObjectName(label);
    setFont(Theme::font(kLabelSize));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MenueEntry::setHighlighted(bool highlighted)
{
    // Repaints only on a real change, since refresh sets the state of every entry on each
    // notification.
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

void MenueEntry::setArrow(std::optional<OutlineIcon> arrow)
{
    m_arrow = arrow;
    update();
}

void MenueEntry::setIconGap(int gap)
{
    // A new gap changes the size hint as well as the picture, so the layout is told as well as the
    // widget repainted.
    if (m_iconGap == gap)
        return;
    m_iconGap = gap;
    updateGeometry();
    update();
}

QSize MenueEntry::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Width is the icon and its gap, the text's advance and the arrow's box; height is the taller
    // of icon and text line with kEntryPadding above and below, so a 36-pixel icon beside a
    // 25-pixel line gives 44.
    const int iconWidth = m_icon ? m_iconSize + m_iconGap : 0;
    const int contentHeight = std::max(m_icon ? m_iconSize : 0, metrics.height());
    return {iconWidth + metrics.horizontalAdvance(text()) + (m_arrow ? kArrowSize : 0),
            contentHeight + 2 * kEntryPadding};
}

void MenueEntry::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_highlighted ? kHighlight : QColor(Qt::white));
    int x = 0;
    if (m_icon) {
        const QRectF box(x, (height() - m_iconSize) / 2.0, m_iconSize, m_iconSize);
        paintOutlineIcon(p, *m_icon, box, Qt::black);
        x += m_iconSize + m_iconGap;
    }
    int textRight = width();
    if (m_arrow) {
        textRight -= kArrowSize;
        const QRectF box(width() - kArrowSize, (height() - kArrowSize) / 2.0, kArrowSize,
                         kArrowSize);
        paintOutlineIcon(p, *m_arrow, box, Qt::black);
    }
    p.setPen(Qt::black);
    p.setFont(font());
    // The text fills the space between icon and arrow; the max keeps the rectangle's width from
    // going negative when the entry is narrower than both.
    p.drawText(QRect(x, 0, std::max(0, textRight - x), height()), Qt::AlignVCenter | Qt::AlignLeft,
               text());
}

MenueScreen::MenueScreen(QWidget* parent)
    : QScrollArea(parent), m_column(nullptr), m_topGap(new QSpacerItem(0, 0))
{
    setFixedWidth(kWidth);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    auto* column = new QWidget;
    Theme::fillBackground(column, Qt::white);
    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(kInnerMargin, kInnerMargin, kInnerMargin, kInnerMargin);
    m_column->setSpacing(0);
    // The top gap is the column's first item and starts empty; relayout gives it its height.
    m_column->addSpacerItem(m_topGap);

    auto& menu = state<MenueProveder>();
    addEntry(QStringLiteral("Home"), OutlineIcon::House, 36,
             [&menu] { menu.updateScreen(PageName::Home); });
    addEntry(QStringLiteral("Test"), OutlineIcon::NotePlus, 35, [&menu] {
        // A second tap on Test while its page is showing goes back to Home instead of loading
        // again.
        if (menu.screenName == PageName::Test) {
            menu.updateScreen(PageName::Home);
            return;
        }
        menu.updateScreen(PageName::Test);
        // Loads for type code 1, the same code reopenForNewStudent falls back to when no type was
        // chosen.
        state<AllTestListProveder>().loadGetExamData(1);
        menu.updateData();
    });
    // One indented entry per test type, each carrying its own label and code into openTestType.
    for (const TestType& testType : testTypes) {
        const QString label = testType.label;
        addEntry(
            label, std::nullopt, 0,
            [this, label, code = testType.code] { openTestType(label, code); }, true);
    }
    addEntry(QStringLiteral("Learn"), OutlineIcon::House, 40, [&menu] {
        if (!menu.videoScreenName.isEmpty()) {
            // Back from the video page to the lecture list: same page, nothing reloads.
            menu.videoTypeData(QString());
            return;
        }
        menu.updateScreen(PageName::Learn);
        loadLectures();
    });
    addEntry(QStringLiteral("Notes"), OutlineIcon::PdfDocument, 36, [&menu] {
        menu.updateScreen(PageName::Notes);
        loadNotes();
    });
    addEntry(QStringLiteral("Analysis"), OutlineIcon::Analytics, 35, [&menu] {
        menu.updateScreen(PageName::Analysis);
        loadAnalysis();
    });
    addEntry(QStringLiteral("Blogs"), OutlineIcon::NotePen, 35, [&menu] {
        auto& blogs = state<BlogListProvider>();
        blogs.loadBlogCategory();
        menu.updateScreen(PageName::Blog);
        blogs.loadBlogDetails(1, true);
    });
    addEntry(QStringLiteral("My Courses"), OutlineIcon::Computer, 35, [&menu] {
        menu.updateScreen(PageName::MyCourse);
        loadOrders();
    });
    addEntry(QStringLiteral("Support"), OutlineIcon::Help, 35,
             [&menu] { menu.updateScreen(PageName::Support); });
    // logOut is static, so this entry's action captures nothing.
    addEntry(QStringLiteral("Log Out"), OutlineIcon::SignIn, 35, &MenueScreen::logOut);
    // The stretch after the last entry keeps the entries packed at the top when the column is
    // taller than they need.
    m_column->addStretch();
    setWidget(column);

    connect(&menu, &ChangeNotifier::changed, this, &MenueScreen::refresh);
    refresh();
}

void MenueScreen::addEntry(const QString& label, std::optional<OutlineIcon> icon, int iconSize,
                           std::function<void()> onTap, bool inTestGroup)
{
    auto* entry = new MenueEntry(label, icon, iconSize);
    connect(entry, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
    // Each new entry gives the row before it a gap spacer, so the last row has none and relayout
    // skips it.
    if (!m_rows.isEmpty()) {
        Row& previous = m_rows.last();
        previous.gapAfter = new QSpacerItem(0, 0);
        m_column->addSpacerItem(previous.gapAfter);
    }
    if (inTestGroup) {
        auto* indented = new QHBoxLayout;
        indented->setContentsMargins(kTestGroupIndent, 0, 0, 0);
        indented->addWidget(entry);
        m_column->addLayout(indented);
    } else {
        m_column->addWidget(entry);
    }
    // The gap after Blogs is picked by label; every other entry uses the common share.
    const double gapShare = label == QLatin1String("Blogs") ? kGapAfterBlogs : kEntryGap;
    m_rows.append({entry, nullptr, gapShare, inTestGroup});
}

MenueEntry* MenueScreen::entry(const QString& label) const
{
    // Returns the first entry whose text matches, or null when none does.
    for (const Row& row : m_rows) {
        if (row.entry->text() == label)
            return row.entry;
    }
    return nullptr;
}

void MenueScreen::setWindowSize(const QSize& size)
{
    // Runs on every rebuild of the frame; an unchanged size does no layout work.
    if (m_windowSize == size)
        return;
    m_windowSize = size;
    relayout();
}

void MenueScreen::refresh()
{
    const auto& menu = state<MenueProveder>();
    const QString& page = menu.screenName;
    for (const Row& row : m_rows) {
        const QString label = row.entry->text();
        bool highlighted = false;
        // Test-type entries light up by the chosen test menu, Blogs and My Courses by their page
        // names, Support and Log Out never, and the rest when the page name equals the label.
        if (row.inTestGroup)
            highlighted = menu.selectedTestMenu == label;
        else if (label == QLatin1String("Blogs"))
            highlighted = page == PageName::Blog;
        else if (label == QLatin1String("My Courses"))
            highlighted = page == PageName::MyCourse;
        else if (label != QLatin1String("Support") && label != QLatin1String("Log Out"))
            highlighted = page == label;
        row.entry->setHighlighted(highlighted);
        if (row.inTestGroup)
            row.entry->setVisible(menu.isTestMenuExpanded);
    }
    // Test points up while its page shows and down otherwise.
    entry(QStringLiteral("Test"))
        ->setArrow(page == PageName::Test ? OutlineIcon::ArrowUp : OutlineIcon::ArrowDown);
    relayout();
}

void MenueScreen::relayout()
{
    const int h = m_windowSize.height();
    const bool groupShown = state<MenueProveder>().isTestMenuExpanded;
    m_topGap->changeSize(0, qRound(h * kTopGap), QSizePolicy::Minimum, QSizePolicy::Fixed);
    for (const Row& row : m_rows) {
        row.entry->setIconGap(qRound(m_windowSize.width() * kIconGap));
        if (!row.gapAfter)
            continue;
        // The gaps of hidden test-type rows shrink to zero, so a collapsed group leaves no blank
        // space behind.
        const bool shown = !row.inTestGroup || groupShown;
        row.gapAfter->changeSize(0, shown ? qRound(h * row.gapShare) : 0, QSizePolicy::Minimum,
                                 QSizePolicy::Fixed);
    }
    // The spacers were resized in place, which the layout does not notice on its own.
    m_column->invalidate();
}

void MenueScreen::openTestType(const QString& label, int testType)
{
    auto& menu = state<MenueProveder>();
    // The navigation state takes the label before that code's categories are asked for.
    menu.testTypeData2(label);
    menu.testTypeData(label);
    state<AllTestListProveder>().loadGetExamData(testType);
}

void MenueScreen::reopenForNewStudent()
{
    auto& menu = state<MenueProveder>();
    // A sign-in without a Log Out before it (a changed password, "BACK TO LOGIN") finds every
    // page as it was left, and lands on it.
    if (!menu.takeStudentForgotten())
        return;
    // The page left open by the last student decides what is reset and what is loaded again below.
    const QString& page = menu.screenName;
    // A drill run, a test's analysis and the lecture being watched went with the last student,
    // and only the new student's own tap brings such a page back. The drills start from their
    // cards on the dashboard and a test's analysis has no page of its own to start from, so the
    // dashboard shows; the lecture video gives way to the lecture list it was chosen on.
    if (page == PageName::SpeedMath || page == PageName::VocabularyQuestions ||
        page == PageName::SingleTestAnalyze)
        menu.updateScreen(PageName::Home);
    else if (page == PageName::Learn && menu.videoScreenName == PageName::PlayVideo)
        menu.videoTypeData(QString());

    if (page == PageName::Test) {
        auto& tests = state<AllTestListProveder>();
        const QString& sub = menu.testScreenName;
        // The sections are no student's; a category list and a test list were dropped at Log Out.
        // A test list cannot be asked for again without its category, so the categories that led
        // to it show instead, as their test-type entry shows them.
        if (sub == PageName::SectionList)
            return;
        // With no type chosen yet the categories of type code 1 load, as the Test entry does.
        const int type = tests.chosenTestType.value_or(1);
        if (sub == PageName::TestList)
            menu.testTypeData(testTypeLabel(type));
        tests.loadGetExamData(type);
    } else if (page == PageName::Learn) {
        loadLectures();
    } else if (page == PageName::Notes) {
        loadNotes();
    } else if (page == PageName::Analysis) {
        loadAnalysis();
    } else if (page == PageName::Blog) {
        auto& blogs = state<BlogListProvider>();
        blogs.loadBlogCategory();
        blogs.loadBlogDetails(1, true);
    } else if (page == PageName::MyCourse) {
        loadOrders();
    }
}

void MenueScreen::logOut()
{
    // The shared player is paused before the student is forgotten, so a playing lecture does not
    // go on behind the login page.
    state<LectureProveder>().pausePlayer();
    forgetSignedInStudent();
    // The login page is pushed over the frame, which cannot be popped back to with the back key.
    Navigator::current().push(new NewLoginScreen);
}
