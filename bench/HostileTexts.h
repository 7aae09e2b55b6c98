#pragma once

// Texts no real back end sends, whose format values or characters once held the window, each
// holding the word "deep" where it shows: what the question benchmark and the tests of the HTML
// view and of the pages show.
#include <QChar>
#include <QString>

#include <algorithm>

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

// `count` links, each to an address of its own, with a blank after each.
inline QString spacedLinks(int count)
{
    QString html;
    for (int i = 0; i < count; ++i)
        html += QStringLiteral("<a href=%1>w</a> ").arg(i);
    return html;
}

// `count` bold words, with a blank after each.
inline QString boldWords(int count)
{
    return QStringLiteral("<b>w</b> ").repeated(count);
}

// The path of picture `i` of the texts below, under the web address that serves them.
inline QString picturePath(int i)
{
    return QStringLiteral("/media/picture%1.png").arg(i);
}

// `words` words in paragraphs of 25, each of the first `pictures` paragraphs ending in a picture
// of its own from `server` (a web address without a path, "http://127.0.0.1:8765"), given no
// size, so that each changes the layout when it arrives; the last word is "deep".
inline QString arrivingPictures(const QString& server, int pictures, int words)
{
    QString html;
    for (int i = 0; i * 25 < words; ++i) {
        html +=
            QStringLiteral("<p>") + QStringLiteral("word ").repeated(std::min(25, words - i * 25));
        if (i < pictures)
            html += QStringLiteral("<img src=\"%1%2\">").arg(server, picturePath(i));
        html += QStringLiteral("</p>");
    }
    return html + QStringLiteral("<p>deep</p>");
}

// `count` words, each with a background picture of its own from `server`: a span styled with
// a background image, and every fourth a table cell with a background attribute; then "deep".
inline QString backgrounds(const QString& server, int count)
{
    QString html;
    for (int i = 0; i < count; ++i) {
        const QString address = server + picturePath(i);
        html +=
            i % 4 == 3
                ? QStringLiteral("<table><tr><td background=\"%1\">w</td></tr></table>")
                      .arg(address)
                : QStringLiteral("<span style=\"background-image:url(%1)\">w</span> ").arg(address);
    }
    return html + QStringLiteral("<p>deep</p>");
}

// `lines` short lines kept as written by the white-space mode `whiteSpace` ("pre", "pre-wrap",
// "pre-line") in one paragraph, then "deep".
inline QString keptLines(const QString& whiteSpace, int lines)
{
    return QStringLiteral("<p style='white-space:%1'>").arg(whiteSpace) +
           QStringLiteral("x\n").repeated(lines) + QStringLiteral("deep</p>");
}

// Preformatted text of `lines` short lines, then "deep".
inline QString preLines(int lines)
{
    return QStringLiteral("<pre>") + QStringLiteral("x\n").repeated(lines) +
           QStringLiteral("deep</pre>");
}

// `count` letters, each followed by a paragraph separator (U+2029), then "deep".
inline QString paragraphSeparators(int count)
{
    return (QStringLiteral("x") + QChar(QChar::ParagraphSeparator)).repeated(count) +
           QStringLiteral("deep");
}

// About `chars` characters of `words` repeated, in one paragraph or in paragraphs of about 400.
inline QString repeatedWords(const QString& words, int chars, bool paragraphs)
{
    QString text;
    while (text.size() < chars)
        text += words;
    if (!paragraphs)
        return QStringLiteral("<p>") + text + QStringLiteral("</p>");
    QString html;
    for (qsizetype at = 0; at < text.size(); at += 400)
        html += QStringLiteral("<p>") + text.mid(at, 400) + QStringLiteral("</p>");
    return html;
}

// Thai as it is written, words without a blank between them: the line breaks of Thai are found
// by a dictionary.
inline const QString kThaiWords =
    QStringLiteral("ห้องสมุดประชาชนของเมืองเปิดห้องอ่านหนังสือและให้ยืมหนังสือมากขึ้นทุกปี");

// About `chars` Thai characters without a blank, in one paragraph.
inline QString thaiWithoutBlanks(int chars)
{
    return repeatedWords(kThaiWords, chars, false);
}

// About `chars` characters of Thai sentences (a blank after each) in paragraphs of about 400.
inline QString thaiParagraphs(int chars)
{
    return repeatedWords(kThaiWords + QLatin1Char(' '), chars, true);
}

// About `chars` characters of words in scripts whose fonts are seldom installed (Lao, Khmer,
// Myanmar, Tibetan, Malayalam, Telugu), a blank after each word, in one paragraph.
inline QString lettersWithoutFont(int chars)
{
    return repeatedWords(QStringLiteral("ຫ້ອງສະໝຸດ បណ្ណាល័យ စာကြည့်တိုက် དཔེ་མཛོད་ཁང་ ഗ്രന്ഥശാല "
                                        "గ్రంథాలయం "),
                         chars, false);
}

} // namespace HostileTexts
