/*
 * Brings the format values of a read QTextDocument within HtmlFormatRanges, and works out the size
 * a picture shows at. boundFormats first cuts the excess runs that TextRuns finds in the text. It
 * then bounds each frame's format down the frame tree, and walks the blocks and fragments,
 * bounding each shared block or character format once by its index and collecting the changes. The
 * list indents are bounded next, and the collected changes are written back in one edit. A single
 * Fonts object lives through the whole walk, so the limits on families and fonts count across the
 * whole document, in the order the text meets them.
 */
#include "Widgets/HtmlBounds.h"

#include "Widgets/HtmlFormatRanges.h"
#include "Widgets/TextRuns.h"

#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <optional>

namespace HtmlBounds {
namespace {

namespace Ranges = HtmlFormatRanges;
using Ranges::Range;

// Brings a number within `range`, or drops it when it is no number; true when it changed.
bool boundNumber(QTextFormat& format, int property, Range range)
{
    if (!format.hasProperty(property))
        return false;
    const QVariant value = format.property(property);
    const double number = value.toDouble();
    // A value that is infinite or not a number has no place in a range to be clamped to, so the
    // property is removed and the format falls back to its default for it.
    if (!std::isfinite(number)) {
        format.clearProperty(property);
        return true;
    }
    // std::clamp needs range.min no greater than range.max. A value already inside the range comes
    // back equal, and the format is left alone.
    const double bounded = std::clamp(number, range.min, range.max);
    if (bounded == number)
        return false;
    // The ends of the ranges are whole numbers.
    if (value.typeId() == QMetaType::Int)
        format.setProperty(property, int(bounded));
    else
        format.setProperty(property, bounded);
    return true;
}

// A question needs no background pictures, and the reader fetches none (SafeTextDocument::read):
// what it set for one is the stand-in of a picture that never comes, which would only be painted
// over the whole box, a pixel at a time.
bool dropBackgroundPicture(QTextFormat& format)
{
    bool changed = false;
    // Only a texture brush is a picture; a plain colour or gradient background is kept.
    if (format.hasProperty(QTextFormat::BackgroundBrush) &&
        format.brushProperty(QTextFormat::BackgroundBrush).style() == Qt::TexturePattern) {
        format.clearProperty(QTextFormat::BackgroundBrush);
        changed = true;
    }
    // The picture's URL goes as well, so nothing is left in the format that names a picture for
    // the box.
    if (format.hasProperty(QTextFormat::BackgroundImageUrl)) {
        format.clearProperty(QTextFormat::BackgroundImageUrl);
        changed = true;
    }
    return changed;
}

// A variable length has no value to bound and comes back as it is. A percentage is brought within
// kPercent and a fixed length within `fixed`. A value that is not finite gives a default
// QTextLength instead.
QTextLength boundedLength(const QTextLength& length, Range fixed)
{
    if (length.type() == QTextLength::VariableLength)
        return length;
    const Range range = length.type() == QTextLength::FixedLength ? fixed : Ranges::kPercent;
    const double value = length.rawValue();
    if (!std::isfinite(value))
        return QTextLength();
    return QTextLength(length.type(), std::clamp(value, range.min, range.max));
}

// Like boundNumber, but for a QTextLength property: true only when the bounded length differs from
// the stored one.
bool boundLength(QTextFormat& format, int property, Range fixed)
{
    if (!format.hasProperty(property))
        return false;
    const QTextLength length = format.lengthProperty(property);
    const QTextLength bounded = boundedLength(length, fixed);
    if (bounded == length)
        return false;
    format.setProperty(property, bounded);
    return true;
}

bool boundFrameFormat(QTextFrameFormat& format)
{
    bool changed = false;
    for (int margin :
         {QTextFormat::FrameMargin, QTextFormat::FrameTopMargin, QTextFormat::FrameBottomMargin,
          QTextFormat::FrameLeftMargin, QTextFormat::FrameRightMargin})
        changed |= boundNumber(format, margin, Ranges::kMargin);
    changed |= boundNumber(format, QTextFormat::FramePadding, Ranges::kPadding);
    changed |= boundNumber(format, QTextFormat::FrameBorder, Ranges::kBorder);
    changed |= boundLength(format, QTextFormat::FrameWidth, Ranges::kWidth);
    changed |= boundLength(format, QTextFormat::FrameHeight, Ranges::kBoxHeight);
    changed |= dropBackgroundPicture(format);
    // Table formats carry cell spacing, cell padding and column widths besides the frame values
    // bounded above.
    if (format.isTableFormat()) {
        changed |= boundNumber(format, QTextFormat::TableCellSpacing, Ranges::kCellSpacing);
        changed |= boundNumber(format, QTextFormat::TableCellPadding, Ranges::kPadding);
        // The table copy is taken after the numbers above were bounded, so it already holds them.
        // Assigning it back is what puts the new column widths into `format`.
        QTextTableFormat table = format.toTableFormat();
        QList<QTextLength> columns = table.columnWidthConstraints();
        bool columnsChanged = false;
        for (QTextLength& column : columns) {
            const QTextLength bounded = boundedLength(column, Ranges::kWidth);
            columnsChanged |= bounded != column;
            column = bounded;
        }
        if (columnsChanged) {
            table.setColumnWidthConstraints(columns);
            format = table;
            changed = true;
        }
    }
    return changed;
}

bool boundBlockFormat(QTextBlockFormat& format)
{
    bool changed = false;
    for (int margin :
         {QTextFormat::BlockTopMargin, QTextFormat::BlockBottomMargin, QTextFormat::BlockLeftMargin,
          QTextFormat::BlockRightMargin, QTextFormat::TextIndent})
        changed |= boundNumber(format, margin, Ranges::kMargin);
    changed |= boundNumber(format, QTextFormat::BlockIndent, Ranges::kIndentSteps);
    // The range for the line height depends on its type: a percentage for proportional heights, a
    // length for the others. Single height uses no value, so that value is left as it is.
    const int lineHeightType = format.lineHeightType();
    if (lineHeightType != QTextBlockFormat::SingleHeight)
        changed |= boundNumber(format, QTextFormat::LineHeight,
                               lineHeightType == QTextBlockFormat::ProportionalHeight
                                   ? Ranges::kLineHeightPercent
                                   : Ranges::kLineHeight);
    changed |= boundLength(format, QTextFormat::BlockTrailingHorizontalRulerWidth, Ranges::kWidth);
    changed |= dropBackgroundPicture(format);
    return changed;
}

// The properties that choose the font a text is drawn in.
constexpr int kFontChoices[] = {
    QTextFormat::FontFamilies,       QTextFormat::OldFontFamily,  QTextFormat::FontStyleName,
    QTextFormat::FontPointSize,      QTextFormat::FontPixelSize,  QTextFormat::FontSizeAdjustment,
    QTextFormat::FontWeight,         QTextFormat::FontItalic,     QTextFormat::FontStretch,
    QTextFormat::FontCapitalization, QTextFormat::FontFixedPitch, QTextFormat::FontStyleHint,
};

// The fonts of one text, in the order they are met: the first families and fonts are kept, and a
// format that asks for more falls back to the page's font.
class Fonts {
public:
    // The page's font is counted from the start. It takes one of the Ranges::kFonts places, and a
    // format that resolves to it never counts as a new font.
    explicit Fonts(const QFont& page) : m_page(page) { m_fonts.insert(page.key()); }

    // Families are bounded first, so the key below is made from the families that are kept. A
    // format that sets none of kFontChoices is drawn in the page's font and adds nothing. Once the
    // set holds kFonts keys, a new font has all its choices cleared and falls back to the page's
    // font, which is already counted.
    bool bound(QTextCharFormat& format)
    {
        bool changed = boundFamilies(format);
        if (!std::any_of(std::begin(kFontChoices), std::end(kFontChoices),
                         [&](int p) { return format.hasProperty(p); }))
            return changed;
        const QString key = format.font().resolve(m_page).key();
        if (m_fonts.contains(key))
            return changed;
        if (m_fonts.size() < Ranges::kFonts) {
            m_fonts.insert(key);
            return changed;
        }
        for (int property : kFontChoices)
            format.clearProperty(property);
        return true;
    }

private:
    // Families are compared trimmed and case-folded, so "Serif" and " serif " take one place. The
    // first kFontFamilies distinct families met in the document stay, and later ones are removed
    // from each list, which keeps its order and spelling. With both places taken by A and B, a
    // list "A, C, B" keeps "A, B". OldFontFamily holds one name, so it gets the first family kept.
    bool boundFamilies(QTextCharFormat& format)
    {
        bool changed = false;
        for (int property : {int(QTextFormat::FontFamilies), int(QTextFormat::OldFontFamily)}) {
            if (!format.hasProperty(property))
                continue;
            const QStringList named = format.property(property).toStringList();
            QStringList kept;
            for (const QString& family : named) {
                const QString key = family.trimmed().toCaseFolded();
                if (!m_families.contains(key) && m_families.size() < Ranges::kFontFamilies)
                    m_families.insert(key);
                if (m_families.contains(key))
                    kept << family;
            }
            if (kept.size() == named.size())
                continue;
            changed = true;
            if (kept.isEmpty())
                format.clearProperty(property);
            else if (property == QTextFormat::FontFamilies)
                format.setProperty(property, kept);
            else
                format.setProperty(property, kept.first());
        }
        return changed;
    }

    QFont m_page;
    QSet<QString> m_families;
    QSet<QString> m_fonts;
};

// Sizes are bounded before fonts.bound, so two sizes beyond the same end of a range come to the
// same key and count as one font. Cell paddings and borders are bounded here because a table
// cell's format is a character format.
bool boundCharFormat(QTextCharFormat& format, Fonts& fonts)
{
    bool changed = false;
    changed |= boundNumber(format, QTextFormat::FontPointSize, Ranges::kFontPoints);
    changed |= boundNumber(format, QTextFormat::FontPixelSize, Ranges::kFontPixels);
    changed |= boundNumber(format, QTextFormat::FontLetterSpacing,
                           format.fontLetterSpacingType() == QFont::AbsoluteSpacing
                               ? Ranges::kSpacing
                               : Ranges::kSpacingPercent);
    changed |= boundNumber(format, QTextFormat::FontWordSpacing, Ranges::kSpacing);
    // 0 is no stretch asked for.
    if (format.hasProperty(QTextFormat::FontStretch) && format.fontStretch() != 0)
        changed |= boundNumber(format, QTextFormat::FontStretch, Ranges::kStretch);
    for (int padding : {QTextFormat::TableCellTopPadding, QTextFormat::TableCellBottomPadding,
                        QTextFormat::TableCellLeftPadding, QTextFormat::TableCellRightPadding})
        changed |= boundNumber(format, padding, Ranges::kPadding);
    for (int border : {QTextFormat::TableCellTopBorder, QTextFormat::TableCellBottomBorder,
                       QTextFormat::TableCellLeftBorder, QTextFormat::TableCellRightBorder})
        changed |= boundNumber(format, border, Ranges::kBorder);
    changed |= dropBackgroundPicture(format);
    changed |= fonts.bound(format);
    return changed;
}

// A frame's format is written back only when a value changed. Children are bounded after their
// parent, down the whole tree.
void boundFrames(QTextFrame* frame)
{
    QTextFrameFormat format = frame->frameFormat();
    if (boundFrameFormat(format))
        frame->setFrameFormat(format);
    const QList<QTextFrame*> children = frame->childFrames();
    for (QTextFrame* child : children)
        boundFrames(child);
}

// TextRuns gives positions within the block's text, and the block's position moves them into the
// document. The cuts are collected in document order and removed from the last one, so each cut
// still to be made keeps its place.
void cutPiles(QTextDocument& document)
{
    QList<TextRuns::Excess> cuts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (const TextRuns::Excess& excess : TextRuns::excess(text))
            cuts.append({block.position() + excess.from, excess.length});
    }
    if (cuts.isEmpty())
        return;
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (auto it = cuts.crbegin(); it != cuts.crend(); ++it) {
        edit.setPosition(int(it->from));
        edit.setPosition(int(it->from + it->length), QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
    edit.endEditBlock();
}

} // namespace

void boundFormats(QTextDocument& document)
{
    // The piles are cut first, so the positions collected in the walk below are those of the text
    // as it stays.
    cutPiles(document);
    boundFrames(document.rootFrame());

    // A list spans many blocks; the set lets each list's format be bounded once.
    QSet<QTextList*> lists;
    // Formats are shared: each is looked at once, in the order the text uses it, and what it
    // became is kept for the blocks and fragments that share it.
    QHash<int, std::optional<QTextBlockFormat>> blockFormats;
    QHash<int, std::optional<QTextCharFormat>> charFormats;
    Fonts fonts(document.defaultFont());
    // `format` is a copy, so bounding it changes nothing in the document. A cached nullopt means
    // the format was already within its ranges and needs no edit. The cache is shared by the
    // blocks' own character formats and the fragments, since both use the same indices.
    auto boundChar = [&](int index, QTextCharFormat format) {
        if (!charFormats.contains(index))
            charFormats.insert(index, boundCharFormat(format, fonts)
                                          ? std::optional<QTextCharFormat>(format)
                                          : std::nullopt);
        return charFormats.value(index);
    };
    struct CharEdit {
        int from;
        int to;
        QTextCharFormat format;
    };
    // Changes are only collected during the walk, so the blocks and fragments walked are those the
    // document had when the walk began.
    QList<QPair<int, QTextBlockFormat>> blockEdits;
    QList<QPair<int, QTextCharFormat>> blockCharEdits;
    QList<CharEdit> charEdits;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextList* list = block.textList())
            lists.insert(list);
        const int blockIndex = block.blockFormatIndex();
        if (!blockFormats.contains(blockIndex)) {
            QTextBlockFormat format = block.blockFormat();
            blockFormats.insert(blockIndex, boundBlockFormat(format)
                                                ? std::optional<QTextBlockFormat>(format)
                                                : std::nullopt);
        }
        if (const auto format = blockFormats.value(blockIndex))
            blockEdits.append({block.position(), *format});
        if (const auto format = boundChar(block.charFormatIndex(), block.charFormat()))
            blockCharEdits.append({block.position(), *format});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (const auto format = boundChar(fragment.charFormatIndex(), fragment.charFormat()))
                charEdits.append(
                    {fragment.position(), fragment.position() + fragment.length(), *format});
        }
    }
    // ListIndent counts steps of indentation and is bounded like a block's indent, each list once.
    for (QTextList* list : std::as_const(lists)) {
        QTextListFormat format = list->format();
        if (boundNumber(format, QTextFormat::ListIndent, Ranges::kIndentSteps))
            list->setFormat(format);
    }
    // A document within every range gets no edit at all.
    if (blockEdits.isEmpty() && blockCharEdits.isEmpty() && charEdits.isEmpty())
        return;
    QTextCursor edit(&document);
    edit.beginEditBlock();
    // Changing formats leaves the text as it is, so every position collected in the walk stays
    // valid through all these edits. They share one edit block.
    for (const auto& [position, format] : std::as_const(blockEdits)) {
        edit.setPosition(position);
        edit.setBlockFormat(format);
    }
    for (const auto& [position, format] : std::as_const(blockCharEdits)) {
        edit.setPosition(position);
        edit.setBlockCharFormat(format);
    }
    // setCharFormat gives the range the bounded format, which was made from that same fragment's
    // own format.
    for (const CharEdit& change : std::as_const(charEdits)) {
        edit.setPosition(change.from);
        edit.setPosition(change.to, QTextCursor::KeepAnchor);
        edit.setCharFormat(change.format);
    }
    edit.endEditBlock();
}

QSizeF pictureSize(const QTextImageFormat& format, const QSizeF& own)
{
    // A side as the reader rounds it, or 0 when it counts as absent.
    auto given = [&](int property) {
        if (!format.hasProperty(property))
            return 0.0;
        const double side = format.doubleProperty(property);
        return std::isfinite(side) && side > 0 && side <= Ranges::kPictureSide
                   ? double(qRound(side))
                   : 0.0;
    };
    const double width = given(QTextFormat::ImageWidth);
    const double height = given(QTextFormat::ImageHeight);
    QSizeF size = own;
    // With own 200 by 100 and only a width of 50 given, the height follows as qRound(50 × 100 /
    // 200) = 25, giving 50 by 25. An own side of 0 makes the following side 0.
    if (width > 0 && height > 0)
        size = QSizeF(width, height);
    else if (width > 0)
        size = QSizeF(width, own.width() > 0 ? qRound(width * own.height() / own.width()) : 0);
    else if (height > 0)
        size = QSizeF(own.height() > 0 ? qRound(height * own.width() / own.height()) : 0, height);
    // Within the side on both sides, in the same shape.
    const double over = std::max(size.width(), size.height()) / Ranges::kPictureSide;
    // A size twice kPictureSide wide and kPictureSide high gives over = 2, and both sides are
    // halved, which keeps the shape.
    return over > 1 ? size / over : size;
}

} // namespace HtmlBounds
