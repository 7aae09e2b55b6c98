#pragma once

#include "Widgets/OverlayFrame.h"

#include <QGraphicsView>
#include <QHash>
#include <QPointer>

class QGraphicsProxyWidget;

// A layer that shows widgets a quarter turn clockwise over the area it covers: each is as wide as
// the area is high, its top runs down the area's right edge, and it reads upright for a phone
// turned on its side. Taps, drags and clicks on the area reach the turned widgets where they are
// shown. What lies under the layer shows through wherever they paint nothing. As the frame of
// the sheets over a page, it shows them turned with the rest.
class QuarterTurn : public QGraphicsView, public OverlayFrame {
    Q_OBJECT
public:
    explicit QuarterTurn(QWidget* parent = nullptr);

    // A turned widget under all others that paints nothing and takes every press on it: what the
    // area does with a tap or a drag where no other turned widget is shown.
    QWidget* pad() const { return m_pad; }
    // Shows `widget` turned over those added before, as large as the turned area, while it is not
    // hidden. The layer owns it until it is given back; a widget deleted meanwhile leaves it.
    void add(QWidget* widget) override;
    // Gives `widget` back: it is no longer turned, and has no parent.
    void giveBack(QWidget* widget) override;
    // How opaque `widget` is drawn, 0 to 1. A widget's own opacity effect is not drawn over an
    // OpenGL picture once it is turned: the layer fades it instead.
    void setOpacity(QWidget* widget, double opacity);
    // Where a point of `widget` (a turned widget or a child of one) is shown, in this layer's
    // coordinates.
    QPoint mapFromTurned(const QWidget* widget, QPoint point) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(QGraphicsProxyWidget* proxy) const;

    QWidget* m_pad;
    // Each proxy goes with its widget.
    QHash<const QWidget*, QPointer<QGraphicsProxyWidget>> m_turned;
    int m_nextZ = 0;
};
