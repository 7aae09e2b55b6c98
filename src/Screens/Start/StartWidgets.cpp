/*
 * Provides pieces of the home page. HomeTile paints itself as a coloured rounded box with a white
 * circle, a picture centred in that circle and the name underneath. viewMoreLink makes a flat
 * button with a trailing arrow, and QueriesBox sets a call button beside a book picture. A tile's
 * size hint, circle and picture box all come from the card diameter and the current font, so
 * setSizes drives both its layout and its painting.
 */
#include "Screens/Start/StartWidgets.h"

#include "platform/LinkOpener.h"
#include "platform/Platform.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include "BuildSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Padding above the card and on each side of the tile. sizeHint adds it twice to both width and
// height, and circle() puts the card's top edge at it.
constexpr int kTilePadding = 8;
constexpr int kTileGap = 6;
// Share of the window width given to the book picture: a 360-wide window gives qRound(360 / 3.5) =
// 103 pixels.
constexpr double kBookShare = 1 / 3.5;
// The tile's picture across the round card.
constexpr double kPictureShare = 0.6;
const QColor kQueriesBackground = Theme::argb(0xFFE8EEFB);
} // namespace

HomeTile::HomeTile(const QString& name, const QString& picture, const QColor& color,
                   QWidget* parent)
    : QAbstractButton(parent), m_file(picture), m_color(color)
{
    setText(name);
    setAccessibleName(name);
    setObjectName(QStringLiteral("tile") + name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HomeTile::setSizes(int cardDiameter, int textPixels)
{
    m_diameter = cardDiameter;
    m_textPixels = textPixels;
    setFont(Theme::font(textPixels, QFont::Bold));
    updateGeometry();
    update();
}

// The width is the wider of the card and the name, plus padding on both sides. The height stacks
// padding, card, gap, one line of text and padding. With a 60 card, a 50-pixel name and a 17-pixel
// line this gives 76 by 99.
QSize HomeTile::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int width = qMax(m_diameter, metrics.horizontalAdvance(text())) + 2 * kTilePadding;
    return {width, 2 * kTilePadding + m_diameter + kTileGap + metrics.height()};
}

QSize HomeTile::minimumSizeHint() const
{
    return {qMax(m_diameter, QFontMetrics(font()).horizontalAdvance(text())), sizeHint().height()};
}

QRectF HomeTile::pictureBox() const
{
    // The picture is fitted into a square of 60% of the diameter, 36 for a 60 card. It is then
    // centred on the circle's centre by moving back half its own size.
    const int side = qRound(m_diameter * kPictureShare);
    const QSizeF size(SharpPicture::fitted(m_file, QSize(side, side)).size());
    return {circle().center() - QPointF(size.width(), size.height()) / 2, size};
}

QRectF HomeTile::circle() const
{
    // The card is centred across the tile, so its left edge can fall on a half pixel: a 75-wide
    // tile with a 60 card puts it at 7.5.
    return {(width() - m_diameter) / 2.0, double(kTilePadding), double(m_diameter),
            double(m_diameter)};
}

void HomeTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    // While the button is held down the box is drawn darker. The rectangle is inset by one pixel
    // so its antialiased edge stays inside the widget.
    p.setBrush(isDown() ? m_color.darker(110) : m_color);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    const QRectF circle = this->circle();
    p.setBrush(Qt::white);
    p.drawEllipse(circle);
    // The card's middle lies between two pixels in a tile of an odd width: the picture is drawn
    // there from the stored one in a single step, which a picture made for the screen first would
    // take a second time, blurring each line.
    const QRectF box = pictureBox();
    SharpPicture::file(m_file, box.size().toSize()).paintFromSource(p, box);
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(QRect(0, int(circle.bottom()) + kTileGap, width(), QFontMetrics(font()).height()),
               Qt::AlignCenter, text());
}

QPushButton* viewMoreLink(QWidget* parent)
{
    auto* link = new QPushButton(QStringLiteral("view more"), parent);
    link->setObjectName(QStringLiteral("viewMore"));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setFont(Theme::font(14, QFont::Medium));
    link->setIcon(outlineIcon(OutlineIcon::ArrowDown, Theme::brandNavy, 18));
    // The arrow follows the words.
    link->setLayoutDirection(Qt::RightToLeft);
    link->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 6px; }")
                            .arg(Theme::brandNavy.name()));
    return link;
}

QueriesBox::QueriesBox(QWidget* parent)
    : QWidget(parent), m_title(new QLabel(QStringLiteral("Have Queries!"))),
      m_subtitle(new QLabel(QStringLiteral("Speak to our expert's"))),
      m_call(new QPushButton(QStringLiteral("Call us "))), m_picture(new QLabel)
{
    setObjectName(QStringLiteral("queriesBox"));
    // A plain QWidget subclass paints its style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#queriesBox { background: %1; border-radius: 10px; }")
                      .arg(kQueriesBackground.name()));
    m_subtitle->setWordWrap(true);
    m_title->setWordWrap(true);
    m_call->setObjectName(QStringLiteral("callUs"));
    m_call->setCursor(Qt::PointingHandCursor);
    m_call->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: "
                                         "none; border-radius: 4px; padding: 8px 16px; }")
                              .arg(Theme::brandNavy.name()));
    // "Call us" hands the support phone address from the build settings to the platform's link
    // opener.
    connect(m_call, &QPushButton::clicked, this, [] {
        Platform::current().links().launch(QString::fromUtf8(BuildSettings::supportPhoneUrl),
                                           LinkOpener::Source::Setting);
    });
    auto* texts = new QVBoxLayout;
    texts->setSpacing(8);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    texts->addWidget(m_call, 0, Qt::AlignLeft);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->addLayout(texts, 1);
    row->addWidget(m_picture, 0, Qt::AlignVCenter);
    applyWindowWidth(360, false);
}

void QueriesBox::applyWindowWidth(int windowWidth, bool large)
{
    m_title->setFont(Theme::font(large ? 26 : 18, QFont::Bold));
    m_subtitle->setFont(Theme::font(large ? 20 : 14));
    m_call->setFont(Theme::font(large ? 18 : 14, QFont::Medium));
    // The picture gets a fixed width taken from the window, and the text column takes the rest
    // through its stretch of 1.
    const int pictureWidth = qRound(windowWidth * kBookShare);
    showPicture(m_picture,
                SharpPicture::toWidth(QStringLiteral(":/assets/images/book2.png"), pictureWidth));
    m_picture->setFixedWidth(pictureWidth);
}
