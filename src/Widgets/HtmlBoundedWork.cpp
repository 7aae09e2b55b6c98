/*
 * Prices each part of a text before BoundedReader lets it in. The read functions ask openTagWork,
 * listValueWork, elementWork and gridGrowth for a cost, which change nothing, test it with fits,
 * and only then add it and record what it brought. Tables are paid by the cells of their grid:
 * rows times the widest row plus the spanned columns. Only growth past what was already charged is
 * paid, and each grid carries the nesting factor of the tables around it.
 */
#include "Widgets/HtmlBoundedReader.h"
#include "Widgets/HtmlWork.h"

// What the text costs to read and lay out, as BoundedReader counts it (see HtmlWork).
namespace HtmlBounds {

using namespace HtmlReading;
using namespace HtmlStyleSheets;
using namespace HtmlWork;

void BoundedReader::openGrid(int table)
{
    Grid grid;
    // A table node's count of tables includes itself, so one less is the tables around it.
    grid.factor = nestedLayout(m_tree.node(table).tables - 1);
    m_tree.node(table).grid = int(m_grids.size());
    m_grids.push_back(grid);
}

void BoundedReader::addRow(int row)
{
    const int table = m_tree.nearest(m_tree.node(row).parent, isTable);
    const int grid = m_tree.node(table).grid;
    m_tree.node(row).grid = grid;
    // A row whose table has no grid (below zero) is not counted.
    if (grid >= 0) {
        ++m_grids[grid].rows;
        chargeGrid(grid);
    }
}

void BoundedReader::chargeGrid(int index)
{
    Grid& grid = m_grids[index];
    const qint64 cells = grid.cells();
    // For example, 2 rows of widest 3 make 6 cells. If 3 were charged before, 3 more are paid,
    // each at kCellWork times the factor.
    if (cells > grid.charged) {
        m_work += double(cells - grid.charged) * kCellWork * grid.factor;
        grid.charged = cells;
    }
}

double BoundedReader::gridGrowth(Elem elem, const Placement& placement, const Span& span) const
{
    qint64 growth = 0;
    double factor = nestedLayout(m_tree.node(placement.parent).tables);
    if (elem == Elem::Td || elem == Elem::Th) {
        if (placement.implicit) {
            // The reader makes a one-row table around a lone cell. For example, colspan 3 with
            // rowspan gives 1 × (3 + 3) = 6 cells.
            growth = span.columns * (span.rows ? 2 : 1);
        } else if (const Node& row = m_tree.node(placement.parent); row.grid >= 0) {
            const Grid& grid = m_grids[row.grid];
            // For example, a grid of 3 rows, widest 4, charged 12, with a row of 2 cells taking
            // colspan 3: widest becomes 5 and growth is 3 × 5 − 12 = 3.
            const qint64 widest = std::max(grid.widestRow, row.rowCells + span.columns);
            const qint64 spanned = grid.spanned + (span.rows ? span.columns : 0);
            growth = grid.rows * (widest + spanned) - grid.charged;
            factor = grid.factor;
        }
    } else if (elem == Elem::Tr && !placement.implicit) {
        const int table = m_tree.nearest(placement.parent, isTable);
        if (const int index = m_tree.node(table).grid; index >= 0) {
            const Grid& grid = m_grids[index];
            growth = (grid.rows + 1) * (grid.widestRow + grid.spanned) - grid.charged;
            factor = grid.factor;
        }
    }
    // A cell that widens nothing gives a negative growth, which is charged as zero.
    return double(std::max<qint64>(growth, 0)) * kCellWork * factor;
}

double BoundedReader::openTagWork(const QString& tag, const ElementKind& kind,
                                  const Placement& placement, qsizetype length) const
{
    const Node& parent = m_tree.node(placement.parent);
    // The depth counts the table and row made implicitly in front of the tag.
    const int depth = parent.depth + placement.implicit + 1;
    double work =
        kTagWork + double(length) * kTagCharWork + kDepthWork * depth +
        depth * (kStyleSheetWork * m_styleSheets + kAnyElementRuleWork * m_styleRules.anyElement +
                 kClassRuleWork * m_styleRules.classes);
    // Rules named for a tag are paid for the tag and for every ancestor, up to the root node 0.
    if (!m_styleRules.named.isEmpty()) {
        int named = m_styleRules.named.value(tag);
        for (int p = placement.parent; p; p = m_tree.node(p).parent)
            named += m_styleRules.named.value(m_tree.node(p).tag);
        work += kNamedRuleWork * named;
    }
    if (kind.display == DisplayMode::Block || kind.display == DisplayMode::Table)
        work += kBlockWork * nestedLayout(parent.tables + placement.implicit);
    if (kind.elem == Elem::Img)
        work += kPictureWork;
    if (kind.elem == Elem::Br)
        work += kBlockWork;
    if (kind.elem == Elem::Li) {
        // An item pays for the items already in its list, so n items cost n(n−1)/2 times
        // kListItemWork.
        if (const int list = m_tree.nearest(placement.parent, isList))
            work += kListItemWork * double(m_tree.node(list).items);
    }
    return work;
}

double BoundedReader::listValueWork(const QString& tag,
                                    const QList<QPair<QString, QString>>& attributes,
                                    QStringList* families, QStringList* anchors) const
{
    // A value new to both the set and the list costs kListValueWork times the distinct values
    // before it. For example, with 3 met it costs 3 × kListValueWork.
    auto add = [](const QString& value, const QSet<QString>& met, QStringList* found) {
        if (met.contains(value) || found->contains(value))
            return 0.0;
        // New values go to the caller's lists, not the sets. addListValues adds them only once the
        // work fits.
        found->append(value);
        return kListValueWork * double(met.size() + found->size() - 1);
    };
    double work = 0;
    for (const auto& [key, value] : attributes) {
        if (key == QLatin1String("style"))
            forEachFontFamily(
                value, [&](const QString& family) { work += add(family, m_families, families); });
        else if (key == QLatin1String("face") && tag == QLatin1String("font"))
            work += add(value, m_families, families);
        else if (key == QLatin1String("id") ||
                 (key == QLatin1String("name") && tag == QLatin1String("a")))
            work += add(value, m_anchors, anchors);
    }
    return work;
}

void BoundedReader::addListValues(const QStringList& families, const QStringList& anchors)
{
    for (const QString& family : families)
        m_families.insert(family);
    for (const QString& anchor : anchors)
        m_anchors.insert(anchor);
}

double BoundedReader::elementWork(const QString& tag, const Placement& placement, bool empty,
                                  const QList<QPair<QString, QString>>& attributes,
                                  QSet<QString>* values) const
{
    // The element's node unless it takes over an empty one, the table and row made around it,
    // and the node after an element that holds nothing.
    const int nodes = (m_tree.reusesLast() ? 0 : 1) + placement.implicit + (empty ? 1 : 0);
    // For example, a new node with no implicit parts and two attributes costs kNodeWork plus 2 ×
    // kAttributeWork.
    double work = kNodeWork * nodes + kAttributeWork * double(attributes.size());
    for (const auto& [key, value] : attributes) {
        // A value is keyed with its name, so the same value under another name counts as new.
        QString named = key + QLatin1Char('=') + value;
        if (!m_values.contains(named) && !values->contains(named)) {
            values->insert(std::move(named));
            work += kNewValueWork;
        }
        if (key == QLatin1String("href") && tag == QLatin1String("a"))
            work += kLinkWork;
    }
    return work;
}

} // namespace HtmlBounds
