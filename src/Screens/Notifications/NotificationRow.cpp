/*
 * Builds one notice card as a button: a bell icon, a wrapping message label and a date line. The
 * desktop look changes the icon, its colour and the message weight, and adds a calendar icon
 * before the date. setNotice fills the labels for a list index and stores the address. A click
 * emits opened with that index only when opensAddress holds, which needs both the opens-on-tap
 * flag and an address.
 */
#include "Screens/Notifications/NotificationRow.h"

#include "Model/NotificationsModel.h"
#include "platform/DateFormat.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kBell = 28;
constexpr int kCalendar = 14;
// The phone look's bell colour.
const QColor kDefaultIcon = Theme::argb(0x8A000000);
} // namespace

NotificationRow::NotificationRow(bool desktopLook, QWidget* parent)
    : CardButton(parent), m_message(new ElidedLabel), m_date(new QLabel)
{
    setObjectName(QStringLiteral("notificationRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(16);
    auto* bell = new QLabel;
    bell->setObjectName(QStringLiteral("notificationBellIcon"));
    showIcon(bell,
             outlineIcon(desktopLook ? OutlineIcon::Bell : OutlineIcon::BellFilled,
                         desktopLook ? Theme::grey600 : kDefaultIcon, kBell),
             kBell);
    row->addWidget(bell, 0, Qt::AlignVCenter);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    m_message->setObjectName(QStringLiteral("notificationMessage"));
    m_message->setMaximumLines(kMessageLines);
    // The row takes the width of its list; the message wraps in what is left to it.
    QSizePolicy wrapping = m_message->sizePolicy();
    // With the Ignored horizontal policy the text's natural width never widens the row; the label
    // takes only what the layout gives it.
    wrapping.setHorizontalPolicy(QSizePolicy::Ignored);
    m_message->setSizePolicy(wrapping);
    m_message->setFont(Theme::font(16, desktopLook ? QFont::Medium : QFont::Bold));
    text->addWidget(m_message);

    m_date->setObjectName(QStringLiteral("notificationDate"));
    m_date->setTextFormat(Qt::PlainText);
    m_date->setFont(Theme::font(13));
    m_date->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::grey600.name()));
    auto* dateLine = new QHBoxLayout;
    dateLine->setSpacing(6);
    if (desktopLook) {
        auto* calendar = new QLabel;
        showIcon(calendar, outlineIcon(OutlineIcon::Calendar, Theme::grey600, kCalendar),
                 kCalendar);
        dateLine->addWidget(calendar);
    }
    dateLine->addWidget(m_date, 1);
    text->addLayout(dateLine);
    row->addLayout(text, 1);

    // opensAddress is checked at click time, so a later setOpensOnTap or setNotice takes effect
    // without reconnecting.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (opensAddress())
            Q_EMIT opened(m_index);
    });
}

void NotificationRow::setNotice(int index, const NotificationsModel& notice)
{
    m_index = index;
    m_address = notice.redirect_url;
    // A notice with no message shows an empty label and gets an empty accessible name.
    const QString message = notice.message.value_or(QString());
    m_message->setText(message);
    m_date->setText(DateFormat::localDateTime(notice.created_at));
    setAccessibleName(message);
    // Set after the date label is filled, so the description is the formatted date.
    setAccessibleDescription(m_date->text());
    // Reapplies the stored flag so the cursor and focus follow whether the new notice has an
    // address.
    setOpensOnTap(m_opensOnTap);
}

void NotificationRow::setOpensOnTap(bool opens)
{
    m_opensOnTap = opens;
    // Only a notice with an address acts; the others are read, not pressed.
    setCursor(opensAddress() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // NoFocus keeps the rows that do nothing out of the tab order.
    setFocusPolicy(opensAddress() ? Qt::StrongFocus : Qt::NoFocus);
}

QString NotificationRow::messageText() const
{
    return m_message->text();
}

QString NotificationRow::dateText() const
{
    return m_date->text();
}
