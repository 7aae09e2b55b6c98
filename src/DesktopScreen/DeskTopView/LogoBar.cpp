/*
 * Builds the frame's top bar: a white strip with the logo at the left and, at the right, the
 * notification bell and a round avatar button. Each click on the avatar makes a new popup menu and
 * anchors it under the avatar. The menu deletes itself when closed, so the bar keeps it only
 * through a guarded pointer. Each menu entry closes the menu before its action runs, and an entry
 * with no action only closes it.
 */
#include "DesktopScreen/DeskTopView/LogoBar.h"

#include "AccountDeletionDialog.h"
#include "DesktopScreen/ChangePasswordScreen.h"
#include "platform/Console.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/NotificationScreen.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kLogoHeight = 70;
constexpr int kLogoLeft = 30;
constexpr int kRightMargin = 10;
constexpr int kAvatarRadius = 14;
constexpr int kMenuEntryHeight = 48;
// kShadow is both the depth of the gradient along the lower edge and the bottom margin of the row.
constexpr int kShadow = 3;
} // namespace

ProfileAvatar::ProfileAvatar(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("profileAvatar"));
    setAccessibleName(QStringLiteral("Profile"));
    setCursor(Qt::PointingHandCursor);
}

QSize ProfileAvatar::sizeHint() const
{
    return {2 * kAvatarRadius, 2 * kAvatarRadius};
}

void ProfileAvatar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The circle is centred in whatever size the layout gives the button: in a 40×30 widget it
    // starts at (6, 1) and is 28 across, twice kAvatarRadius.
    const QRectF circle((width() - 2 * kAvatarRadius) / 2.0, (height() - 2 * kAvatarRadius) / 2.0,
                        2 * kAvatarRadius, 2 * kAvatarRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::grey400);
    p.drawEllipse(circle);
    // The icon is inset 5 pixels on each side, so it fills an 18-pixel square inside the 28-pixel
    // circle.
    paintOutlineIcon(p, OutlineIcon::Person, circle.adjusted(5, 5, -5, -5), Qt::white);
}

ProfileMenu::ProfileMenu(QWidget* parent) : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("profileMenu"));
    // Deleted once closed, which is why LogoBar holds it in a QPointer and builds a new one on
    // each open.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("#profileMenu { background: white; border: 1px solid %1; }")
                      .arg(Theme::grey300.name()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);

    addEntry(QStringLiteral("Change Password"), Qt::black, [] {
        Console::write(QStringLiteral("object"));
        Navigator::current().push(new ChangePasswordScreen(Session::userEmail, 0));
    });
    addEntry(QStringLiteral("Delete Account"), Qt::red, &openAccountDeletionDialog);
    // No action: the entry only closes the menu, through the null check in addEntry.
    addEntry(QStringLiteral("Close"), Qt::red, {});
}

void ProfileMenu::addEntry(const QString& text, const QColor& color, std::function<void()> onChosen)
{
    auto* button = new QPushButton(text);
    // The object name is the label text, which is what button() searches by.
    button->setObjectName(text);
    button->setFixedHeight(kMenuEntryHeight);
    button->setMinimumWidth(180);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(Theme::font(16));
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: white; border: none; "
                       "text-align: left; padding: 0 16px; }"
                       "QPushButton:hover { background: #F5F5F5; }")
            .arg(color.name()));
    layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, onChosen = std::move(onChosen)] {
        // The popup closes before the action runs, so a dialog or page that the action opens does
        // not appear under it.
        close();
        if (onChosen)
            onChosen();
    });
}

QPushButton* ProfileMenu::button(const QString& text) const
{
    return findChild<QPushButton*>(text);
}

LogoBar::LogoBar(QWidget* parent) : QWidget(parent), m_bell(nullptr), m_avatar(new ProfileAvatar)
{
    setObjectName(QStringLiteral("logoBar"));
    auto& notices = state<NotificationsListProvider>();
    // The bell is given a lambda that reads the provider's current count whenever it is called.
    m_bell = NotificationScreen::bell(notices, [&notices] { return notices.count; });
    setFixedHeight(kHeight);
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("logo"));
    // The logo image is scaled to kLogoHeight pixels high.
    showPicture(logo,
                SharpPicture::toHeight(QStringLiteral(":/assets/images/logo2.png"), kLogoHeight));

    auto* row = new QHBoxLayout(this);
    // The bottom margin equals the shadow's depth, so the logo, bell and avatar are centred in the
    // white part above the gradient.
    row->setContentsMargins(kLogoLeft, 0, kRightMargin, kShadow);
    row->setSpacing(8);
    row->addWidget(logo, 0, Qt::AlignVCenter);
    row->addStretch();
    row->addWidget(m_bell, 0, Qt::AlignVCenter);
    row->addWidget(m_avatar, 0, Qt::AlignVCenter);
    connect(m_avatar, &QAbstractButton::clicked, this, &LogoBar::openProfileMenu);
}

ProfileMenu* LogoBar::profileMenu() const
{
    // A closed menu is on its way out.
    return m_menu && m_menu->isVisible() ? m_menu.data() : nullptr;
}

void LogoBar::openProfileMenu()
{
    // Each open makes a new menu, and m_menu now points at it.
    m_menu = new ProfileMenu(this);
    m_menu->adjustSize();
    // Below the avatar, its right edge under the avatar's, so it stays inside the window.
    const QPoint anchor = m_avatar->mapToGlobal(QPoint(m_avatar->width(), m_avatar->height()));
    // With the avatar's lower right corner at global (1000, 80) and a menu 200 wide, the menu's
    // top left lands at (800, 80).
    m_menu->move(anchor.x() - m_menu->width(), anchor.y());
    m_menu->show();
}

void LogoBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // A slight shadow along the lower edge lifts the bar off the page.
    QLinearGradient shadow(0, height() - kShadow, 0, height());
    // Alpha 28 of 255 at the top of the strip fades to fully transparent at the bottom edge.
    shadow.setColorAt(0, QColor(0, 0, 0, 28));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRect(0, height() - kShadow, width(), kShadow), shadow);
}
