#include "Widgets/AppBar.h"

#include "Widgets/ElidedLabel.h"
#include "Widgets/Navigator.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

AppBar::AppBar(const QString& title, bool showBack, QWidget* parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)), m_back(new QToolButton),
      m_title(new ElidedLabel(title))
{
    setObjectName(QStringLiteral("appBar"));
    setAttribute(Qt::WA_StyledBackground, true);
    // A title that takes more than a line makes the bar taller, never shorter than its height.
    setHeights(kHeight);
    m_layout->setSpacing(8);

    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setAccessibleName(QStringLiteral("Back"));
    m_back->setAutoRaise(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setFixedSize(44, 44);
    m_back->setVisible(showBack);
    connect(m_back, &QToolButton::clicked, this, [this] {
        Q_EMIT backPressed();
        Navigator::current().maybePop();
    });

    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(Theme::font(20, QFont::Medium));
    m_layout->addWidget(m_back);
    m_layout->addWidget(m_title, 1);
    m_actionsAt = m_layout->count();
    setColors(Theme::brandNavy, Qt::white);
}

void AppBar::setTitle(const QString& title)
{
    m_title->setText(title);
}

QString AppBar::title() const
{
    return m_title->text();
}

void AppBar::setColors(const QColor& background, const QColor& foreground)
{
    // A bar with a shadow paints its own background above the shadow's band.
    const QColor sheetBackground = m_shadowBand > 0 ? QColor(Qt::transparent) : background;
    setStyleSheet(
        QStringLiteral("#appBar { background: %1; } #appBar QLabel, #appBar QToolButton "
                       "{ color: %2; background: transparent; border: none; }")
            .arg(sheetBackground.name(QColor::HexArgb), foreground.name(QColor::HexArgb)));
    m_background = background;
    m_foreground = foreground;
    drawArrow();
}

void AppBar::setHeights(int barPixels)
{
    m_barPixels = barPixels;
    m_layout->setContentsMargins(4, kTitleMargin, 12, kTitleMargin + m_shadowBand);
    setMinimumHeight(barPixels + m_shadowBand);
}

void AppBar::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_shadowBand == 0)
        return;
    QPainter painter(this);
    const int barBottom = height() - m_shadowBand;
    painter.fillRect(QRect(0, 0, width(), barBottom), m_background);
    // The soft shadow of a bar raised over the page: darkest at the bar's edge and gone at the
    // band's end, as a blurred copy of the bar a little below it would fall.
    QLinearGradient shadow(0, barBottom, 0, height());
    shadow.setColorAt(0.0, QColor(0, 0, 0, 44));
    shadow.setColorAt(0.3, QColor(0, 0, 0, 26));
    shadow.setColorAt(0.6, QColor(0, 0, 0, 10));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(QRect(0, barBottom, width(), m_shadowBand), shadow);
}

void AppBar::drawArrow()
{
    m_back->setIcon(outlineIcon(OutlineIcon::BackArrow, m_foreground, m_arrowPixels));
    m_back->setIconSize(QSize(m_arrowPixels, m_arrowPixels));
}

void AppBar::addAction(QWidget* action)
{
    m_layout->insertWidget(m_actionsAt, action);
}

void AppBar::setLeading(QWidget* leading)
{
    m_back->hide();
    m_layout->insertWidget(0, leading);
    ++m_actionsAt;
}

AppBar* AppBar::white(const QString& title, QWidget* parent)
{
    auto* bar = new AppBar(title, true, parent);
    // The shadow is drawn in a band of the bar's own, below the bar, rather than cast over the
    // page: a widget that overlaps a scrolling page makes every step of the page paint all of it
    // again, where the page alone moves what it has painted and paints only what comes into view.
    bar->m_shadowBand = kShadowBand;
    bar->setHeights(bar->m_barPixels);
    bar->setColors(Qt::white, Qt::black);
    return bar;
}

void AppBar::setSizes(int titlePixels, int arrowPixels)
{
    m_title->setFont(Theme::font(titlePixels, QFont::Bold));
    m_arrowPixels = arrowPixels;
    drawArrow();
    m_back->setFixedSize(arrowPixels + 12, arrowPixels + 12);
    setHeights(qMax(kHeight, arrowPixels + 16));
}
