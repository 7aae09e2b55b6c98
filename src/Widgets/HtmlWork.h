#pragma once

// What reading and laying out an HTML text costs, shared by the two steps of HtmlBounds.
#include <algorithm>
#include <cmath>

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
constexpr double kNestedLayout = 2;

inline double nestedLayout(int tables)
{
    return std::pow(kNestedLayout, std::max(tables, 0));
}

} // namespace HtmlWork
