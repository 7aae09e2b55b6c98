#pragma once

#include <QSizeF>
#include <QString>

class QTextDocument;
class QTextImageFormat;

// The two steps that keep an HTML text from the back end quick to read and to lay out (see
// HtmlView for the bounds themselves).
namespace HtmlBounds {

// The text as Qt's rich-text reader is to get it. The text is read by the reader's own rules (what
// a comment, a tag and a closing tag are, which element it opens under which, which tables and
// lists it makes), and what would exceed a bound is left out before the reader sees it: tags
// nested too deep, and everything after the point where reading and laying the text out would
// take too long, which is replaced by a line saying so. A text within every bound comes back as
// it is.
QString boundedHtml(const QString& html);

// Makes a document that has been read but not yet laid out fit the bounds, decided on what the
// reader made of the text, whatever it was given: frames and tables nested deeper than
// HtmlView::kMaxTableDepth become lines of text in the cell that holds them, lists deeper than
// HtmlView::kMaxListDepth become paragraphs indented as far as the deepest list, format values are
// brought within their ranges (boundFormats), and a document that would still cost more than
// HtmlView::kMaxWork to lay out, or could come out higher than HtmlView::kMaxHeight, shows as
// plain lines, as far as they fit, and then says that the rest is too long.
void boundDocument(QTextDocument& document);

// Keeps of a read document only what its text needs within HtmlFormatRanges: each margin, padding,
// indent, border, spacing, line height, width, fixed height and font size within its range, the
// first few font families and fonts, no more marks on a character or tabs in a row than TextRuns
// keeps, and no background pictures. A document within them is left as it is.
void boundFormats(QTextDocument& document);

// The size a picture shows at: as its format gives it, a side that is not a number above 0 and at
// most HtmlFormatRanges::kPictureSide counting as absent, the other side following the picture's
// own size `own` in shape; and the whole brought within kPictureSide on each side.
QSizeF pictureSize(const QTextImageFormat& format, const QSizeF& own);

} // namespace HtmlBounds
