#pragma once

#include <QListView>

class ChipNames;

// The sub-section chips of an area test list: one rounded chip per name in a strip that scrolls
// sideways, the chosen one filled navy. The chips are painted by one view, not made as buttons,
// so a reply with thousands of sub-sections costs what is in sight. A tap, or Enter or Space on
// the chip the keyboard is on, chooses a chip.
class ChipStrip : public QListView {
    Q_OBJECT
public:
    static constexpr int kHeight = 40;
    // A name wider than this ends in "…"; the chip's tool tip holds it whole.
    static constexpr int kMaximumChipWidth = 320;

    explicit ChipStrip(QWidget* parent = nullptr);

    void setNames(const QStringList& names);
    int count() const;
    QString name(int index) const;
    // The chip shown filled; -1 for none.
    void setChosen(int index);
    int chosen() const { return m_chosen; }
    // Where chip `index` is, in the view's viewport.
    QRect chipRect(int index) const;

Q_SIGNALS:
    void chipChosen(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    ChipNames* m_model;
    int m_chosen = -1;
};
