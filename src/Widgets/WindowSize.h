#pragma once

#include <QWidget>

// Sizes of the pages that follow the whole window, the desktop side menu included, rather than
// the room the page itself has.
namespace WindowSize {

inline int width(const QWidget* widget)
{
    return widget->window()->width();
}

inline int height(const QWidget* widget)
{
    return widget->window()->height();
}

} // namespace WindowSize
