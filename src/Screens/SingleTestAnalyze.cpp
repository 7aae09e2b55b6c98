/*
 * Shows the analysis of one finished test held by SingleTestAnalysisProveder: score cards, a
 * difficulty chart, a per-test table, a per-section table with a filter, and the ABC topic
 * letters. The constructor builds the shared pieces, then builds the desktop or phone frame around
 * them, and connects the provider's changed signal to refresh(). refresh() sets the text,
 * visibility and data of every piece from the provider's selected tab and lists, and ends by
 * calling applyWidth(). Taps on the tabs, drop-downs and letters record the choice and then reload
 * through the provider, notify its listeners or call refresh() directly. applyWidth() also runs on
 * each resize and show.
 */
#include "Screens/SingleTestAnalyze.h"

#include "platform/Console.h"
#include "Provider/ExamQuestionAnswerProveder.h"
#include "Provider/LookPages.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Analysis/AbcLetters.h"
#include "Screens/Analysis/AnalysisTexts.h"
#include "Screens/Analysis/DifficultyChart.h"
#include "Screens/Analysis/ScoreCards.h"
#include "Screens/Analysis/SectionTabStrip.h"
#include "Screens/Analysis/StatisticsTable.h"
#include "Screens/TextCategoryScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/DropDown.h"
#include "Widgets/DropDownItems.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Navigator.h"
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
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace AnalysisTexts;

namespace {
const QColor kPanelBlue = Theme::argb(0xFFEFF8FE);
const QColor kMobileHeader = Theme::argb(0xFF03A9F4);
const QColor kFaintBlack = Theme::argb(0x73000000);
// The phone's back arrow: near-black, 40 across.
const QColor kBackArrowInk = Theme::argb(0xDD000000);
constexpr int kBackArrow = 40;
const QString kOverall = QStringLiteral("Overall");
const QString kAbc = QStringLiteral("ABCAnalysis");
// The tab strip shows only when Session::currentTestType equals this value.
constexpr int kFullMock = 5;
// A phone's section statistics table: as wide as the window above this width, else this share of
// it.
constexpr int kPhoneTableAbove = 600;
// For example, a 400-wide phone gets a table 1040 wide.
constexpr double kPhoneTableShare = 2.6;

const QStringList kStatisticsLabels = {
    QStringLiteral("Total Questions"), QStringLiteral("Attempts"), QStringLiteral("Right"),
    QStringLiteral("Wrong"),           QStringLiteral("Score"),    QStringLiteral("Accuracy(%)"),
    QStringLiteral("Time taken (hr)"), QStringLiteral("MPM")};

// The per-test table has ten columns: serial number and test name, then the eight shared figures.
// This matches the ten shares set for the desktop.
QStringList testLabels()
{
    return QStringList{QStringLiteral("Sr.No"), QStringLiteral("Test Name")} + kStatisticsLabels;
}

QString mpmText(const std::optional<double>& mpm)
{
    // A missing value shows "0" rather than going through fixed().
    return mpm ? fixed(*mpm, 2) : QStringLiteral("0");
}

// The figures shared by both tables, from "Total Questions" on.
template <class Row> QStringList statistics(const Row& row)
{
    // The order has to follow kStatisticsLabels, because both tables place these values after
    // their own leading columns. time_taken is in seconds, and a missing value counts as 0.
    return {plain(row.total_question),
            plain(row.attempted),
            plain(row.right),
            plain(row.wrong),
            plain(row.marks),
            plain(row.right_accuracy),
            SingleTestAnalyze::formatSecondsToHoursMinutes(row.time_taken.value_or(0)),
            mpmText(row.marks_per_minute)};
}

// Cards of one row; `percentile` writes the circle's figure as the look wants it.
template <class Row>
ScoreFigures figuresOf(const QList<Row>& rows, const std::function<QString(const Row&)>& percentile)
{
    ScoreFigures f;
    // With no rows the ScoreFigures defaults stay; callers set the circle's share on their own.
    if (rows.isEmpty())
        return f;
    const Row& row = rows.first();
    // The score goes through QString::number, unlike the other figures, which use plain().
    f.score = row.marks ? QString::number(*row.marks) : QStringLiteral("0");
    f.rank = plain(row.rank);
    f.percentile = percentile(row);
    f.mpm = mpmText(row.marks_per_minute);
    return f;
}

double shareOf(const std::optional<double>& percentile)
{
    // A percentile of 85 gives 0.85; values above 100 or below 0 clamp to the ends of the circle,
    // and a missing value gives 0.
    return percentile ? std::clamp(*percentile / 100.0, 0.0, 1.0) : 0.0;
}

// The "Select" placeholder shows while the current index is -1. A minimum contents length of 6
// lets the box shrink instead of sizing itself to its longest item.
QComboBox* dropDown(const QColor& text, const QColor& border, int radius, int arrowSize,
                    const QString& name, const QColor& hint = {})
{
    DropDown::Look look;
    look.text = text;
    look.hint = hint;
    look.border = border;
    look.arrow = Theme::brandNavy;
    look.radius = radius;
    look.arrowSize = arrowSize;
    auto* box = new DropDown(look);
    box->setPlaceholderText(QStringLiteral("Select"));
    box->setAccessibleName(name);
    box->setMinimumWidth(0);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(6);
    box->setFont(Theme::font(14));
    return box;
}

// Blank room of a fixed height in a column, which can be shown and hidden with what it spaces.
QWidget* blankGap(int height)
{
    auto* blank = new QWidget;
    blank->setFixedHeight(height);
    return blank;
}

// Only the desktop look adds the analytics icon; the phone look places the button in the app bar.
QPushButton* solutionButton(bool withIcon, int pixels)
{
    auto* button = new QPushButton(QStringLiteral("View Solution"));
    button->setAccessibleName(QStringLiteral("View Solution"));
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(Theme::font(pixels, QFont::Bold));
    button->setFixedHeight(40);
    if (withIcon) {
        button->setIcon(outlineIcon(OutlineIcon::Analytics, Qt::white, 20));
        button->setIconSize(QSize(20, 20));
    }
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 5px; padding: 0 12px; }")
            .arg(Theme::brandNavy.name()));
    return button;
}
} // namespace

// buildShared() has to run first, because both frame builders place the pieces it creates.
// m_heading is set only by the frame builder, so it is named after that. The first refresh() shows
// the provider's current data before any change signal arrives.
SingleTestAnalyze::SingleTestAnalyze(int openedAfterSubmit)
    : openedAfterSubmit(openedAfterSubmit), m_analysis(state<SingleTestAnalysisProveder>()),
      m_desktop(Session::isDesktopLook())
{
    setAccessibleName(QStringLiteral("Analysis"));
    buildShared();
    auto* column = new QVBoxLayout;
    if (m_desktop)
        buildDesktop(column);
    else
        buildMobile(column);
    m_heading->setObjectName(QStringLiteral("heading"));
    connect(&m_analysis, &SingleTestAnalysisProveder::changed, this, &SingleTestAnalyze::refresh);
    refresh();
}

QString SingleTestAnalyze::formatSecondsToHoursMinutes(int seconds)
{
    return AnalysisTexts::formatSecondsToHoursMinutes(seconds);
}

void SingleTestAnalyze::buildShared()
{
    const auto look = m_desktop ? SectionTabStrip::Look::Desktop : SectionTabStrip::Look::Mobile;
    m_strip = new SectionTabStrip(look);
    connect(m_strip, &SectionTabStrip::overallTapped, this, &SingleTestAnalyze::showOverall);
    connect(m_strip, &SectionTabStrip::sectionTapped, this, &SingleTestAnalyze::showSection);
    connect(m_strip, &SectionTabStrip::abcTapped, this, &SingleTestAnalyze::showAbc);

    // The phone drop-down gets a grey hint colour and a larger arrow; the desktop one gets a grey
    // border.
    m_abcSection =
        m_desktop ? dropDown(Theme::brandNavy, Theme::grey400, 5, 24, QStringLiteral("Section"))
                  : dropDown(Theme::brandNavy, kFaintBlack, 5, 30, QStringLiteral("Section"),
                             Theme::grey500);
    m_abcSection->setFixedHeight(40);
    // activated() is emitted only on a user's choice, so the setCurrentIndex calls in refresh()
    // never loop back into a new load.
    connect(m_abcSection, &QComboBox::activated, this, &SingleTestAnalyze::chooseAbcSection);

    m_filter = dropDown(kFaintBlack, Qt::white, 5, m_desktop ? 24 : 30, QStringLiteral("Filter"));
    connect(m_filter, &QComboBox::activated, this, &SingleTestAnalyze::chooseFilter);

    m_letters = new AbcLetters(m_desktop ? AbcLetters::Look::Desktop : AbcLetters::Look::Mobile);
    connect(m_letters, &AbcLetters::letterTapped, this, &SingleTestAnalyze::tapLetter);

    m_cards = new ScoreCards(m_desktop ? 15 : 10);
    m_chart = new DifficultyChart;
    m_chart->setTitleFramed(!m_desktop);

    m_testTable = new StatisticsTable(m_desktop ? StatisticsTable::Orientation::HeaderRow
                                                : StatisticsTable::Orientation::HeaderColumn);
    m_testTable->setHeader(testLabels());
    m_sectionTable = new StatisticsTable(StatisticsTable::Orientation::HeaderRow);
    // The first header cell has no label and holds the filter drop-down instead.
    m_sectionTable->setHeader(QStringList{QString()} + kStatisticsLabels, m_filter);
    if (m_desktop) {
        // Ten shares for the ten columns; the serial-number column gets 0.4 of a figure column's
        // width.
        m_testTable->setShares({0.4, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        m_testTable->setLineHeight(44);
        m_sectionTable->setLineHeight(44);
    } else {
        m_testTable->setHeaderStyle(kMobileHeader, 14);
        m_sectionTable->setHeaderStyle(kMobileHeader, 14);
    }

    m_viewSolution = solutionButton(m_desktop, 14);
    connect(m_viewSolution, &QPushButton::clicked, this, &SingleTestAnalyze::viewSolution);
}

void SingleTestAnalyze::buildDesktop(QVBoxLayout* column)
{
    auto* content = new QWidget;
    content->setLayout(column);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* picture = new QLabel;
    showPicture(picture, SharpPicture::toHeight(QStringLiteral(":/assets/images/a4.png"), 30));
    picture->setFixedSize(30, 30);
    header->addWidget(picture, 0, Qt::AlignVCenter);
    auto* heading = new ElidedLabel;
    heading->setMaximumLines(kDesktopHeadingLines);
    m_heading = heading;
    m_heading->setMinimumWidth(0);
    m_heading->setFont(Theme::font(20, QFont::Bold));
    Theme::setTextColour(m_heading, Theme::brandNavy);
    header->addWidget(m_heading, 1);
    header->addWidget(m_viewSolution, 0, Qt::AlignVCenter);
    column->addLayout(header);

    column->addWidget(m_strip);

    m_abcSectionRow = new QWidget;
    auto* abcRow = new QHBoxLayout(m_abcSectionRow);
    abcRow->setContentsMargins(0, 0, 0, 0);
    abcRow->addStretch(1);
    m_abcSection->setFixedWidth(220);
    abcRow->addWidget(m_abcSection);
    column->addWidget(m_abcSectionRow);

    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("analysisPanel"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(QStringLiteral("#analysisPanel { background: %1; border-radius: 5px; }")
                               .arg(kPanelBlue.name()));
    m_panelColumn = new QVBoxLayout(m_panel);
    m_panelColumn->setContentsMargins(12, 12, 12, 12);
    m_panelColumn->setSpacing(20);
    // The panel stacks every figure piece in a fixed order; refresh() hides the ones that do not
    // belong to the selected tab.
    for (QWidget* piece : {static_cast<QWidget*>(m_cards), static_cast<QWidget*>(m_chart),
                           static_cast<QWidget*>(m_testTable),
                           static_cast<QWidget*>(m_sectionTable), static_cast<QWidget*>(m_letters)})
        m_panelColumn->addWidget(piece);
    m_panelColumn->addStretch(1);
    column->addWidget(m_panel);
    column->addStretch(1);

    m_scroll = scrollBody(content, Qt::white);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A letter's list that opens or closes makes the page scroll or stop: nothing moves sideways.
    keepScrollBarRoom(m_scroll, Qt::Vertical);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_scroll);
}

void SingleTestAnalyze::buildMobile(QVBoxLayout* column)
{
    // The app bar's own back button is hidden and replaced by m_back, so that a tap goes through
    // goBack(), which handles the case of a page opened right after submitting.
    m_appBar = AppBar::white(QString());
    m_appBar->backButton()->hide();
    m_back = new QPushButton;
    m_back->setAccessibleName(QStringLiteral("Back"));
    m_back->setFlat(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setIcon(outlineIcon(OutlineIcon::BackArrow, kBackArrowInk, kBackArrow));
    m_back->setIconSize(QSize(kBackArrow, kBackArrow));
    m_back->setFixedSize(kBackArrow + 4, kBackArrow + 4);
    m_back->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    connect(m_back, &QPushButton::clicked, this, &SingleTestAnalyze::goBack);
    m_appBar->setLeading(m_back);
    // m_heading is the app bar's title label. The Ignored horizontal policy lets a long title wrap
    // instead of widening the bar.
    m_heading = m_appBar->titleLabel();
    m_heading->setFont(Theme::font(16, QFont::Bold));
    m_heading->setWordWrap(true);
    m_heading->setMinimumWidth(0);
    m_heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_appBar->addAction(m_viewSolution);

    auto* content = new QWidget;
    content->setLayout(column);
    column->setContentsMargins(8, 0, 8, 20);
    column->setSpacing(0);
    column->addWidget(m_strip);
    m_abcSectionRow = new QWidget;
    auto* abcRow = new QVBoxLayout(m_abcSectionRow);
    abcRow->setContentsMargins(0, 20, 0, 0);
    abcRow->addWidget(m_abcSection);
    column->addWidget(m_abcSectionRow);
    // These gaps are kept as widgets so that refresh() can hide them together with the cards and
    // chart on the ABC tab; a spacing added with addSpacing() could not be hidden.
    m_figureGaps << blankGap(15);
    column->addWidget(m_figureGaps.last());
    column->addWidget(m_cards);
    column->addSpacing(20);
    column->addWidget(m_chart);
    m_figureGaps << blankGap(50);
    column->addWidget(m_figureGaps.last());
    column->addWidget(m_testTable);
    column->addWidget(m_sectionTable);
    column->addWidget(m_letters);
    column->addStretch(1);
    m_scroll = scrollBody(content, Theme::mobileBackground);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Page 0 of the stack holds the busy circle and page 1 the content; refresh() picks between
    // them by isLoading. The desktop look has no stack.
    m_progress = new ProgressCircle;
    auto* busy = new QWidget;
    auto* busyColumn = new QVBoxLayout(busy);
    busyColumn->setContentsMargins(0, 16, 0, 0);
    busyColumn->addWidget(m_progress, 0, Qt::AlignHCenter | Qt::AlignTop);
    busyColumn->addStretch(1);
    m_stack = new QStackedWidget;
    m_stack->addWidget(busy);
    m_stack->addWidget(m_scroll);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_appBar);
    page->addWidget(m_stack, 1);
    Theme::fillBackground(this, Theme::mobileBackground);
}

int SingleTestAnalyze::windowWidth() const
{
    return WindowSize::width(this);
}

void SingleTestAnalyze::refresh()
{
    const SingleTestAnalysisProveder& a = m_analysis;
    m_heading->setText(Session::selectedTestTitle + QStringLiteral(" - Analysis"));
    const QString& tab = a.selectedTab;
    const bool abc = tab == kAbc;
    const bool overall = tab == kOverall;

    // m_stack is null on the desktop look, which has no busy state.
    if (m_stack)
        m_stack->setCurrentIndex(a.isLoading ? 0 : 1);

    m_strip->setVisible(Session::currentTestType == kFullMock);
    QStringList names;
    for (const auto& section : a.sections)
        names << plain(section.section_name);
    m_strip->setSections(names);
    m_strip->setSelectedTab(tab);

    m_abcSectionRow->setVisible(abc);
    QVariantList ids;
    // chosen stays -1, which leaves no selection and shows the placeholder, when no id is selected
    // or none matches. If ids repeat, the first match wins. A section with no id is listed with
    // item data 0.
    int chosen = -1;
    for (int i = 0; i < a.sections.size(); ++i) {
        ids << a.sections[i].id.value_or(0);
        if (selectedAbcSectionId && a.sections[i].id == selectedAbcSectionId && chosen < 0)
            chosen = i;
    }
    setDropDownItems(m_abcSection, names, ids);
    m_abcSection->setCurrentIndex(chosen);

    m_letters->setVisible(abc);
    m_letters->setTopics(a.strongTopics, a.moderateTopics, a.weakTopics);
    m_letters->setSelectedLetter(selectedAbcLetter);

    m_cards->setVisible(!abc);
    m_chart->setVisible(!abc);
    for (QWidget* gap : std::as_const(m_figureGaps))
        gap->setVisible(!abc);
    // The Overall tab shows the cards, the chart and the test table; a section tab shows the
    // cards, the chart and the section table; the ABC tab shows only the section drop-down and the
    // letters.
    m_testTable->setVisible(overall);
    m_sectionTable->setVisible(!abc && !overall);

    const int valuePixels = m_desktop ? 26 : 30;
    const int mpmPixels = m_desktop ? 26 : 20;
    if (overall) {
        ScoreFigures f = figuresOf<ExamAnalysisModel::ExamWiseStats>(
            a.examWiseStats, [this](const ExamAnalysisModel::ExamWiseStats& row) {
                // The desktop look shows the parsed percentile with one decimal; the phone look
                // shows the percentile text as it is stored.
                const std::optional<double> p = number(row.percentile);
                if (m_desktop)
                    return p ? fixed(*p, 1) : QStringLiteral("0");
                return plain(row.percentile);
            });
        if (!a.examWiseStats.isEmpty())
            f.share = shareOf(number(a.examWiseStats.first().percentile));
        m_cards->setFigures(f, valuePixels, mpmPixels);
        m_chart->setRows(a.difficultyRows);
    } else if (!abc) {
        ScoreFigures f = figuresOf<ExamSectionAnalysisModel::SectionStats>(
            a.sectionStats, [this](const ExamSectionAnalysisModel::SectionStats& row) {
                if (m_desktop)
                    return row.percentile ? fixed(*row.percentile, 1) : QStringLiteral("0");
                return row.percentile ? fixed(*row.percentile, 0) : QStringLiteral("null");
            });
        if (!a.sectionStats.isEmpty())
            f.share = shareOf(a.sectionStats.first().percentile);
        m_cards->setFigures(f, valuePixels, mpmPixels);
        m_chart->setRows(a.sectionDifficultyRows);
    }

    QList<QStringList> tests;
    for (int i = 0; i < a.examWiseStats.size(); ++i) {
        const auto& row = a.examWiseStats[i];
        // Tests are numbered from 1 in the first column.
        tests << (QStringList{QString::number(i + 1), plain(row.mock_test__mock_title)} +
                  statistics(row));
    }
    m_testTable->setRecords(tests);

    // Only the filter "Topics" puts topic names in the first column; any other filter puts
    // sub-section names there.
    const bool topics = a.filterType == QLatin1String("Topics");
    QList<QStringList> lines;
    for (const auto& row : a.sectionStatistics) {
        lines << (QStringList{topics ? plain(row.question__topic__topic_name)
                                     : plain(row.question__sub_section__sub_section_name)} +
                  statistics(row));
    }
    m_sectionTable->setRecords(lines);
    // The items are rebuilt only when their count differs, so that an unchanged list is not
    // cleared on every refresh.
    if (m_filter->count() != a.filterOptions.size()) {
        m_filter->clear();
        m_filter->addItems(a.filterOptions);
    }
    // indexOf() returns -1 when filterType is not among the options, which leaves the placeholder
    // showing.
    m_filter->setCurrentIndex(int(a.filterOptions.indexOf(a.filterType)));

    applyWidth();
}

void SingleTestAnalyze::applyWidth()
{
    const int w = windowWidth();
    if (m_desktop) {
        // The pieces size themselves by the whole window; none grows past the panel, so the
        // page never scrolls sideways beside the side menu.
        const double cardWidth = w < 700 ? w / 2.4 : w < 1160 ? w / 3.5 : w / 5.6;
        m_cards->setCardWidth(int(cardWidth));
        // Below 990 wide the letter column takes the whole window width.
        const double abcWidth = w >= 1260 ? w / 4.6 : w >= 990 ? w / 3.2 : w;
        m_letters->setColumnWidth(int(abcWidth));
        // The panel's inner width: the page less its margins, the panel's and a scroll bar.
        const int room = std::max(0, width() - 32 - 24 - 14);
        // Above 600, the tables take the window width capped by the panel's room; at 600 or less
        // they are 2.2 times the window, so 500 gives 1100.
        const int tableWidth = w > 600 ? std::min(w, room) : int(w * 2.2);
        m_testTable->setTableWidth(tableWidth);
        m_sectionTable->setTableWidth(tableWidth);
    } else {
        // room is the window less the column's 8 px margins on each side. Two cards share it less
        // 30, so a 400-wide window gives (384 - 30) / 2 = 177 each, and never less than 1.
        const int room = std::max(0, w - 16);
        m_cards->setCardWidth(std::max(1, (room - 30) / 2));
        // The chart's words are smaller on the Overall tab (8) than on a section tab (10).
        m_chart->setWordPixels(m_analysis.selectedTab == kOverall ? 8 : 10);
        // Above 600 the grid is as wide as the window, a little wider than the column inside the
        // page's edges: its own strip scrolls the rest into sight, never the page.
        m_sectionTable->setTableWidth(w > kPhoneTableAbove ? w : int(w * kPhoneTableShare));
    }
}

void SingleTestAnalyze::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // Widths follow the window on every resize, since refresh() runs only on data changes and
    // taps.
    applyWidth();
}

void SingleTestAnalyze::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    // A first show can report a different window width than construction time, so the widths are
    // computed again here.
    applyWidth();
}

void SingleTestAnalyze::showOverall()
{
    m_analysis.selectedTab = kOverall;
    // notifyListeners() is used rather than refresh(), so every listener of the provider sees the
    // new tab.
    m_analysis.notifyListeners();
}

void SingleTestAnalyze::showSection(int index)
{
    // An index outside the sections list is ignored.
    if (index < 0 || index >= m_analysis.sections.size())
        return;
    const auto& section = m_analysis.sections[index];
    m_analysis.selectedTab = plain(section.section_name);
    m_analysis.loadExamSectionAnalysis(section.id.value_or(0), m_analysis.examId);
    // refresh() runs right away, so the tab and the visible pieces switch without waiting for the
    // load.
    refresh();
}

void SingleTestAnalyze::showAbc()
{
    m_analysis.selectedTab = kAbc;
    // The ABC tab always starts from section 0. chooseFilter() reads sectionId, so loads made
    // after this also use 0.
    m_analysis.sectionId = 0;
    m_analysis.loadAbcAnalysis(0, m_analysis.examId);
    refresh();
}

void SingleTestAnalyze::chooseAbcSection(int index)
{
    if (index < 0)
        return;
    // The item data is the section id that refresh() put in; a section without an id gives 0.
    const int id = m_abcSection->itemData(index).toInt();
    Console::write(QString::number(id));
    // The id is stored before the listeners are notified, so the refresh they trigger selects this
    // section in the drop-down.
    selectedAbcSectionId = id;
    m_analysis.notifyListeners();
    m_analysis.loadAbcAnalysis(id, m_analysis.examId);
}

void SingleTestAnalyze::chooseFilter(int index)
{
    if (index < 0)
        return;
    // The filter's item text is sent to the load as it is and becomes the filterType that
    // refresh() compares with "Topics".
    m_analysis.filterType = m_filter->itemText(index);
    m_analysis.loadFiltersExamSectionAnalysis(m_analysis.sectionId, m_analysis.examId,
                                              m_analysis.filterType);
}

void SingleTestAnalyze::tapLetter(const QString& letter)
{
    // The selected letter lives on this page, not on the provider, so only this page's refresh()
    // shows it.
    selectedAbcLetter = letter;
    refresh();
}

bool SingleTestAnalyze::canPop()
{
    // Right after a submit the runner lies below: the system back must not lead into it.
    return openedAfterSubmit != 1;
}

void SingleTestAnalyze::goBack()
{
    // After a submit, back pushes TextCategoryScreen instead of popping down to the page below;
    // otherwise this page is popped only if it is on top.
    if (openedAfterSubmit == 1)
        Navigator::current().push(new TextCategoryScreen(1));
    else
        Navigator::current().popIfTop(this);
}

void SingleTestAnalyze::viewSolution()
{
    state<ExamQuestionAnswerProveder>().loadData(m_analysis.examId, 0);
    // The review keeps a reference to this provider's sections list rather than a copy, so this
    // provider has to outlive the review page.
    LookPages::current().pushAnswerReview(m_analysis.sections);
}
