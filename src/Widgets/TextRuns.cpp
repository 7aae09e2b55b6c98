#include "Widgets/TextRuns.h"

#include <algorithm>

namespace TextRuns {

namespace {

// Walks a text a character (code point) at a time and calls `excess(from, to)` for each
// character to leave out, until `keep(from, to)` for a character kept returns false.
template <class Keep, class Leave> void walk(QStringView text, Keep keep, Leave leave)
{
    int marks = 0;
    int tabs = 0;
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype next = i + 1;
        if (QChar::isHighSurrogate(c) && next < text.size() && text[next].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[i], text[next++]);
        bool kept = true;
        if (QChar::isMark(c)) {
            tabs = 0;
            kept = ++marks <= kMaxMarks;
        } else if (c == U'\t') {
            marks = 0;
            kept = ++tabs <= kMaxTabs;
        } else {
            marks = tabs = 0;
        }
        if (!kept)
            leave(i, next);
        else if (!keep(i, next))
            return;
        i = next;
    }
}

} // namespace

QList<Excess> excess(QStringView text)
{
    QList<Excess> parts;
    walk(
        text, [](qsizetype, qsizetype) { return true; },
        [&](qsizetype from, qsizetype to) {
            if (!parts.isEmpty() && parts.last().from + parts.last().length == from)
                parts.last().length += to - from;
            else
                parts.append({from, to - from});
        });
    return parts;
}

QString bounded(QStringView text, qsizetype limit)
{
    QString out;
    qsizetype copied = 0; // what of the text is in `out` or left out
    bool changed = false;
    qsizetype end = text.size();
    walk(
        text,
        [&](qsizetype, qsizetype to) {
            if (limit >= 0 && out.size() + (to - copied) >= limit) {
                end = to;
                return false;
            }
            return true;
        },
        [&](qsizetype from, qsizetype to) {
            out += text.mid(copied, from - copied);
            copied = to;
            changed = true;
        });
    if (!changed)
        return text.left(limit >= 0 ? std::min(limit, text.size()) : text.size()).toString();
    out += text.mid(copied, end - copied);
    if (limit >= 0 && out.size() > limit)
        out.truncate(limit);
    return out;
}

} // namespace TextRuns
