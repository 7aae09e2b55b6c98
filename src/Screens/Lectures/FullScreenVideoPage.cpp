#include "Screens/Lectures/FullScreenVideoPage.h"

#include "Screens/Lectures/QuarterTurn.h"
#include "Screens/Lectures/VideoView.h"
#include "Widgets/Navigator.h"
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

OverlayFrame* FullScreenVideoPage::overlayFrame() const
{
    return m_view ? m_view->quarterTurn() : nullptr;
}

bool FullScreenVideoPage::event(QEvent* event)
{
    // Escape leaves full screen here rather than acting as the window's back key. While a sheet
    // lies over the page it is the back key, and closes the sheet: a turned sheet never has the
    // keyboard, which stays with the video.
    if (auto* navigator = qobject_cast<Navigator*>(parentWidget());
        !navigator || navigator->top() != this)
        return Page::event(event);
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
