#include "Widgets/PlaceholderPage.h"

#include "Widgets/ProgressCircle.h"
#include "Widgets/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& heading, QWidget* parent)
    : Page(parent), m_progress(new ProgressCircle)
{
    setAutoFillBackground(true);
    auto* title = new QLabel(heading);
    title->setObjectName(QStringLiteral("heading"));
    title->setFont(Theme::font(22, QFont::Bold));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(m_progress, 0, Qt::AlignHCenter);
    layout->addStretch();
    m_progress->hide();
}

void PlaceholderPage::setBusy(bool busy)
{
    m_progress->setVisible(busy);
}
