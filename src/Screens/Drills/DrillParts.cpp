/*
 * Paints the drill pages' progress indicators and answer tiles. ProgressSegments and DotStrip each
 * take a list of per-question statuses, where any nonzero value counts as done. When the list is
 * unchanged they skip the update; otherwise they store it and paint from it. DotStrip keeps its
 * dots in a private widget inside a horizontal scroll area and resizes that widget to the dot
 * count so the area can scroll. OptionTile draws a rounded box from its current TileLook, and
 * TileWrap gives the tiles it is handed one fixed size and places them in rows again on every
 * resize.
 */
#include "Screens/Drills/DrillParts.h"

#include "Widgets/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace Drills {

namespace {

// Qt compares two lists of numbers with memcmp, and hands it a null pointer for a list that never
// held anything; two empty lists are equal without asking it.
bool sameStatuses(const QList<int>& a, const QList<int>& b)
{
    // The sizes are compared first, so lists of different lengths never reach the element
    // comparison.
    return a.size() == b.size() && (a.isEmpty() || a == b);
}

} // namespace

QString capitalised(const QString& text)
{
    if (text.isEmpty())
        return text;
    // Only the very first character is raised and every later one is lowered, including after
    // spaces: "hELLO wORLD" becomes "Hello world".
    return text.left(1).toUpper() + text.mid(1).toLower();
}

ProgressSegments::ProgressSegments(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("progressSegments"));
    // Fixed height with expanding width: the segments share whatever width the layout gives.
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressSegments::setStatuses(const QList<int>& statuses)
{
    // The question page calls this on every drill change, so an unchanged list returns before the
    // accessible name is rebuilt or a repaint is asked for.
    if (sameStatuses(statuses, m_statuses))
        return;
    m_statuses = statuses;
    // Any nonzero status counts as done: {1, 0, 2} gives "2 of 3 questions done".
    const auto done = std::count_if(statuses.cbegin(), statuses.cend(), [](int s) { return s; });
    setAccessibleName(tr("%1 of %2 questions done").arg(done).arg(statuses.size()));
    update();
}

void ProgressSegments::paintEvent(QPaintEvent*)
{
    // Besides drawing nothing, this keeps n from being zero in the division below.
    if (m_statuses.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    constexpr double gap = 4;
    const int n = int(m_statuses.size());
    // The gaps are taken from the width first and the rest is shared out: width 100 with 5
    // statuses gives (100 − 16) / 5 = 16.8 per segment, and segment i starts at i × 20.8.
    const double w = (width() - gap * (n - 1)) / n;
    for (int i = 0; i < n; ++i) {
        p.setBrush(m_statuses[i] != 0 ? doneGreen : openGrey);
        // A corner radius of half the height gives each segment round ends.
        p.drawRoundedRect(QRectF(i * (w + gap), 0, w, height()), height() / 2.0, height() / 2.0);
    }
}

namespace {
class Dots : public QWidget {
public:
    QList<int> statuses;

    QSize sizeHint() const override
    {
        const int n = int(statuses.size());
        // Example: 3 dots need 3 × 16 + 2 × 10 = 68 pixels. The max keeps the gap count at zero
        // for an empty list.
        return {n * DotStrip::kDoneDiameter + std::max(0, n - 1) * DotStrip::kGap,
                DotStrip::kDoneDiameter};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const double centreY = height() / 2.0;
        for (int i = 0; i < statuses.size(); ++i) {
            const bool done = statuses[i] != 0;
            const double d = done ? DotStrip::kDoneDiameter : DotStrip::kOpenDiameter;
            // Every dot gets a slot as wide as a done dot, so a smaller open dot sits centred in
            // the same slot and nothing shifts when a question is done. Dot 2 is centred at 2 × 26
            // + 8 = 60.
            const double centreX =
                i * (DotStrip::kDoneDiameter + DotStrip::kGap) + DotStrip::kDoneDiameter / 2.0;
            p.setBrush(done ? doneGreen : openGrey);
            p.drawEllipse(QPointF(centreX, centreY), d / 2, d / 2);
        }
    }
};
} // namespace

DotStrip::DotStrip(QWidget* parent) : QWidget(parent), m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("dotStrip"));
    auto* dots = new Dots;
    dots->setObjectName(QStringLiteral("dots"));
    m_scroll->setWidget(dots);
    // While the dots are narrower than the viewport, they stay centred in it.
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->viewport()->setAutoFillBackground(false);
    dots->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    // Room for the scroll bar too, so that it never covers the dots.
    setFixedHeight(kDoneDiameter + 4 + m_scroll->horizontalScrollBar()->sizeHint().height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QWidget* DotStrip::dots() const
{
    return m_scroll->widget();
}

void DotStrip::setStatuses(const QList<int>& statuses)
{
    // The static_cast holds because the constructor put a Dots into the scroll area.
    auto* d = static_cast<Dots*>(m_scroll->widget());
    if (sameStatuses(d->statuses, statuses))
        return;
    d->statuses = statuses;
    // The scroll area is not widget-resizable, so the dots get their size here. Their width comes
    // from the dot count, so a long run overflows and brings up the scroll bar; their height
    // matches the one reserved in the constructor.
    d->resize(d->sizeHint().width(), kDoneDiameter + 4);
    d->update();
}

OptionTile::OptionTile(QWidget* parent) : QAbstractButton(parent)
{
    // Keyboard users reach the tiles with Tab; a tap answers without leaving a focus ring behind.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(Theme::font(18, QFont::Medium));
}

void OptionTile::setLook(const TileLook& look)
{
    // TileLook's defaulted == compares all four fields, so only a real change repaints.
    if (look == m_look)
        return;
    m_look = look;
    update();
}

QSize OptionTile::sizeHint() const
{
    // Only a preference: TileWrap gives every tile it holds a fixed size.
    return {160, kHeight};
}

void OptionTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    constexpr double radius = 10;
    // The pen is centred on the box edge, so an inset of half its width keeps the stroke inside
    // the widget. A width of 2 gives an inset of 1, and the floor of 1 still insets a 0.1 hairline
    // by half a pixel.
    const double inset = std::max(m_look.borderWidth, 1.0) / 2;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    p.setPen(QPen(m_look.border, m_look.borderWidth));
    p.setBrush(m_look.fill);
    p.drawRoundedRect(box, radius, radius);
    p.setPen(m_look.text);
    p.setFont(font());
    // The text is centred and wrapped at word boundaries, 10 pixels from the sides and 8 from the
    // top and bottom.
    p.drawText(rect().adjusted(10, 8, -10, -8), Qt::AlignCenter | Qt::TextWordWrap, text());
}

TileWrap::TileWrap(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("optionTiles"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TileWrap::setTiles(const QList<OptionTile*>& tiles, const QSize& tileSize)
{
    m_tiles = tiles;
    m_tileSize = tileSize;
    for (OptionTile* t : tiles)
        t->setFixedSize(tileSize);
    place();
}

int TileWrap::perRow(int width) const
{
    // Before any setTiles the tile width is zero, which would divide by zero below.
    if (m_tileSize.width() <= 0)
        return 1;
    // Each tile needs at least kMinGap before it, plus one more gap at the end. Width 400 with
    // tiles of 120 gives (400 − 8) / 128 = 3. There is never less than 1, so a tile wider than the
    // widget still gets a row.
    return std::max(1, (width - kMinGap) / (m_tileSize.width() + kMinGap));
}

int TileWrap::neededHeight(int width) const
{
    if (m_tiles.isEmpty())
        return 0;
    const int per = perRow(width);
    // Rounds up: 7 tiles at 3 per row give 3 rows, which need 3 tile heights plus 2 row gaps.
    const int rows = int((m_tiles.size() + per - 1) / per);
    return rows * m_tileSize.height() + (rows - 1) * kRowGap;
}

void TileWrap::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void TileWrap::place()
{
    const int per = perRow(width());
    for (int first = 0; first < m_tiles.size(); first += per) {
        const int inRow = int(std::min<qsizetype>(per, m_tiles.size() - first));
        const double room = width() - inRow * m_tileSize.width();
        // The free room is split into inRow + 1 equal gaps. Width 400 with 3 tiles of 120 gives 40
        // / 4 = 10, so x = 10, 140 and 270. A tile wider than the widget gets a gap of 0 and
        // starts at the left edge.
        const double gap = std::max(0.0, room / (inRow + 1));
        // The row index, first / per, times the row pitch.
        const int y = (first / per) * (m_tileSize.height() + kRowGap);
        for (int i = 0; i < inRow; ++i) {
            const double x = gap + i * (m_tileSize.width() + gap);
            m_tiles[first + i]->move(qRound(x), y);
        }
    }
}

} // namespace Drills
