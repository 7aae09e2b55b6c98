/*
 * Builds the analysis page, which shows one of three views from the shared AllAnalysisProvider:
 * overall results across mock tests, one section's results, or the ABC letters with strong,
 * moderate and weak topics. A QStackedWidget switches between a busy circle, an empty page, a
 * too-few-tests page and the scrolling data view. refresh picks the page and refills every
 * drop-down, chart and table from the provider; it runs on each provider change and after each
 * user choice. The tab strip, the drop-downs and the mock-test button update selectedTab,
 * abcSectionId or provider fields, ask the provider to load, and then refresh. applyWidth sizes
 * the tables, pictures and letter columns from the window on every refresh, resize and show.
 */
#include "Screens/Analysis/OverallAnalysisView.h"

#include "platform/Console.h"
#include "Provider/AllAnalysisProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Analysis/AbcLetters.h"
#include "Screens/Analysis/AnalysisTexts.h"
#include "Screens/Analysis/DifficultyChart.h"
#include "Screens/Analysis/MockTestSheet.h"
#include "Screens/Analysis/SectionTabStrip.h"
#include "Screens/Analysis/StatisticsTable.h"
#include "Widgets/DropDown.h"
#include "Widgets/DropDownItems.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/ScrollBarRoom.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace AnalysisTexts;

namespace {
const QColor kPanelBlue = Theme::argb(0xFFEFF8FE);
const QColor kFaintBlack = Theme::argb(0x73000000);
const QColor kMobileHeader = Theme::argb(0xFFD9D9D9);
const QColor kAbcGreen = Theme::argb(0xFF4CAF50);
const QColor kAbcBlue = Theme::argb(0xFF2196F3);
const QColor kMockOrange = Theme::argb(0xFFF7AA48);
const QColor kSkipYellow = Theme::argb(0xFFFFEB3B);
const QString kOverall = QStringLiteral("Overall");
const QString kAbc = QStringLiteral("ABCAnalysis");
// The room between a phone's window edges and what the page shows beside the tables.
constexpr int kPhoneSideRoom = 8;

// The overall test table has these seven columns; the section table reuses the last five after a
// blank first header.
const QStringList kTestLabels = {
    QStringLiteral("Sr.No"), QStringLiteral("Test Name"),   QStringLiteral("Total Questions"),
    QStringLiteral("Score"), QStringLiteral("Accuracy(%)"), QStringLiteral("Time taken (hr)"),
    QStringLiteral("MPM")};

// The placeholder "Select" shows while the current index is -1, which is what refresh sets when
// nothing matches. A minimum contents length of 8 keeps the box at least eight characters wide
// without growing it to the longest name.
QComboBox* dropDown(const QString& name, const QColor& text, const QColor& border, int pixels,
                    bool semiBold, int arrowSize)
{
    DropDown::Look look;
    look.text = text;
    look.border = border;
    look.arrow = Theme::brandNavy;
    look.arrowSize = arrowSize;
    auto* box = new DropDown(look);
    box->setPlaceholderText(QStringLiteral("Select"));
    box->setAccessibleName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    box->setFont(Theme::font(pixels, semiBold ? QFont::DemiBold : QFont::Normal));
    return box;
}

// A height of 0 or less leaves the height to the style sheet; the colour goes into the sheet as
// its name() text.
QPushButton* filledButton(const QString& text, const QColor& background, int pixels,
                          QFont::Weight weight, int height)
{
    auto* button = new QPushButton(text);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(Theme::font(pixels, weight));
    if (height > 0)
        button->setFixedHeight(height);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 5px; padding: 4px 12px; }")
            .arg(background.name()));
    return button;
}

// Wraps `inside` on a white background with `top` and `bottom` pixels of room.
QWidget* whiteBlock(QWidget* inside, int top, int bottom)
{
    auto* block = new QWidget;
    Theme::fillBackground(block, Qt::white);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, top, 0, bottom);
    column->addWidget(inside);
    return block;
}

template <class Row> TrendPoint trendPoint(const Row& row)
{
    TrendPoint p;
    // Only the beginning of a title can show under a chart or in its tool tip.
    p.title = ElidedLabel::headOf(plain(row.mock_test__mock_title));
    // A missing count becomes 0, so a test without data is plotted at zero instead of being
    // dropped.
    p.attempted = row.attempted.value_or(0);
    p.right = row.right.value_or(0);
    p.wrong = row.wrong.value_or(0);
    p.percentile = number(row.percentile).value_or(0);
    p.mpm = wholeMarksPerMinute(row.marks_per_minute);
    p.marks = row.marks.value_or(0);
    return p;
}

template <class Row> QList<TrendPoint> trendPoints(const QList<Row>& rows)
{
    // The result has one point per row, in the rows' order.
    QList<TrendPoint> out;
    out.reserve(rows.size());
    for (const Row& row : rows)
        out << trendPoint(row);
    return out;
}
} // namespace

OverallAnalysisView::OverallAnalysisView(Look look, QWidget* parent)
    : QWidget(parent), m_analysis(state<AllAnalysisProvider>()), m_look(look)
{
    setAccessibleName(QStringLiteral("Analyse"));
    // buildControls and buildViews must come first, because buildDataView places the strip, the
    // category box, the ABC chip, both views and the letters they create.
    buildControls();
    buildViews();

    m_progress = new ProgressCircle;
    QWidget* busy = ProgressCircle::centred(m_progress);

    // The empty page is sized to the window height at construction; applyWidth passes it each new
    // height later.
    m_empty = look == Look::Desktop ? emptyContaner(WindowSize::height(this))
                                    : emptyContaner2(WindowSize::height(this));
    auto* empty = new QWidget;
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setContentsMargins(0, 0, 0, 0);
    emptyColumn->addWidget(m_empty);
    emptyColumn->addStretch(1);

    m_fewTests = new QWidget;
    auto* few = new QVBoxLayout(m_fewTests);
    few->setContentsMargins(10, 0, 10, 0);
    few->setSpacing(10);
    few->addStretch(1);
    m_fewTestsPicture = new QLabel;
    m_fewTestsPicture->setAlignment(Qt::AlignCenter);
    few->addWidget(m_fewTestsPicture, 0, Qt::AlignHCenter);
    auto* word = new QLabel(QStringLiteral("Please attempt atleast 5 tests"));
    word->setFont(Theme::font(look == Look::Desktop ? 20 : 16, QFont::Bold));
    word->setAlignment(Qt::AlignCenter);
    word->setWordWrap(true);
    few->addWidget(word);
    few->addStretch(1);
    auto* fewPage = new QWidget;
    m_fewColumn = new QVBoxLayout(fewPage);
    // The desktop gets 10 pixels at the sides and 35 on top; on mobile the few-tests page has no
    // margins.
    m_fewColumn->setContentsMargins(look == Look::Desktop ? 10 : 0, look == Look::Desktop ? 35 : 0,
                                    look == Look::Desktop ? 10 : 0, 0);
    m_fewColumn->addWidget(m_fewTests);
    m_fewColumn->addStretch(1);

    m_data = buildDataView();
    m_scroll =
        scrollBody(m_data, look == Look::Desktop ? QColor(Qt::white) : Theme::mobileBackground);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A letter's list that opens or closes makes the page scroll or stop: on the desktop nothing
    // moves sideways.
    if (look == Look::Desktop)
        keepScrollBarRoom(m_scroll, Qt::Vertical);

    m_states = new QStackedWidget;
    // The page order sets the indices that refresh uses: 0 busy, 1 empty, 2 too few tests, 3 data.
    for (QWidget* page : {busy, empty, fewPage, static_cast<QWidget*>(m_scroll)})
        m_states->addWidget(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_states);
    Theme::fillBackground(this,
                          look == Look::Desktop ? QColor(Qt::white) : Theme::mobileBackground);

    // Connecting first and then refreshing once shows the provider's current state straight away.
    connect(&m_analysis, &ChangeNotifier::changed, this, &OverallAnalysisView::refresh);
    refresh();
}

void OverallAnalysisView::buildControls()
{
    const bool desktop = m_look == Look::Desktop;
    m_category = dropDown(QStringLiteral("Exam category"), Theme::brandNavy, Theme::grey400, 16,
                          true, desktop ? 20 : 30);
    // Parented to the view so it has an owner even before, or apart from, any layout.
    m_category->setParent(this);
    m_category->setFixedHeight(desktop ? 40 : 36);
    m_category->setMaximumWidth(desktop ? 260 : 150);
    connect(m_category, &QComboBox::activated, this, &OverallAnalysisView::chooseCategory);

    m_strip = new SectionTabStrip(desktop ? SectionTabStrip::Look::Desktop
                                          : SectionTabStrip::Look::Mobile);
    if (desktop)
        m_strip->setChipMetrics(16, 40, 20);
    else
        m_strip->setChipMetrics(0, 30, 5);
    // The tail sits at the end of the tab strip. It holds the mock-test button, and on mobile also
    // the ABC chip and the section drop-down.
    m_tail = new QWidget;
    auto* tail = new QHBoxLayout(m_tail);
    tail->setContentsMargins(0, 0, 0, 0);
    tail->setSpacing(10);
    m_mockButton = filledButton(QStringLiteral("Select Mock Test"), kMockOrange, 14,
                                QFont::DemiBold, desktop ? 40 : 30);
    connect(m_mockButton, &QPushButton::clicked, this, &OverallAnalysisView::openMockTests);
    tail->addWidget(m_mockButton);

    m_abcSection =
        desktop
            ? dropDown(QStringLiteral("Section"), Theme::brandNavy, Theme::grey400, 16, false, 30)
            : dropDown(QStringLiteral("Section"), kFaintBlack, kAbcBlue, 14, false, 30);
    m_abcSection->setFixedHeight(desktop ? 40 : 30);
    connect(m_abcSection, &QComboBox::activated, this, &OverallAnalysisView::chooseAbcSection);

    // On the desktop the chip goes into the header that buildDataView makes, not into the tail.
    if (desktop) {
        m_abcChip = filledButton(QStringLiteral("ABC Analysis"), kAbcGreen, 16, QFont::Bold, 40);
        m_abcChip->setIcon(outlineIcon(OutlineIcon::Grading, Qt::white, 20));
        m_abcChip->setIconSize(QSize(20, 20));
    } else {
        m_abcChip = filledButton(QStringLiteral("ABC Analysis"), kAbcBlue, 16, QFont::Bold, 30);
        tail->addWidget(m_abcChip);
        tail->addWidget(m_abcSection);
    }
    connect(m_abcChip, &QPushButton::clicked, this, &OverallAnalysisView::showAbc);
    m_strip->setTail(m_tail);
    connect(m_strip, &SectionTabStrip::overallTapped, this, &OverallAnalysisView::showOverall);
    connect(m_strip, &SectionTabStrip::sectionTapped, this, &OverallAnalysisView::showSection);

    // Hidden here; ensureSectionView hands it to the section table's header, and refresh fills it.
    m_filter = dropDown(QStringLiteral("Filter"), kFaintBlack, Qt::white, 14, true, 30);
    m_filter->setParent(this);
    m_filter->hide();
    connect(m_filter, &QComboBox::activated, this, &OverallAnalysisView::chooseFilter);
}

namespace {
// `inside` with room of `side` at its left and right.
QWidget* inset(QWidget* inside, int side)
{
    // With no side room the widget is returned as it is, with no wrapper.
    if (side == 0)
        return inside;
    auto* box = new QWidget;
    auto* row = new QVBoxLayout(box);
    row->setContentsMargins(side, 0, side, 0);
    row->addWidget(inside);
    return box;
}

// The charts and the difficulty levels `side` in from the page's edges, the table from edge to
// edge.
QWidget* viewOf(TestTrendCharts* charts, DifficultyChart* levels, StatisticsTable* table, int side)
{
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(inset(charts, side));
    column->addSpacing(50);
    column->addWidget(inset(whiteBlock(levels, 20, 20), side));
    column->addSpacing(50);
    column->addWidget(table);
    return widget;
}
} // namespace

void OverallAnalysisView::buildViews()
{
    const bool desktop = m_look == Look::Desktop;
    m_overallCharts = new TestTrendCharts(false, desktop ? 20 : 16);
    m_overallDifficulty = new DifficultyChart;
    m_overallDifficulty->setTitleFramed(desktop);
    m_testTable = new StatisticsTable(StatisticsTable::Orientation::HeaderRow);
    m_testTable->setHeader(kTestLabels);
    if (desktop) {
        m_testTable->setShares({0.4, 1.5, 1, 1, 1, 1, 1});
        m_testTable->setLineHeight(44);
    } else {
        m_testTable->setShares({0.5, 1.5, 1, 1, 1, 1, 1});
        m_testTable->setHeaderStyle(kMobileHeader, 14, Qt::black);
        m_testTable->setCards(true);
    }
    // The overall view is built at once, since "Overall" is the starting tab.
    m_overallView = viewOf(m_overallCharts, m_overallDifficulty, m_testTable, sideRoom());
    // A section's view is made when a section is first chosen: many students never do.
    m_sectionView = new QWidget;
    auto* sectionColumn = new QVBoxLayout(m_sectionView);
    sectionColumn->setContentsMargins(0, 0, 0, 0);
    m_letters = new AbcLetters(desktop ? AbcLetters::Look::Desktop : AbcLetters::Look::Mobile);
    connect(m_letters, &AbcLetters::letterTapped, this, &OverallAnalysisView::tapLetter);
}

void OverallAnalysisView::ensureSectionView()
{
    // A non-null m_sectionCharts means the section view is already built. refresh and applyWidth
    // test these members to know whether it exists yet.
    if (m_sectionCharts)
        return;
    const bool desktop = m_look == Look::Desktop;
    m_sectionCharts = new TestTrendCharts(true, desktop ? 20 : 16);
    m_sectionDifficulty = new DifficultyChart;
    m_sectionDifficulty->setTitleFramed(desktop);
    if (!desktop)
        m_sectionDifficulty->setSkipColours(kSkipYellow, Qt::transparent);
    m_sectionTable = new StatisticsTable(StatisticsTable::Orientation::HeaderRow);
    // The blank first column holds sub-section or topic names, chosen by the filter in refresh;
    // the rest are the test labels from "Total Questions" on.
    m_sectionTable->setHeader(QStringList{QString()} + kTestLabels.mid(2), m_filter);
    if (desktop) {
        m_sectionTable->setLineHeight(44);
    } else {
        m_sectionTable->setHeaderStyle(kMobileHeader, 14, Qt::black);
        m_sectionTable->setCards(true);
    }
    // The view goes into the column that buildViews gave m_sectionView.
    m_sectionView->layout()->addWidget(
        viewOf(m_sectionCharts, m_sectionDifficulty, m_sectionTable, sideRoom()));
}

QWidget* OverallAnalysisView::buildDataView()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(0);
    // Mobile has no header row, so m_header and m_dataColumn stay null, and refresh then never
    // calls placeHeader.
    if (m_look == Look::Mobile) {
        // The tables reach the window's edges, so that one as wide as the window fits it; the
        // rest keeps clear of them.
        column->setContentsMargins(0, 8, 0, 20);
        column->addWidget(inset(m_strip, sideRoom()));
        column->addSpacing(15);
        column->addWidget(m_overallView);
        column->addWidget(m_sectionView);
        column->addWidget(inset(m_letters, sideRoom()));
        column->addStretch(1);
        return content;
    }

    column->setContentsMargins(10, 15, 10, 15);
    column->addSpacing(20);
    // Kept so that placeHeader can put the header back at index 1, after the 20-pixel spacing at
    // index 0.
    m_dataColumn = column;
    m_header = new QWidget;
    auto* header = new QHBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    auto* picture = new QLabel;
    showPicture(picture, SharpPicture::toHeight(QStringLiteral(":/assets/images/a4.png"), 30));
    header->addWidget(picture, 0, Qt::AlignVCenter);
    header->addSpacing(5);
    auto* title = new QLabel(QStringLiteral("Analyse"));
    title->setFont(Theme::font(25, QFont::DemiBold));
    Theme::setTextColour(title, Theme::brandNavy);
    header->addWidget(title, 0, Qt::AlignVCenter);
    header->addStretch(1);
    header->addSpacing(20);
    header->addWidget(m_category, 0, Qt::AlignVCenter);
    header->addSpacing(15);
    header->addWidget(m_abcChip, 0, Qt::AlignVCenter);
    column->addWidget(m_header);
    column->addSpacing(30);
    column->addWidget(m_strip);
    column->addSpacing(15);

    m_abcSectionRow = new QWidget;
    auto* abcRow = new QHBoxLayout(m_abcSectionRow);
    abcRow->setContentsMargins(0, 0, 0, 0);
    abcRow->addStretch(1);
    m_abcSection->setFixedWidth(240);
    abcRow->addWidget(m_abcSection);
    column->addWidget(m_abcSectionRow);
    column->addSpacing(30);

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("overallPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#overallPanel { background: %1; border-radius: 5px; }")
                             .arg(kPanelBlue.name()));
    auto* inside = new QVBoxLayout(panel);
    inside->setContentsMargins(20, 10, 20, 10);
    inside->setSpacing(0);
    inside->addWidget(m_overallView);
    inside->addWidget(m_sectionView);
    inside->addWidget(m_letters);
    column->addWidget(panel);
    column->addStretch(1);
    return content;
}

int OverallAnalysisView::sideRoom() const
{
    return m_look == Look::Mobile ? kPhoneSideRoom : 0;
}

void OverallAnalysisView::refresh()
{
    const AllAnalysisProvider& a = m_analysis;
    // Loading outranks everything, then a missing category list, then a count below kFewestTests.
    // For example, a loaded provider with categories and fewer rows than kFewestTests gives page
    // 2. The numbers must match the page order built in the constructor.
    const int shown = a.isLoading                             ? 0
                      : !a.hasCategories                      ? 1
                      : a.examWiseStats.size() < kFewestTests ? 2
                                                              : 3;
    m_states->setCurrentIndex(shown);
    if (m_header)
        placeHeader(shown == 2);

    // A category without an id is an item without data.
    QVariantList ids;
    QStringList names;
    int chosenCategory = -1;
    for (const GetExamModelData& category : a.examCategories) {
        // The first category whose id equals the selected one is chosen. If none matches, -1
        // leaves the placeholder showing.
        if (a.selectedCategoryId && category.id == a.selectedCategoryId && chosenCategory < 0)
            chosenCategory = int(ids.size());
        // A missing id is stored as an invalid QVariant, which chooseCategory turns back into an
        // empty optional.
        ids << (category.id ? QVariant(*category.id) : QVariant());
        names << plain(category.examCategoryName);
    }
    setDropDownItems(m_category, names, ids);
    m_category->setCurrentIndex(chosenCategory);

    // selectedTab holds kOverall, kAbc, or the name of a section that showSection stored.
    const bool overall = selectedTab == kOverall;
    const bool abc = selectedTab == kAbc;
    QStringList sectionNames;
    QVariantList sectionIds;
    int chosenSection = -1;
    for (const auto& section : a.sections) {
        // A section without an id counts as 0 here and in the item data, so chooseAbcSection gets
        // 0 for it.
        if (abcSectionId && section.id.value_or(0) == *abcSectionId && chosenSection < 0)
            chosenSection = int(sectionIds.size());
        sectionNames << plain(section.section_name);
        sectionIds << section.id.value_or(0);
    }
    m_strip->setSections(sectionNames);
    m_strip->setSelectedTab(selectedTab);
    m_mockButton->setVisible(!overall);
    // On mobile the drop-down sits in the tail; on the desktop it has its own row, which is shown
    // or hidden as a whole.
    if (m_look == Look::Mobile)
        m_abcSection->setVisible(abc);
    else
        m_abcSectionRow->setVisible(abc);
    setDropDownItems(m_abcSection, sectionNames, sectionIds);
    m_abcSection->setCurrentIndex(chosenSection);

    // Only one of the overall view, the section view and the letters is shown, by the tab.
    m_overallView->setVisible(overall);
    m_sectionView->setVisible(!overall && !abc);
    m_letters->setVisible(abc);

    m_overallCharts->setPoints(trendPoints(a.examWiseStats));
    // An empty list is replaced by DifficultChartData::zeroRows(), so the chart is never given no
    // rows.
    m_overallDifficulty->setRows(a.difficultyRows.isEmpty() ? DifficultChartData::zeroRows()
                                                            : a.difficultyRows);
    QList<QStringList> tests;
    tests.reserve(a.examWiseStats.size());
    for (int i = 0; i < a.examWiseStats.size(); ++i) {
        const auto& row = a.examWiseStats[i];
        // Sr.No counts from 1. The fields follow the order of kTestLabels.
        tests << QStringList{QString::number(i + 1),
                             plain(row.mock_test__mock_title),
                             plain(row.total_question),
                             plain(row.marks),
                             plain(row.right_accuracy),
                             hoursMinutesSeconds(row.time_taken.value_or(0)),
                             QString::number(wholeMarksPerMinute(row.marks_per_minute))};
    }
    m_testTable->setRecords(tests);
    m_testTable->setVisible(!a.examWiseStats.isEmpty());

    // The section view is built the first time a section tab shows. After that it keeps being
    // refilled, even while another tab is chosen.
    if (!overall && !abc)
        ensureSectionView();
    if (m_sectionCharts) {
        m_sectionCharts->setPoints(trendPoints(a.sectionStats));
        m_sectionDifficulty->setRows(a.sectionDifficultyRows.isEmpty()
                                         ? DifficultChartData::zeroRows()
                                         : a.sectionDifficultyRows);
        // The filter value "Topics" fills the first column with topic names; any other value fills
        // it with sub-section names.
        const bool topics = a.filterType == QLatin1String("Topics");
        QList<QStringList> lines;
        lines.reserve(a.sectionStatistics.size());
        for (const auto& row : a.sectionStatistics) {
            lines << QStringList{topics ? plain(row.question__topic__topic_name)
                                        : plain(row.question__sub_section__sub_section_name),
                                 plain(row.total_question),
                                 plain(row.marks),
                                 plain(row.right_accuracy),
                                 hoursMinutesSeconds(row.time_taken.value_or(0)),
                                 QString::number(wholeMarksPerMinute(row.marks_per_minute))};
        }
        m_sectionTable->setRecords(lines);
        // The header with its filter belongs to the first row: without rows there is no table.
        m_sectionTable->setVisible(!a.sectionStatistics.isEmpty());
        // The items are replaced only when the number of options changes. indexOf gives -1 when
        // filterType is not among them, which leaves the placeholder.
        if (m_filter->count() != a.filterOptions.size()) {
            m_filter->clear();
            m_filter->addItems(a.filterOptions);
        }
        m_filter->setCurrentIndex(int(a.filterOptions.indexOf(a.filterType)));
    }

    m_letters->setTopics(a.strongTopics, a.moderateTopics, a.weakTopics);
    m_letters->setSelectedLetter(selectedAbcLetter);
    // Sizes are applied again after the header may have moved and the section tables may have just
    // been built.
    applyWidth();
}

void OverallAnalysisView::placeHeader(bool fewTests)
{
    // The category drop-down is the only way to another category, so the word on too few tests
    // keeps the header above it; the ABC chip has nothing to show there.
    QVBoxLayout* home = fewTests ? m_fewColumn : m_dataColumn;
    // A header already in place is left alone. Index 0 on the few-tests page puts it above the
    // message; index 1 on the data page puts it after the leading 20-pixel spacing.
    if (home->indexOf(m_header) < 0) {
        home->insertWidget(fewTests ? 0 : 1, m_header);
        m_header->show();
    }
    m_abcChip->setVisible(!fewTests);
}

void OverallAnalysisView::applyWidth()
{
    const int w = WindowSize::width(this);
    const int h = WindowSize::height(this);
    m_empty->setAvailableHeight(h);
    const bool desktop = m_look == Look::Desktop;
    // For example, a window 880 pixels high gives a block 800 high on the desktop; on mobile a
    // 600-pixel window gives 400.
    m_fewTests->setFixedHeight(int(h / (desktop ? 1.1 : 1.5)));
    // The height is at least 1, so the picture is never asked for at zero height. It is reloaded
    // only when the height changes or no pixmap is loaded yet.
    const int pictureHeight = std::max(1, h / 3);
    if (m_fewTestsPicture->height() != pictureHeight || m_fewTestsPicture->pixmap().isNull()) {
        showPicture(
            m_fewTestsPicture,
            SharpPicture::toHeight(QStringLiteral(":/assets/images/empty.png"), pictureHeight));
        m_fewTestsPicture->setFixedHeight(pictureHeight);
    }
    if (desktop) {
        // For example, a 1320-pixel window gives 1000-pixel tables, and a 500-pixel window gives
        // 750.
        const int tableWidth = w > 600 ? int(w / 1.32) : int(w * 1.5);
        m_testTable->setTableWidth(tableWidth);
        if (m_sectionTable)
            m_sectionTable->setTableWidth(tableWidth);
        // For example, a width of 1380 gives 300-pixel columns, 1000 gives 312, and 800 gives the
        // full 800.
        const double abcWidth = w >= 1260 ? w / 4.6 : w >= 990 ? w / 3.2 : w;
        m_letters->setColumnWidth(int(abcWidth));
        m_overallDifficulty->setWordPixels(12);
        if (m_sectionDifficulty)
            m_sectionDifficulty->setWordPixels(12);
    } else {
        // For example, a 400-pixel phone window gives an 880-pixel table, and 800 keeps it at 800.
        const int tableWidth = w > 600 ? w : int(w * 2.2);
        m_testTable->setTableWidth(tableWidth);
        if (m_sectionTable)
            m_sectionTable->setTableWidth(tableWidth);
        m_overallDifficulty->setWordPixels(12);
        if (m_sectionDifficulty)
            m_sectionDifficulty->setWordPixels(12);
    }
}

void OverallAnalysisView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Widths come from the window, so every resize sizes the tables and pictures again.
    applyWidth();
}

void OverallAnalysisView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window can change size between construction and showing, so the sizes are applied again
    // here.
    applyWidth();
}

void OverallAnalysisView::showOverall()
{
    selectedTab = kOverall;
    refresh();
}

void OverallAnalysisView::showSection(int index)
{
    // Taps on indices that are no longer in the sections list are ignored.
    if (index < 0 || index >= m_analysis.sections.size())
        return;
    const auto& section = m_analysis.sections[index];
    selectedTab = plain(section.section_name);
    // A section without an id is loaded as 0, for the exam the provider holds now.
    m_analysis.loadSectionAnalysis(section.id.value_or(0), m_analysis.examId);
    refresh();
}

void OverallAnalysisView::showAbc()
{
    selectedTab = kAbc;
    m_analysis.loadAbcAnalysis(0, 0);
    refresh();
}

void OverallAnalysisView::chooseCategory(int index)
{
    if (index < 0 || index >= m_category->count())
        return;
    const QVariant data = m_category->itemData(index);
    // An item without valid data becomes an empty optional; its id is also written to the console.
    const std::optional<int> id = data.isValid() ? std::optional<int>(data.toInt()) : std::nullopt;
    Console::write(plain(id));
    m_analysis.selectedCategoryId = id;
    // A new category always returns the page to the overall tab. Listeners are told before the new
    // data is loaded.
    selectedTab = kOverall;
    m_analysis.notifyListeners();
    m_analysis.loadData();
    refresh();
}

void OverallAnalysisView::chooseAbcSection(int index)
{
    if (index < 0 || index >= m_abcSection->count())
        return;
    // The item data holds the section id, or 0 for a section without one.
    const int id = m_abcSection->itemData(index).toInt();
    Console::write(QString::number(id));
    abcSectionId = id;
    m_analysis.notifyListeners();
    m_analysis.loadAbcAnalysis(id, m_analysis.examId);
    refresh();
}

void OverallAnalysisView::chooseFilter(int index)
{
    if (index < 0)
        return;
    // The choice is stored in the provider, where refresh reads it to pick the first column and
    // the selected filter item.
    m_analysis.filterType = m_filter->itemText(index);
    m_analysis.loadFiltersSectionAnalysis(m_analysis.sectionId, m_analysis.examId,
                                          m_analysis.filterType);
}

void OverallAnalysisView::tapLetter(const QString& letter)
{
    selectedAbcLetter = letter;
    refresh();
}

void OverallAnalysisView::openMockTests()
{
    // The tab callback outlives this call inside the sheet. The QPointer makes it return an empty
    // string if the view is gone, and pick then takes the section path.
    QPointer<OverallAnalysisView> view(this);
    openMockTestSheet(m_look == Look::Desktop ? MockTestSheetContent::Look::Desktop
                                              : MockTestSheetContent::Look::Mobile,
                      [view] { return view ? view->selectedTab : QString(); });
}
