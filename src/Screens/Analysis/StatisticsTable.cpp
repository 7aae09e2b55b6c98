#include "Screens/Analysis/StatisticsTable.h"

#include "Widgets/DropDown.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Theme.h"

#include <QAbstractTableModel>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QtMath>

#include <algorithm>

namespace {
const QColor kOddLine = Theme::argb(0xFFF2F2F2);
constexpr int kValuePixels = 12;
// Cards: the blank line under the header is one empty text high; each card keeps clear of its
// line's edges, room for its shadow, which falls a little below it.
constexpr int kRecordSpacerPixels = 16;
constexpr int kRecordCardRadius = 5;
constexpr int kRecordCardSide = 4;
constexpr int kRecordCardTop = 2;
constexpr int kRecordCardBottom = 5;
constexpr int kRecordShadowSpread = 3;

// Paints a card under each record of a table drawn as cards: each cell paints its share of its
// line's card, so that the cards stay as lazy as the cells.
class CardDelegate : public QStyledItemDelegate {
public:
    explicit CardDelegate(StatisticsTable* table) : QStyledItemDelegate(table), m_table(table) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (m_table->cards() && index.row() >= m_table->firstRecordLine()) {
            const int columns = m_table->model()->columnCount();
            const int left = m_table->columnViewportPosition(0);
            const int right =
                m_table->columnViewportPosition(columns - 1) + m_table->columnWidth(columns - 1);
            const QRectF card = QRectF(left, option.rect.top(), right - left, option.rect.height())
                                    .adjusted(kRecordCardSide, kRecordCardTop, -kRecordCardSide,
                                              -kRecordCardBottom);
            p->save();
            p->setClipRect(option.rect, Qt::IntersectClip);
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(Qt::NoPen);
            // The shadow: faint rings that darken towards the card, falling below it.
            for (int spread = kRecordShadowSpread; spread >= 1; --spread) {
                p->setBrush(QColor(0, 0, 0, 12));
                p->drawRoundedRect(card.adjusted(-spread, 1 - spread, spread, 1 + spread),
                                   kRecordCardRadius + spread, kRecordCardRadius + spread);
            }
            p->setBrush(Qt::white);
            p->drawRoundedRect(card, kRecordCardRadius, kRecordCardRadius);
            p->restore();
        }
        QStyledItemDelegate::paint(p, option, index);
    }

private:
    StatisticsTable* m_table;
};
} // namespace

// The table's header and records as cells. Row or column 0 (by orientation) is the header and
// is never removed while there are labels, so that the widget in its first cell stays.
class StatisticsModel : public QAbstractTableModel {
public:
    explicit StatisticsModel(StatisticsTable* table) : QAbstractTableModel(table), m_table(table) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const bool byRow = m_table->orientation() == StatisticsTable::Orientation::HeaderRow;
        const int field = byRow ? index.column() : index.row();
        const int at = byRow ? index.row() : index.column();
        const bool header = at == 0;
        // The blank line under a card table's header.
        if (!header && at < m_table->firstRecordLine())
            return {};
        const int line = header ? -1 : at - m_table->firstRecordLine();
        switch (role) {
        case Qt::DisplayRole:
            return ElidedLabel::headOf(cellText(field, line));
        case Qt::ToolTipRole:
            return ElidedLabel::toolTipFor(cellText(field, line));
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::BackgroundRole:
            // A card paints its own white.
            if (!header && m_table->cards())
                return {};
            return header          ? m_table->headerBackground()
                   : line % 2 == 0 ? QColor(Qt::white)
                                   : kOddLine;
        case Qt::ForegroundRole:
            return header ? m_table->headerTextColour() : QColor(Qt::black);
        case Qt::FontRole:
            return header ? Theme::font(m_table->headerPixels(), QFont::Bold)
                          : Theme::font(kValuePixels);
        default:
            return {};
        }
    }

    // Brings the cells in step with the table's header and records.
    void refresh()
    {
        const bool byRow = m_table->orientation() == StatisticsTable::Orientation::HeaderRow;
        const int fields = m_table->fieldCount();
        const int lines = fields > 0 ? m_table->recordCount() + m_table->firstRecordLine() : 0;
        resize(byRow ? lines : fields, byRow ? fields : lines);
        if (m_rows > 0 && m_columns > 0)
            Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
    }

private:
    QString cellText(int field, int line) const
    {
        return line < 0 ? m_table->headerText(field) : m_table->text(line, field);
    }

    void resize(int rows, int columns)
    {
        if (columns < m_columns) {
            beginRemoveColumns({}, columns, m_columns - 1);
            m_columns = columns;
            endRemoveColumns();
        }
        if (rows < m_rows) {
            beginRemoveRows({}, rows, m_rows - 1);
            m_rows = rows;
            endRemoveRows();
        }
        if (columns > m_columns) {
            beginInsertColumns({}, m_columns, columns - 1);
            m_columns = columns;
            endInsertColumns();
        }
        if (rows > m_rows) {
            beginInsertRows({}, m_rows, rows - 1);
            m_rows = rows;
            endInsertRows();
        }
    }

    const StatisticsTable* m_table;
    int m_rows = 0;
    int m_columns = 0;
};

StatisticsTable::StatisticsTable(Orientation orientation, QWidget* parent)
    : QTableView(parent), m_orientation(orientation), m_model(new StatisticsModel(this)),
      m_headerBackground(Theme::brandNavy)
{
    setModel(m_model);
    setItemDelegate(new CardDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    applyFrame();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (orientation == Orientation::HeaderRow)
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    else
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void StatisticsTable::setHeader(const QStringList& labels, QWidget* firstHeader)
{
    m_labels = labels;
    m_firstHeader = firstHeader;
    fill();
}

void StatisticsTable::setRecords(const QList<QStringList>& records)
{
    if (records == m_records && m_model->rowCount() > 0)
        return;
    m_records = records;
    fill();
}

void StatisticsTable::setShares(const QList<double>& shares)
{
    m_shares = shares;
    sizeColumns();
}

void StatisticsTable::setTableWidth(int width)
{
    m_tableWidth = width;
    sizeColumns();
}

void StatisticsTable::setHeaderStyle(const QColor& background, int textPixels, const QColor& text)
{
    m_headerBackground = background;
    m_headerText = text;
    m_headerPixels = textPixels;
    fill();
}

void StatisticsTable::setLineHeight(int height)
{
    m_lineHeight = height;
    fill();
}

void StatisticsTable::setCards(bool cards)
{
    m_cards = cards && m_orientation == Orientation::HeaderRow;
    applyFrame();
    fill();
}

void StatisticsTable::applyFrame()
{
    // Cards stand on the page's own ground, without lines.
    setShowGrid(!m_cards);
    viewport()->setAutoFillBackground(!m_cards);
    setStyleSheet(m_cards ? QStringLiteral("QTableView { background: transparent; border: none; }")
                          : QStringLiteral("QTableView { gridline-color: %1; background: white; "
                                           "border: 1px solid %1; }")
                                .arg(Theme::grey400.name()));
}

QString StatisticsTable::text(int record, int field) const
{
    return m_records.value(record).value(field);
}

int StatisticsTable::tableWidth() const
{
    return m_tableWidth > 0 ? m_tableWidth : viewport()->width();
}

void StatisticsTable::fill()
{
    m_model->refresh();
    // The drop-down in the first header cell stays put while the texts around it change.
    if (m_firstHeader && !m_labels.isEmpty() && indexWidget(m_model->index(0, 0)) != m_firstHeader)
        setIndexWidget(m_model->index(0, 0), m_firstHeader);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(m_lineHeight);
    if (m_cards && m_model->rowCount() > 1)
        verticalHeader()->resizeSection(1, kRecordSpacerPixels);
    sizeColumns();
    fitHeight();
}

int StatisticsTable::headerRoom(int column) const
{
    if (m_orientation != Orientation::HeaderRow)
        return 0;
    // The drop-down in the first header cell shows its longest entry whole, beside its arrow,
    // with the cell's grid line and a pixel for rounding.
    if (column == 0 && m_firstHeader) {
        auto* box = qobject_cast<const DropDown*>(m_firstHeader);
        return box ? box->wholeWidth() + 2 : 0;
    }
    // The label wraps at its blanks, never inside a word, into no more lines than its cell is
    // high for: the room of its longest word at least, and more where that would wrap it into
    // too many lines; with the cell's text margins, its grid line and a pixel for rounding.
    const QString label = m_labels.value(column);
    const QFont font = Theme::font(m_headerPixels, QFont::Bold);
    const QFontMetricsF exact(font);
    qreal longest = 0;
    for (const QString& word : label.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, exact.horizontalAdvance(word));
    const QFontMetrics metrics(font);
    const auto fitsItsLines = [&](int text) {
        const QRect laid = metrics.boundingRect(QRect(0, 0, text, QWIDGETSIZE_MAX),
                                                int(Qt::AlignCenter | Qt::TextWordWrap), label);
        return laid.height() < m_lineHeight;
    };
    int text = qCeil(longest);
    if (!fitsItsLines(text)) {
        // The narrowest width that holds the label in the cell's lines; one line always does.
        int wider = qCeil(exact.horizontalAdvance(label)) + 1;
        while (wider - text > 1) {
            const int middle = (text + wider) / 2;
            if (fitsItsLines(middle))
                wider = middle;
            else
                text = middle;
        }
        text = wider;
    }
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return text + 2 * margin + 2;
}

void StatisticsTable::sizeColumns()
{
    const int count = m_model->columnCount();
    if (count == 0)
        return;
    QList<double> shares;
    for (int c = 0; c < count; ++c)
        shares << (m_orientation == Orientation::HeaderRow ? m_shares.value(c, 1.0) : 1.0);
    double total = 0;
    for (double s : shares)
        total += s;
    const int width = std::max(count * 20, tableWidth() - 1);
    QList<int> widths;
    QList<int> needed;
    int used = 0;
    int shortfall = 0;
    int spare = 0;
    for (int c = 0; c < count; ++c) {
        widths << (c + 1 == count ? width - used : int(width * shares[c] / total));
        used += widths[c];
        needed << headerRoom(c);
        shortfall += std::max(0, needed[c] - widths[c]);
        spare += std::max(0, widths[c] - needed[c]);
    }
    // A column whose share is narrower than its label needs (a narrow first column on a small
    // window) takes that room from the columns that have some to spare, as long as the table has
    // it: the label shows whole rather than ending in "…".
    if (shortfall > 0 && shortfall <= spare) {
        int given = 0;
        int lastDonor = -1;
        for (int c = 0; c < count; ++c) {
            if (widths[c] < needed[c]) {
                widths[c] = needed[c];
            } else if (widths[c] > needed[c]) {
                const int part = int(qint64(shortfall) * (widths[c] - needed[c]) / spare);
                widths[c] -= part;
                given += part;
                lastDonor = c;
            }
        }
        if (lastDonor >= 0)
            widths[lastDonor] -= shortfall - given;
    } else if (shortfall > 0) {
        // Too narrow for its headers even with all the room the others could spare (nine columns
        // in a window just over 600): every column takes what its header needs, and the table
        // grows by the rest, which it scrolls sideways like any table wider than its room.
        for (int c = 0; c < count; ++c) {
            if (needed[c] > 0)
                widths[c] = needed[c];
        }
    }
    for (int c = 0; c < count; ++c)
        setColumnWidth(c, std::max(1, widths[c]));
    fitHeight();
}

bool StatisticsTable::scrollsSideways() const
{
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return false;
    int columns = 0;
    for (int c = 0; c < m_model->columnCount(); ++c)
        columns += columnWidth(c);
    // The table never scrolls down, so its view is as wide as the table less its frame.
    return columns > width() - 2 * frameWidth();
}

void StatisticsTable::fitHeight()
{
    // Every line is as high as the others, but for the blank line under a card table's header.
    const int lines = m_model->rowCount();
    int height = 2 * frameWidth() + 2 + lines * m_lineHeight;
    if (m_cards && lines > 1)
        height -= m_lineHeight - kRecordSpacerPixels;
    // The scroll bar shows under the lines only while they are wider than the table.
    if (scrollsSideways())
        height += horizontalScrollBar()->sizeHint().height();
    setFixedHeight(height);
}

QSize StatisticsTable::sizeHint() const
{
    return QSize(100, height());
}

QSize StatisticsTable::minimumSizeHint() const
{
    return QSize(0, height());
}

void StatisticsTable::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (m_tableWidth <= 0)
        sizeColumns();
    else if (event->size().width() != event->oldSize().width())
        fitHeight();
}
