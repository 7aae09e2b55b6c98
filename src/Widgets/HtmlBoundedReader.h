#pragma once

// The reader of HtmlBounds::boundedHtml, shared by the files that hold its parts: reading and
// writing the text (HtmlBounds.cpp), and what the text costs (HtmlBoundedWork.cpp).
#include "Widgets/HtmlReading.h"
#include "Widgets/HtmlStyleSheets.h"
#include "Widgets/HtmlView.h"
#include "Widgets/HtmlWork.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace HtmlBounds {

using HtmlReading::DisplayMode;
using HtmlReading::Elem;

// A table's grid as far as it has been read: the rows, the widest row and the columns that cells
// spanning rows may push later rows out by.
struct Grid {
    double factor = 1; // for the tables around the table
    qint64 rows = 0;
    qint64 widestRow = 0;
    qint64 spanned = 0;
    qint64 charged = 0;

    qint64 cells() const { return rows * (widestRow + spanned); }
};

// The attributes of a cell that widen its table's grid.
struct Span {
    qint64 columns = 1;
    bool rows = false;
};

// A tag left out of the text, remembered until its closing tag (also left out) arrives.
struct LeftOut {
    QString tag;
    Elem elem;
    quint32 order;
};

// Reads a text as Qt's reader will and writes it out again, leaving out the tags nested too deep
// and cutting it where reading and laying it out would cost more than HtmlView::kMaxWork.
class BoundedReader {
public:
    explicit BoundedReader(const QString& text)
        : m_in(text), m_tree(std::min<qsizetype>(text.size() / 4, 1 << 16))
    {
    }

    QString read();

private:
    using ElementKind = HtmlReading::ElementKind;
    using Placement = HtmlReading::Tree::Placement;
    using StyleRules = HtmlStyleSheets::StyleRules;

    void readText(qsizetype start);
    void readTag(qsizetype start);
    void readOpenTag(qsizetype start);
    void readCloseTag(qsizetype start);
    void readDeclaration(qsizetype start);

    // What the text costs.
    double openTagWork(const QString& tag, const ElementKind& kind, const Placement& placement,
                       qsizetype length) const;
    double gridGrowth(Elem elem, const Placement& placement, const Span& span) const;
    // The work of the family lists and anchor names that `attributes` bring, which are added to
    // `families` and `anchors` when they are new.
    double listValueWork(const QString& tag, const QList<QPair<QString, QString>>& attributes,
                         QStringList* families, QStringList* anchors) const;
    void addListValues(const QStringList& families, const QStringList& anchors);
    // The work of what the reader makes of an element: its nodes, its attributes and the values
    // the text has not had before, which are added to `values`.
    double elementWork(const QString& tag, const Placement& placement, bool empty,
                       const QList<QPair<QString, QString>>& attributes,
                       QSet<QString>* values) const;
    void openGrid(int table);
    void addRow(int row);
    void chargeGrid(int grid);
    bool fits(double work) const { return m_work + work <= HtmlView::kMaxWork; }
    // Whether the innermost table (list) around the place a tag goes is one whose tag was left
    // out: its rows and cells (items) are left out with it.
    bool innermostLeftOut(const QList<quint32>& leftOut, bool (*is)(Elem)) const;

    // What is written.
    void leaveOut(qsizetype start, qsizetype end, Elem elem, DisplayMode display);
    void cutAt(qsizetype at);

    HtmlReading::Scanner m_in;
    HtmlReading::Tree m_tree;
    bool m_textEditMode = false;
    std::vector<Grid> m_grids;

    double m_work = 0;
    qsizetype m_run = 0;        // characters since the last place to break the line
    qsizetype m_runItems = 0;   // changes of format in the run
    bool m_lineHasText = false; // words since the last line or block began
    HtmlWork::ScriptWork m_scripts;
    // The marks (tabs) in a row just read: those past what TextRuns keeps are left out after
    // reading, so they cost only their reading.
    int m_marks = 0;
    int m_tabs = 0;
    int m_styleSheets = 0;
    StyleRules m_styleRules;
    StyleRules m_lastStyle; // the rules in the text of the last node, when it is a style element
    quint64 m_lastStyleNode = 0;

    // The font family lists and anchor names met so far.
    QSet<QString> m_families;
    QSet<QString> m_anchors;
    // The attribute values met so far, each with its name.
    QSet<QString> m_values;

    QList<LeftOut> m_leftOut;
    QHash<QString, int> m_leftOutTags;
    QList<quint32> m_leftOutTables;
    QList<quint32> m_leftOutLists;

    QString m_out;
    qsizetype m_copied = 0;
    bool m_changed = false;
    bool m_cut = false;
};

} // namespace HtmlBounds
