#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QLabel;
class QPushButton;

// Pieces the course and order pages share; the card, the scrolling body and the window's sizes are
// the test catalogue's (Screens/Catalogue).
namespace Courses {

// A reply text as these pages show it; a missing one shows as nothing.
QString textOf(const std::optional<QString>& value);
// An amount as the pages show it: "Rs. " and the amount, whole amounts without a fraction and
// others to the paisa ("Rs. 4999", "Rs. 899.82"); a missing amount shows "Rs. " alone.
QString amountText(const std::optional<double>& amount);
// A price as the back end writes it (a text), behind "Rs. ".
QString priceText(const std::optional<QString>& price);

// A plain-text label of a back-end text: wrapping up to kTextLines lines, never read as rich
// text; a longer text ends in "…" and shows whole in the tool tip.
inline constexpr int kTextLines = 3;
QLabel* plainLabel(int pixelSize, QFont::Weight weight = QFont::Normal);

// The navy outlined button of the desktop cards ("View Details").
QPushButton* outlinedButton(const QString& label);

} // namespace Courses

// The catalogue's shadow card when it leads somewhere: a button that a tap, Space or Enter
// presses, with a ring while it has the keyboard focus.
class TapCard : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kRadius = 8;

    explicit TapCard(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Two blocks that stand side by side on wide windows, each 1/2.3 of the window wide, and one
// under the other, each the whole width, below `kWideFrom` pixels.
class TwoBlocks : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWideFrom = 900;
    static constexpr double kShareOfWindow = 1 / 2.3;

    TwoBlocks(QWidget* first, QWidget* second, QWidget* parent = nullptr);

    bool isSideBySide() const { return m_sideBySide; }
    // Arranges the blocks for a window of this width.
    void arrange(int windowWidth);

private:
    QBoxLayout* m_layout;
    QWidget* m_first;
    QWidget* m_second;
    bool m_sideBySide = false;
};
