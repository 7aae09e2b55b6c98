#include "Screens/Analysis/StatisticsTable.h"

#include "Widgets/Theme.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QtMath>

#include <algorithm>

namespace {
const QColor kGridGrey = Theme::argb(0xFFBDBDBD);
const QColor kOddLine = Theme::argb(0xFFF2F2F2);
constexpr int kValuePixels = 12;
} // namespace

StatisticsTable::StatisticsTable(Orientation orientation, QWidget* parent)
    : QTableWidget(parent), m_orientation(orientation), m_headerBackground(Theme::brandNavy)
{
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
    setShowGrid(true);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QTableWidget { gridline-color: %1; background: white; "
                                 "border: 1px solid %1; }")
                      .arg(kGridGrey.name()));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (orientation == Orientation::HeaderRow)
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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
    if (records == m_records && rowCount() > 0)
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

QString StatisticsTable::text(int record, int field) const
{
    return m_records.value(record).value(field);
}

int StatisticsTable::tableWidth() const
{
    return m_tableWidth > 0 ? m_tableWidth : viewport()->width();
}

QTableWidgetItem* StatisticsTable::cell(const QString& text, bool header, int line) const
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setToolTip(text);
    item->setFlags(Qt::ItemIsEnabled);
    if (header) {
        item->setBackground(m_headerBackground);
        item->setForeground(m_headerText);
        item->setFont(Theme::font(m_headerPixels, QFont::Bold));
    } else {
        item->setBackground(line % 2 == 0 ? QColor(Qt::white) : kOddLine);
        item->setForeground(Qt::black);
        item->setFont(Theme::font(kValuePixels));
    }
    return item;
}

void StatisticsTable::fill()
{
    const int fields = int(m_labels.size());
    const int lines = int(m_records.size());
    const bool byRow = m_orientation == Orientation::HeaderRow;
    setRowCount(byRow ? lines + 1 : fields);
    setColumnCount(byRow ? fields : lines + 1);
    for (int f = 0; f < fields; ++f) {
        if (byRow)
            setItem(0, f, cell(m_labels[f], true, 0));
        else
            setItem(f, 0, cell(m_labels[f], true, 0));
        for (int r = 0; r < lines; ++r) {
            const QString value = m_records[r].value(f);
            if (byRow)
                setItem(r + 1, f, cell(value, false, r));
            else
                setItem(f, r + 1, cell(value, false, r));
        }
    }
    // The drop-down in the first header cell stays put while the texts around it change.
    if (m_firstHeader && fields > 0 && cellWidget(0, 0) != m_firstHeader)
        setCellWidget(0, 0, m_firstHeader);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, m_lineHeight);
    sizeColumns();
    fitHeight();
}

int StatisticsTable::headerRoom(int column) const
{
    // The longest word of the label on one line, with the cell's text margins, its grid line and
    // a pixel for rounding: a label wraps at its blanks, never inside a word.
    if (m_orientation != Orientation::HeaderRow || (column == 0 && m_firstHeader))
        return 0;
    const QFontMetricsF metrics(Theme::font(m_headerPixels, QFont::Bold));
    qreal longest = 0;
    for (const QString& word : m_labels.value(column).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, metrics.horizontalAdvance(word));
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return qCeil(longest) + 2 * margin + 2;
}

void StatisticsTable::sizeColumns()
{
    const int count = columnCount();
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
    // A column whose share is narrower than its label's longest word (a narrow first column on a
    // small window) takes that room from the columns that have some to spare, as long as the
    // table has it: the label shows whole rather than ending in "…".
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
    }
    for (int c = 0; c < count; ++c)
        setColumnWidth(c, std::max(1, widths[c]));
}

void StatisticsTable::fitHeight()
{
    int height = 2 * frameWidth() + 2;
    for (int r = 0; r < rowCount(); ++r)
        height += rowHeight(r);
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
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
    QTableWidget::resizeEvent(event);
    if (m_tableWidth <= 0)
        sizeColumns();
}
