#include "Widgets/HtmlBounds.h"

#include "Widgets/HtmlBoundedReader.h"
#include "Widgets/HtmlView.h"
#include "Widgets/HtmlWork.h"
#include "Widgets/TextRuns.h"

#include <algorithm>
#include <optional>

namespace HtmlBounds {
namespace {

// Qt's reader skips the parts of a text outside these markers (a convention of the clipboard);
// "rich text" is the header it then puts in front.
const QLatin1String kStartFragment("<!--StartFragment-->");
const QLatin1String kEndFragment("<!--EndFragment-->");
const QLatin1String kRichTextHeader("<meta name=\"qrichtext\" content=\"1\" />");
// The same comment, which the reader does not take for the marker.
const QLatin1String kQuietStartFragment("<!--StartFragment -->");
} // namespace

using namespace HtmlReading;
using namespace HtmlStyleSheets;
using namespace HtmlWork;

bool BoundedReader::innermostLeftOut(const QList<quint32>& leftOut, bool (*is)(Elem)) const
{
    if (leftOut.isEmpty())
        return false;
    const int open = m_tree.nearest(m_tree.insertionPoint(), is);
    return !open || m_tree.node(open).order < leftOut.last();
}

void BoundedReader::leaveOut(qsizetype start, qsizetype end, Elem elem, DisplayMode display)
{
    const bool cell = elem == Elem::Td || elem == Elem::Th;
    // A line is begun only after words: rows and items without any make no empty lines.
    const bool line = (elem == Elem::Tr ||
                       (display == DisplayMode::Block && !isTablePart(elem) && !isList(elem))) &&
                      m_lineHasText;
    double work = kLeftOutWork + double(end - start) * kRawWork;
    if (line)
        work +=
            (kTagWork + kBlockWork) * nestedLayout(m_tree.node(m_tree.insertionPoint()).tables) +
            2 * kNodeWork;
    if (!fits(work)) {
        cutAt(start);
        return;
    }
    m_work += work;
    if (!m_changed)
        m_out.reserve(m_in.len + 1024);
    m_out += QStringView(m_in.txt).mid(m_copied, start - m_copied);
    m_copied = end;
    m_changed = true;
    // Rows, list items and blocks go on as lines, cells as words, of the level that holds them.
    if (cell) {
        m_out += QLatin1Char(' ');
        m_tree.appendText(u" ");
    } else if (line) {
        m_out += QLatin1String("<br>");
        const ElementKind* br = knownElement(QStringLiteral("br"));
        m_tree.closeEmpty(m_tree.open(QStringLiteral("br"), br, m_tree.place(Elem::Br)));
        m_run = m_runItems = 0;
        m_lineHasText = false;
    }
}

void BoundedReader::cutAt(qsizetype at)
{
    if (!m_changed)
        m_out.reserve(at + 1024);
    m_out += QStringView(m_in.txt).mid(m_copied, at - m_copied);
    // Whatever is open is closed, so that the line saying so stands on its own.
    for (int p = m_tree.insertionPoint(); p; p = m_tree.node(p).parent) {
        const QString& tag = m_tree.node(p).tag;
        const bool plain = std::none_of(tag.begin(), tag.end(), [](QChar c) {
            return c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('<') ||
                   c == QLatin1Char('=') || c == QLatin1Char('/') || c == QLatin1Char('&') ||
                   c == QLatin1Char('"') || c == QLatin1Char('\'');
        });
        if (plain)
            m_out += QStringLiteral("</%1>").arg(tag);
        else if (!tag.contains(QLatin1Char('"')) && !tag.contains(QLatin1Char('&')) &&
                 tag.trimmed() == tag)
            m_out += QStringLiteral("</\"%1\">").arg(tag);
    }
    m_out += QStringLiteral("<p>") + QString::fromUtf8(HtmlView::kTooLongText).toHtmlEscaped() +
             QStringLiteral("</p>");
    m_copied = m_in.len;
    m_changed = true;
    m_cut = true;
}

void BoundedReader::readText(qsizetype start)
{
    const QString& txt = m_in.txt;
    // Text runs to the next tag; a character reference never holds a "<".
    qsizetype end = txt.indexOf(QLatin1Char('<'), start);
    if (end < 0)
        end = m_in.len;
    const Node& holder = m_tree.last();
    const bool shown = holder.display != DisplayMode::None;
    // Line breaks kept as written start a block each; a style sheet that may keep them is taken
    // to keep them everywhere after it.
    const bool keepsBreaks = holder.keepsBreaks || m_styleRules.keepsBreaks;
    const double factor = nestedLayout(holder.tables);
    // As far as the work left could reach, so that a long text is not looked through to its end.
    const double left = HtmlView::kMaxWork - m_work;
    const qsizetype reach =
        std::min<qsizetype>(end - start, qsizetype(left / (shown ? kCharWork : kRawWork)) + 1);
    const QStringView text = QStringView(txt).mid(start, reach);
    LineBreaks breaks(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        double work = kRawWork;
        const QChar c = text[i];
        const bool mark = c.isMark();
        const bool tab = c == QLatin1Char('\t');
        m_marks = mark ? m_marks + 1 : 0;
        m_tabs = tab ? m_tabs + 1 : 0;
        const bool piled =
            (mark && m_marks > TextRuns::kMaxMarks) || (tab && m_tabs > TextRuns::kMaxTabs);
        if (shown) {
            if (breaks.before(i))
                m_run = m_runItems = 0;
            if (!piled)
                work += (m_scripts.of(c) + kRunWork * double(m_run++) +
                         kRunItemWork * double(m_runItems)) *
                        factor;
            // A character reference stands for the character it names.
            QChar named = c;
            if (c == QLatin1Char('&')) {
                m_in.pos = start + i + 1;
                const QString entity = m_in.parseEntity();
                named = entity.size() == 1 ? entity[0] : QChar();
            }
            if (startsBlock(named, keepsBreaks)) {
                work += kKeptBreakWork * factor;
                m_run = m_runItems = 0;
                m_scripts.newBlock();
            }
        }
        if (!fits(work)) {
            // Not inside a character reference or between the halves of a surrogate pair.
            qsizetype at = start + i;
            const qsizetype amp = txt.lastIndexOf(QLatin1Char('&'), at - 1);
            if (amp >= start && at - amp <= 9) {
                const qsizetype semicolon = txt.indexOf(QLatin1Char(';'), amp);
                if (semicolon < 0 || semicolon >= at)
                    at = amp;
            }
            if (at > start && txt[at].isLowSurrogate())
                --at;
            cutAt(at);
            return;
        }
        m_work += work;
    }
    // A text longer than the work could reach (piles cost little) is read on from there.
    end = start + text.size();
    if (!text.isEmpty() && text.back().isSpace())
        m_run = m_runItems = 0;
    if (shown && std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); }))
        m_lineHasText = true;
    if (holder.elem == Elem::Style) {
        QStringList families;
        double work = 0;
        forEachFontFamily(text, [&](const QString& family) {
            if (!m_families.contains(family) && !families.contains(family)) {
                families.append(family);
                work += kListValueWork * double(m_families.size() + families.size() - 1);
            }
        });
        if (!fits(work)) {
            cutAt(start);
            return;
        }
        m_work += work;
        addListValues(families, {});
        if (m_lastStyleNode != m_tree.made())
            m_lastStyle = StyleRules{};
        m_lastStyleNode = m_tree.made();
        m_lastStyle.read(text);
    }
    // The text as the reader keeps it.
    m_in.pos = start;
    while (m_in.pos < end && !m_tree.lastTextSettled()) {
        const QChar c = txt[m_in.pos++];
        if (c == QLatin1Char('&'))
            m_tree.appendText(m_in.parseEntity());
        else
            m_tree.appendText(QStringView(&c, 1));
    }
    m_in.pos = end;
}

void BoundedReader::readDeclaration(qsizetype start)
{
    ++m_in.pos;
    if (m_in.hasPrefix(QLatin1Char('-')) && m_in.hasPrefix(QLatin1Char('-'), 1)) {
        m_in.pos += 2;
        const qsizetype end = m_in.txt.indexOf(QLatin1String("-->"), m_in.pos);
        m_in.pos = end >= 0 ? end + 3 : m_in.len;
    } else {
        while (m_in.pos < m_in.len && m_in.txt[m_in.pos++] != QLatin1Char('>')) {
        }
    }
    const double work = double(m_in.pos - start) * kRawWork;
    if (!fits(work)) {
        cutAt(start);
        return;
    }
    m_work += work;
    if (!m_tree.last().pre && !m_textEditMode)
        m_in.eatSpace();
}

void BoundedReader::readCloseTag(qsizetype start)
{
    ++m_in.pos;
    bool entity = false;
    const QString tag = m_in.parseWord(&entity).toLower().trimmed();
    while (m_in.pos < m_in.len && m_in.txt[m_in.pos++] != QLatin1Char('>')) {
    }
    const qsizetype end = m_in.pos;
    if (entity) {
        leaveOut(start, end, Elem::Other, DisplayMode::Inline);
        return;
    }
    // The closing tag of a tag left out goes with it.
    if (m_leftOutTags.value(tag)) {
        for (;;) {
            const LeftOut left = m_leftOut.takeLast();
            if (--m_leftOutTags[left.tag] == 0)
                m_leftOutTags.remove(left.tag);
            if (left.elem == Elem::Table)
                m_leftOutTables.removeLast();
            else if (isList(left.elem))
                m_leftOutLists.removeLast();
            if (left.tag == tag)
                break;
        }
        leaveOut(start, end, Elem::Other, DisplayMode::Inline);
        return;
    }
    // Closing an element makes a node for what follows.
    const bool makesNode = m_tree.closing(tag) && !m_tree.reusesLast();
    const double work =
        kCloseTagWork + double(end - start) * kTagCharWork + (makesNode ? kNodeWork : 0);
    if (!fits(work)) {
        cutAt(start);
        return;
    }
    m_work += work;
    // The reader makes a style sheet of the style element's text so far, whatever closes.
    if (m_tree.last().elem == Elem::Style) {
        ++m_styleSheets;
        if (m_lastStyleNode == m_tree.made())
            m_styleRules.add(m_lastStyle);
    }
    if (const int closed = m_tree.close(tag);
        closed && m_tree.node(closed).display != DisplayMode::Inline) {
        m_run = m_runItems = 0;
        m_lineHasText = false;
        m_scripts.newBlock();
    } else if (closed) {
        ++m_runItems;
    }
}

void BoundedReader::readOpenTag(qsizetype start)
{
    bool entity = false;
    const QString tag = m_in.parseWord(&entity).toLower();
    QList<QPair<QString, QString>> attributes;
    if (m_in.pos < m_in.len && m_in.txt[m_in.pos].isSpace())
        attributes = m_in.parseAttributes();
    bool closed = false;
    while (m_in.pos < m_in.len && m_in.txt[m_in.pos] != QLatin1Char('>')) {
        if (m_in.txt[m_in.pos] == QLatin1Char('/'))
            closed = true;
        ++m_in.pos;
    }
    ++m_in.pos;
    const qsizetype end = std::min(m_in.pos, m_in.len);
    // A name spelled with character references goes with its tag: the reader would make an
    // element of it that this reader does not know.
    if (entity) {
        leaveOut(start, end, Elem::Other, DisplayMode::Inline);
        return;
    }
    const ElementKind* known = knownElement(tag);
    const ElementKind kind = known ? *known : ElementKind{Elem::Other, DisplayMode::Inline};
    const Placement placement = m_tree.place(kind.elem);
    const Node& parent = m_tree.node(placement.parent);
    const bool empty = closed || mayNotHaveChildren(kind.elem);
    const int depth = parent.depth + placement.implicit + (empty ? 0 : 1);
    const int tables =
        parent.tables + (placement.implicit ? 1 : 0) + (kind.elem == Elem::Table ? 1 : 0);
    const int lists = parent.lists + (isList(kind.elem) ? 1 : 0);
    const bool tooDeep = depth > HtmlView::kMaxNesting || tables > HtmlView::kMaxTableDepth ||
                         lists > HtmlView::kMaxListDepth ||
                         (isTablePart(kind.elem) && innermostLeftOut(m_leftOutTables, isTable)) ||
                         (kind.elem == Elem::Li && innermostLeftOut(m_leftOutLists, isList));
    if (!tag.isEmpty() && tooDeep) {
        if (!empty) {
            const quint32 order = m_tree.nextOrder();
            m_leftOut.append({tag, kind.elem, order});
            ++m_leftOutTags[tag];
            if (kind.elem == Elem::Table)
                m_leftOutTables.append(order);
            else if (isList(kind.elem))
                m_leftOutLists.append(order);
        }
        leaveOut(start, end, kind.elem, kind.display);
        return;
    }
    Span span;
    if (kind.elem == Elem::Td || kind.elem == Elem::Th) {
        for (const auto& [key, value] : std::as_const(attributes)) {
            bool ok = false;
            const int n = value.toInt(&ok);
            if (ok && key == QLatin1String("colspan"))
                span.columns = std::clamp(n, 1, 20480);
            else if (ok && key == QLatin1String("rowspan"))
                span.rows = n > 1;
        }
    }
    QStringList families;
    QStringList anchors;
    QSet<QString> values;
    const double work = openTagWork(tag, kind, placement, end - start) +
                        listValueWork(tag, attributes, &families, &anchors) +
                        elementWork(tag, placement, empty, attributes, &values);
    if (!fits(work + gridGrowth(kind.elem, placement, span))) {
        cutAt(start);
        return;
    }
    m_work += work;
    addListValues(families, anchors);
    m_values.unite(values);
    if (kind.display != DisplayMode::Inline || kind.elem == Elem::Br) {
        m_run = m_runItems = 0;
        m_lineHasText = false;
        if (kind.display != DisplayMode::Inline)
            m_scripts.newBlock();
    } else if (kind.elem == Elem::Img) {
        m_run = m_runItems = 0;
        m_lineHasText = true;
    } else {
        ++m_runItems;
    }
    if (kind.elem == Elem::Meta) {
        bool richText = false;
        for (const auto& [key, value] : std::as_const(attributes)) {
            if (key == QLatin1String("name") && value == QLatin1String("qrichtext"))
                richText = true;
            if (key == QLatin1String("content") && value == QLatin1String("1") && richText)
                m_textEditMode = true;
        }
    }
    if (tag.isEmpty()) {
        m_tree.openNameless(closed);
        return;
    }
    const int index = m_tree.open(tag, known, placement);
    // A style of the element's own decides whether its text keeps line breaks, whatever it
    // inherits.
    std::optional<bool> keepsBreaks;
    for (const auto& [key, value] : std::as_const(attributes)) {
        if (key != QLatin1String("style"))
            continue;
        if (const std::optional<bool> keeps = keepsLineBreaks(value))
            keepsBreaks = keepsBreaks.value_or(false) || *keeps;
    }
    if (keepsBreaks)
        m_tree.node(index).keepsBreaks = *keepsBreaks;
    // The table (and row) the reader made in front of it.
    if (placement.implicit) {
        openGrid(index - placement.implicit);
        if (placement.implicit == 2)
            addRow(index - 1);
    }
    if (kind.elem == Elem::Table) {
        openGrid(index);
    } else if (kind.elem == Elem::Tr) {
        addRow(index);
    } else if (kind.elem == Elem::Td || kind.elem == Elem::Th) {
        Node& row = m_tree.node(m_tree.node(index).parent);
        if (row.grid >= 0) {
            Grid& grid = m_grids[row.grid];
            row.rowCells += span.columns;
            grid.widestRow = std::max(grid.widestRow, row.rowCells);
            if (span.rows)
                grid.spanned += span.columns;
            chargeGrid(row.grid);
        }
    } else if (kind.elem == Elem::Li) {
        if (const int list = m_tree.nearest(m_tree.node(index).parent, isList))
            ++m_tree.node(list).items;
    }
    if (empty) {
        m_tree.closeEmpty(index);
        return;
    }
    // The line break after the tag that starts preformatted text is not part of it.
    const Node& node = m_tree.node(index);
    if (node.pre && node.display == DisplayMode::Block && m_in.pos < m_in.len - 1 &&
        m_in.txt[m_in.pos] == QLatin1Char('\n'))
        ++m_in.pos;
}

void BoundedReader::readTag(qsizetype start)
{
    m_marks = m_tabs = 0;
    m_in.eatSpace();
    if (m_in.hasPrefix(QLatin1Char('!')))
        readDeclaration(start);
    else if (m_in.hasPrefix(QLatin1Char('/')))
        readCloseTag(start);
    else
        readOpenTag(start);
}

QString BoundedReader::read()
{
    while (m_in.pos < m_in.len && !m_cut) {
        const qsizetype start = m_in.pos;
        if (m_in.txt[m_in.pos] == QLatin1Char('<')) {
            ++m_in.pos;
            readTag(start);
        } else {
            readText(start);
        }
    }
    if (!m_changed)
        return m_in.txt;
    m_out += QStringView(m_in.txt).mid(m_copied);
    return m_out;
}

QString boundedHtml(const QString& html)
{
    const qsizetype start = html.indexOf(kStartFragment);
    if (start < 0)
        return BoundedReader(html).read();
    // What the reader reads of a text with the markers; the text handed on keeps no marker, or
    // the reader would cut it once more.
    const qsizetype end = html.indexOf(kEndFragment);
    QString fragment = start < end ? html.mid(start, end - start) : html.mid(start);
    if (html.contains(kRichTextHeader))
        fragment.prepend(kRichTextHeader);
    return BoundedReader(fragment).read().replace(kStartFragment, kQuietStartFragment);
}

} // namespace HtmlBounds
