#include "Widgets/LazyColumn.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {
// Rows kept for reuse beyond those on show, at least; a jump far down reuses a whole band.
constexpr int kMinimumPool = 24;
// Making rows can change the measured heights and so the band that needs rows; a few rounds
// settle it.
constexpr int kSettleRounds = 4;
} // namespace

LazyColumn::LazyColumn(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_offsets.push_back(0);
}

LazyColumn::~LazyColumn() = default;

void LazyColumn::setRows(int count, Make make, Bind bind)
{
    for (Row& row : m_rows) {
        if (row.widget) {
            row.widget->hide();
            row.widget->deleteLater();
        }
    }
    for (QWidget* w : std::as_const(m_pool))
        w->deleteLater();
    m_pool.clear();
    m_count = std::max(0, count);
    m_make = std::move(make);
    m_bind = std::move(bind);
    m_rows.assign(m_count, Row{});
    m_minimumWidth = 0;
    m_measuredSum = 0;
    m_measuredCount = 0;
    m_measuredWidth = width();
    recomputeOffsets();
    updateGeometry();
    attachToScrollArea();
    updateVisibleRows();
}

void LazyColumn::refreshRows()
{
    m_measuredSum = 0;
    m_measuredCount = 0;
    for (int i = 0; i < m_count; ++i) {
        Row& row = m_rows[i];
        row.height = -1;
        if (!row.widget)
            continue;
        if (m_bind) {
            m_bind(row.widget, i);
        } else {
            row.widget->hide();
            row.widget->deleteLater();
            row.widget = nullptr;
            makeRow(i);
        }
    }
    for (int i = 0; i < m_count; ++i) {
        if (m_rows[i].widget)
            m_rows[i].height = measure(m_rows[i].widget);
        if (m_rows[i].height >= 0) {
            m_measuredSum += m_rows[i].height;
            ++m_measuredCount;
        }
    }
    recomputeOffsets();
    updateGeometry();
    for (int i = 0; i < m_count; ++i)
        place(i);
    updateVisibleRows();
}

void LazyColumn::refreshRows(int count)
{
    if (!m_bind) {
        setRows(count, m_make);
        return;
    }
    for (Row& row : m_rows) {
        if (row.widget) {
            row.widget->hide();
            m_pool << row.widget;
        }
    }
    m_count = std::max(0, count);
    m_rows.assign(m_count, Row{});
    m_measuredSum = 0;
    m_measuredCount = 0;
    recomputeOffsets();
    updateGeometry();
    updateVisibleRows();
}

void LazyColumn::setSpacing(int pixels)
{
    m_spacing = pixels;
    recomputeOffsets();
    updateGeometry();
}

void LazyColumn::setEstimatedRowHeight(int pixels)
{
    m_estimate = std::max(1, pixels);
    recomputeOffsets();
    updateGeometry();
}

QWidget* LazyColumn::rowWidget(int index) const
{
    return index >= 0 && index < m_count ? m_rows[index].widget.data() : nullptr;
}

QList<QWidget*> LazyColumn::madeRows() const
{
    QList<QWidget*> rows;
    for (const Row& row : m_rows) {
        if (row.widget)
            rows << row.widget;
    }
    return rows;
}

QList<int> LazyColumn::madeIndexes() const
{
    QList<int> indexes;
    for (int i = 0; i < m_count; ++i) {
        if (m_rows[i].widget)
            indexes << i;
    }
    return indexes;
}

int LazyColumn::rowTop(int index) const
{
    return m_offsets[std::clamp(index, 0, m_count)];
}

int LazyColumn::heightOf(int index) const
{
    const int measured = m_rows[index].height;
    if (measured >= 0)
        return measured;
    return m_measuredCount > 0 ? int(m_measuredSum / m_measuredCount) : m_estimate;
}

void LazyColumn::recomputeOffsets()
{
    const int before = m_offsets.size() > size_t(m_count) ? m_offsets[m_count] : -1;
    m_offsets.resize(m_count + 1);
    int y = 0;
    for (int i = 0; i < m_count; ++i) {
        m_offsets[i] = y;
        y += heightOf(i) + (i + 1 < m_count ? m_spacing : 0);
    }
    m_offsets[m_count] = y;
    if (y != before)
        refitScrollArea();
}

int LazyColumn::indexAt(int y) const
{
    // The last row whose top is at or above y.
    const auto it = std::upper_bound(m_offsets.begin(), m_offsets.begin() + m_count, y);
    return std::clamp(int(it - m_offsets.begin()) - 1, 0, std::max(0, m_count - 1));
}

int LazyColumn::heightForWidth(int) const
{
    return m_offsets[m_count];
}

QSize LazyColumn::sizeHint() const
{
    return {0, m_offsets[m_count]};
}

QSize LazyColumn::minimumSizeHint() const
{
    return {m_minimumWidth, m_offsets[m_count]};
}

int LazyColumn::measure(QWidget* row) const
{
    // The style's fonts and sizes come with polishing, which a row made out of sight has not had.
    row->ensurePolished();
    const int w = std::max(1, width());
    const int h = row->hasHeightForWidth() ? row->heightForWidth(w) : row->sizeHint().height();
    return std::max({h, row->minimumSizeHint().height(), row->minimumHeight(), 0});
}

void LazyColumn::place(int index)
{
    QWidget* row = m_rows[index].widget;
    if (!row)
        return;
    row->setGeometry(0, m_offsets[index], width(), heightOf(index));
    row->show();
}

QWidget* LazyColumn::makeRow(int index)
{
    Row& row = m_rows[index];
    if (row.widget)
        return row.widget;
    QWidget* w = nullptr;
    if (m_bind && !m_pool.isEmpty()) {
        w = m_pool.takeLast();
        m_bind(w, index);
    } else if (m_make) {
        w = m_make(index);
        if (!w)
            return nullptr;
        w->setParent(this);
    }
    if (!w)
        return nullptr;
    row.widget = w;
    if (const int minimum = w->minimumSizeHint().width(); minimum > m_minimumWidth) {
        m_minimumWidth = minimum;
        updateGeometry();
    }
    const int h = measure(w);
    if (row.height < 0) {
        m_measuredSum += h;
        ++m_measuredCount;
    } else {
        m_measuredSum += h - row.height;
    }
    row.height = h;
    return w;
}

void LazyColumn::releaseRow(int index)
{
    Row& row = m_rows[index];
    QWidget* w = row.widget;
    if (!w)
        return;
    // The row the keyboard is in stays, so that focus is never lost by scrolling.
    if (QWidget* focus = QApplication::focusWidget();
        focus && (focus == w || w->isAncestorOf(focus)))
        return;
    row.widget = nullptr;
    w->hide();
    if (m_bind && m_pool.size() < std::max(kMinimumPool, m_bandSize))
        m_pool << w;
    else
        w->deleteLater();
}

void LazyColumn::attachToScrollArea()
{
    QAbstractScrollArea* found = nullptr;
    for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p);
            area && area->viewport()->isAncestorOf(this)) {
            found = area;
            break;
        }
    }
    if (found == m_scrollArea)
        return;
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    if (m_scrollArea) {
        disconnect(m_scrollArea->verticalScrollBar(), nullptr, this, nullptr);
    }
    m_scrollArea = found;
    m_viewport = found ? found->viewport() : nullptr;
    if (found) {
        m_viewport->installEventFilter(this);
        connect(found->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &LazyColumn::updateVisibleRows);
    }
}

void LazyColumn::updateVisibleRows()
{
    if (m_updating || m_count == 0 || !isVisible() || width() <= 0)
        return;
    m_updating = true;
    for (int round = 0; round < kSettleRounds; ++round) {
        // The part of the column in the viewport, measured against the column's full height
        // rather than its current one, which the page's layout may not have caught up with yet:
        // rows exist as soon as the list is set.
        const QRect full(0, 0, std::max(1, width()), std::max(1, m_offsets[m_count]));
        QRect visible = full;
        if (m_scrollArea) {
            QWidget* viewport = m_scrollArea->viewport();
            visible = QRect(mapFrom(viewport, QPoint(0, 0)), viewport->size()) & full;
        }
        if (visible.isEmpty()) {
            // Out of sight in its scroll area: keep what exists, make nothing.
            break;
        }
        const int margin = int(visible.height() * kOverscan);
        const int first = indexAt(visible.top() - margin);
        const int last = indexAt(visible.bottom() + margin);
        m_bandSize = last - first + 1;

        for (int i = 0; i < m_count; ++i) {
            if ((i < first || i > last) && m_rows[i].widget)
                releaseRow(i);
        }
        const int anchor = indexAt(visible.top());
        const int anchorTop = m_offsets[anchor];
        bool heightsChanged = false;
        for (int i = first; i <= last; ++i) {
            if (m_rows[i].widget)
                continue;
            const int before = heightOf(i);
            if (makeRow(i) && m_rows[i].height != before)
                heightsChanged = true;
        }
        if (heightsChanged) {
            recomputeOffsets();
            updateGeometry();
            // Rows measured above the first visible one must not push what the student is
            // looking at up or down.
            const int shift = m_offsets[anchor] - anchorTop;
            if (shift != 0 && m_scrollArea && visible.top() > 0) {
                syncScrollArea();
                QScrollBar* bar = m_scrollArea->verticalScrollBar();
                bar->setValue(bar->value() + shift);
            }
        }
        for (int i = first; i <= last; ++i)
            place(i);
        orderFocusChain();
        if (!heightsChanged)
            break;
    }
    m_updating = false;
}

void LazyColumn::orderFocusChain()
{
    QWidget* previous = nullptr;
    for (const Row& row : m_rows) {
        if (!row.widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, row.widget);
        previous = row.widget;
    }
}

QWidget* LazyColumn::scrollToRow(int index)
{
    if (index < 0 || index >= m_count)
        return nullptr;
    attachToScrollArea();
    auto* area = qobject_cast<QScrollArea*>(m_scrollArea.data());
    // Making the rows around it measures them, which can move it a little: bring it into sight
    // again until it stays.
    for (int round = 0; round < kSettleRounds; ++round) {
        if (area && area->widget()) {
            syncScrollArea();
            const int h = heightOf(index);
            const QPoint top = mapTo(area->widget(), QPoint(0, m_offsets[index]));
            area->ensureVisible(top.x(), top.y() + h / 2, 0, h / 2 + 1);
        }
        updateVisibleRows();
        if (!m_rows[index].widget && makeRow(index)) {
            recomputeOffsets();
            updateGeometry();
            place(index);
        }
        if (!area || !m_rows[index].widget)
            break;
        QWidget* row = m_rows[index].widget;
        const QRect shown(row->mapTo(area->viewport(), QPoint(0, 0)), row->size());
        if (area->viewport()->rect().contains(shown) || row->height() > area->viewport()->height())
            break;
    }
    return m_rows[index].widget;
}

void LazyColumn::syncScrollArea()
{
    // The page's layout and the scroll area's range follow a height change only on their next
    // layout pass; scrolling by rows needs them now.
    if (QWidget* parent = parentWidget(); parent && parent->layout())
        parent->layout()->activate();
    if (m_scrollArea) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(m_scrollArea, &request);
    }
}

void LazyColumn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() != m_measuredWidth) {
        // Heights depend on the width: what was measured at another width is an estimate now.
        m_measuredWidth = width();
        m_measuredSum = 0;
        m_measuredCount = 0;
        for (Row& row : m_rows) {
            row.height = row.widget ? measure(row.widget) : -1;
            if (row.height >= 0) {
                m_measuredSum += row.height;
                ++m_measuredCount;
            }
        }
        recomputeOffsets();
        updateGeometry();
    }
    for (int i = 0; i < m_count; ++i)
        place(i);
    updateVisibleRows();
}

void LazyColumn::refitScrollArea()
{
    // Rows that wrap their texts take another height at another width. The layouts between the
    // column and its scroll area follow the new height, but the scroll area sizes the page it
    // holds only on its own layout passes, which they do not start: once the column's height is
    // settled, bring those layouts up to date and ask the area for one, so that the column is
    // not left cut at its former height.
    if (!m_scrollArea || m_refitPending)
        return;
    m_refitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refitPending = false;
        if (!m_scrollArea)
            return;
        QWidget* viewport = m_scrollArea->viewport();
        for (QWidget* w = parentWidget(); w && w != viewport; w = w->parentWidget()) {
            if (w->layout())
                w->layout()->activate();
        }
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(m_scrollArea, &request);
    });
}

bool LazyColumn::event(QEvent* event)
{
    // A row asks for another size when its content changes after it was made (a text, a font):
    // its height is measured again and the rows below it move.
    if (event->type() == QEvent::LayoutRequest && !m_updating)
        remeasureMadeRows();
    return QWidget::event(event);
}

void LazyColumn::remeasureMadeRows()
{
    bool changed = false;
    for (Row& row : m_rows) {
        if (!row.widget)
            continue;
        const int h = measure(row.widget);
        if (h == row.height)
            continue;
        m_measuredSum += h - row.height;
        row.height = h;
        changed = true;
    }
    if (!changed)
        return;
    recomputeOffsets();
    updateGeometry();
    for (int i = 0; i < m_count; ++i)
        place(i);
    updateVisibleRows();
}

void LazyColumn::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    updateVisibleRows();
}

void LazyColumn::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    attachToScrollArea();
    updateVisibleRows();
}

bool LazyColumn::eventFilter(QObject* watched, QEvent* event)
{
    // Tab into a row that is not in sight needs nothing here: the scroll area brings the focused
    // widget into view, and the scrolling makes the rows around it.
    // The viewport is kept apart from the scroll area: this also runs while the area is being
    // destroyed, when it is a scroll area no longer.
    if (watched == m_viewport && event->type() == QEvent::Resize)
        updateVisibleRows();
    return QWidget::eventFilter(watched, event);
}
