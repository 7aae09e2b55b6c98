#include "Widgets/HtmlBounds.h"

#include "Widgets/HtmlView.h"
#include "Widgets/HtmlWork.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace HtmlBounds {
namespace {

using namespace HtmlWork;

// The text of a frame as lines: rows of a table one to a line, its cells apart by a blank, and
// whatever the cells hold run together.
QString flatText(QTextDocument& document, QTextFrame* frame)
{
    QTextCursor cursor(&document);
    auto textOf = [&](int from, int to) {
        if (to <= from)
            return QString();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        QString text = cursor.selectedText();
        for (QChar& c : text) {
            if (c == QChar::ParagraphSeparator)
                c = QChar::LineSeparator;
            else if (c == QChar(0xfdd0) || c == QChar(0xfdd1)) // frame and cell marks
                c = QLatin1Char(' ');
        }
        return text;
    };
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table)
        return textOf(frame->firstPosition(), frame->lastPosition());
    QStringList rows;
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() == r && cell.column() == c)
                cells << textOf(cell.firstPosition(), cell.lastPosition());
        }
        rows << cells.join(QLatin1Char(' '));
    }
    return rows.join(QChar::LineSeparator);
}

void collectDeepFrames(QTextFrame* frame, int depth, QList<QTextFrame*>& deep)
{
    const QList<QTextFrame*> children = frame->childFrames();
    for (QTextFrame* child : children) {
        if (depth + 1 > HtmlView::kMaxTableDepth)
            deep << child;
        else
            collectDeepFrames(child, depth + 1, deep);
    }
}

void flattenDeepFrames(QTextDocument& document)
{
    QList<QTextFrame*> deepFrames;
    collectDeepFrames(document.rootFrame(), 0, deepFrames);
    if (deepFrames.isEmpty())
        return;
    struct Flat {
        int from;
        int to;
        QString text;
    };
    QList<Flat> flats;
    for (QTextFrame* frame : std::as_const(deepFrames))
        flats.append(
            {frame->firstPosition() - 1, frame->lastPosition() + 1, flatText(document, frame)});
    // From the end, so that what is still to be replaced keeps its place; in one edit, so that the
    // document works out its frames once.
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (auto it = flats.crbegin(); it != flats.crend(); ++it) {
        edit.setPosition(it->from);
        edit.setPosition(it->to, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
        edit.insertText(it->text);
    }
    edit.endEditBlock();
}

void flattenDeepLists(QTextDocument& document)
{
    QList<QTextList*> deepLists;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextList* list = block.textList();
        if (list && list->format().indent() > HtmlView::kMaxListDepth && !deepLists.contains(list))
            deepLists << list;
    }
    if (deepLists.isEmpty())
        return;
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (QTextList* list : std::as_const(deepLists)) {
        QList<QTextBlock> items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i);
        for (const QTextBlock& item : std::as_const(items)) {
            list->remove(item);
            QTextBlockFormat format = item.blockFormat();
            format.setIndent(HtmlView::kMaxListDepth);
            QTextCursor(item).setBlockFormat(format);
        }
    }
    edit.endEditBlock();
}

// How much of a text fits the work of laying it out, as plain lines: the number of characters.
qsizetype plainFit(QStringView text, double* work)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text.data(), text.size());
    qsizetype nextBreak = breaks.toNextBoundary();
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == nextBreak) {
            run = 0;
            nextBreak = breaks.toNextBoundary();
        }
        const double charWork = kCharWork + kRunWork * double(run++);
        if (*work + charWork > HtmlView::kMaxWork)
            return i;
        *work += charWork;
    }
    return text.size();
}

// The work of laying out a frame's text and tables, with the tables around it.
double layoutWork(QTextFrame* frame, int tables)
{
    double work = 0;
    const double factor = nestedLayout(tables);
    for (auto it = frame->begin(); !it.atEnd() && work <= HtmlView::kMaxWork; ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child))
                work += double(table->rows()) * table->columns() * kCellWork * factor;
            work += layoutWork(child, tables + 1);
        } else if (const QTextBlock block = it.currentBlock(); block.isValid()) {
            double blockWork = 0;
            const QString text = block.text();
            const qsizetype fit = plainFit(text, &blockWork);
            work += (fit < text.size() ? HtmlView::kMaxWork + 1 : blockWork + kBlockWork) * factor;
        }
    }
    return work;
}

} // namespace

void boundDocument(QTextDocument& document)
{
    flattenDeepFrames(document);
    flattenDeepLists(document);
    // The reader's tree says how deep its tables are, the document's frames how deep they came
    // out: a text that nests deeper than it says (a table closed that the reader keeps open) may
    // cost more to lay out than was foreseen. Such a text shows as plain lines, as far as they fit.
    if (layoutWork(document.rootFrame(), 0) <= HtmlView::kMaxWork)
        return;
    const QString plain = document.toPlainText();
    double work = 0;
    const qsizetype fit = plainFit(plain, &work);
    document.setPlainText(plain.left(fit));
    if (fit < plain.size()) {
        QTextCursor end(&document);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertText(QString::fromUtf8(HtmlView::kTooLongText));
    }
}

} // namespace HtmlBounds
