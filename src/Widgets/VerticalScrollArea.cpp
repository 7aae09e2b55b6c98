#include "Widgets/VerticalScrollArea.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace {
// Lays out the boxes inside `widget` now, each after the one around it. Left to their own layout
// requests they would lay out from the inside out, each at the size it had before, and a long
// text inside would be laid out once at the old width and again at the new one.
void layOutFromTheTop(QWidget* widget)
{
    if (QLayout* layout = widget->layout())
        layout->activate();
    for (QObject* child : widget->children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow() && !inner->isHidden())
            layOutFromTheTop(inner);
    }
}

int heightAt(const QWidget& column, int width)
{
    const int wanted =
        column.hasHeightForWidth() ? column.heightForWidth(width) : column.sizeHint().height();
    return qBound(qMax(column.minimumHeight(), column.minimumSizeHint().height()), wanted,
                  column.maximumHeight());
}
} // namespace

VerticalScrollArea::VerticalScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void VerticalScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitColumn();
}

bool VerticalScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // QScrollArea watches its widget too; a layout request there means the column's height may
    // have changed. A column that changed its content can send itself one to be laid out at
    // once.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        fitColumn();
    return QScrollArea::eventFilter(watched, event);
}

void VerticalScrollArea::fitColumn()
{
    QWidget* column = widget();
    if (!column || m_fitting)
        return;
    m_fitting = true;
    const QSize area = maximumViewportSize();
    const int least = qMax(column->minimumWidth(), column->minimumSizeHint().width());
    // A scroll bar that is always on is already outside the viewport's room.
    const int bar = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                        ? verticalScrollBar()->sizeHint().width()
                        : 0;
    int width = qMax(least, area.width() - bar);
    int height = heightAt(*column, width);
    if (height <= area.height()) {
        const int full = qMax(least, area.width());
        const int fullHeight = heightAt(*column, full);
        if (fullHeight <= area.height()) {
            width = full;
            height = fullHeight;
        }
    }
    column->resize(width, qMax(height, area.height()));
    layOutFromTheTop(column);
    m_fitting = false;
}
