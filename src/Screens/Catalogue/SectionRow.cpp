#include "Screens/Catalogue/SectionRow.h"

#include "Model/Mocks.h"
#include "platform/JsonReader.h"
#include "Provider/StateRegistry.h"
#include "Provider/TestSeriesProveder.h"
#include "Widgets/Theme.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

SectionRow::SectionRow(const Mocks& section, int radius, int padding, std::function<void()> onTap)
    : ShadowCard(radius), m_name(new QLabel(jsonText(section.sectionName))),
      m_count(new QLabel(jsonText(section.totalTests) + QStringLiteral(" Test"))),
      m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("sectionRow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ShadowCard::kShadow + padding, ShadowCard::kShadow - 2 + padding,
                               ShadowCard::kShadow + padding, ShadowCard::kShadow + 2 + padding);
    layout->setSpacing(10);
    m_name->setTextFormat(Qt::PlainText);
    m_name->setWordWrap(true);
    m_name->setFont(Theme::font(18, QFont::Bold));
    QPalette navy = m_name->palette();
    navy.setColor(QPalette::WindowText, Theme::brandNavy);
    m_name->setPalette(navy);
    m_count->setTextFormat(Qt::PlainText);
    m_count->setFont(Theme::font(18, QFont::Bold));
    QPalette grey = m_count->palette();
    grey.setColor(QPalette::WindowText, QColor(0, 0, 0, 115));
    m_count->setPalette(grey);
    for (QLabel* line : {m_name, m_count}) {
        line->setCursor(Qt::PointingHandCursor);
        line->installEventFilter(this);
    }
    // A wrapping name takes the row's width so a long name wraps into full lines instead of
    // being squeezed into the width of its first word.
    layout->addWidget(m_name);
    layout->addWidget(m_count, 0, Qt::AlignLeft);
    makeAction(m_name->text() + QStringLiteral(", ") + m_count->text());
}

bool SectionRow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the two lines open the section, not the card's margins.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* line = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            line->rect().contains(mouse->position().toPoint()) && m_onTap) {
            m_onTap();
            return true;
        }
    }
    return ShadowCard::eventFilter(watched, event);
}

int sectionTestType()
{
    return state<TestSeriesProveder>().mockType == 1 ? 1 : 2;
}
