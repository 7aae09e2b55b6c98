#include "Widgets/ScrollBarRoom.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

void keepScrollBarRoom(QAbstractScrollArea* area, Qt::Orientation orientation)
{
    // The area keeps the room of a bar that is always on; the bar is hidden inside that room
    // while its range is empty, where it would only show a handle that moves nothing.
    QScrollBar* bar =
        orientation == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
    if (orientation == Qt::Vertical)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    else
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto follow = [bar] { bar->setVisible(bar->maximum() > bar->minimum()); };
    QObject::connect(bar, &QScrollBar::rangeChanged, bar, follow);
    follow();
}
