/*
 * Builds a page with a hidden back bar, a centred heading and a hidden progress circle above a
 * stretch. The bar's visibility is worked out again on every show and on every setBackBarAllowed
 * call, since only then can the page see whether its parent is a Navigator.
 */
#include "Widgets/PlaceholderPage.h"

#include "Widgets/AppBar.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& heading, QWidget* parent)
    : Page(parent), m_backBar(new AppBar(QString())), m_progress(new ProgressCircle)
{
    setAutoFillBackground(true);
    m_backBar->setColors(Qt::white, Qt::black);
    m_backBar->hide();
    auto* title = new QLabel(heading);
    title->setObjectName(QStringLiteral("heading"));
    title->setFont(Theme::font(22, QFont::Bold));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_backBar);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(m_progress, 0, Qt::AlignHCenter);
    layout->addStretch();
    m_progress->hide();
}

void PlaceholderPage::setBusy(bool busy)
{
    m_progress->setVisible(busy);
}

void PlaceholderPage::setBackBarAllowed(bool allowed)
{
    m_backBarAllowed = allowed;
    placeBackBar();
}

void PlaceholderPage::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    placeBackBar();
}

void PlaceholderPage::placeBackBar()
{
    // Both conditions must hold: a page allowed the bar but placed under any other parent shows
    // none.
    m_backBar->setVisible(m_backBarAllowed && qobject_cast<Navigator*>(parentWidget()));
}
