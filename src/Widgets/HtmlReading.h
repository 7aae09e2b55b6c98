#pragma once

// How Qt's rich-text reader (QTextHtmlParser, Qt 6.4) reads HTML, followed step by step, so that
// what it will make of a text is known before it reads it: what a tag, a comment and a closing tag
// are, and under which element it opens each new one. HtmlBounds decides its bounds on this.
#include <QList>
#include <QPair>
#include <QString>

#include <vector>

namespace HtmlReading {

// The elements whose kind changes how the reader builds its tree.
enum class Elem : quint8 {
    Other,
    Body,
    Br,
    Caption,
    Dd,
    Dl,
    Dt,
    Head,
    Hr,
    Img,
    Li,
    Meta,
    Ol,
    P,
    Pre,
    Style,
    Table,
    Tbody,
    Td,
    Tfoot,
    Th,
    Thead,
    Tr,
    Ul,
};

enum class DisplayMode : quint8 { Block, Inline, Table, None };

struct ElementKind {
    Elem elem;
    DisplayMode display;
};

// The kind the reader gives a tag name (in lower case), or null for a name it does not know.
const ElementKind* knownElement(const QString& tag);

bool mayNotHaveChildren(Elem e);
bool isTable(Elem e);
bool isList(Elem e);
// Rows, cells and the other parts that belong to a table.
bool isTablePart(Elem e);

// Reads the words of a text as the reader does, from `pos` on.
class Scanner {
public:
    explicit Scanner(const QString& text) : txt(text), len(text.size()) {}

    bool hasPrefix(QChar c, qsizetype ahead = 0) const
    {
        return pos + ahead < len && txt[pos + ahead] == c;
    }
    void eatSpace()
    {
        while (pos < len && txt[pos].isSpace() && txt[pos] != QChar::ParagraphSeparator)
            ++pos;
    }
    // After "&": the character a reference stands for, or "&" (and nothing read) when it is
    // none. A name stands for one character that is no blank, or is read as text: either way it
    // is returned as one such character, as only that is looked at.
    QString parseEntity();
    // A name or value, in quotes or not. `entity` is set when a character reference was read.
    QString parseWord(bool* entity);
    QList<QPair<QString, QString>> parseAttributes();

    const QString& txt;
    const qsizetype len;
    qsizetype pos = 0;
};

// One node of the tree: an element, or the text that follows a tag. Besides what the reader keeps,
// a node keeps how deep it stands and, for HtmlBounds, what its table or list has grown to.
struct Node {
    int parent = 0;
    Elem elem = Elem::Other;
    DisplayMode display = DisplayMode::Inline;
    bool pre = false; // white space is kept as written
    // Line breaks in its text start blocks: in preformatted text, or kept by a style.
    bool keepsBreaks = false;
    QString tag;       // empty for text, which never holds other nodes
    quint32 order = 0; // elements in the order they were opened
    int depth = 0;
    int tables = 0;
    int lists = 0;
    int grid = -1;       // a table's grid, or the grid of a row's table
    qint64 rowCells = 0; // a row: the columns its cells take
    qint64 items = 0;    // a list: its items so far
};

// The tree the reader builds, node by node.
class Tree {
public:
    struct Placement {
        int parent = 0;
        // 1: a table, 2: a table and a row, which the reader makes around a stray row or cell.
        int implicit = 0;
    };

    // Room for `expected` nodes is made at once.
    explicit Tree(qsizetype expected = 0);

    const Node& node(int index) const { return m_nodes[index]; }
    Node& node(int index) { return m_nodes[index]; }
    const Node& last() const { return m_nodes.back(); }
    // The element new nodes go into.
    int insertionPoint() const;
    // The nearest node at or above `node` that is such an element; 0 (the root) when none is.
    int nearest(int node, bool (*is)(Elem)) const;
    // Where an element would go: under which node, and with what made around it.
    Placement place(Elem elem) const;
    // Opens an element where `placement` says, and returns it; a table (and row) made around it
    // stand just before it. `kind` is null for a name the reader does not know.
    int open(const QString& tag, const ElementKind* kind, const Placement& placement);
    // What follows an element that holds nothing (an image, a break, a tag closed by "/").
    void closeEmpty(int index);
    // A tag without a name, which the reader takes for text.
    void openNameless(bool closed);
    // Closes the nearest open element of that name and what it holds; returns it, or 0 when the
    // reader ignores the tag.
    int close(const QString& tag);
    // The element a closing tag of that name would close, or 0 when the reader ignores it.
    int closing(const QString& tag) const;
    // Whether the next node takes the place of the last one instead of being made anew: the
    // reader takes over a text node that holds nothing, or only a blank between blocks.
    bool reusesLast() const;
    void appendText(QStringView text);
    // Whether the last node's text is long enough that what is added to it decides nothing more.
    bool lastTextSettled() const { return m_lastTextSize >= 3; }
    // A number that changes whenever a new node becomes the last one.
    quint64 made() const { return m_made; }
    quint32 nextOrder() { return ++m_opened; }

private:
    int newNode(int parent);
    void resolveNode(int index);

    std::vector<Node> m_nodes;
    quint32 m_opened = 0;
    quint64 m_made = 0;
    // The text of the last node, as far as the reader looks at it.
    qsizetype m_lastTextSize = 0;
    QChar m_lastTextFirst;
    QChar m_lastTextLast;
};

} // namespace HtmlReading
