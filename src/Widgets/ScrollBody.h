#pragma once

class QColor;
class QScrollArea;
class QWidget;

// A page body that scrolls vertically as one, on the given background. Content wider than the
// page scrolls sideways.
QScrollArea* scrollBody(QWidget* content, const QColor& background);
