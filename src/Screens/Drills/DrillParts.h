#pragma once

#include "Widgets/Theme.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QWidget>

class QScrollArea;

// The small parts of the drill pages.
namespace Drills {

inline const QColor doneGreen = QColor::fromRgba(0xFF4CAF50);
inline const QColor openGrey = Theme::grey500;
inline const QColor wrongRed = QColor::fromRgba(0xFFF44336);
inline const QColor tileText = QColor::fromRgba(0x73000000);
inline const QColor tileBorderGrey = QColor::fromRgba(0xFF575757);

// The first character in capitals and the rest in small letters.
QString capitalised(const QString& text);

// One segment per question of the run, side by side in equal widths: green once done.
class ProgressSegments : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 8;

    explicit ProgressSegments(QWidget* parent = nullptr);
    void setStatuses(const QList<int>& statuses);
    const QList<int>& statuses() const { return m_statuses; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<int> m_statuses;
};

// One dot per question of the run, centred, scrolling sideways when they do not fit: larger and
// green once done, smaller and grey otherwise.
class DotStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDoneDiameter = 16;
    static constexpr int kOpenDiameter = 10;
    static constexpr int kGap = 10;

    explicit DotStrip(QWidget* parent = nullptr);
    void setStatuses(const QList<int>& statuses);
    // The dots themselves, inside the strip's scroll area.
    QWidget* dots() const;

private:
    QScrollArea* m_scroll;
};

// How an option tile looks at the moment.
struct TileLook {
    QColor fill = Qt::white;
    QColor text = tileText;
    // 2.0 on the right option once answered, a hairline otherwise.
    double borderWidth = 0.1;
    QColor border = tileBorderGrey;

    bool operator==(const TileLook&) const = default;
};

// One option of a question: a tap answers with it.
class OptionTile : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kHeight = 120;

    explicit OptionTile(QWidget* parent = nullptr);
    void setLook(const TileLook& look);
    const TileLook& look() const { return m_look; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TileLook m_look;
};

// The option tiles wrapped into rows, the free room of each row spread evenly before, between and
// after its tiles.
class TileWrap : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinGap = 8;
    static constexpr int kRowGap = 12;

    explicit TileWrap(QWidget* parent = nullptr);
    // The tiles shown, in order.
    void setTiles(const QList<OptionTile*>& tiles, const QSize& tileSize);
    // The height the shown tiles need at `width`.
    int neededHeight(int width) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int perRow(int width) const;
    void place();

    QList<OptionTile*> m_tiles;
    QSize m_tileSize;
};

} // namespace Drills
