#pragma once

#include "Screens/Analysis/StatisticsTable.h"
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <cstdlib>

// The cells of a statistics table whose text a student cannot read whole where it belongs, one
// line each naming the cell and its text; empty when every cell shows its text. Each cell of the
// header and of every record is brought into sight as a student scrolls the table to it, and
// looked at in a grab of what the table paints:
// - the cell lies wholly in the table's view;
// - its text is the record's whole text and fits the cell, wrapped at its blanks, inside the
//   margins the cell writes within;
// - the cell's text area holds the text's ink, set off from the cell's own colour;
// - a drop-down in the first header cell writes each of its entries and its hint whole.
inline QStringList unreadableCells(StatisticsTable* table)
{
    QStringList faults;
    QAbstractItemModel* model = table->model();
    const bool byRow = table->orientation() == StatisticsTable::Orientation::HeaderRow;
    const int margin =
        table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int lines = table->recordCount();
    for (int line = -1; line < lines; ++line) {
        const int at = line < 0 ? 0 : line + table->firstRecordLine();
        for (int field = 0; field < table->fieldCount(); ++field) {
            const QModelIndex index = byRow ? model->index(at, field) : model->index(field, at);
            const QString whole = line < 0 ? table->headerText(field) : table->text(line, field);
            const QString where =
                QStringLiteral("line %1, field %2 \"%3\"")
                    .arg(line < 0 ? QStringLiteral("header") : QString::number(line))
                    .arg(field)
                    .arg(whole.left(40));
            table->scrollTo(index);
            const QRect cell = table->visualRect(index);
            if (!table->viewport()->rect().contains(cell)) {
                faults << where + QStringLiteral(" lies outside the table's view");
                continue;
            }
            if (auto* box = qobject_cast<QComboBox*>(table->indexWidget(index))) {
                // The field a drop-down writes its entry in, a pixel in from each side.
                QStyleOptionComboBox option;
                option.initFrom(box);
                option.editable = box->isEditable();
                const int field = box->style()
                                      ->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, box)
                                      .width();
                const QFontMetrics metrics(box->font());
                QStringList entries{box->placeholderText()};
                for (int i = 0; i < box->count(); ++i)
                    entries << box->itemText(i);
                for (const QString& entry : std::as_const(entries)) {
                    if (metrics.horizontalAdvance(entry) + 2 > field)
                        faults << where + QStringLiteral(" writes \"%1\" in a field %2 wide")
                                              .arg(entry)
                                              .arg(field);
                }
                continue;
            }
            if (whole.isEmpty())
                continue;
            if (index.data(Qt::DisplayRole).toString() != whole) {
                faults << where + QStringLiteral(" shows only its beginning");
                continue;
            }
            const QFont font = index.data(Qt::FontRole).value<QFont>();
            const QRect room = cell.adjusted(margin, 0, -margin, 0);
            const QRect needed = QFontMetrics(font).boundingRect(
                room, int(Qt::AlignCenter | Qt::TextWordWrap), whole);
            if (!room.contains(needed)) {
                faults << where + QStringLiteral(" needs %1x%2 in a cell of %3x%4")
                                      .arg(needed.width())
                                      .arg(needed.height())
                                      .arg(room.width())
                                      .arg(room.height());
                continue;
            }
            const QImage painted = table->viewport()->grab().toImage();
            // The cell's own colour, above the text, in its middle.
            const int ground = qGray(painted.pixel(cell.center().x(), cell.top() + 3));
            int ink = 0;
            for (int y = needed.top(); y <= needed.bottom(); ++y) {
                for (int x = needed.left(); x <= needed.right(); ++x)
                    ink += std::abs(qGray(painted.pixel(x, y)) - ground) > 100 ? 1 : 0;
            }
            if (ink < 4)
                faults << where + QStringLiteral(" is not painted");
        }
    }
    return faults;
}
