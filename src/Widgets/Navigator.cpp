#include "Widgets/Navigator.h"

#include "Widgets/EdgeSheet.h"
#include "Widgets/OverlayFrame.h"
#include "Widgets/ReturnKey.h"
#include "Widgets/SnackBarHost.h"
#include "Widgets/TouchScroll.h"

#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>
#include <QVariantAnimation>

namespace {
Navigator* g_current = nullptr;
constexpr int kTransitionMs = 200;
} // namespace

Navigator::Navigator(QWidget* parent)
    : QWidget(parent), m_snackBars(new SnackBarHost(this)),
      m_transition(new QVariantAnimation(this))
{
    Q_ASSERT(!g_current);
    g_current = this;
    setAutoFillBackground(true);
    m_transition->setDuration(kTransitionMs);
    m_transition->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_transition, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        if (Page* page = top())
            page->move(v.toPoint());
    });
    auto* back = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    back->setContext(Qt::WindowShortcut);
    connect(back, &QShortcut::activated, this, &Navigator::backKey);
    // Alt+Left (and a keyboard's own Back key) and the mouse's back button.
    auto* systemBack = new QShortcut(QKeySequence::Back, this);
    systemBack->setContext(Qt::WindowShortcut);
    connect(systemBack, &QShortcut::activated, this, &Navigator::systemBack);
    qApp->installEventFilter(this);
    ReturnKey::install(*qApp);
    // The phone look is for a touch screen; the desktop keeps the wheel and the bars.
    new TouchScroll([this] { return !m_isDesktopLook(); }, this);
}

Navigator::~Navigator()
{
    m_transition->stop();
    g_current = nullptr;
}

Navigator& Navigator::current()
{
    Q_ASSERT(g_current);
    return *g_current;
}

void Navigator::push(Page* page)
{
    m_transition->stop();
    if (Page* below = top())
        below->move(0, 0);
    OverlayFrame* frame = page->isOverlay() ? frameBelow(m_pages.size()) : nullptr;
    place(page, frame);
    m_pages.append(page);
    updateVisibility();
    if (!frame)
        page->raise();
    m_snackBars->raise();
    if (!page->isOverlay() && isVisible()) {
        m_transition->setStartValue(QPoint(width() / 4, 0));
        m_transition->setEndValue(QPoint(0, 0));
        m_transition->start();
    }
    page->setFocus();
    Q_EMIT stackChanged();
}

bool Navigator::maybePop()
{
    Page* page = top();
    if (!page || m_pages.size() < 2 || !page->canPop())
        return false;
    pop();
    return true;
}

void Navigator::backKey()
{
    // The phone look has a system back that leaves pages; a desktop window has none, so there the
    // key only dismisses a dialog and a page never uncovers the one beneath it (the login page
    // under a signed-in frame, the frame under the login page after Log Out).
    Page* page = top();
    if (page && (page->isOverlay() || !m_isDesktopLook()))
        maybePop();
}

void Navigator::pop()
{
    if (m_pages.isEmpty())
        return;
    m_transition->stop();
    QPointer<Page> page = m_pages.takeLast();
    if (page) {
        page->hide();
        page->deleteLater();
    }
    updateVisibility();
    if (Page* now = top()) {
        now->move(0, 0);
        now->setFocus();
    }
    Q_EMIT stackChanged();
}

void Navigator::popIfTop(Page* page)
{
    if (page && top() == page)
        pop();
}

OverlayFrame* Navigator::frameBelow(qsizetype index) const
{
    for (qsizetype i = index - 1; i >= 0; --i) {
        const Page* page = m_pages.at(i);
        if (page && !page->isOverlay())
            return page->overlayFrame();
    }
    return nullptr;
}

OverlayFrame* Navigator::frameOf(const Page* page) const
{
    for (const auto& [framed, frame] : m_framed) {
        if (framed == page)
            return frame;
    }
    return nullptr;
}

void Navigator::place(Page* page, OverlayFrame* frame)
{
    m_framed.removeIf([page](const auto& entry) { return !entry.first || entry.first == page; });
    if (frame) {
        // A frame takes only a widget of its own.
        page->setParent(nullptr);
        frame->add(page);
        m_framed.append({page, frame});
        return;
    }
    page->setParent(this);
    page->setGeometry(rect());
}

void Navigator::reframeOverlays()
{
    bool moved = false;
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        Page* page = m_pages.at(i);
        if (!page || !page->isOverlay())
            continue;
        OverlayFrame* was = frameOf(page);
        OverlayFrame* frame = frameBelow(i);
        if (was == frame)
            continue;
        if (was)
            was->giveBack(page);
        place(page, frame);
        // Bottom to top: each raised over those below it.
        if (!frame)
            page->raise();
        moved = true;
    }
    if (!moved)
        return;
    updateVisibility();
    m_snackBars->raise();
    if (Page* now = top())
        now->setFocus();
}

Page* Navigator::top() const
{
    for (auto it = m_pages.crbegin(); it != m_pages.crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

bool Navigator::isSettled() const
{
    if (m_transition->state() == QAbstractAnimation::Running)
        return false;
    for (const auto& p : m_pages) {
        if (auto* sheet = qobject_cast<EdgeSheet*>(p); sheet && sheet->isSliding())
            return false;
    }
    return true;
}

QList<Page*> Navigator::pages() const
{
    QList<Page*> out;
    for (const auto& p : m_pages) {
        if (p)
            out << p;
    }
    return out;
}

void Navigator::showSnackBar(const QString& text, const QColor& background, const QColor& textColor)
{
    m_snackBars->show(text, background, textColor);
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::BackButton) {
        // Only presses in this window; the release is the one that acts, as a click does.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == window()) {
            if (type == QEvent::MouseButtonRelease)
                systemBack();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Navigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const auto& p : m_pages) {
        // A frame sizes the overlays it shows.
        if (p && !frameOf(p))
            p->resize(size());
    }
    m_snackBars->relayout();
}

void Navigator::updateVisibility()
{
    // Only the top page, and the dialogs stacked over it, are in sight.
    bool covered = false;
    for (auto it = m_pages.rbegin(); it != m_pages.rend(); ++it) {
        Page* p = *it;
        if (!p)
            continue;
        p->setVisible(!covered);
        if (!p->isOverlay())
            covered = true;
    }
}
