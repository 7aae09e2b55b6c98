#pragma once

// What HtmlBounds reads of the CSS in a text: the rules of its style sheets by what they select,
// and the font families its declarations name.
#include <QHash>
#include <QString>
#include <QStringView>

#include <algorithm>

namespace HtmlStyleSheets {

// The rules of a style sheet by what they select: an element by its name, a class or an id, or
// any element.
struct StyleRules {
    QHash<QString, int> named;
    int classes = 0;
    int anyElement = 0;
    QString selector; // the selector being read

    void read(QStringView css)
    {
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
    }
};

// Calls `found` with the value of each font family declaration ("font-family", or the "font"
// shorthand that ends in the families) in CSS: a style attribute or the text of a style sheet.
template <class Found> void forEachFontFamily(QStringView css, Found found)
{
    for (QStringView declaration : css.tokenize(u';', Qt::SkipEmptyParts)) {
        // What stands after the last brace: in a style sheet, a selector and "{" come first.
        const qsizetype brace =
            std::max(declaration.lastIndexOf(u'{'), declaration.lastIndexOf(u'}'));
        declaration = declaration.mid(brace + 1);
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        const QStringView name = declaration.left(colon).trimmed();
        if (name.compare(QLatin1String("font-family"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("font"), Qt::CaseInsensitive) == 0)
            found(declaration.mid(colon + 1).trimmed().toString());
    }
}

} // namespace HtmlStyleSheets
