#pragma once

#include <QAbstractButton>
#include <QList>

#include <functional>

class BottomSheet;

// "Normal" for 1.0; any other speed as the shortest decimal with at least one digit after the
// point that reads back as the same number, followed by "x": 0.25x, 2.0x, 5.0x.
QString speedLabel(double speed);

// One row of the speed list: a check mark where the speed is the one in force, and the label.
class SpeedRow : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 48;

    SpeedRow(double speed, bool inForce, QWidget* parent = nullptr);

    double speed() const { return m_speed; }
    bool isInForce() const { return m_inForce; }
    QColor labelColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_speed;
    bool m_inForce;
};

// The two playback-speed sheets of the video controls. The first holds one line, "Playback
// speed"; a tap on it opens the list of speeds over it, the one in force marked. Choosing a speed
// hands it to `choose` (which keeps and applies it) and closes both sheets; closing a sheet
// otherwise changes nothing.
class SpeedSheets {
public:
    static constexpr int kFirstSheetHeight = 80;

    // `touchStyle`: the list sheet may grow as tall as its rows; otherwise it keeps a bottom
    // sheet's usual height limit and scrolls.
    static BottomSheet* open(const QList<double>& speeds, double inForce,
                             std::function<void(double)> choose, bool touchStyle);
};
