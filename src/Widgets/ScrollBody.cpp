#include "Widgets/ScrollBody.h"

#include "Widgets/Theme.h"

#include <QScrollArea>

QScrollArea* scrollBody(QWidget* content, const QColor& background)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Content wider than the window (a test card beside the side menu of a narrow window)
    // scrolls sideways rather than being cut off.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QWidget* w : {static_cast<QWidget*>(scroll), scroll->viewport(), content})
        Theme::fillBackground(w, background);
    scroll->setWidget(content);
    return scroll;
}
