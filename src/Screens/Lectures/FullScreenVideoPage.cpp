#include "Screens/Lectures/FullScreenVideoPage.h"

#include "Screens/Lectures/VideoView.h"
#include "Widgets/Theme.h"

#include <QKeyEvent>
#include <QVBoxLayout>

FullScreenVideoPage::FullScreenVideoPage(VideoView* view) : m_view(view)
{
    setObjectName(QStringLiteral("fullScreenVideo"));
    Theme::fillBackground(this, Qt::black);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void FullScreenVideoPage::adopt(QWidget* stage)
{
    m_layout->addWidget(stage);
}

bool FullScreenVideoPage::event(QEvent* event)
{
    // Escape leaves full screen here rather than acting as the window's back key.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && m_view) {
        m_view->setFullScreen(false);
        return true;
    }
    return Page::event(event);
}
