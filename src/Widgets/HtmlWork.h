#pragma once

// What reading and laying out an HTML text costs, shared by the two steps of HtmlBounds.
#include <QChar>
#include <QStringView>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <optional>

namespace HtmlWork {

// What reading and laying out a text costs, in microseconds, measured with Qt 6.4 for each kind
// of piece on a busy 8-core machine; the sum for a text is held under HtmlView::kMaxWork. Reading
// costs a little for every character, more for every tag and more again the deeper the tag stands
// (the reader looks up the style of every element above it). Laying out costs for every character
// of text, and more the longer the run of characters without a place to break the line and the
// more changes of format it holds (the layout looks ahead for the end of the word on every line);
// for every line break and block; for every cell of a table's grid (columns times rows); for every
// item of a list the more items it already has; and for every picture.
// Style sheets cost for every element that follows and every element above it, once for every
// sheet the reader made (it makes one each time a closing tag follows the text of a style
// element), once for every rule that may apply to any element, and once for every rule that names
// the element. What stands in a table is laid out again for each table around it: its text and
// cells cost kNestedLayout times more for every one.
// The reader tells the formats it makes apart by comparing each new one with the others of the
// same kind, and it cannot sort those that differ only in a list of font families or in an anchor
// name: each new family list and each new anchor name costs for every one before it.
//
// The reader makes a node for every element and for the text after every closing tag (unless the
// next element takes that node over while it is still empty), with formats of its own, and
// builds a document fragment for every change of format. Texts of 5,000 to 80,000 copies of one
// short element and a blank ("<span>w</span> ", "<b>w</b> ", a span with a title, a class or a
// colour, the same for each or its own, "<a href=x>w</a> ", "<a href=N>w</a> ") were read with
// QTextDocument::setHtml and laid out once, each in a process of its own and the fastest of
// three, beside the 60 KB table question and the 300 KB passage, on the machine the other prices
// come from (Qt 6.4, release build). The time grows with the count as the memory the reader
// writes for the first time does: page faults (getrusage) times 4 KB come to about 650 bytes a
// node, 100 to 250 more an attribute, about 500 more a value the text has not had before (it
// makes a format of its own, which the document keeps and the layout looks up) and about 400 more
// a link (its address, colour and underline), at 13 to 24 µs a KB there, where a first touch of
// memory is dear. The prices below follow those bytes, which are the same on every machine, at
// about 18 µs a KB; where memory comes cheaper, they leave room to spare. Realistic texts make
// few nodes for their size: the table question 7 a row of five cells, the passage 3 a paragraph.
constexpr double kRawWork = 0.01;
constexpr double kCharWork = 0.5;
constexpr double kRunWork = 4.0e-4;
constexpr double kRunItemWork = 0.003; // for every change of format earlier in the run
constexpr double kTagWork = 4;
constexpr double kLeftOutWork = 1; // a tag this reader leaves out, read all the same
constexpr double kCloseTagWork = 2;
constexpr double kTagCharWork = 0.05;
constexpr double kBlockWork = 7;
constexpr double kDepthWork = 0.03;
constexpr double kStyleSheetWork = 0.1;
constexpr double kAnyElementRuleWork = 0.2;
constexpr double kClassRuleWork = 0.005;
constexpr double kNamedRuleWork = 0.25;
constexpr double kCellWork = 35;
constexpr double kListItemWork = 0.06;
constexpr double kPictureWork = 400;
constexpr double kListValueWork = 0.05; // for every family list (anchor name) met before
constexpr double kNodeWork = 12;
constexpr double kAttributeWork = 5;
constexpr double kNewValueWork = 9;
constexpr double kLinkWork = 7;
constexpr double kNestedLayout = 2;

// A line break kept as written (white-space pre, pre-wrap or pre-line, and the pre element), a
// paragraph separator (U+2029) anywhere, and the other characters that end a block: the block
// each starts. Texts of 5,000 to 80,000 short lines ("x" and a line break) under each white-space
// that keeps them, in a pre element and apart by U+2029 took 15 to 17.6 µs a line to read and lay
// out, beside 17.6 µs for a paragraph element ("<p>x</p>"), in the same runs as the table question
// (152 ms) and the passage (117 ms): about 32 here at the rate those two are priced at (about 2
// a µs). The memory a line writes (about 600 bytes) would say less: a line's work is its layout.
constexpr double kKeptBreakWork = 32;
// Characters of each script, as laying them out costs. Texts of 10,000 and 100,000 characters of
// each script, in one paragraph and in paragraphs of 400, with the blanks the script is written
// with and without them, were read and laid out as above, with the fonts installed here, in a
// plain build and in one whose allocations go through the address sanitizer (as the tests'), the
// fastest of three. Against Latin in the same shape, most scripts cost about as much in both
// (Greek, Cyrillic, CJK, Malayalam, Telugu, Myanmar: 0.9 to 1.5 times); Arabic, Devanagari, Lao,
// Khmer and Tibetan up to 2.4 times (shaping, and looking for a font that has them). Thai costs
// about four times as much: its lines break where its words end, which the layout (and the line
// break finder here) look up in a dictionary over the whole paragraph at once, and the dictionary
// gets dearer per character as the paragraph grows (in the sanitized build 20,000 characters
// without a blank took 1.0 s, 40,000 took 2.7 s). Every change of script starts an item of its
// own that is shaped and given a font apart: words of six scripts in turn cost 2.3 (3.6) times
// Latin, about 8 a change more than their scripts alone.
constexpr double kComplexCharWork = 1.0;
constexpr double kThaiCharWork = 2.0;
constexpr double kThaiRunWork = 5.0e-4; // for every character of Thai earlier in the paragraph
constexpr double kScriptChangeWork = 8;

enum class ScriptCost { Plain, Complex, Thai };

inline ScriptCost scriptCost(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Thai:
        return ScriptCost::Thai;
    case QChar::Script_Arabic:
    case QChar::Script_Devanagari:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Tibetan:
        return ScriptCost::Complex;
    default:
        return ScriptCost::Plain;
    }
}

// Whether a character the text keeps starts a block: a line break where white space is kept as
// written (`keepsBreaks`), and a paragraph separator or a frame's mark anywhere.
inline bool startsBlock(QChar c, bool keepsBreaks)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
        return keepsBreaks;
    case QChar::ParagraphSeparator:
    case 0xfdd0: // the marks of a frame's beginning and end
    case 0xfdd1:
        return true;
    default:
        return false;
    }
}

// The work of the characters of a text as the layout goes through them, one at a time: each at
// the price of its script, Thai the dearer the more of it the paragraph already holds, and every
// change of script.
class ScriptWork {
public:
    double of(QChar c)
    {
        const QChar::Script script = c.script();
        if (script <= QChar::Script_Common) // inherited, common or unknown: no item of their own
            return m_last == QChar::Script_Thai ? kThaiCharWork + kThaiRunWork * double(m_thai++)
                                                : kCharWork;
        double work = 0;
        if (script != m_last) {
            // The dictionary looks at one item of Thai at a time.
            m_thai = 0;
            work = m_last != QChar::Script_Unknown ? kScriptChangeWork : 0;
            m_last = script;
        }
        switch (scriptCost(script)) {
        case ScriptCost::Thai:
            return work + kThaiCharWork + kThaiRunWork * double(m_thai++);
        case ScriptCost::Complex:
            return work + kComplexCharWork;
        case ScriptCost::Plain:
            break;
        }
        return work + kCharWork;
    }
    // A new block: its items and its Thai start anew.
    void newBlock()
    {
        m_last = QChar::Script_Unknown;
        m_thai = 0;
    }

private:
    QChar::Script m_last = QChar::Script_Unknown;
    qint64 m_thai = 0;
};

// The places where a line may break in a text, found a run of at most kBreakRun characters at a
// time, as far as the text is read: the finder's work on one long run grows faster than the run
// (Thai, whose words it looks up in a dictionary: 100,000 characters without a blank took 118 ms,
// 300,000 took 454 ms, and many times that in the sanitized build). A place to break at the seam
// of two runs is missed, which only prices the run as one.
class LineBreaks {
public:
    static constexpr qsizetype kBreakRun = 1024;

    explicit LineBreaks(QStringView text) : m_text(text) {}

    // Whether a line may break before the character at `i`; asked for each in order.
    bool before(qsizetype i)
    {
        if (i >= m_runEnd)
            startRun(i);
        if (i != m_next)
            return false;
        findNext();
        return true;
    }

private:
    void startRun(qsizetype i)
    {
        m_runStart = i;
        m_runEnd = std::min(m_text.size(), i + kBreakRun);
        // Not between the halves of a surrogate pair.
        if (m_runEnd < m_text.size() && m_text[m_runEnd].isLowSurrogate())
            ++m_runEnd;
        m_finder.emplace(QTextBoundaryFinder::Line, m_text.data() + i, m_runEnd - i);
        findNext();
    }
    void findNext()
    {
        const qsizetype next = m_finder->toNextBoundary();
        m_next = next < 0 ? -1 : m_runStart + next;
    }

    QStringView m_text;
    std::optional<QTextBoundaryFinder> m_finder;
    qsizetype m_runStart = 0;
    qsizetype m_runEnd = 0;
    qsizetype m_next = -1;
};

inline double nestedLayout(int tables)
{
    return std::pow(kNestedLayout, std::max(tables, 0));
}

} // namespace HtmlWork
