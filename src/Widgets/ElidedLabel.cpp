#include "Widgets/ElidedLabel.h"

#include "Widgets/TextRuns.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

namespace {
constexpr QChar kEllipsis(0x2026);
// The widest a label asks to be, so its hint stays cheap and a page can always shrink it.
constexpr int kMaximumHintCharacters = 400;

// A line break of any kind as the text layout knows it.
QString withLineSeparators(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
    return text;
}

QString withoutLineBreaks(QString text)
{
    text.replace(QChar::LineSeparator, QLatin1Char(' '));
    return text;
}
} // namespace

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    // Plain text before the text arrives: a text that looks like HTML is never parsed as such.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    updateSizePolicy();
    setText(text);
}

void ElidedLabel::setMaximumLines(int lines)
{
    m_maxLines = std::max(1, lines);
    invalidateShapes();
    updateSizePolicy();
    updateGeometry();
    update();
}

void ElidedLabel::setStrictLines(bool strict)
{
    m_strict = strict;
    invalidateShapes();
    updateSizePolicy();
    updateGeometry();
    update();
}

void ElidedLabel::updateSizePolicy()
{
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(hasHeightForWidth());
    setSizePolicy(policy);
}

const ElidedLabel::Shape& ElidedLabel::shapeFor(int contentWidth) const
{
    const int width = std::max(1, contentWidth);
    const QString whole = text();
    if (!whole.isSharedWith(m_shapedText) && whole != m_shapedText)
        invalidateShapes();
    for (const Shape& shape : m_shapes) {
        if (shape.width == width)
            return shape;
    }
    m_shapedText = whole;
    Shape& made = m_shapes[m_nextShape];
    m_nextShape = (m_nextShape + 1) % 2;
    made = Shape{};
    made.width = width;

    // A text of a real name's length shows whole, on the lines it needs; a longer one is cut to
    // the label's lines.
    const bool showWhole = !m_strict && whole.size() <= kWholeCharacters;
    const int lineLimit = showWhole ? std::max(m_maxLines, int(kWholeLines)) : m_maxLines;
    // No character is narrower than a pixel, so the lines can never show more than this much of
    // the text; the rest is never laid out.
    const qsizetype room = qsizetype(lineLimit) * (width + 1) + 1;
    QString shown = TextRuns::bounded(whole, room + 1);
    const bool cut = shown.size() > room;
    shown = withLineSeparators(shown.left(room));
    // A label of one line wraps a text it shows whole as one paragraph, its line breaks blanks.
    if (showWhole && m_maxLines == 1)
        shown = withoutLineBreaks(shown);
    const QFontMetrics metrics(font());

    QTextLayout layout(shown, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int i = 0; i < lineLimit; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const int start = line.textStart();
        const int end = start + line.textLength();
        if (i + 1 < lineLimit || (end >= shown.size() && !cut)) {
            QString piece = shown.mid(start, end - start);
            if (piece.endsWith(QChar::LineSeparator))
                piece.chop(1);
            // The blank a line wrapped at takes no room.
            if (end < shown.size())
                while (piece.endsWith(QLatin1Char(' ')))
                    piece.chop(1);
            made.lines << piece;
            continue;
        }
        // The last line the label has, with more text after it: the rest goes on this line and
        // ends in an ellipsis.
        const QString rest = withoutLineBreaks(shown.mid(start));
        QString elided = metrics.elidedText(rest, Qt::ElideRight, width);
        if (elided == rest && !cut && lineLimit == 1) {
            // A label of one line shows line breaks as blanks, when the whole fits.
            made.lines << rest;
            break;
        }
        if (!elided.endsWith(kEllipsis))
            elided = metrics.elidedText(rest, Qt::ElideRight,
                                        width - metrics.horizontalAdvance(kEllipsis)) +
                     kEllipsis;
        if (elided.endsWith(QStringLiteral("……")))
            elided.chop(1);
        made.lines << elided;
        made.elided = true;
    }
    layout.endLayout();
    // A cut text whose shown part takes fewer lines (characters of no width) still says so.
    if (cut && !made.elided && !made.lines.isEmpty()) {
        made.lines.last() = metrics.elidedText(made.lines.last(), Qt::ElideRight,
                                               width - metrics.horizontalAdvance(kEllipsis)) +
                            kEllipsis;
        made.elided = true;
    }
    return made;
}

void ElidedLabel::invalidateShapes() const
{
    for (Shape& shape : m_shapes)
        shape = Shape{};
}

QStringList ElidedLabel::shownLines() const
{
    return shapeFor(contentsRect().width()).lines;
}

QString ElidedLabel::shownText() const
{
    return shownLines().join(QLatin1Char('\n'));
}

bool ElidedLabel::isElided() const
{
    return shapeFor(contentsRect().width()).elided;
}

QString ElidedLabel::elisionToolTip() const
{
    return isElided() ? toolTipFor(text()) : QString();
}

QString ElidedLabel::toolTipFor(const QString& text)
{
    QString head = TextRuns::bounded(text, kToolTipCharacters + 1);
    const bool cut = head.size() > kToolTipCharacters;
    head.truncate(kToolTipCharacters);
    qsizetype at = -1;
    for (int line = 0; line < kToolTipLines; ++line) {
        at = head.indexOf(QLatin1Char('\n'), at + 1);
        if (at < 0)
            break;
    }
    if (at >= 0)
        head.truncate(at);
    if (cut || at >= 0)
        head += kEllipsis;
    // Rich text that only holds the escaped text: the tool tip wraps it and keeps its line
    // breaks, and shows tags as the characters they are.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + head.toHtmlEscaped() +
           QStringLiteral("</p>");
}

QString ElidedLabel::headOf(const QString& text, qsizetype characters)
{
    // A character more than the place takes says whether the text goes on.
    const QString head = TextRuns::bounded(text, characters + 1);
    if (head.size() <= characters)
        return head;
    return head.left(characters - 1) + kEllipsis;
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    const QFontMetrics metrics(font());
    // As wide as the first line of the text, or of a one-line label's text shown whole, which
    // is one paragraph.
    QString head = withLineSeparators(TextRuns::bounded(text(), kMaximumHintCharacters));
    if (m_strict || m_maxLines > 1 || text().size() > kWholeCharacters)
        head = head.section(QChar::LineSeparator, 0, 0);
    head = withoutLineBreaks(head);
    const int width = metrics.horizontalAdvance(head) + 1;
    const int lines = std::max<qsizetype>(1, shapeFor(width).lines.size());
    return {width + m.left() + m.right(), lines * metrics.height() + m.top() + m.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QStringLiteral("M…")) + m.left() + m.right(),
            metrics.height() + m.top() + m.bottom()};
}

bool ElidedLabel::hasHeightForWidth() const
{
    return m_maxLines > 1 || !m_strict;
}

int ElidedLabel::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const int lines = std::max<qsizetype>(1, shapeFor(width - m.left() - m.right()).lines.size());
    return lines * QFontMetrics(font()).height() + m.top() + m.bottom();
}

bool ElidedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = elisionToolTip();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this, rect());
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        invalidateShapes();
    QLabel::changeEvent(event);
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QStringList lines = shapeFor(area.width()).lines;
    const int lineHeight = QFontMetrics(font()).height();
    const int total = int(lines.size()) * lineHeight;
    int y = area.top();
    const Qt::Alignment align = alignment();
    if (align & Qt::AlignVCenter)
        y += (area.height() - total) / 2;
    else if (align & Qt::AlignBottom)
        y += area.height() - total;
    const int horizontal = int(align & Qt::AlignHorizontal_Mask);
    for (const QString& line : lines) {
        const QRect row(area.left(), y, area.width(), lineHeight);
        style()->drawItemText(&painter, row, horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                              palette(), isEnabled(), line, foregroundRole());
        y += lineHeight;
    }
}
