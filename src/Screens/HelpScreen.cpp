#include "Screens/HelpScreen.h"

#include "Screens/Help/ContactCard.h"
#include "Widgets/AppBar.h"
#include "Widgets/Theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

HelpScreen::HelpScreen(QWidget* parent)
    : Page(parent), m_appBar(new AppBar(QStringLiteral("Contact Us"))), m_card(new ContactCard)
{
    setObjectName(QStringLiteral("HelpScreen"));
    Theme::fillBackground(this, Theme::mobileBackground);

    // The card stands right under the app bar; on a screen too low for it, it scrolls rather
    // than being cut off.
    auto* content = new QWidget;
    auto* body = new QVBoxLayout(content);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(m_card);
    body->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_appBar);
    column->addWidget(scroll, 1);
}
