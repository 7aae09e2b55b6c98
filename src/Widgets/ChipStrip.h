#pragma once

#include <QFont>
#include <QListView>

class ChipNames;
class QScrollBar;

// Chips of names from the back end (the sub-sections of an area test list, the blog categories,
// the sections of an analysis): one rounded chip per name, the chosen one filled navy. By default
// they stand in a strip that scrolls sideways, each chip as wide as its name; wrapped, they flow
// into lines, a name wider than a line is drawn smaller until it fits, and the box grows with the
// lines up to a number of them, past which it scrolls. The chips are painted by one view, not
// made as buttons, so a reply with thousands of names costs what is in sight. A tap, or Enter or
// Space on the chip the keyboard is on, chooses a chip.
class ChipStrip : public QListView {
    Q_OBJECT
public:
    // How the chips are drawn: a pill of 36 in medium 16-pixel type unless told otherwise.
    struct Look {
        QFont font;
        int chipHeight = 36;
        // The room above and below the chips of a line, each.
        int lineMargin = 2;
        // 0 draws pills.
        int radius = 0;
        int padding = 16;
        int gap = 8;
        // The widest the chip of a name longer than any real one (ElidedLabel::kWholeCharacters)
        // grows: its beginning shows, ending in "…", and the chip's tool tip holds it whole. A
        // name of a real length is never cut.
        int maximumWidth = 320;
    };

    explicit ChipStrip(QWidget* parent = nullptr);

    void setLook(const Look& look);
    const Look& look() const { return m_look; }
    // The height of a line of chips.
    int lineHeight() const { return m_look.chipHeight + 2 * m_look.lineMargin; }
    // The width a chip of `name` takes, its gap included, in lines `lineWidth` wide (wrapped
    // chips; -1 for the view's own width).
    int chipWidth(const QString& name, int lineWidth = -1) const;
    // The width the chips take side by side, gaps included: a strip laid out whole in one that
    // scrolls the chips with what stands beside them.
    int stripWidth() const;
    // Whether the chip of `name` shows less than the whole name.
    bool cutsName(const QString& name) const;
    // The font the chip of `name` is drawn in: the look's, or for wrapped chips a smaller one when
    // the name is wider than a line, down to kSmallestPixels.
    QFont fontFor(const QString& name) const;
    static constexpr int kSmallestPixels = 10;

    // Lets the chips flow into lines, the box as high as `maximumLines` lines at most.
    void setWrapped(int maximumLines);
    bool isWrapped() const { return m_maximumLines > 0; }

    void setNames(const QStringList& names);
    int count() const;
    QString name(int index) const;
    // The chip shown filled; -1 for none.
    void setChosen(int index);
    // Every chip of this name shown filled, for choices made by name: chips of one name are
    // chosen together. A null name chooses none.
    void setChosenName(const QString& name);
    // The first chip shown filled; -1 for none.
    int chosen() const { return m_chosen; }
    bool isChosen(int index) const;
    // Where chip `index` is, in the view's viewport.
    QRect chipRect(int index) const;

    // Moves a strip that scrolls sideways along `bar` by a wheel turn, up or down alike; a turn
    // past either end is left to what holds the strip.
    static void turnSideways(QScrollBar* bar, QWheelEvent* event);

    bool hasHeightForWidth() const override { return isWrapped(); }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void chipChosen(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The lines the chips take at `width`, counted no further than one past the most shown.
    int linesAt(int width) const;
    void fitHeight();

    ChipNames* m_model;
    Look m_look;
    // stripWidth() of the names and look shown, once measured.
    mutable int m_stripWidth = -1;
    int m_chosen = -1;
    QString m_chosenName;
    int m_maximumLines = 0;
};
