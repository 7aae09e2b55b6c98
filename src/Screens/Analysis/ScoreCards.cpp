/*
 * Builds the four score cards of an analysis page and fills them. Each ScoreCard lays out, between
 * stretches, either a fitted picture or a percentile circle, then its large value above its label.
 * ScoreCards places the four cards in a WrapRow in a fixed order, and setFigures writes a
 * ScoreFigures into them by that same order.
 */
#include "Screens/Analysis/ScoreCards.h"

#include "Screens/Analysis/WrapRow.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/PercentIndicator.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kPicture = 50;
constexpr int kCircleDiameter = 60;
constexpr int kRing = 8;
} // namespace

ScoreCard::ScoreCard(const QString& label, const QString& picture, QWidget* parent)
    : ShadowCard(8, parent), m_value(new ElidedLabel), m_label(new QLabel(label))
{
    // The card is fixed high, with room for its shadow above and below; its width is left to the
    // row, down to nothing.
    setFixedHeight(kHeight + 2 * kShadow);
    setMinimumWidth(0);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->addStretch(1);
    // An empty picture path is what gives a card the percentile circle instead of an image; only
    // the Percentile card below is built that way.
    if (picture.isEmpty()) {
        m_circle = new PercentIndicator(kCircleDiameter, kRing);
        m_circle->setColors(Theme::brandNavy, Theme::grey300);
        row->addWidget(m_circle, 0, Qt::AlignVCenter);
    } else {
        auto* image = new QLabel;
        showPicture(image, SharpPicture::fitted(picture, QSize(kPicture, kPicture)));
        image->setFixedSize(kPicture, kPicture);
        row->addWidget(image, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addStretch(1);
    m_value->setFont(Theme::font(26, QFont::Bold));
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setMinimumWidth(0);
    m_label->setFont(Theme::font(14));
    m_label->setAlignment(Qt::AlignCenter);
    texts->addWidget(m_value);
    texts->addWidget(m_label);
    texts->addStretch(1);
    row->addLayout(texts);
    row->addStretch(1);
    setAccessibleName(label);
}

void ScoreCard::setValue(const QString& value, int valuePixels)
{
    m_value->setText(value);
    // Each call replaces the font with the caller's size, so the constructor's 26 pixels only
    // holds until the first value arrives.
    m_value->setFont(Theme::font(valuePixels, QFont::Bold));
    setAccessibleDescription(value);
}

QString ScoreCard::value() const
{
    return m_value->text();
}

QString ScoreCard::label() const
{
    return m_label->text();
}

ScoreCards::ScoreCards(int lineSpacing, QWidget* parent)
    : QWidget(parent), m_row(new WrapRow(lineSpacing))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_row);
    // The order here is the one setFigures indexes by: 0 Score, 1 Rank, 2 Percentile, 3 MPM.
    m_cards = {new ScoreCard(QStringLiteral("Score"), QStringLiteral(":/assets/images/p5.png")),
               new ScoreCard(QStringLiteral("Rank"), QStringLiteral(":/assets/images/p4.png")),
               new ScoreCard(QStringLiteral("Percentile"), QString()),
               new ScoreCard(QStringLiteral("MPM"), QStringLiteral(":/assets/images/mpm.png"))};
    m_row->setItems({m_cards.cbegin(), m_cards.cend()});
}

void ScoreCards::setFigures(const ScoreFigures& figures, int valuePixels, int mpmPixels)
{
    m_cards[0]->setValue(figures.score, valuePixels);
    m_cards[1]->setValue(figures.rank, valuePixels);
    m_cards[2]->setValue(figures.percentile, valuePixels);
    m_cards[3]->setValue(figures.mpm, mpmPixels);
    // Card 2 is the one built without a picture, so its circle exists; share runs from 0 to 1.
    m_cards[2]->circle()->setPercent(figures.share);
}

void ScoreCards::setCardWidth(int width)
{
    m_row->setItemWidth(width);
}
