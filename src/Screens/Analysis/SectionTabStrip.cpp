#include "Screens/Analysis/SectionTabStrip.h"

#include "Widgets/ChipStrip.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/ScrollBarRoom.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int kAbcHeight = 40;
constexpr int kChipRadius = 5;
constexpr int kChipPadding = 12;
constexpr int kMaximumChipWidth = 640;
} // namespace

SectionTabStrip::SectionTabStrip(Look look, QWidget* parent)
    : QScrollArea(parent), m_look(look), m_layout(nullptr),
      m_overall(new QPushButton(QStringLiteral("Overall"))), m_chips(new ChipStrip),
      m_abc(new QPushButton(QStringLiteral("ABC Analysis")))
{
    auto* row = new QWidget;
    m_layout = new QHBoxLayout(row);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The desktop strip's scroll bar shows only while the chips run past the page; its room
    // stays, so the chips do not move when it comes. Phones scroll the strip by touch alone.
    if (look == Look::Desktop)
        keepScrollBarRoom(this, Qt::Horizontal);
    else
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAccessibleName(QStringLiteral("Sections"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(look == Look::Desktop ? 10 : 5);

    m_overall->setAccessibleName(QStringLiteral("Overall"));
    m_overall->setCursor(Qt::PointingHandCursor);
    connect(m_overall, &QPushButton::clicked, this, &SectionTabStrip::overallTapped);

    m_chips->setObjectName(QStringLiteral("sectionChips"));
    m_chips->setAccessibleName(QStringLiteral("Sections"));
    m_chips->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_chips, &ChipStrip::chipChosen, this, &SectionTabStrip::sectionTapped);
    connect(m_chips->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SectionTabStrip::showCurrentChip);

    m_abc->setAccessibleName(QStringLiteral("ABC Analysis"));
    m_abc->setCursor(Qt::PointingHandCursor);
    m_abc->setFixedHeight(kAbcHeight);
    m_abc->setFont(Theme::font(16, QFont::Bold));
    if (look == Look::Desktop) {
        m_abc->setIcon(outlineIcon(OutlineIcon::Grading, Qt::white, 20));
        m_abc->setIconSize(QSize(20, 20));
    }
    m_abc->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                        "border-radius: 5px; padding: 0 14px; }")
                             .arg(Theme::analyseOrange.name()));
    connect(m_abc, &QPushButton::clicked, this, &SectionTabStrip::abcTapped);

    m_layout->addWidget(m_overall, 0, Qt::AlignVCenter);
    m_layout->addWidget(m_chips, 0, Qt::AlignVCenter);
    m_layout->addWidget(m_abc, 0, Qt::AlignVCenter);
    if (look == Look::Mobile)
        m_layout->addSpacing(10);
    m_layout->addStretch(1);
    setWidget(row);
    applyMetrics();
    setSections({});
}

void SectionTabStrip::styleChip(QPushButton* chip, bool selected, const QFont& font)
{
    const QColor background = selected ? Theme::brandNavy : QColor(Qt::white);
    const QColor text = selected ? QColor(Qt::white) : Theme::brandNavy;
    const QColor border = selected ? Theme::brandNavy : Theme::grey400;
    // The type goes into the style sheet too: a button whose style sheet is replaced, or whose
    // surroundings are styled again, falls back to the application's type otherwise.
    const QString sheet =
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid "
                       "%3; border-radius: %4px; padding: 0 %5px; font-size: %6px;"
                       " font-weight: %7; }")
            .arg(background.name(), text.name(), border.name())
            .arg(kChipRadius)
            .arg(kChipPadding)
            .arg(font.pixelSize())
            .arg(font.weight());
    chip->setFont(font);
    if (chip->styleSheet() != sheet)
        chip->setStyleSheet(sheet);
}

void SectionTabStrip::applyMetrics()
{
    const bool desktop = m_look == Look::Desktop;
    const int height = m_chipHeight > 0 ? m_chipHeight : desktop ? 36 : 32;
    const QFont font = m_chipPixels > 0 ? Theme::font(m_chipPixels, QFont::Bold)
                       : desktop        ? Theme::font(15, QFont::Bold)
                                        : Theme::font(14, QFont::Medium);
    m_overall->setFixedHeight(height);
    styleChip(m_overall, m_selected == QLatin1String("Overall"), font);
    ChipStrip::Look chips;
    chips.font = font;
    chips.chipHeight = height;
    chips.radius = kChipRadius;
    chips.padding = kChipPadding;
    chips.gap = m_layout->spacing();
    // A section's name is read whole unless it is longer than any real one.
    chips.maximumWidth = kMaximumChipWidth;
    // A phone's strip is one line as high as its tallest control.
    if (!desktop)
        chips.lineMargin = 0;
    m_chips->setLook(chips);
    // The "ABC Analysis" button counts only while it is the strip's: a tail stands in its place.
    const int abc = m_tail ? 0 : kAbcHeight;
    const int line = std::max({height, m_chips->lineHeight(), abc}) + (desktop ? 5 : 0);
    setFixedHeight(line + (desktop ? horizontalScrollBar()->sizeHint().height() : 0));
    fitChips();
}

void SectionTabStrip::fitChips()
{
    // Laid out whole: the chips scroll with "Overall" and the buttons, never under them.
    m_chips->setFixedWidth(m_chips->stripWidth());
}

void SectionTabStrip::showCurrentChip()
{
    const QRect chip = m_chips->chipRect(m_chips->currentIndex().row());
    if (!chip.isValid())
        return;
    const QPoint centre = m_chips->viewport()->mapTo(widget(), chip.center());
    ensureVisible(centre.x(), centre.y(), chip.width() / 2 + m_layout->spacing(), 0);
}

void SectionTabStrip::wheelEvent(QWheelEvent* event)
{
    // A phone shows no scroll bar: a wheel turn moves the strip, so that the buttons past the
    // chips come into reach.
    ChipStrip::turnSideways(horizontalScrollBar(), event);
}

void SectionTabStrip::setSections(const QStringList& names)
{
    m_names = names;
    m_chips->setNames(names);
    fitChips();
    const bool any = !names.isEmpty();
    m_overall->setVisible(any);
    m_chips->setVisible(any);
    m_abc->setVisible(any && !m_tail);
    if (m_tail)
        m_tail->setVisible(any);
    setSelectedTab(m_selected);
}

void SectionTabStrip::setTail(QWidget* tail)
{
    m_tail = tail;
    m_layout->insertWidget(m_layout->indexOf(m_abc) + 1, tail, 0, Qt::AlignVCenter);
    m_abc->hide();
    m_tail->setVisible(!m_names.isEmpty());
    applyMetrics();
}

void SectionTabStrip::setChipMetrics(int textPixels, int height, int spacing)
{
    m_chipPixels = textPixels;
    m_chipHeight = height;
    m_layout->setSpacing(spacing);
    applyMetrics();
}

void SectionTabStrip::setSelectedTab(const QString& selectedTab)
{
    m_selected = selectedTab;
    styleChip(m_overall, selectedTab == QLatin1String("Overall"), m_chips->look().font);
    // By text, as the choice is kept: sections of one name are chosen together.
    m_chips->setChosenName(selectedTab);
}
