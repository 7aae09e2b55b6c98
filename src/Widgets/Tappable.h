#pragma once

#include <QString>

#include <functional>

class QWidget;

// Makes a widget that acts when tapped (a link line, a tile, a card, a drawer item, an option)
// a control for the keyboard and for assistive technology, as a button is: Tab reaches it, Space
// and Enter act as a tap, and screen readers and UI automation find it as a button under `name`
// and can press it. The widget keeps handling its own taps.
void makeTappable(QWidget* widget, const QString& name, std::function<void()> activate);
