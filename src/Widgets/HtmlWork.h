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

inline double nestedLayout(int tables)
{
    return std::pow(kNestedLayout, std::max(tables, 0));
}

} // namespace HtmlWork
