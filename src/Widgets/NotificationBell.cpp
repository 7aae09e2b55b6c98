/*
 * Draws the bell outline centred in a square box and lays a red badge label over its top right
 * corner. setCount sets the badge's text, width, position and visibility, and the accessible name,
 * together; the constructor styles the badge once and ends with setCount(0), so a new bell starts
 * with its badge hidden.
 */
#include "Widgets/NotificationBell.h"

#include "Widgets/OutlineIcons.h"
#include "Widgets/Theme.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr int kBellIcon = 35;
constexpr int kBellBox = 48;
constexpr int kBadgeSize = 18;
constexpr int kBadgeText = 9;
constexpr int kBadgeInset = 5;
const QColor kNearBlack = Theme::argb(0xFF1D1D1D);
const QColor kBadgeRed = Theme::argb(0xFFF44336);
} // namespace

NotificationBell::NotificationBell(QWidget* parent)
    : QAbstractButton(parent), m_badge(new QLabel(this))
{
    setObjectName(QStringLiteral("notificationBell"));
    setAccessibleName(QStringLiteral("Notifications"));
    setCursor(Qt::PointingHandCursor);
    m_badge->setObjectName(QStringLiteral("notificationBadge"));
    m_badge->setAlignment(Qt::AlignCenter);
    // Figures this small, antialiased, fade into pink on the red; drawn whole pixels they stay
    // white and readable.
    QFont badgeFont = Theme::font(kBadgeText, QFont::Medium);
    badgeFont.setStyleStrategy(QFont::NoAntialias);
    badgeFont.setHintingPreference(QFont::PreferFullHinting);
    m_badge->setFont(badgeFont);
    m_badge->setFixedSize(kBadgeSize, kBadgeSize);
    m_badge->setStyleSheet(QStringLiteral("#notificationBadge { background: %1; color: white; "
                                          "border-radius: %2px; }")
                               .arg(kBadgeRed.name())
                               .arg(kBadgeSize / 2));
    // The badge's right edge sits kBadgeInset in from the box's right: 48 - 5 - 18 = 25, so the
    // dot spans x 25 to 43.
    m_badge->move(kBellBox - kBadgeInset - kBadgeSize, kBadgeInset);
    setCount(0);
}

QSize NotificationBell::sizeHint() const
{
    return {kBellBox, kBellBox};
}

void NotificationBell::setCount(int count)
{
    const QString text = QString::number(count);
    m_badge->setText(text);
    // A round dot while the count fits in it (up to two digits); a pill for a longer count, so
    // that it is never cut.
    const int advance = m_badge->fontMetrics().horizontalAdvance(text);
    // If "7" advanced 6 px, 6 + 4 <= 18 would keep the 18-pixel dot; if "1234" advanced 24 px, the
    // badge would become a 32-pixel pill.
    const int width = advance + 4 <= kBadgeSize ? kBadgeSize : advance + 8;
    m_badge->setFixedSize(width, kBadgeSize);
    // qMax keeps the left edge at 0 for a pill wider than 43 px, so a very long count grows to the
    // right past the inset instead.
    m_badge->move(qMax(0, kBellBox - kBadgeInset - width), kBadgeInset);
    m_badge->setVisible(count != 0);
    setAccessibleName(count != 0 ? QStringLiteral("Notifications, %1").arg(count)
                                 : QStringLiteral("Notifications"));
}

void NotificationBell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF box((width() - kBellIcon) / 2.0, (height() - kBellIcon) / 2.0, kBellIcon,
                     kBellIcon);
    paintOutlineIcon(p, OutlineIcon::Bell, box, kNearBlack);
}
