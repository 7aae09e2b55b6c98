/*
 * Builds the contact card from build settings: an address row, then e-mail and telephone rows that
 * open their URL through the platform link opener when tapped, then two rows of picture links
 * under section titles. Everything sits in one column over a white rounded frame that paintEvent
 * draws. The anonymous helpers make the round icon badges, the rows, the titles and the fitted
 * pictures. supportEmail() derives the shown address from the path of the e-mail URL setting, so
 * the shown and the opened address cannot differ.
 */
#include "Screens/Help/ContactCard.h"

#include "BuildSettings.h"
#include "platform/Platform.h"
#include "Widgets/CardButton.h"
#include "Widgets/LinkPicture.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The badge is 40 px square and its icon 22 px, centred with (40 - 22) / 2 = 9 px on each side.
constexpr int kBadge = 40;
constexpr int kBadgeIcon = 22;
constexpr int kLinkPicture = 36;
const QColor kBadgeFill = Theme::argb(0xFFE8ECF5);

// Build settings are stored as UTF-8 C strings.
QString setting(const char* value)
{
    return QString::fromUtf8(value);
}

// A round badge with an icon, as the rows and the inquiry link lead with.
SharpPicture badge(OutlineIcon icon)
{
    // Paints a filled circle over the whole box, then the navy outline icon inset by 9 px.
    return SharpPicture::painted(QSize(kBadge, kBadge), [icon](QPainter& p, const QRectF& box) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBadgeFill);
        p.drawEllipse(box);
        const double inset = (kBadge - kBadgeIcon) / 2.0;
        paintOutlineIcon(
            p, icon, QRectF(box.topLeft() + QPointF(inset, inset), QSizeF(kBadgeIcon, kBadgeIcon)),
            Theme::brandNavy);
    });
}

// One list entry: the badge, then the text.
void fillRow(QWidget* row, OutlineIcon icon, const QString& text)
{
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(16);
    auto* picture = new QLabel;
    showPicture(picture, badge(icon));
    // Fixed to the badge size so the text beside it always starts at the same offset.
    picture->setFixedSize(kBadge, kBadge);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(Theme::font(16));
    layout->addWidget(picture);
    layout->addWidget(label, 1);
}

// A row that opens an address when tapped anywhere on it.
CardButton* linkRow(OutlineIcon icon, const QString& text, const QString& address,
                    const QString& name)
{
    // The whole row is a CardButton, so a tap anywhere on it, badge or text, opens the address.
    auto* row = new CardButton;
    row->setBorder(QColor());
    row->setFill(Qt::white);
    row->setAccessibleName(name);
    fillRow(row, icon, text);
    // The address is captured by value, and the row is the connection's context object, so the
    // connection ends when the row is destroyed.
    QObject::connect(row, &QAbstractButton::clicked, row, [address] {
        Platform::current().links().launch(address, LinkOpener::Source::Setting);
    });
    return row;
}

QLabel* sectionTitle(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(Theme::font(17, QFont::Bold));
    return label;
}

SharpPicture picture(const QString& name)
{
    // Resource images are fitted into the same 36 px square the social symbol uses, so the link
    // pictures line up in size.
    return SharpPicture::fitted(name, QSize(kLinkPicture, kLinkPicture));
}
} // namespace

QString ContactCard::supportEmail()
{
    // For a mailto URL, QUrl::path() is the part after the scheme, the bare address, so the
    // setting stores the address only once.
    return QUrl(setting(BuildSettings::supportEmailUrl)).path();
}

ContactCard::ContactCard(QWidget* parent) : QWidget(parent), m_addressRow(new QWidget)
{
    setObjectName(QStringLiteral("contactCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 16);
    column->setSpacing(6);

    m_addressRow->setObjectName(QStringLiteral("addressRow"));
    fillRow(m_addressRow, OutlineIcon::Place, setting(BuildSettings::supportAddress));
    // The accessible names prefix the visible text with the action ("E-mail ", "Call "), so screen
    // readers announce what a tap does.
    m_emailRow = linkRow(OutlineIcon::Mail, supportEmail(), setting(BuildSettings::supportEmailUrl),
                         QStringLiteral("E-mail ") + supportEmail());
    m_emailRow->setObjectName(QStringLiteral("emailRow"));
    m_phoneRow = linkRow(OutlineIcon::Phone, setting(BuildSettings::supportPhoneText),
                         setting(BuildSettings::supportPhoneUrl),
                         QStringLiteral("Call ") + setting(BuildSettings::supportPhoneText));
    m_phoneRow->setObjectName(QStringLiteral("phoneRow"));
    column->addWidget(m_addressRow);
    column->addWidget(m_emailRow);
    column->addWidget(m_phoneRow);

    column->addSpacing(10);
    column->addWidget(sectionTitle(QStringLiteral("Follow us")));
    // The order of this list is the left-to-right order that followLinks() returns.
    m_follow = {
        new LinkPicture(socialProfileSymbol(kLinkPicture), setting(BuildSettings::socialProfileUrl),
                        QStringLiteral("Social network page")),
        new LinkPicture(picture(QStringLiteral(":/assets/images/f2.png")),
                        setting(BuildSettings::videoChannelUrl), QStringLiteral("Video channel")),
        new LinkPicture(picture(QStringLiteral(":/assets/images/f3.png")),
                        setting(BuildSettings::photoPageUrl), QStringLiteral("Photo page"))};
    auto* follow = new QHBoxLayout;
    follow->setSpacing(16);
    for (QAbstractButton* link : m_follow)
        follow->addWidget(link);
    // The trailing stretch keeps the links packed at the left instead of spread across the card.
    follow->addStretch();
    column->addLayout(follow);

    column->addSpacing(10);
    column->addWidget(sectionTitle(QStringLiteral("For any inquiry")));
    // The telephone badge here opens the same telephone URL as the telephone row above.
    m_inquiry = {new LinkPicture(badge(OutlineIcon::Phone), setting(BuildSettings::supportPhoneUrl),
                                 QStringLiteral("Call us")),
                 new LinkPicture(picture(QStringLiteral(":/assets/images/whatsapp.png")),
                                 setting(BuildSettings::supportChatUrl),
                                 QStringLiteral("Chat with us"))};
    auto* inquiry = new QHBoxLayout;
    inquiry->setSpacing(16);
    for (QAbstractButton* link : m_inquiry)
        inquiry->addWidget(link);
    inquiry->addStretch();
    column->addLayout(inquiry);
}

void ContactCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Theme::grey300, 1));
    p.setBrush(Qt::white);
    // The half-pixel inset puts the 1 px antialiased border on whole pixels inside the widget. The
    // base paintEvent is not called; the child rows paint themselves over this frame.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
