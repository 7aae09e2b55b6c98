/*
 * A clickable row for one material: a square picture, a name that takes the spare width, and an
 * arrow, laid out left to right. setMaterial stores the index that a click sends out through
 * opened. setWidthToHeight turns on a height that follows the width, and heightForWidth then gives
 * the taller of that shape and what the content needs.
 */
#include "Screens/Materials/MaterialCard.h"

#include "Widgets/ElidedLabel.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {
// Side of the arrow icon in pixels, used both to draw the icon and to size it.
constexpr int kArrow = 24;
} // namespace

MaterialCard::MaterialCard(QWidget* parent)
    : CardButton(parent), m_picture(new QLabel), m_name(new ElidedLabel)
{
    setObjectName(QStringLiteral("materialCard"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(16);
    m_picture->setAlignment(Qt::AlignCenter);
    m_name->setFont(Theme::font(16, QFont::Medium));
    auto* arrow = new QLabel;
    showIcon(arrow, outlineIcon(OutlineIcon::ChevronRight, Theme::grey600, kArrow), kArrow);
    row->addWidget(m_picture);
    row->addWidget(m_name, 1);
    row->addWidget(arrow);
    // The picture starts 40 pixels square; a later setPictureSize reloads the image at the new
    // size.
    setPictureSize(40);
    // m_index is read when the click happens, so a card clicked before setMaterial sends -1.
    connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT opened(m_index); });
}

void MaterialCard::setMaterial(int index, const QString& name)
{
    m_index = index;
    m_name->setText(name);
    m_name->setToolTip(name);
    setAccessibleName(name);
}

QString MaterialCard::name() const
{
    return m_name->text();
}

void MaterialCard::setPictureSize(int pixels)
{
    m_picture->setFixedSize(pixels, pixels);
    showPicture(m_picture, SharpPicture::fitted(QStringLiteral(":/assets/images/pdf.png"),
                                                QSize(pixels, pixels)));
}

void MaterialCard::setWidthToHeight(double ratio)
{
    m_ratio = ratio;
    QSizePolicy policy = sizePolicy();
    // A ratio of 0 or below turns height-for-width off, in step with hasHeightForWidth.
    policy.setHeightForWidth(ratio > 0);
    setSizePolicy(policy);
    updateGeometry();
}

int MaterialCard::heightForWidth(int width) const
{
    // The row keeps its shape unless a long name needs more lines than it has room for.
    const int content = CardButton::heightForWidth(width);
    // For example, a width of 300 at ratio 3 gives 100, but content that needs 120 wins and gives
    // 120.
    return m_ratio > 0 ? std::max(int(std::lround(width / m_ratio)), content) : content;
}

QString materialCardName(const std::optional<QString>& name)
{
    // A name that is absent shows as the word "null", not as an empty label.
    return name ? *name : QStringLiteral("null");
}
