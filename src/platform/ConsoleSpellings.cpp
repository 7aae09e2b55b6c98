#include "platform/Console.h"
#include "platform/ConsoleMasking.h"

#include <algorithm>
#include <optional>

// The spellings a secret or a pair may come in besides its own: percent escapes and markup
// references, each decoded with the stretch of the text it came from.
namespace Console::Masking {

namespace {

std::optional<int> hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return std::nullopt;
}

// The value of the escape "%XX" at `at`; none when no escape stands there.
std::optional<unsigned char> percentEscapeAt(QStringView text, qsizetype at)
{
    if (at + 2 >= text.size() || text[at] != QLatin1Char('%'))
        return std::nullopt;
    const auto high = hexDigit(text[at + 1]);
    const auto low = hexDigit(text[at + 2]);
    if (!high || !low)
        return std::nullopt;
    return static_cast<unsigned char>(*high * 16 + *low);
}

// The bytes a UTF-8 sequence that opens with `lead` takes; 0 when no sequence opens so.
int utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// The character a markup reference at `at` stands for and one past its end; none when no
// reference stands there. A numbered reference may leave out its semicolon, as markup allows.
std::optional<std::pair<char32_t, qsizetype>> referenceAt(QStringView text, qsizetype at)
{
    if (text[at] != QLatin1Char('&') || at + 2 >= text.size())
        return std::nullopt;
    if (text[at + 1] == QLatin1Char('#')) {
        const bool hex = text[at + 2] == QLatin1Char('x') || text[at + 2] == QLatin1Char('X');
        const int base = hex ? 16 : 10;
        // Enough digits for the largest character; a longer number is no character.
        const qsizetype maxDigits = hex ? 6 : 7;
        qsizetype i = at + (hex ? 3 : 2);
        const qsizetype first = i;
        char32_t value = 0;
        while (i < text.size() && i - first < maxDigits) {
            const auto digit = hexDigit(text[i]);
            if (!digit || *digit >= base)
                break;
            value = value * base + *digit;
            ++i;
        }
        if (i == first || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000))
            return std::nullopt;
        if (i < text.size() && text[i] == QLatin1Char(';'))
            ++i;
        return std::pair{value, i};
    }
    static const std::pair<QLatin1String, char32_t> kNames[] = {
        {QLatin1String("amp;"), U'&'},   {QLatin1String("lt;"), U'<'},
        {QLatin1String("gt;"), U'>'},    {QLatin1String("quot;"), U'"'},
        {QLatin1String("apos;"), U'\''},
    };
    const QStringView rest = text.mid(at + 1);
    for (const auto& [name, character] : kNames) {
        if (rest.startsWith(name, Qt::CaseInsensitive))
            return std::pair{character, at + 1 + name.size()};
    }
    return std::nullopt;
}

} // namespace

Spelling decodedAsAddress(QStringView text, bool plusIsBlank)
{
    Spelling out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const auto lead = percentEscapeAt(text, i);
        if (lead && *lead < 0x80) {
            out.append(QChar(*lead), i, i + 3);
            i += 3;
            continue;
        }
        const int length = lead ? utf8SequenceLength(*lead) : 0;
        QByteArray bytes;
        qsizetype end = i;
        for (int k = 0; k < length; ++k) {
            const auto next = percentEscapeAt(text, end);
            if (!next || (k > 0 && (*next & 0xC0) != 0x80))
                break;
            bytes += char(*next);
            end += 3;
        }
        const QString decoded =
            bytes.size() == length && length > 0 ? QString::fromUtf8(bytes) : QString();
        if (decoded.isEmpty() || decoded.contains(QChar::ReplacementCharacter)) {
            // Not an escape, or escapes that spell no character: the text as written.
            const bool blank = plusIsBlank && text[i] == QLatin1Char('+');
            out.append(blank ? QChar(QLatin1Char(' ')) : text[i], i, i + 1);
            ++i;
            continue;
        }
        for (const QChar c : decoded)
            out.append(c, i, end);
        i = end;
    }
    return out;
}

Spelling decodedAsMarkup(QStringView text)
{
    Spelling out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (const auto reference = referenceAt(text, i)) {
            const auto [character, end] = *reference;
            for (const QChar c : QString::fromUcs4(&character, 1))
                out.append(c, i, end);
            i = end;
        } else {
            out.append(text[i], i, i + 1);
            ++i;
        }
    }
    return out;
}

QString maskedStretches(QStringView text, Stretches stretches)
{
    if (stretches.isEmpty())
        return text.toString();
    std::sort(stretches.begin(), stretches.end());
    QString out;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < stretches.size();) {
        const qsizetype start = stretches[i].first;
        qsizetype end = stretches[i].second;
        for (++i; i < stretches.size() && stretches[i].first <= end; ++i)
            end = std::max(end, stretches[i].second);
        out += text.mid(copied, start - copied);
        out += QLatin1String(mask);
        copied = end;
    }
    out += text.mid(copied);
    return out;
}

} // namespace Console::Masking
