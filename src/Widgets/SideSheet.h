#pragma once

#include "Widgets/EdgeSheet.h"

// A sheet that slides in from the right edge, as high as the window.
class SideSheet : public EdgeSheet {
    Q_OBJECT
public:
    SideSheet(int panelWidth, QWidget* content, QWidget* parent = nullptr);

    int panelWidth() const { return m_width; }

protected:
    QRect panelGeometry(int offset) const override;
    int travel() const override;

private:
    int m_width;
};
