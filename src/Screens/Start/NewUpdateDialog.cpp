/*
 * Asks the user to update the app: a titled card with a message clipped to a few lines and an
 * UPDATE NOW button that hands the given address to the home screen provider to launch. Only an
 * update that is not urgent also gets an IGNORE button, which lets the navigator take the dialog
 * off the stack.
 */
#include "Screens/Start/NewUpdateDialog.h"

#include "Provider/HomeScreenProvider.h"
#include "Provider/StateRegistry.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
QPushButton* raisedButton(const QString& label)
{
    auto* button = new QPushButton(label);
    DialogPage::styleRaised(button);
    button->setFont(Theme::font(14, QFont::Medium));
    return button;
}
} // namespace

NewUpdateDialog::NewUpdateDialog(const QString& message, bool urgent, const QString& address,
                                 QWidget* parent)
    : DialogPage(parent), m_message(new ElidedLabel(message)),
      m_update(raisedButton(QStringLiteral("UPDATE NOW")))
{
    setObjectName(QStringLiteral("NewUpdateDialog"));
    auto* title = new QLabel(QStringLiteral("New Update"));
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setFont(Theme::font(20, QFont::Medium));
    m_message->setObjectName(QStringLiteral("dialogText"));
    // A long message stops at kMessageLines lines instead of stretching the card.
    m_message->setMaximumLines(kMessageLines);
    m_message->setFont(Theme::font(16));
    cardLayout()->addWidget(title);
    cardLayout()->addWidget(m_message);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // An urgent update gets no IGNORE button, leaving UPDATE NOW as the only way on.
    if (!urgent) {
        m_ignore = raisedButton(QStringLiteral("IGNORE"));
        buttons->addWidget(m_ignore);
        connect(m_ignore, &QPushButton::clicked, this,
                [this] { Navigator::current().popIfTop(this); });
    }
    buttons->addWidget(m_update);
    cardLayout()->addLayout(buttons);
    connect(m_update, &QPushButton::clicked, this,
            [address] { state<HomeScreenProvider>()._launchURL(address); });
    setMainButton(m_update);
}

QLabel* NewUpdateDialog::messageLabel() const
{
    return m_message;
}
