/*
 * Contact page: a bold navy heading over a contact card, kept at the top of a frameless scroll
 * area that fills the page. On every resize, resizeEvent sets the column's side margins from the
 * window width, with 20 px above and below.
 */
#include "DesktopScreen/DeskTopView/SupportScreen.h"

#include "Screens/Help/ContactCard.h"
#include "Widgets/Theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

SupportScreen::SupportScreen(QWidget* parent)
    : Page(parent), m_heading(new QLabel(QStringLiteral("Contact Us"))), m_card(new ContactCard),
      m_column(nullptr)
{
    setObjectName(QStringLiteral("SupportScreen"));
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setFont(Theme::font(28, QFont::Bold));
    m_heading->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::brandNavy.name()));

    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(16);
    m_column->addWidget(m_heading);
    m_column->addWidget(m_card);
    // The stretch keeps heading and card at the top of a tall window.
    m_column->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);
}

int SupportScreen::sideMargin() const
{
    // Only a window strictly wider than kWideWindow gets the wide margin; one of that exact width
    // gets the narrow one.
    return window()->width() > kWideWindow ? kWideMargin : kNarrowMargin;
}

void SupportScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const int margin = sideMargin();
    m_column->setContentsMargins(margin, 20, margin, 20);
}
