#pragma once

// Texts no real back end sends, whose format values or characters once held the window, each
// holding the word "deep" where it shows: what the question benchmark and the tests of the HTML
// view and of the pages show.
#include <QChar>
#include <QString>

namespace HostileTexts {

// Two paragraphs, each pushed twenty million pixels down.
inline QString hugeMargins()
{
    return QStringLiteral("<p style=\"margin-top:20000000px\">a</p>"
                          "<p style=\"margin-top:20000000px\">deep</p>");
}

// Forty short lines, each three million percent of its font high.
inline QString hugeLineHeight()
{
    return QStringLiteral("<p style=\"line-height:3000000%\">") +
           QStringLiteral("line<br>").repeated(40) + QStringLiteral("deep</p>");
}

// 300 pictures, each 30,000 pixels high.
inline QString tallPictures()
{
    return QStringLiteral("<img height=30000>").repeated(300) + QStringLiteral("<p>deep</p>");
}

// `count` words, each in a font family of its own.
inline QString fontFamilies(int count)
{
    QString html;
    for (int i = 0; i < count; ++i)
        html += QStringLiteral("<span style=\"font-family:F%1\">deep </span>").arg(i);
    return html;
}

// `count` words, each in a pixel size of its own, from 1 pixel up.
inline QString pixelSizes(int count)
{
    QString html;
    for (int i = 1; i <= count; ++i)
        html += QStringLiteral("<span style=\"font-size:%1px\">deep </span>").arg(i);
    return html;
}

// A picture sized `size` each way (a number, "inf", "nan") before a word.
inline QString pictureSized(const QString& size)
{
    return QStringLiteral("<p><img width=\"%1\" height=\"%1\"> deep</p>").arg(size);
}

// One letter and `marks` combining acute accents on it, then a word.
inline QString combiningMarks(int marks)
{
    return QStringLiteral("a") + QString(marks, QChar(0x0301)) + QStringLiteral(" deep");
}

// Preformatted text of `tabs` tabs on one line, then a word.
inline QString tabs(int tabs)
{
    return QStringLiteral("<pre>") + QString(tabs, QLatin1Char('\t')) +
           QStringLiteral("deep</pre>");
}

// A word and 400,000 short words after it in large letters, in a paragraph indented past the
// width of any page: a line for every word.
inline QString wordsIndentedPastThePage()
{
    return QStringLiteral("<p style=\"margin-left:10000px; font-size:24px\">deep ") +
           QStringLiteral("x ").repeated(400000) + QStringLiteral("</p>");
}

} // namespace HostileTexts
