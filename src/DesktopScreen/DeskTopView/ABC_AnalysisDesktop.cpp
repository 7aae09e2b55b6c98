/*
 * Builds a static analysis page from three parts. The first is a strip of view chips ("Overall"
 * plus each section). The second is a mock-test strip ("All" plus each section), shown only when a
 * section view is chosen. The third is a WrapRow of three fixed sample columns. A click on a chip
 * or entry stores the chosen text in selectedTab or selectedMockTitle and calls refresh. refresh
 * restyles the chips, toggles the mock strip, redraws the marks and calls applyWidth. applyWidth
 * works out the side margins and the column width from the window width; it also runs on resize
 * and on show.
 */
#include "DesktopScreen/DeskTopView/ABC_AnalysisDesktop.h"

#include "Screens/Analysis/AbcLetters.h"
#include "Screens/Analysis/SectionTabStrip.h"
#include "Screens/Analysis/WrapRow.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QColor kDark = Theme::argb(0xDD000000);
// The mark before a mock-test entry.
constexpr int kMark = 14;
const QString kOverall = QStringLiteral("Overall");
const QString kAll = QStringLiteral("All");

struct SampleColumn {
    const char* title;
    const char* picture;
    quint32 colour;
    const char* topic;
    int cards;
};
constexpr SampleColumn kColumns[] = {
    {"Weak", ":/assets/images/abc3.png", 0xFFFF9800, "Verbal ability", 4},
    {"Moderate", ":/assets/images/abc1.png", 0xFF536DFE, "Reading comprehension", 1},
    {"Strong", ":/assets/images/abc2.png", 0xFF4CAF50, "No Topic", 1}};

// The mark of a mock-test entry: a ring around a dot, dark while the entry is chosen.
QIcon markIcon(bool marked)
{
    // Drawn in a kMark×kMark (14×14) space scaled to the icon box. The ring therefore spans 1 to
    // 13 at any icon size.
    return paintedIcon(
        [marked](QPainter& p, const QRectF& box) {
            p.translate(box.topLeft());
            p.scale(box.width() / kMark, box.height() / kMark);
            p.setPen(QPen(marked ? kDark : Theme::grey400, 1.5));
            p.setBrush(marked ? kDark : QColor(Qt::white));
            p.drawEllipse(QRectF(1, 1, kMark - 2, kMark - 2));
        },
        QSize(kMark, kMark));
}

// Hands back the row layout through the reference and returns the scroll area. The caller fills
// the row, and the strip scrolls sideways only when the row is wider than the page.
QWidget* horizontalStrip(QHBoxLayout*& row)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* inner = new QWidget;
    row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    scroll->setWidget(inner);
    scroll->viewport()->setAutoFillBackground(false);
    inner->setAutoFillBackground(false);
    return scroll;
}

QWidget* topicCard(const QString& text)
{
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("sampleTopic"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#sampleTopic { background: white; border-radius: 15px; }"));
    auto* line = new QHBoxLayout(card);
    line->setContentsMargins(15, 15, 15, 15);
    line->setSpacing(5);
    auto* clock = new QLabel;
    showPicture(clock, topicClock(24));
    clock->setFixedSize(24, 24);
    line->addWidget(clock, 0, Qt::AlignTop);
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(Theme::font(17, QFont::Bold));
    line->addWidget(label, 1);
    return card;
}

QWidget* sampleColumn(const SampleColumn& c)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);
    auto* title = new QHBoxLayout;
    title->setSpacing(5);
    auto* picture = new QLabel;
    // The sample picture is fitted to 30×30, and the label is fixed to that size so the titles
    // line up across the columns.
    showPicture(picture, SharpPicture::fitted(QString::fromLatin1(c.picture), QSize(30, 30)));
    picture->setFixedSize(30, 30);
    title->addWidget(picture);
    auto* word = new QLabel(QString::fromLatin1(c.title));
    word->setFont(Theme::font(25, QFont::Medium));
    title->addWidget(word);
    title->addStretch(1);
    layout->addLayout(title);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("sampleBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#sampleBox { background: %1; border-radius: 10px; }")
                           .arg(Theme::argb(c.colour).name()));
    auto* cards = new QVBoxLayout(box);
    cards->setContentsMargins(15, 25, 15, 25);
    cards->setSpacing(10);
    // Repeats the same topic card c.cards times. The Weak column gets four cards and the others
    // get one.
    for (int i = 0; i < c.cards; ++i)
        cards->addWidget(topicCard(QString::fromLatin1(c.topic)));
    layout->addWidget(box);
    layout->addStretch(1);
    return column;
}
} // namespace

ABC_AnalysisDesktop::ABC_AnalysisDesktop()
{
    setAccessibleName(QStringLiteral("ABC Analyze"));
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(0);
    m_column->addSpacing(20);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(5);
    auto* picture = new QLabel;
    showPicture(picture, SharpPicture::toHeight(QStringLiteral(":/assets/images/a4.png"), 30));
    heading->addWidget(picture);
    auto* title = new QLabel(QStringLiteral("ABC Analyze"));
    title->setFont(Theme::font(25, QFont::DemiBold));
    Theme::setTextColour(title, Theme::brandNavy);
    heading->addWidget(title);
    heading->addStretch(1);
    m_column->addLayout(heading);
    m_column->addSpacing(30);

    QHBoxLayout* chips = nullptr;
    QWidget* viewStrip = horizontalStrip(chips);
    viewStrip->setAccessibleName(QStringLiteral("Views"));
    // Each chip's text is also its key: the click stores it in selectedTab, and refresh compares
    // chip->text() against it.
    for (const QString& text : QStringList{kOverall} + sectionNames) {
        auto* chip = new QPushButton(text);
        chip->setAccessibleName(text);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setFont(Theme::font(14));
        chip->setFixedHeight(30);
        connect(chip, &QPushButton::clicked, this, [this, text] {
            selectedTab = text;
            refresh();
        });
        chips->addWidget(chip);
        m_viewChips << chip;
    }
    chips->addStretch(1);
    viewStrip->setFixedHeight(30 + 14);
    m_column->addWidget(viewStrip);

    m_mockGap = new QWidget;
    m_mockGap->setFixedHeight(15);
    m_column->addWidget(m_mockGap);
    m_mockStrip = new QWidget;
    auto* mockRow = new QHBoxLayout(m_mockStrip);
    mockRow->setContentsMargins(0, 0, 0, 0);
    mockRow->setSpacing(10);
    QHBoxLayout* entries = nullptr;
    QWidget* entryStrip = horizontalStrip(entries);
    for (const QString& text : QStringList{kAll} + sectionNames) {
        auto* entry = new QPushButton(text);
        entry->setAccessibleName(text);
        // The entries do not toggle by themselves. The chosen one is marked only by the dark icon
        // that refresh sets.
        entry->setCheckable(false);
        entry->setCursor(Qt::PointingHandCursor);
        entry->setFont(Theme::font(14, QFont::DemiBold));
        entry->setFixedHeight(30);
        entry->setIconSize(QSize(kMark, kMark));
        entry->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; "
                                            "color: %1; padding: 0 6px; text-align: left; }")
                                 .arg(kDark.name(QColor::HexArgb)));
        connect(entry, &QPushButton::clicked, this, [this, text] {
            selectedMockTitle = text;
            refresh();
        });
        // "All" sits outside the scrolling strip, so it stays in view while the section entries
        // scroll.
        if (text == kAll)
            mockRow->addWidget(entry);
        else
            entries->addWidget(entry);
        m_mockEntries << entry;
    }
    entries->addStretch(1);
    entryStrip->setFixedHeight(30 + 14);
    mockRow->addWidget(entryStrip, 1);
    m_column->addWidget(m_mockStrip);

    m_column->addSpacing(30);
    m_columns = new WrapRow(15);
    QList<QWidget*> columns;
    for (const SampleColumn& c : kColumns)
        columns << sampleColumn(c);
    // The three sample columns flow as one row or wrap. applyWidth sets their width.
    m_columns->setItems(columns);
    m_column->addWidget(m_columns);
    m_column->addStretch(1);

    QScrollArea* scroll = scrollBody(content, Qt::white);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);
    // Applies the initial selection, "Overall", so the mock strip starts hidden.
    refresh();
}

int ABC_AnalysisDesktop::sideMargin() const
{
    // Example: a window 900 wide gets 30 px side margins, and one 850 wide or less gets 10.
    return WindowSize::width(this) > 850 ? 30 : 10;
}

void ABC_AnalysisDesktop::refresh()
{
    for (QPushButton* chip : m_viewChips)
        SectionTabStrip::styleChip(chip, chip->text() == selectedTab, Theme::font(14));
    // The mock strip appears only when a section is chosen. selectedMockTitle keeps its value
    // while the strip is hidden.
    const bool strip = selectedTab != kOverall;
    m_mockGap->setVisible(strip);
    m_mockStrip->setVisible(strip);
    for (QPushButton* entry : m_mockEntries)
        entry->setIcon(markIcon(entry->text() == selectedMockTitle));
    applyWidth();
}

void ABC_AnalysisDesktop::applyWidth()
{
    const int margin = sideMargin();
    m_column->setContentsMargins(margin, 15, margin, 15);
    const int w = WindowSize::width(this);
    // Below 990 one column takes the whole width. Example: w = 1100 gives 366 (three to a row),
    // and w = 1400 gives 318 (about four).
    const double columnWidth = w < 990 ? w : w < 1260 ? w / 3.0 : w / 4.4;
    m_columns->setItemWidth(int(columnWidth));
}

void ABC_AnalysisDesktop::resizeEvent(QResizeEvent* event)
{
    // Recomputes on every resize, because the margins and column width follow the window, not the
    // page.
    Page::resizeEvent(event);
    applyWidth();
}

void ABC_AnalysisDesktop::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    applyWidth();
}
