#pragma once

#include <QScrollArea>

// A scroll area for a column whose height follows its width (wrapped text, HTML): it scrolls
// vertically only and gives the column the area's whole width, less the scroll bar when the
// column is taller than the area, at least the area's height.
//
// QScrollArea's resizable mode asks such a column for its height at every width from the area's
// width down to that width less the scroll bar, one pixel at a time, which for a long HTML text
// means one layout per pixel. This area asks for the width with the scroll bar first, and for
// the full width only when the column turns out shorter than the area, and then lays the boxes
// inside out from the top, so that none is laid out at a width it no longer has. A column that
// changed its content can send itself a QEvent::LayoutRequest to be fitted at once.
class VerticalScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit VerticalScrollArea(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitColumn();

    bool m_fitting = false;
};
