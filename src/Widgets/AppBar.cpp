#include "Widgets/AppBar.h"

#include "Widgets/ElidedLabel.h"
#include "Widgets/Navigator.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/Theme.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {
// The bar's shadow falls on the page body below it, which its page adds after the bar and so
// paints over it; the bar goes on top of its siblings each time it is shown.
class RaiseOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(watched)->raise();
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

AppBar::AppBar(const QString& title, bool showBack, QWidget* parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)), m_back(new QToolButton),
      m_title(new ElidedLabel(title))
{
    setObjectName(QStringLiteral("appBar"));
    setAttribute(Qt::WA_StyledBackground, true);
    // A title that takes more than a line makes the bar taller, never shorter than its height.
    setMinimumHeight(kHeight);
    m_layout->setContentsMargins(4, kTitleMargin, 12, kTitleMargin);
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
    setStyleSheet(QStringLiteral("#appBar { background: %1; } #appBar QLabel, #appBar QToolButton "
                                 "{ color: %2; background: transparent; border: none; }")
                      .arg(background.name(QColor::HexArgb), foreground.name(QColor::HexArgb)));
    m_foreground = foreground;
    drawArrow();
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
    bar->setColors(Qt::white, Qt::black);
    auto* shadow = new QGraphicsDropShadowEffect(bar);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 60));
    bar->setGraphicsEffect(shadow);
    bar->installEventFilter(new RaiseOnShow(bar));
    return bar;
}

void AppBar::setSizes(int titlePixels, int arrowPixels)
{
    m_title->setFont(Theme::font(titlePixels, QFont::Bold));
    m_arrowPixels = arrowPixels;
    drawArrow();
    m_back->setFixedSize(arrowPixels + 12, arrowPixels + 12);
    setMinimumHeight(qMax(kHeight, arrowPixels + 16));
}
