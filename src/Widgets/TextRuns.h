#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Characters piled up in one place of a text beyond what any writing needs: combining marks past
// the stream-safe limit on one character (30, Unicode's UAX #15), and tabs past kMaxTabs in a row.
// Laying a pile out costs time for each of its characters times the others (a letter with 20,000
// accents holds a page for seconds) and shows nothing more than its first few, so what a page
// shows of a text from the back end leaves the rest of the pile out: a plain text through
// ElidedLabel, an HTML text through HtmlBounds.
namespace TextRuns {

inline constexpr int kMaxMarks = 30;
inline constexpr int kMaxTabs = 16;

// A part of a text to leave out.
struct Excess {
    qsizetype from;
    qsizetype length;
};

// The parts of `text` to leave out, in order.
QList<Excess> excess(QStringView text);

// `text` without those parts. With `limit` at 0 or more, the text is only looked at until that
// many characters have been kept.
QString bounded(QStringView text, qsizetype limit = -1);

} // namespace TextRuns
