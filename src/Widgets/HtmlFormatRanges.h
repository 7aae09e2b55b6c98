#pragma once

// The format values an HTML text from the back end keeps (see HtmlBounds::boundFormats): the
// ranges that questions, solutions, passages, options, course descriptions and blogs use, in
// pixels unless said otherwise. A value outside its range is brought to its nearer end; a value
// that is not a number is dropped. Each range holds what word processors, editors and hand-written
// pages put in such texts with room to spare; what lies beyond only makes the layout slow or, far
// enough out, keeps it from ever returning.
namespace HtmlFormatRanges {

struct Range {
    double min;
    double max;
};

// Margins of paragraphs, frames and tables, and the indent of a paragraph's first line: a quote
// takes 40, an indented paragraph of a word processor up to an inch or two (96 or 192).
inline constexpr Range kMargin{-240, 240};
// Paddings of frames and cells.
inline constexpr Range kPadding{0, 120};
// Borders of frames, tables and cells.
inline constexpr Range kBorder{0, 20};
inline constexpr Range kCellSpacing{0, 50};
// A paragraph's indent in steps of 40 pixels, and a list's: as deep as a list may stand.
inline constexpr Range kIndentSteps{0, 16};
// The height of a line, proportional to its font (in percent: double spacing is 200), or fixed,
// at least, or added to the font's, in pixels.
inline constexpr Range kLineHeightPercent{0, 400};
inline constexpr Range kLineHeight{0, 200};
// Font sizes: a heading of 72 points (96 pixels) at most.
inline constexpr Range kFontPoints{1, 72};
inline constexpr Range kFontPixels{1, 96};
// The space added between letters and between words, in pixels; letter spacing set in percent
// of the font's (100 is none added); and a font's stretch (100 is normal).
inline constexpr Range kSpacing{-40, 40};
inline constexpr Range kSpacingPercent{0, 400};
inline constexpr Range kStretch{50, 200};
// Widths of tables, frames, columns and rules, fixed or in percent of the room they stand in.
inline constexpr Range kWidth{0, 4096};
inline constexpr Range kPercent{0, 100};
// The fixed height of a frame or table.
inline constexpr Range kBoxHeight{0, 2048};
// A picture's width and height. A size that is not a finite number above 0 and at most this
// counts as absent: the picture takes its own size, itself brought within this on each side.
inline constexpr double kPictureSide = 2048;

// The font families one text may name; further ones fall back to the page's font.
inline constexpr int kFontFamilies = 8;
// The different fonts (family, size, weight, style) one text may use: each new one costs the
// layout the time it takes to find and load a font. Further ones fall back to the page's font.
inline constexpr int kFonts = 32;

} // namespace HtmlFormatRanges
