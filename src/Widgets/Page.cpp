#include "Widgets/Page.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>

namespace {

// A control that Tab stops at. Scroll areas take the focus only to scroll, which the wheel and
// the controls inside them do already; text fields are scroll areas too and stay.
bool isTabStop(const QWidget* w)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || w->focusProxy())
        return false;
    if (qobject_cast<const QScrollBar*>(w))
        return false;
    if (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QPlainTextEdit*>(w) &&
        !qobject_cast<const QTextEdit*>(w))
        return false;
    return true;
}

void collect(QWidget* widget, const Page* root, QList<QWidget*>& out);

void collectLayout(QLayout* layout, const Page* root, QList<QWidget*>& out, QList<QWidget*>& placed)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget()) {
            placed << w;
            collect(w, root, out);
        } else if (QLayout* inner = item->layout()) {
            collectLayout(inner, root, out, placed);
        }
    }
}

void collect(QWidget* widget, const Page* root, QList<QWidget*>& out)
{
    if (widget->isWindow() || !widget->isVisibleTo(const_cast<Page*>(root)))
        return;
    // Another page of the navigation stack is never part of this one.
    if (widget != root && qobject_cast<const Page*>(widget) &&
        qobject_cast<const Page*>(widget)->isOverlay())
        return;
    if (widget != root && isTabStop(widget))
        out << widget;
    QList<QWidget*> placed;
    if (QLayout* layout = widget->layout())
        collectLayout(layout, root, out, placed);
    // Children that no layout places (a scroll area's content, a badge laid over a bell) follow,
    // top to bottom and left to right.
    QList<QWidget*> loose;
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !placed.contains(w))
            loose << w;
    }
    std::stable_sort(loose.begin(), loose.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QWidget* w : std::as_const(loose))
        collect(w, root, out);
}

} // namespace

QList<QWidget*> Page::tabOrder() const
{
    QList<QWidget*> out;
    collect(const_cast<Page*>(this), this, out);
    return out;
}

bool Page::focusNextPrevChild(bool next)
{
    // The outermost page decides, so that Tab leaves the frame's content for its menu and back.
    for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        if (auto* page = qobject_cast<Page*>(p); page && !page->isOverlay())
            return page->focusNextPrevChild(next);
        if (qobject_cast<Page*>(p))
            break;
    }
    const QList<QWidget*> stops = tabOrder();
    if (stops.isEmpty())
        return false;
    QWidget* focused = focusWidget();
    qsizetype at = stops.indexOf(focused);
    if (at < 0) {
        // The focus may sit inside a control (a field's own parts): find the control.
        for (QWidget* w = focused; w && w != this && at < 0; w = w->parentWidget())
            at = stops.indexOf(w);
    }
    const qsizetype count = stops.size();
    const qsizetype target =
        at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    focusInView(stops.at(target), next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Page::focusInView(QWidget* widget, Qt::FocusReason reason)
{
    widget->setFocus(reason);
    for (QWidget* p = widget->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(p))
            area->ensureWidgetVisible(widget);
    }
}
