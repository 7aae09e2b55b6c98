#include "Screens/Analysis/SectionTabStrip.h"

#include "Widgets/OutlineIcons.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>

namespace {
const QColor kUnselectedBorder = Theme::argb(0xFFBDBDBD);
constexpr int kAbcHeight = 40;
} // namespace

SectionTabStrip::SectionTabStrip(Look look, QWidget* parent)
    : QScrollArea(parent), m_look(look), m_row(new QWidget), m_layout(new QHBoxLayout(m_row))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(look == Look::Desktop ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
    const int line = look == Look::Desktop ? 45 : 40;
    setFixedHeight(line + (look == Look::Desktop ? horizontalScrollBar()->sizeHint().height() : 0));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(look == Look::Desktop ? 10 : 5);
    m_layout->addStretch(1);
    m_row->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setWidget(m_row);
    setAccessibleName(QStringLiteral("Sections"));
}

QPushButton* SectionTabStrip::chip(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(m_chipHeight > 0 ? m_chipHeight : m_look == Look::Desktop ? 36 : 32);
    if (m_chipPixels > 0)
        button->setFont(Theme::font(m_chipPixels, QFont::Bold));
    else
        button->setFont(m_look == Look::Desktop ? Theme::font(15, QFont::Bold)
                                                : Theme::font(14, QFont::Medium));
    button->setAccessibleName(text);
    return button;
}

void SectionTabStrip::styleChip(QPushButton* chip, bool selected)
{
    const QColor background = selected ? Theme::brandNavy : QColor(Qt::white);
    const QColor text = selected ? QColor(Qt::white) : Theme::brandNavy;
    const QColor border = selected ? Theme::brandNavy : kUnselectedBorder;
    chip->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid "
                       "%3; border-radius: 5px; padding: 0 12px; }"
                       "QPushButton:focus { border: 2px solid %4; }")
            .arg(background.name(), text.name(), border.name(), Theme::analyseOrange.name()));
}

void SectionTabStrip::setSections(const QStringList& names)
{
    if (names == m_names && (m_overall || names.isEmpty()))
        return;
    m_names = names;
    while (m_layout->count() > 1) {
        QLayoutItem* item = m_layout->takeAt(0);
        if (item->widget() != m_tail)
            delete item->widget();
        delete item;
    }
    m_chips.clear();
    m_overall = nullptr;
    m_abc = nullptr;
    if (m_tail)
        m_tail->setVisible(!names.isEmpty());
    if (names.isEmpty())
        return;
    int at = 0;
    m_overall = chip(QStringLiteral("Overall"));
    connect(m_overall, &QPushButton::clicked, this, &SectionTabStrip::overallTapped);
    m_layout->insertWidget(at++, m_overall);
    for (int i = 0; i < names.size(); ++i) {
        QPushButton* c = chip(names[i]);
        connect(c, &QPushButton::clicked, this, [this, i] { Q_EMIT sectionTapped(i); });
        m_layout->insertWidget(at++, c);
        m_chips << c;
    }
    if (m_tail) {
        m_layout->insertWidget(at++, m_tail);
        setSelectedTab(m_selected);
        return;
    }
    m_abc = new QPushButton(QStringLiteral("ABC Analysis"));
    m_abc->setAccessibleName(QStringLiteral("ABC Analysis"));
    m_abc->setCursor(Qt::PointingHandCursor);
    m_abc->setFixedHeight(kAbcHeight);
    m_abc->setFont(Theme::font(16, QFont::Bold));
    if (m_look == Look::Desktop) {
        m_abc->setIcon(outlineIcon(OutlineIcon::CheckCircle, Qt::white, 20));
        m_abc->setIconSize(QSize(20, 20));
    }
    m_abc->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                        "border-radius: 5px; padding: 0 14px; }"
                                        "QPushButton:focus { border: 2px solid %2; }")
                             .arg(Theme::analyseOrange.name(), Theme::brandNavy.name()));
    connect(m_abc, &QPushButton::clicked, this, &SectionTabStrip::abcTapped);
    m_layout->insertWidget(at++, m_abc);
    if (m_look == Look::Mobile)
        m_layout->insertSpacing(at++, 10);
    setSelectedTab(m_selected);
}

void SectionTabStrip::setTail(QWidget* tail)
{
    m_tail = tail;
    m_tail->setParent(m_row);
    m_tail->hide();
}

void SectionTabStrip::setChipMetrics(int textPixels, int height, int spacing)
{
    m_chipPixels = textPixels;
    m_chipHeight = height;
    m_layout->setSpacing(spacing);
}

void SectionTabStrip::setSelectedTab(const QString& selectedTab)
{
    m_selected = selectedTab;
    if (m_overall)
        styleChip(m_overall, selectedTab == QLatin1String("Overall"));
    for (int i = 0; i < m_chips.size(); ++i)
        styleChip(m_chips[i], m_names.value(i) == selectedTab);
}
