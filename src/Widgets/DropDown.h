#pragma once

#include <QColor>
#include <QComboBox>

// A drop-down in the client's look: a box in its own colours, with a thin border and rounded
// corners or none, its choice in the given text colour and its hint in that or a colour of its
// own, and a filled arrow at its right end in a room of its own, so that neither the arrow nor the
// room covers the border. Every drop-down of the client is one.
class DropDown : public QComboBox {
    Q_OBJECT
public:
    struct Look {
        QColor text;
        // The hint's colour while nothing is chosen; the text's when invalid.
        QColor hint;
        // No border when invalid.
        QColor border;
        QColor background = Qt::white;
        QColor arrow;
        int radius = 5;
        // The arrow's room, as wide as the arrow's icon is large.
        int arrowSize = 24;
        int paddingX = 8;
        int paddingY = 0;
    };

    explicit DropDown(const Look& look, QWidget* parent = nullptr);

    void setLook(const Look& look);
    const Look& look() const { return m_look; }
    // Where the arrow stands, in the drop-down.
    QRect arrowRect() const;
    // The width at which the longest of its entries and its hint show whole, beside the arrow.
    int wholeWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyLook();

    Look m_look;
};
