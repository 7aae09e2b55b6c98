#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTableView>

class StatisticsModel;

// A statistics table of the analysis pages: a header line of labels and one line of texts per
// record, every cell framed in grey, body lines alternately white and light grey; or, as cards,
// the header line over a blank line and each record a white card of its own, with rounded
// corners and a soft shadow, without lines between the cells. The header is
// either the top row (records below it) or the left column (records beside it, as on phones where
// the test table lies on its side). Columns keep their shares of the table's width, so a long
// name is cut with an ellipsis in its cell instead of widening the table; the whole text stays in
// the cell's tooltip. A header label, wrapped at its blanks into the lines its cell holds, and
// every entry of a drop-down in the first header cell always fit: a column short of that room
// takes it from the others, and where they have too little to spare the table grows.
// When the table is wider than its room it scrolls sideways under a scroll bar, which shows only
// then.
// The cells are drawn from the records as they come into sight, so a table of thousands of records
// costs what is on screen.
class StatisticsTable : public QTableView {
    Q_OBJECT
public:
    enum class Orientation { HeaderRow, HeaderColumn };

    explicit StatisticsTable(Orientation orientation, QWidget* parent = nullptr);

    // The header texts; `firstHeader` (the filter drop-down) takes the first header cell when
    // given.
    void setHeader(const QStringList& labels, QWidget* firstHeader = nullptr);
    void setRecords(const QList<QStringList>& records);
    // Relative widths of the columns of a header-row table; all equal when not given.
    void setShares(const QList<double>& shares);
    // The width all columns together take, unless their headers need more; 0 to fit the table's
    // own width.
    void setTableWidth(int width);
    void setHeaderStyle(const QColor& background, int textPixels, const QColor& text = Qt::white);
    void setLineHeight(int height);
    // Draws the records of a header-row table as cards (see above).
    void setCards(bool cards);

    Orientation orientation() const { return m_orientation; }
    bool cards() const { return m_cards; }
    // The line of the view that holds the first record: after the header, and the blank line
    // under it for cards.
    int firstRecordLine() const { return m_cards ? 2 : 1; }
    int recordCount() const { return int(m_records.size()); }
    int fieldCount() const { return int(m_labels.size()); }
    QString headerText(int field) const { return m_labels.value(field); }
    QString text(int record, int field) const;
    int tableWidth() const;

    // How the cells are drawn.
    const QColor& headerBackground() const { return m_headerBackground; }
    const QColor& headerTextColour() const { return m_headerText; }
    int headerPixels() const { return m_headerPixels; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyFrame();
    void fill();
    void sizeColumns();
    // The width column `column` needs to show its header whole; 0 when any will do.
    int headerRoom(int column) const;
    void fitHeight();
    // Whether the columns are wider than the table, which then shows its scroll bar.
    bool scrollsSideways() const;

    Orientation m_orientation;
    StatisticsModel* m_model;
    QStringList m_labels;
    QWidget* m_firstHeader = nullptr;
    QList<QStringList> m_records;
    QList<double> m_shares;
    int m_tableWidth = 0;
    QColor m_headerBackground;
    QColor m_headerText = Qt::white;
    int m_headerPixels = 14;
    int m_lineHeight = 50;
    bool m_cards = false;
};
