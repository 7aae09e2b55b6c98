/*
 * Builds the card for one section (its name over an "N Test" line) and the lazy list that holds
 * such cards. The constructor lays out and styles both labels once and then calls bind, which
 * fills the texts and the tap callback. A row reused for another section only goes through bind
 * again. Taps reach the callback through the event filter on the two labels. SectionList reads
 * TestSeriesProveder's sections by index each time a row is made or rebound.
 */
#include "Screens/Catalogue/SectionRow.h"

#include "platform/JsonReader.h"
#include "Provider/StateRegistry.h"
#include "Provider/TestSeriesProveder.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Theme.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

SectionRow::SectionRow(const Mocks& section, int radius, int padding, std::function<void()> onTap)
    : ShadowCard(radius), m_name(new ElidedLabel), m_count(new ElidedLabel)
{
    setObjectName(QStringLiteral("sectionRow"));
    auto* layout = new QVBoxLayout(this);
    // The shadow's width is added on every side; the top is 2 smaller and the bottom 2 larger, so
    // the text sits 2 pixels higher inside the card.
    layout->setContentsMargins(ShadowCard::kShadow + padding, ShadowCard::kShadow - 2 + padding,
                               ShadowCard::kShadow + padding, ShadowCard::kShadow + 2 + padding);
    layout->setSpacing(10);
    m_name->setMaximumLines(kNameLines);
    m_name->setFont(Theme::font(18, QFont::Bold));
    Theme::setTextColour(m_name, Theme::brandNavy);
    m_count->setFont(Theme::font(18, QFont::Bold));
    Theme::setTextColour(m_count, QColor(0, 0, 0, 115));
    // Both labels filter through this row, so eventFilter sees their mouse releases; the card's
    // margins get no filter.
    for (QLabel* line : {m_name, m_count}) {
        line->setCursor(Qt::PointingHandCursor);
        line->installEventFilter(this);
    }
    // A wrapping name takes the row's width so a long name wraps into full lines instead of
    // being squeezed into the width of its first word.
    layout->addWidget(m_name);
    layout->addWidget(m_count, 0, Qt::AlignLeft);
    makeAction(QString());
    // A new row and a reused row fill their texts the same way, through bind.
    bind(section, std::move(onTap));
}

void SectionRow::bind(const Mocks& section, std::function<void()> onTap)
{
    m_name->setText(jsonText(section.sectionName));
    // No plural is added: a total of 12 reads "12 Test".
    m_count->setText(jsonText(section.totalTests) + QStringLiteral(" Test"));
    m_onTap = std::move(onTap);
    // Built after both setText calls so it reads the new texts, e.g. "Algebra, 12 Test".
    setAccessibleName(m_name->text() + QStringLiteral(", ") + m_count->text());
}

bool SectionRow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the two lines open the section, not the card's margins.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The filter is installed here only on the two labels, so the watched object is one of
        // them.
        auto* line = static_cast<QWidget*>(watched);
        // A release counts only for the left button, only while still inside the label (dragging
        // off it cancels), and only with a callback set; returning true consumes it.
        if (mouse->button() == Qt::LeftButton &&
            line->rect().contains(mouse->position().toPoint()) && m_onTap) {
            m_onTap();
            return true;
        }
    }
    return ShadowCard::eventFilter(watched, event);
}

SectionList::SectionList(int radius, int padding, std::function<void(const Mocks&)> open)
    : m_radius(radius), m_padding(padding), m_open(std::move(open))
{
}

void SectionList::refresh()
{
    // The count is read again on every refresh.
    const int count = int(state<TestSeriesProveder>().sections.size());
    // After the first call the maker and binder given below stay in place; only the row count
    // changes, and they read the provider when they run.
    if (m_rowsSet) {
        refreshRows(count);
        return;
    }
    m_rowsSet = true;
    auto tapOf = [this](int index) {
        // QList::value gives a default Mocks for an index past the end. The section is copied into
        // the tap closure, so a tap opens the section the row was last bound with.
        const Mocks section = state<TestSeriesProveder>().sections.value(index);
        return [this, section] { m_open(section); };
    };
    setRows(
        count,
        [this, tapOf](int index) {
            return new SectionRow(state<TestSeriesProveder>().sections.value(index), m_radius,
                                  m_padding, tapOf(index));
        },
        [tapOf](QWidget* row, int index) {
            static_cast<SectionRow*>(row)->bind(state<TestSeriesProveder>().sections.value(index),
                                                tapOf(index));
        });
}

// Only rows already made are returned, not one per section.
QList<SectionRow*> SectionList::rows() const
{
    QList<SectionRow*> out;
    for (QWidget* row : madeRows())
        out << static_cast<SectionRow*>(row);
    return out;
}

int sectionTestType()
{
    // A mockType of 1 gives 1; any other value gives 2.
    return state<TestSeriesProveder>().mockType == 1 ? 1 : 2;
}
