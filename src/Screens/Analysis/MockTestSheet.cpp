/*
 * Builds the side sheet that narrows the analysis to one mock test or widens it to all of them.
 * MockTestSheetContent reads the shared AllAnalysisProvider and shows an "All" card plus a
 * LazyColumn of MockTestEntry cards, each bound by bindEntry to one examWiseStats row, with its
 * ChoiceMark dark when the row's title equals selectedMockTitle. A tap runs pick, which stores the
 * new title, reloads the section or ABC analysis for that exam id according to the caller's
 * selectedTab function, and notifies listeners. The provider's changed signal then runs refresh,
 * which resets the "All" card and refreshes the rows. openMockTestSheet wraps the content in a
 * SideSheet, wires Back to closing it, and pushes it on the current Navigator.
 */
#include "Screens/Analysis/MockTestSheet.h"

#include "Provider/AllAnalysisProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Analysis/AnalysisTexts.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/SideSheet.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor kDark = Theme::argb(0xDD000000);
const QString kAll = QStringLiteral("All");
// Sheet widths for SideSheet, chosen by the look in openMockTestSheet.
constexpr int kDesktopSheet = 350;
constexpr int kMobileSheet = 250;
} // namespace

ChoiceMark::ChoiceMark(QWidget* parent) : QWidget(parent)
{
    // The painting below assumes this 14 by 14 square, the same size that sizeHint reports.
    setFixedSize(14, 14);
}

void ChoiceMark::setMarked(bool marked)
{
    // An unchanged mark skips the repaint.
    if (marked == m_marked)
        return;
    m_marked = marked;
    update();
}

void ChoiceMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ring = m_marked ? kDark : Theme::grey400;
    p.setPen(QPen(ring, 1.5));
    p.setBrush(Qt::NoBrush);
    // The ring is inset by half its 1.5-pixel pen, so on a 14-pixel mark the stroke runs from 0.75
    // to 13.25 and stays inside the widget.
    p.drawEllipse(QRectF(0.75, 0.75, width() - 1.5, height() - 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(m_marked ? kDark : QColor(Qt::white));
    // The dot is inset 2 pixels on each side, 10 pixels across; when unmarked it is white, so only
    // the grey ring shows.
    p.drawEllipse(QRectF(2, 2, width() - 4, height() - 4));
}

MockTestEntry::MockTestEntry(int textWidth, QWidget* parent)
    : ShadowCard(5, parent), m_mark(new ChoiceMark), m_text(new QLabel)
{
    makeAction(QString());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12 + kShadow, 10 + kShadow, 12 + kShadow, 10 + kShadow);
    row->setSpacing(8);
    row->addWidget(m_mark, 0, Qt::AlignVCenter);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    // A fixed text width gives every card in one sheet the same width; longer titles wrap onto
    // more lines.
    m_text->setFixedWidth(textWidth);
    m_text->setFont(Theme::font(14, QFont::DemiBold));
    Theme::setTextColour(m_text, kDark);
    row->addWidget(m_text);
    row->addStretch(1);
}

void MockTestEntry::setEntry(int index, const QString& title, bool marked)
{
    m_index = index;
    // A title the back end sends long is wrapped, not allowed to grow the card without end.
    m_text->setText(title.left(300));
    m_mark->setMarked(marked);
    // The accessible name keeps the full title, even where the shown text is cut to 300
    // characters.
    setAccessibleName(title);
}

QString MockTestEntry::title() const
{
    // This is the shown text, so it is at most 300 characters long.
    return m_text->text();
}

bool MockTestEntry::isMarked() const
{
    return m_mark->isMarked();
}

MockTestSheetContent::MockTestSheetContent(Look look, std::function<QString()> selectedTab,
                                           QWidget* parent)
    : QWidget(parent), m_analysis(state<AllAnalysisProvider>()),
      m_selectedTab(std::move(selectedTab)), m_textWidth(look == Look::Desktop ? 200 : 120),
      m_back(new QToolButton), m_all(new MockTestEntry(m_textWidth)), m_entries(new LazyColumn)
{
    Theme::fillBackground(this, Qt::white);

    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    if (look == Look::Desktop)
        column->setContentsMargins(30, 30, 30, 30);
    else
        column->setContentsMargins(10, 30, 10, 30);
    column->setSpacing(0);

    auto* title = new QHBoxLayout;
    title->setSpacing(15);
    m_back->setIcon(outlineIcon(OutlineIcon::BackArrow, kDark, 40));
    m_back->setIconSize(QSize(40, 40));
    m_back->setAutoRaise(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setAccessibleName(QStringLiteral("Back"));
    // The button only emits backPressed; openMockTestSheet connects that signal to closing the
    // sheet.
    connect(m_back, &QToolButton::clicked, this, &MockTestSheetContent::backPressed);
    title->addWidget(m_back);
    auto* heading = new QLabel(QStringLiteral("Select Mock Tes"));
    heading->setFont(Theme::font(16, QFont::Bold));
    title->addWidget(heading, 1);
    column->addLayout(title);
    column->addSpacing(10);
    if (look == Look::Mobile) {
        auto* divider = new QWidget;
        divider->setFixedHeight(2);
        Theme::fillBackground(divider, Theme::grey300);
        column->addWidget(divider);
        column->addSpacing(15);
    }
    // The "All" card carries index -1, and pick treats every negative index as "All".
    connect(m_all, &ShadowCard::clicked, this, [this] { pick(-1); });
    column->addWidget(m_all);
    column->addSpacing(15);
    m_entries->setSpacing(15);
    m_entries->setEstimatedRowHeight(50);
    column->addWidget(m_entries);
    column->addSpacing(15);
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(inner);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);

    connect(&m_analysis, &ChangeNotifier::changed, this, &MockTestSheetContent::refresh);
    // Rows are made only as they come into sight. The first lambda builds and binds a new card;
    // the second rebinds a card that LazyColumn reuses for another row.
    m_entries->setRows(
        int(m_analysis.examWiseStats.size()),
        [this](int index) {
            auto* entry = new MockTestEntry(m_textWidth);
            // The index is read when the click happens, so a reused card picks the row it is bound
            // to now, not the one it was made for.
            connect(entry, &ShadowCard::clicked, this, [this, entry] { pick(entry->index()); });
            bindEntry(entry, index);
            return entry;
        },
        [this](QWidget* row, int index) { bindEntry(static_cast<MockTestEntry*>(row), index); });
    refresh();
}

void MockTestSheetContent::bindEntry(MockTestEntry* entry, int index) const
{
    // QList::value gives a default row for an index out of range, whose title is empty, so such a
    // card shows no title and is never marked.
    const std::optional<QString> title =
        m_analysis.examWiseStats.value(index).mock_test__mock_title;
    // A test without a title shows "null", but that text is no title of its: the "null" stored
    // when such a test is picked marks no entry.
    entry->setEntry(index, AnalysisTexts::plain(title), title == m_analysis.selectedMockTitle);
}

MockTestEntry* MockTestSheetContent::entry(int index) const
{
    // scrollToRow makes the row if needed; the cast holds because the create lambda only ever
    // makes MockTestEntry cards.
    return static_cast<MockTestEntry*>(m_entries->scrollToRow(index));
}

void MockTestSheetContent::refresh()
{
    // "All" is marked only when the stored title is exactly "All".
    m_all->setEntry(-1, kAll, m_analysis.selectedMockTitle == kAll);
    m_entries->refreshRows(int(m_analysis.examWiseStats.size()));
}

void MockTestSheetContent::pick(int index)
{
    AllAnalysisProvider& a = m_analysis;
    // The exam id stays 0 for "All" and for a test that has no id.
    int examId = 0;
    if (index < 0) {
        a.selectedMockTitle = kAll;
    } else {
        // The list may have shrunk since the card was bound, so a stale index is ignored.
        if (index >= a.examWiseStats.size())
            return;
        const auto& row = a.examWiseStats[index];
        a.selectedMockTitle = AnalysisTexts::plain(row.mock_test__mock_title);
        examId = row.mock_test__id.value_or(0);
    }
    // The tab is asked for at pick time. "ABCAnalysis" reloads the ABC data; any other value,
    // including an empty one, reloads the section data. Both use the provider's current sectionId.
    if (m_selectedTab() == QLatin1String("ABCAnalysis"))
        a.loadAbcAnalysis(a.sectionId, examId);
    else
        a.loadSectionAnalysis(a.sectionId, examId);
    // Notifying refreshes this sheet's marks and the page behind it; the sheet itself stays open.
    a.notifyListeners();
}

SideSheet* openMockTestSheet(MockTestSheetContent::Look look, std::function<QString()> selectedTab)
{
    // The content has no parent until the SideSheet takes it.
    auto* content = new MockTestSheetContent(look, std::move(selectedTab));
    auto* sheet = new SideSheet(
        look == MockTestSheetContent::Look::Desktop ? kDesktopSheet : kMobileSheet, content);
    sheet->setObjectName(QStringLiteral("mockTestSheet"));
    QObject::connect(content, &MockTestSheetContent::backPressed, sheet, &SideSheet::close);
    Navigator::current().push(sheet);
    // Focus starts on Back, so the keyboard can close the sheet straight away.
    content->backButton()->setFocus();
    return sheet;
}
