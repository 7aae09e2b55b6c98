/*
 * Works out, without building the real document, how the reader splits HTML into tags and words
 * and how it nests them. A table maps each known tag to its kind and display. Scanner reads
 * references, words and attributes from one shared `pos`. Tree keeps a flat vector of nodes linked
 * by parent index, with node 0 as the root. A caller asks place() where an element goes and then
 * open() puts it there. close(), closeEmpty() and openNameless() end by adding (or taking over) an
 * empty text node, and appendText() feeds that node's text so reusesLast() can decide the next
 * step.
 */
#include "Widgets/HtmlReading.h"

#include <QHash>

#include <algorithm>

namespace HtmlReading {
namespace {

// Every element Qt's reader knows, with the display it gives it.
const QHash<QString, ElementKind>& elements()
{
    using D = DisplayMode;
    // Built on the first call and kept from then on. Lookups match case exactly, so callers pass
    // lower-case names; "qt" counts as a body.
    static const QHash<QString, ElementKind> known = {
        {QStringLiteral("a"), {Elem::Other, D::Inline}},
        {QStringLiteral("address"), {Elem::Other, D::Inline}},
        {QStringLiteral("b"), {Elem::Other, D::Inline}},
        {QStringLiteral("big"), {Elem::Other, D::Inline}},
        {QStringLiteral("blockquote"), {Elem::Other, D::Block}},
        {QStringLiteral("body"), {Elem::Body, D::Block}},
        {QStringLiteral("br"), {Elem::Br, D::Inline}},
        {QStringLiteral("caption"), {Elem::Caption, D::Block}},
        {QStringLiteral("center"), {Elem::Other, D::Block}},
        {QStringLiteral("cite"), {Elem::Other, D::Inline}},
        {QStringLiteral("code"), {Elem::Other, D::Inline}},
        {QStringLiteral("dd"), {Elem::Dd, D::Block}},
        {QStringLiteral("dfn"), {Elem::Other, D::Inline}},
        {QStringLiteral("div"), {Elem::Other, D::Block}},
        {QStringLiteral("dl"), {Elem::Dl, D::Block}},
        {QStringLiteral("dt"), {Elem::Dt, D::Block}},
        {QStringLiteral("em"), {Elem::Other, D::Inline}},
        {QStringLiteral("font"), {Elem::Other, D::Inline}},
        {QStringLiteral("h1"), {Elem::Other, D::Block}},
        {QStringLiteral("h2"), {Elem::Other, D::Block}},
        {QStringLiteral("h3"), {Elem::Other, D::Block}},
        {QStringLiteral("h4"), {Elem::Other, D::Block}},
        {QStringLiteral("h5"), {Elem::Other, D::Block}},
        {QStringLiteral("h6"), {Elem::Other, D::Block}},
        {QStringLiteral("head"), {Elem::Head, D::None}},
        {QStringLiteral("hr"), {Elem::Hr, D::Block}},
        {QStringLiteral("html"), {Elem::Other, D::Inline}},
        {QStringLiteral("i"), {Elem::Other, D::Inline}},
        {QStringLiteral("img"), {Elem::Img, D::Inline}},
        {QStringLiteral("kbd"), {Elem::Other, D::Inline}},
        {QStringLiteral("li"), {Elem::Li, D::Block}},
        {QStringLiteral("link"), {Elem::Other, D::None}},
        {QStringLiteral("meta"), {Elem::Meta, D::None}},
        {QStringLiteral("nobr"), {Elem::Other, D::Inline}},
        {QStringLiteral("ol"), {Elem::Ol, D::Block}},
        {QStringLiteral("p"), {Elem::P, D::Block}},
        {QStringLiteral("pre"), {Elem::Pre, D::Block}},
        {QStringLiteral("qt"), {Elem::Body, D::Block}},
        {QStringLiteral("s"), {Elem::Other, D::Inline}},
        {QStringLiteral("samp"), {Elem::Other, D::Inline}},
        {QStringLiteral("script"), {Elem::Other, D::None}},
        {QStringLiteral("small"), {Elem::Other, D::Inline}},
        {QStringLiteral("span"), {Elem::Other, D::Inline}},
        {QStringLiteral("strong"), {Elem::Other, D::Inline}},
        {QStringLiteral("style"), {Elem::Style, D::None}},
        {QStringLiteral("sub"), {Elem::Other, D::Inline}},
        {QStringLiteral("sup"), {Elem::Other, D::Inline}},
        {QStringLiteral("table"), {Elem::Table, D::Table}},
        {QStringLiteral("tbody"), {Elem::Tbody, D::Table}},
        {QStringLiteral("td"), {Elem::Td, D::Block}},
        {QStringLiteral("tfoot"), {Elem::Tfoot, D::Table}},
        {QStringLiteral("th"), {Elem::Th, D::Block}},
        {QStringLiteral("thead"), {Elem::Thead, D::Table}},
        {QStringLiteral("title"), {Elem::Other, D::None}},
        {QStringLiteral("tr"), {Elem::Tr, D::Table}},
        {QStringLiteral("tt"), {Elem::Other, D::Inline}},
        {QStringLiteral("u"), {Elem::Other, D::Inline}},
        {QStringLiteral("ul"), {Elem::Ul, D::Block}},
        {QStringLiteral("var"), {Elem::Other, D::Inline}},
    };
    return known;
}

// Whitespace among the named character references; every other name stands for one character
// that is not a blank, or is no reference at all.
QChar namedBlank(QStringView name)
{
    // Names are compared exactly, so "NBSP" is not a blank here and parseEntity reads it as a
    // letters-and-digits name.
    if (name == u"nbsp")
        return QChar(0x00a0);
    if (name == u"ensp")
        return QChar(0x2002);
    if (name == u"emsp")
        return QChar(0x2003);
    if (name == u"thinsp")
        return QChar(0x2009);
    return {};
}

// Whether the reader opens `e` under `parent`, or goes up looking for a place that takes it.
bool allowedIn(Elem e, Elem parent)
{
    // Only these kinds are restricted; any other element goes under any parent. A td under a tbody
    // fails, so place() climbs until it meets a tr or the root.
    switch (e) {
    case Elem::Dd:
    case Elem::Dt:
        return parent == Elem::Dl;
    case Elem::Tr:
        return parent == Elem::Table || parent == Elem::Thead || parent == Elem::Tbody ||
               parent == Elem::Tfoot;
    case Elem::Th:
    case Elem::Td:
        return parent == Elem::Tr;
    case Elem::Thead:
    case Elem::Tbody:
    case Elem::Tfoot:
    case Elem::Caption:
        return parent == Elem::Table;
    case Elem::Body:
        return parent != Elem::Head;
    default:
        return true;
    }
}

} // namespace

const ElementKind* knownElement(const QString& tag)
{
    // The returned pointer points into the static table, so it stays valid after the call.
    const auto found = elements().constFind(tag);
    return found == elements().constEnd() ? nullptr : &*found;
}

bool mayNotHaveChildren(Elem e)
{
    // place() never puts a child under these elements, and closing() lets a closing tag match one
    // that stands just before the last node.
    return e == Elem::Img || e == Elem::Hr || e == Elem::Br || e == Elem::Meta;
}

bool isList(Elem e)
{
    return e == Elem::Ul || e == Elem::Ol;
}

bool isTablePart(Elem e)
{
    return e == Elem::Tr || e == Elem::Td || e == Elem::Th || e == Elem::Thead ||
           e == Elem::Tbody || e == Elem::Tfoot || e == Elem::Caption;
}

bool isTable(Elem e)
{
    return e == Elem::Table;
}

QString Scanner::parseEntity()
{
    // `pos` starts just after "&"; `recover` lets a failed read put it back so the "&" is read as
    // text.
    const qsizetype recover = pos;
    qsizetype length = 0;
    while (pos < len) {
        const QChar c = txt[pos++];
        // The check runs before ";" is tested, so at most 8 characters may stand before ";":
        // "&abcdefgh;" is read, "&abcdefghi;" is text. Reaching the end of the text without ";"
        // still treats what was read as a name.
        if (c.isSpace() || pos - recover > 9) {
            pos = recover;
            return QStringLiteral("&");
        }
        if (c == QLatin1Char(';'))
            break;
        ++length;
    }
    // A length of 0 means ";" came at once, as in "&;", which is read as text.
    if (length) {
        QStringView entity = QStringView(txt).mid(recover, length);
        if (const QChar blank = namedBlank(entity); !blank.isNull())
            return QString(blank);
        // A name stands for one character that is no blank, or is read as text: either way the
        // node's text is neither empty nor one blank.
        if (std::all_of(entity.begin(), entity.end(),
                        [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }))
            return QStringLiteral("e");
        // Numeric references: "#65" is read in base 10, "#x41" or "#X41" in base 16.
        if (entity.size() > 1 && entity[0] == QLatin1Char('#')) {
            entity = entity.mid(1);
            int base = 10;
            if (entity[0].toLower() == QLatin1Char('x')) {
                entity = entity.mid(1);
                base = 16;
            }
            bool ok = false;
            // Fails on "#x" with no digits or on "#12a", which leaves the whole reference as text.
            const uint code = entity.toUInt(&ok, base);
            // fromUcs4 gives one UTF-16 unit, or a pair for a code above 0xFFFF.
            if (ok)
                return QStringView(QChar::fromUcs4(code)).toString();
        }
    }
    pos = recover;
    return QStringLiteral("&");
}

QString Scanner::parseWord(bool* entity)
{
    QString word;
    // Double-quoted words decode references and single-quoted ones do not. A quote left open runs
    // to the end of the text.
    if (hasPrefix(QLatin1Char('"'))) {
        ++pos;
        while (pos < len) {
            const QChar c = txt[pos++];
            if (c == QLatin1Char('"'))
                break;
            if (c == QLatin1Char('&')) {
                *entity = true;
                word += parseEntity();
            } else {
                word += c;
            }
        }
    } else if (hasPrefix(QLatin1Char('\''))) {
        ++pos;
        while (pos < len) {
            // txt[pos - 2] is at least the opening quote, since pos has moved past it and c; the
            // backslash itself stays in the word.
            const QChar c = txt[pos++];
            // The reader takes a quote after a backslash as part of the word.
            if (c == QLatin1Char('\'') && txt[pos - 2] != QLatin1Char('\\'))
                break;
            word += c;
        }
    } else {
        while (pos < len) {
            const QChar c = txt[pos++];
            // The stop character is left for the caller. A "/" not followed by ">" stays in the
            // word, as in href=a/b.
            if (c == QLatin1Char('>') || (c == QLatin1Char('/') && hasPrefix(QLatin1Char('>'))) ||
                c == QLatin1Char('<') || c == QLatin1Char('=') || c.isSpace()) {
                --pos;
                break;
            }
            if (c == QLatin1Char('&')) {
                *entity = true;
                word += parseEntity();
            } else {
                word += c;
            }
        }
    }
    return word;
}

QList<QPair<QString, QString>> Scanner::parseAttributes()
{
    QList<QPair<QString, QString>> attributes;
    bool entity = false;
    while (pos < len) {
        eatSpace();
        // Neither ">" nor "/" is consumed, so the caller can tell a tag closed by "/>".
        if (hasPrefix(QLatin1Char('>')) || hasPrefix(QLatin1Char('/')))
            break;
        const QString key = parseWord(&entity).toLower();
        // An empty key, read at "<", "=" or the end of the text, ends the list.
        if (key.isEmpty())
            break;
        // A key without "=" gets "1", as in <td nowrap>.
        QString value = QStringLiteral("1");
        eatSpace();
        if (hasPrefix(QLatin1Char('='))) {
            ++pos;
            eatSpace();
            value = parseWord(&entity);
        }
        // An empty value such as title="" drops the attribute.
        if (!value.isEmpty())
            attributes.append({key, value});
    }
    return attributes;
}

Tree::Tree(qsizetype expected)
{
    // Node 0 is the root under which every other node hangs; index 0 stands for it throughout.
    m_nodes.reserve(std::max<qsizetype>(expected, 1));
    m_nodes.emplace_back();
}

int Tree::insertionPoint() const
{
    // A text node holds nothing, so the climb moves to its parent. Right after open("b"), b is the
    // last node and new nodes go inside it.
    int p = int(m_nodes.size()) - 1;
    while (p && m_nodes[p].tag.isEmpty())
        p = m_nodes[p].parent;
    return p;
}

int Tree::nearest(int node, bool (*is)(Elem)) const
{
    // The root's own elem is never tested, so 0 means both the root and none found.
    while (node && !is(m_nodes[node].elem))
        node = m_nodes[node].parent;
    return node;
}

Tree::Placement Tree::place(Elem elem) const
{
    // Only the chain of ancestors is checked, so a tr anywhere above counts for a td.
    const int top = insertionPoint();
    // A cell outside a row, or a row outside a table, gets one made around it.
    if (elem == Elem::Td && !nearest(top, [](Elem e) { return e == Elem::Tr; }))
        return {top, 2};
    if (elem == Elem::Tr && !nearest(top, isTable))
        return {top, 1};
    int p = top;
    // A paragraph ends the paragraph it stands in, with the inline elements it opened.
    if (elem == Elem::P) {
        // With <p><b>x<p>, the b is inline, so the climb reaches the first p and the new p becomes
        // its sibling instead of going inside b.
        int block = p;
        while (block && m_nodes[block].display != DisplayMode::Block)
            block = m_nodes[block].parent;
        if (block && m_nodes[block].elem == Elem::P)
            p = block;
    }
    // An li directly in an open li becomes its sibling; an li in a nested ul is unaffected, since
    // p is then the ul.
    if ((elem == Elem::P || elem == Elem::Li) && m_nodes[p].elem == elem)
        p = m_nodes[p].parent;
    // At the root only the childless test still applies; the root is Other, so the climb stops
    // there.
    while ((p && !allowedIn(elem, m_nodes[p].elem)) || mayNotHaveChildren(m_nodes[p].elem))
        p = m_nodes[p].parent;
    return {p, 0};
}

bool Tree::reusesLast() const
{
    // Neither the root alone nor an element is ever taken over.
    if (m_nodes.size() <= 1 || !m_nodes.back().tag.isEmpty())
        return false;
    if (m_lastTextSize == 0)
        return true;
    // Text of two or more characters, or one that is no blank, stays its own node.
    if (m_lastTextSize > 1 || !m_lastTextFirst.isSpace())
        return false;
    // A blank between blocks is dropped; between inline elements it stays.
    int sibling = int(m_nodes.size()) - 2;
    // After "<div>a</div> ", the node before last is the text "a", which climbs to the div, a
    // sibling of the blank. The div is a block, so the blank's node is taken over.
    while (sibling && m_nodes[sibling].parent != m_nodes.back().parent &&
           m_nodes[sibling].display == DisplayMode::Inline)
        sibling = m_nodes[sibling].parent;
    return m_nodes[sibling].display != DisplayMode::Inline;
}

int Tree::newNode(int parent)
{
    if (reusesLast()) {
        // The reader keeps the display of the node it takes over.
        Node& node = m_nodes.back();
        const DisplayMode display = node.display;
        node = Node{};
        node.display = display;
    } else {
        m_nodes.emplace_back();
    }
    m_nodes.back().parent = parent;
    m_lastTextSize = 0;
    // Counts every new or reused node, so made() changes even when the vector's size does not.
    ++m_made;
    return int(m_nodes.size()) - 1;
}

void Tree::resolveNode(int index)
{
    // The parent must be set and resolved first: depth and the table and list counts are the
    // parent's plus this node's own share.
    Node& node = m_nodes[index];
    const Node& parent = m_nodes[node.parent];
    // Runs after open() sets the display, so anything under a hidden parent stays hidden whatever
    // its own kind.
    if (parent.display == DisplayMode::None)
        node.display = DisplayMode::None;
    node.pre = parent.pre || node.elem == Elem::Pre;
    node.keepsBreaks = parent.keepsBreaks || node.elem == Elem::Pre;
    node.depth = parent.depth + 1;
    node.tables = parent.tables + (node.elem == Elem::Table ? 1 : 0);
    node.lists = parent.lists + (isList(node.elem) ? 1 : 0);
}

int Tree::open(const QString& tag, const ElementKind* kind, const Placement& placement)
{
    // The node is taken at the insertion point first; when reusesLast() holds, this overwrites the
    // last text node.
    int index = newNode(insertionPoint());
    int parent = placement.parent;
    if (placement.implicit) {
        // The reader puts the table (and row) it makes in front of the node, plain: without the
        // display or white space of what holds them.
        Node node = std::move(m_nodes.back());
        m_nodes.pop_back();
        for (int i = 0; i < placement.implicit; ++i) {
            Node made;
            made.parent = parent;
            made.elem = i == 0 ? Elem::Table : Elem::Tr;
            made.tag = i == 0 ? QStringLiteral("table") : QStringLiteral("tr");
            made.order = ++m_opened;
            made.depth = m_nodes[parent].depth + 1;
            made.tables = m_nodes[parent].tables + (i == 0 ? 1 : 0);
            made.lists = m_nodes[parent].lists;
            m_nodes.push_back(made);
            // Each made node becomes the parent of the next, so with 2 the row goes under the
            // table and the cell under the row.
            parent = int(m_nodes.size()) - 1;
        }
        m_nodes.push_back(std::move(node));
        index = int(m_nodes.size()) - 1;
    }
    Node& node = m_nodes[index];
    node.tag = tag;
    node.elem = kind ? kind->elem : Elem::Other;
    // An element the reader does not know keeps the display of the node it took over.
    if (kind)
        node.display = kind->display;
    // Set here because placement.parent, or the made row, can differ from the insertion point
    // newNode used.
    node.parent = parent;
    node.order = ++m_opened;
    resolveNode(index);
    return index;
}

void Tree::closeEmpty(int index)
{
    // The following text goes under the empty element's parent, so nothing lands inside it.
    resolveNode(newNode(m_nodes[index].parent));
}

void Tree::openNameless(bool closed)
{
    resolveNode(newNode(insertionPoint()));
    // With `closed`, the second call takes over the node just made, as its text is still empty;
    // only made() tells the two apart.
    if (closed)
        resolveNode(newNode(m_nodes.back().parent));
}

int Tree::closing(const QString& tag) const
{
    int p = int(m_nodes.size()) - 1;
    // After <br> the last node is the text that follows it, so "</br>" matches the br just before
    // it; otherwise the search climbs from the last node.
    if (p > 0 && m_nodes[p - 1].tag == tag && mayNotHaveChildren(m_nodes[p - 1].elem))
        --p;
    while (p && m_nodes[p].tag != tag)
        p = m_nodes[p].parent;
    return p;
}

int Tree::close(const QString& tag)
{
    const int p = closing(tag);
    if (!p)
        return 0;
    // The line break that ends preformatted text belongs to the block it closes.
    if (m_nodes[p].pre && m_nodes[p].display == DisplayMode::Block && m_lastTextSize > 0 &&
        m_lastTextLast == QLatin1Char('\n')) {
        // A text of one "\n" becomes empty, which reusesLast() may then take over; for longer text
        // the last character is no longer known.
        --m_lastTextSize;
        m_lastTextLast = m_lastTextSize == 1 ? m_lastTextFirst : QChar();
    }
    // The text after the closing tag goes under the closed element's parent, which also closes
    // every element inside it.
    resolveNode(newNode(m_nodes[p].parent));
    return p;
}

void Tree::appendText(QStringView text)
{
    // An empty view leaves m_lastTextFirst unset, so it is only ever taken from real text.
    if (text.isEmpty())
        return;
    if (m_lastTextSize == 0)
        m_lastTextFirst = text[0];
    m_lastTextLast = text.back();
    // Only the size up to 3 and the first and last characters decide anything.
    m_lastTextSize = std::min<qsizetype>(m_lastTextSize + text.size(), 3);
}

} // namespace HtmlReading
