#include "Widgets/HtmlBounds.h"

#include "Widgets/HtmlFormatRanges.h"
#include "Widgets/HtmlView.h"
#include "Widgets/HtmlWork.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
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
// With `height`, it also fits HtmlView::kMaxHeight with every character on a line of its own,
// `lineHeight` high.
qsizetype plainFit(QStringView text, double* work, double* height = nullptr, double lineHeight = 0)
{
    LineBreaks breaks(text);
    ScriptWork scripts;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (breaks.before(i))
            run = 0;
        double charWork = scripts.of(text[i]) + kRunWork * double(run++);
        // Plain text keeps every line break.
        if (startsBlock(text[i], true)) {
            charWork += kKeptBreakWork;
            run = 0;
            scripts.newBlock();
        }
        if (*work + charWork > HtmlView::kMaxWork)
            return i;
        if (height && *height + lineHeight > HtmlView::kMaxHeight)
            return i;
        *work += charWork;
        if (height)
            *height += lineHeight;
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

// The height of a line in a font.
double lineHeightOf(const QFont& font)
{
    return std::ceil(QFontMetricsF(font).lineSpacing());
}

// The lines of a paragraph, each `natural` high, as its line height makes them.
double paragraphLines(const QTextBlockFormat& format, double natural, double lines)
{
    const double lineHeight = format.lineHeight();
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        return natural * std::max(1.0, lineHeight / 100);
    case QTextBlockFormat::FixedHeight:
    case QTextBlockFormat::MinimumHeight:
    case QTextBlockFormat::LineDistanceHeight:
        return natural + lines * std::max(0.0, lineHeight);
    default:
        return natural;
    }
}

// What a frame adds above and below what it holds, at most.
double frameHeight(const QTextFrameFormat& format)
{
    double height = 2 * (format.padding() + format.border()) + std::max(0.0, format.topMargin()) +
                    std::max(0.0, format.bottomMargin());
    if (format.height().type() == QTextLength::FixedLength)
        height += std::max(0.0, format.height().rawValue());
    return height;
}

double framesHeight(QTextFrame* frame)
{
    double height = frameHeight(frame->frameFormat());
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        const QTextTableFormat format = table->format();
        const double around = format.cellSpacing() + 2 * (format.cellPadding() + format.border());
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;
                const QTextTableCellFormat own = cell.format().toTableCellFormat();
                height += around + own.topPadding() + own.bottomPadding() + own.topBorder() +
                          own.bottomBorder();
            }
        }
    }
    const QList<QTextFrame*> children = frame->childFrames();
    for (QTextFrame* child : children)
        height += framesHeight(child);
    return height;
}

// The highest the document can come out, at any width: every character on a line of its own,
// each line as high as its font or picture and its paragraph's line height make it, and every
// margin, padding, border and spacing of the paragraphs, cells and frames on top.
double heightBound(QTextDocument& document)
{
    const QFont page = document.defaultFont();
    QHash<int, double> lineHeights; // by format, as formats are shared
    auto lineHeight = [&](int index, const QTextCharFormat& format) {
        auto found = lineHeights.constFind(index);
        if (found != lineHeights.cend())
            return *found;
        double height = lineHeightOf(format.font().resolve(page));
        if (format.isImageFormat()) {
            // A picture's own size is not known before it arrives: at its highest, it is a line
            // a pixel wide.
            const QSizeF own(1, HtmlFormatRanges::kPictureSide);
            height += pictureSize(format.toImageFormat(), own).height();
        }
        lineHeights.insert(index, height);
        return height;
    };
    double height = framesHeight(document.rootFrame());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        height += std::max(0.0, format.topMargin()) + std::max(0.0, format.bottomMargin());
        // The paragraph's own line holds its list mark and, when it is empty, nothing else.
        double natural = lineHeight(block.charFormatIndex(), block.charFormat());
        double lines = 1;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            natural +=
                fragment.length() * lineHeight(fragment.charFormatIndex(), fragment.charFormat());
            lines += fragment.length();
        }
        height += paragraphLines(format, natural, lines);
        if (height > HtmlView::kMaxHeight)
            break;
    }
    return height;
}

} // namespace

void boundDocument(QTextDocument& document)
{
    flattenDeepFrames(document);
    flattenDeepLists(document);
    boundFormats(document);
    // The reader's tree says how deep its tables are, the document's frames how deep they came
    // out: a text that nests deeper than it says (a table closed that the reader keeps open) may
    // cost more to lay out than was foreseen. Such a text, and one that could come out higher than
    // the layout can go, shows as plain lines, as far as they fit.
    if (layoutWork(document.rootFrame(), 0) <= HtmlView::kMaxWork &&
        heightBound(document) <= HtmlView::kMaxHeight)
        return;
    const QString plain = document.toPlainText();
    double work = 0;
    double height = 0;
    const qsizetype fit = plainFit(plain, &work, &height, lineHeightOf(document.defaultFont()));
    document.setPlainText(plain.left(fit));
    if (fit < plain.size()) {
        QTextCursor end(&document);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertText(QString::fromUtf8(HtmlView::kTooLongText));
    }
}

} // namespace HtmlBounds
