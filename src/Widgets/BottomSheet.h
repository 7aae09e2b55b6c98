#pragma once

#include "Widgets/EdgeSheet.h"

#include <QPointer>
#include <QPointF>

#include <optional>

// A sheet that slides up from the bottom edge. It is as high as its content asks, up to a share of
// the window (a list inside it then scrolls), and as wide as the window up to a limit. Dragged down
// by its content where the content is at its top (or holds nothing that scrolls), it follows and,
// let go far enough down, closes as a tap beside it does; a drag on a scroll bar, or on content
// that can still scroll up, scrolls it instead. A finger on a phone drags it through the touch
// scroller; this sheet follows the pointer's drags itself.
class BottomSheet : public EdgeSheet {
    Q_OBJECT
public:
    // Material's bounds for a sheet that is not made to scroll its content itself.
    static constexpr double kStandardHeightShare = 9.0 / 16.0;
    static constexpr int kMaxWidth = 640;

    explicit BottomSheet(QWidget* content, double maxHeightShare = kStandardHeightShare,
                         QWidget* parent = nullptr);

protected:
    QRect panelGeometry(int offset) const override;
    int travel() const override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int panelHeight() const;

    double m_maxShare;
    // Where a press on the panel began, in the sheet's coordinates, while the button is held,
    // and the widget it began on.
    std::optional<QPointF> m_pressAt;
    QPointer<QWidget> m_pressedOn;
    bool m_dragging = false;
};
