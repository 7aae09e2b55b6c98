#pragma once

// What HtmlBounds reads of the CSS in a text: the rules of its style sheets by what they select,
// and the font families its declarations name.
#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>

namespace HtmlStyleSheets {

// Calls `found` with the name and the value of each declaration in `css` (a style attribute, or
// the text of a style sheet), in order, comments left out. Declarations end at ";" and at the "}"
// that ends their rule; in a style sheet a selector and "{" come first.
template <class Found> void forEachDeclaration(QStringView css, Found found)
{
    QString uncommented;
    if (css.contains(u"/*")) {
        uncommented.reserve(css.size());
        qsizetype copied = 0;
        for (qsizetype from = css.indexOf(u"/*"); from >= 0; from = css.indexOf(u"/*", copied)) {
            uncommented += css.mid(copied, from - copied);
            uncommented += QLatin1Char(' ');
            const qsizetype to = css.indexOf(u"*/", from + 2);
            copied = to < 0 ? css.size() : to + 2;
        }
        uncommented += css.mid(copied);
    }
    const QStringView text = uncommented.isNull() ? css : QStringView(uncommented);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u';' && text[end] != u'}')
            ++end;
        QStringView declaration = text.mid(start, end - start);
        start = end + 1;
        declaration = declaration.mid(declaration.lastIndexOf(u'{') + 1);
        const qsizetype colon = declaration.indexOf(u':');
        if (colon >= 0)
            found(declaration.left(colon).trimmed(), declaration.mid(colon + 1).trimmed());
    }
}

// Calls `found` with whether each white-space declaration in `css` keeps line breaks as written
// ("pre", "pre-wrap", "pre-line"), in order. A value that is not plainly one that folds them
// ("normal", "nowrap") counts as keeping them, and CSS with an escape, which could spell any name
// or value, counts as one declaration that keeps them.
template <class Found> void forEachWhiteSpace(QStringView css, Found found)
{
    if (css.contains(u'\\')) {
        found(true);
        return;
    }
    forEachDeclaration(css, [&found](QStringView name, QStringView value) {
        if (name.compare(QLatin1String("white-space"), Qt::CaseInsensitive) == 0)
            found(value.compare(QLatin1String("normal"), Qt::CaseInsensitive) != 0 &&
                  value.compare(QLatin1String("nowrap"), Qt::CaseInsensitive) != 0);
    });
}

// The rules of a style sheet by what they select: an element by its name, a class or an id, or
// any element.
struct StyleRules {
    QHash<QString, int> named;
    int classes = 0;
    int anyElement = 0;
    // Whether a rule may keep line breaks as written (see keepsLineBreaks); such a sheet is taken
    // to apply to every element that follows.
    bool keepsBreaks = false;
    QString selector; // the selector being read

    void read(QStringView css)
    {
        forEachWhiteSpace(css, [this](bool keeps) { keepsBreaks = keepsBreaks || keeps; });
        for (const QChar c : css) {
            if (c == QLatin1Char('{')) {
                addRule(selector);
                selector.clear();
            } else if (c == QLatin1Char('}') || c == QLatin1Char(';')) {
                selector.clear();
            } else if (selector.size() < 256) {
                selector += c;
            }
        }
    }

    void addRule(QStringView rule)
    {
        for (QStringView one : rule.split(QLatin1Char(','))) {
            one = one.trimmed();
            // What the rule selects is its last part.
            qsizetype last = one.size();
            while (last > 0 && !one[last - 1].isSpace() && one[last - 1] != QLatin1Char('>') &&
                   one[last - 1] != QLatin1Char('+') && one[last - 1] != QLatin1Char('~'))
                --last;
            one = one.mid(last);
            if (!one.isEmpty() && one[0].isLetter()) {
                qsizetype end = 0;
                while (end < one.size() && (one[end].isLetterOrNumber() || one[end] == u'-'))
                    ++end;
                ++named[one.left(end).toString().toLower()];
            } else if (!one.isEmpty() && (one[0] == QLatin1Char('.') || one[0] == u'#')) {
                ++classes;
            } else {
                ++anyElement;
            }
        }
    }

    void add(const StyleRules& other)
    {
        for (auto it = other.named.cbegin(); it != other.named.cend(); ++it)
            named[it.key()] += it.value();
        classes += other.classes;
        anyElement += other.anyElement;
        keepsBreaks = keepsBreaks || other.keepsBreaks;
    }
};

// Calls `found` with the value of each font family declaration ("font-family", or the "font"
// shorthand that ends in the families) in CSS: a style attribute or the text of a style sheet.
template <class Found> void forEachFontFamily(QStringView css, Found found)
{
    forEachDeclaration(css, [&found](QStringView name, QStringView value) {
        if (name.compare(QLatin1String("font-family"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("font"), Qt::CaseInsensitive) == 0)
            found(value.toString());
    });
}

// Whether a style attribute keeps line breaks as written: its last white-space declaration
// decides; nothing when it has none.
inline std::optional<bool> keepsLineBreaks(QStringView style)
{
    std::optional<bool> keeps;
    forEachWhiteSpace(style, [&](bool one) { keeps = one; });
    return keeps;
}

} // namespace HtmlStyleSheets
