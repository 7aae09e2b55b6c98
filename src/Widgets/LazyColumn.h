#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractScrollArea;

// A column of rows, one per index, for lists that may hold thousands of entries. Only the rows in
// or near the visible part of the enclosing scroll area exist as widgets; the others are counted
// with their measured height (or an estimate until they have been on screen). A row that scrolls
// far away is handed back for reuse when the list can rebind rows, and deleted otherwise, so a
// list costs what is on screen, not what the reply held.
//
// The column sits inside a page's QScrollArea like any widget (below a heading, say); it finds
// that scroll area itself and follows its scrolling and resizing.
class LazyColumn : public QWidget {
    Q_OBJECT
public:
    // Makes the widget of row `index`.
    using Make = std::function<QWidget*(int index)>;
    // Shows row `index` in a widget made earlier for another row.
    using Bind = std::function<void(QWidget* row, int index)>;

    explicit LazyColumn(QWidget* parent = nullptr);
    ~LazyColumn() override;

    // Replaces every row. Without `bind`, rows that leave the visible band are deleted.
    void setRows(int count, Make make, Bind bind = {});
    // The data behind the rows changed, their number did not: the rows that exist are bound
    // again in place (or made anew without a binder); heights are measured again.
    void refreshRows();
    // The data behind the rows changed, and their number with it: the rows that exist are kept
    // and bound to the rows that come into sight (made anew without a binder).
    void refreshRows(int count);
    void clear() { setRows(0, {}); }

    int count() const { return m_count; }
    void setSpacing(int pixels);
    int spacing() const { return m_spacing; }
    // The height taken for rows that have not been measured yet, until one has.
    void setEstimatedRowHeight(int pixels);

    // The row's widget if it exists now, else null.
    QWidget* rowWidget(int index) const;
    // The rows that exist now, in index order.
    QList<QWidget*> madeRows() const;
    QList<int> madeIndexes() const;
    // Scrolls the enclosing scroll area so that row `index` is in sight, makes it and returns it.
    QWidget* scrollToRow(int index);
    // The row's top edge in the column.
    int rowTop(int index) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Makes the rows that the visible part now needs. Runs by itself on scrolling and resizing.
    void updateVisibleRows();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QPointer<QWidget> widget;
        int height = -1; // measured at m_measuredWidth; -1 until then
    };

    void attachToScrollArea();
    int heightOf(int index) const;
    void recomputeOffsets();
    int indexAt(int y) const;
    QWidget* makeRow(int index);
    void releaseRow(int index);
    int measure(QWidget* row) const;
    void place(int index);
    void orderFocusChain();
    void syncScrollArea();
    void refitScrollArea();
    bool m_refitPending = false;
    void remeasureMadeRows();

    int m_count = 0;
    Make m_make;
    Bind m_bind;
    std::vector<Row> m_rows;
    std::vector<int> m_offsets; // top of each row; one extra entry is the total height
    QList<QWidget*> m_pool;
    int m_spacing = 0;
    int m_estimate = 80;
    // Rows made beyond the visible part, above and below, as a share of the visible height.
    static constexpr double kOverscan = 1.0;
    int m_measuredWidth = -1;
    int m_bandSize = 0;
    // The widest minimum of the rows made since the rows were set: rows are never squeezed below
    // it, and the column does not narrow and widen as rows come and go.
    int m_minimumWidth = 0;
    long long m_measuredSum = 0;
    int m_measuredCount = 0;
    bool m_updating = false;
    QPointer<QAbstractScrollArea> m_scrollArea;
    QPointer<QWidget> m_viewport;
};
