/*
 * Holds the helpers the course and order pages share for turning reply values into text and for
 * making styled labels and buttons. It also defines two widgets: a tappable card that paints the
 * catalogue's shadow card inside margins left for the shadow, and a two-block container that
 * switches between a row and a column.
 */
#include "Screens/Courses/CourseWidgets.h"

#include "Widgets/ElidedLabel.h"
#include "Widgets/ShadowCard.h"
#include "Widgets/Theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace Courses {

QString textOf(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

QString amountText(const std::optional<double>& amount)
{
    QString shown;
    if (amount) {
        const double value = *amount;
        // Whole values print with no fraction and others with two places: 4999.0 gives "4999" and
        // 899.5 gives "899.50". The 1e15 bound keeps the qint64 conversion in range; larger whole
        // values take the two-place form.
        shown = std::trunc(value) == value && std::abs(value) < 1e15
                    ? QString::number(qint64(value))
                    : QString::number(value, 'f', 2);
    }
    return QStringLiteral("Rs. ") + shown;
}

QString priceText(const std::optional<QString>& price)
{
    return QStringLiteral("Rs. ") + textOf(price);
}

QLabel* plainLabel(int pixelSize, QFont::Weight weight)
{
    auto* label = new ElidedLabel;
    label->setMaximumLines(kTextLines);
    label->setFont(Theme::font(pixelSize, weight));
    return label;
}

QPushButton* outlinedButton(const QString& label)
{
    auto* button = new QPushButton(label);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(Theme::font(14, QFont::Medium));
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: white; border: 1px solid %1;"
                       " border-radius: 4px; padding: 6px 14px; }"
                       "QPushButton:pressed { background: #E8EAF2; }")
            .arg(Theme::brandNavy.name()));
    return button;
}

} // namespace Courses

TapCard::TapCard(QWidget* parent) : QAbstractButton(parent)
{
    // The labels on the card take their colours from it, not the push buttons' white on navy.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    // The room the shadow takes, as on the catalogue's cards.
    const int s = ShadowCard::kShadow;
    // The shadow sits lower than the card, so two pixels move from the top margin to the bottom
    // one.
    setContentsMargins(s, s - 2, s, s + 2);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TapCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int s = ShadowCard::kShadow;
    // The card is painted inside the same insets as the constructor's margins, so the two must
    // change together. isDown shades the card while it is pressed.
    const QRectF card = QRectF(rect()).adjusted(s, s - 2, -s, -(s + 2));
    paintShadowCard(p, card, kRadius, isDown());
}

TwoBlocks::TwoBlocks(QWidget* first, QWidget* second, QWidget* parent)
    : QWidget(parent), m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this)), m_first(first),
      m_second(second)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(first, 0, Qt::AlignTop);
    m_layout->addWidget(second, 0, Qt::AlignTop);
    m_layout->addStretch();
}

void TwoBlocks::arrange(int windowWidth)
{
    m_sideBySide = windowWidth >= kWideFrom;
    m_layout->setDirection(m_sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (QWidget* block : {m_first, m_second}) {
        if (m_sideBySide) {
            block->setFixedWidth(qRound(windowWidth * kShareOfWindow));
        } else {
            // setFixedWidth set both bounds, so both must be reset for a block to take the full
            // width again.
            block->setMinimumWidth(0);
            block->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
}
