/*
 * Measures, paints and places the parts of a finished test's card. TextPieces keeps each piece's
 * shown text and width, computed once in reshape; both heightForWidth and paintEvent break lines
 * through lineStarts, so the height asked for and the lines painted always agree. DateAndAction
 * takes its children's size hints, decides one line or two, and places them after a resize or a
 * child's layout request. ResultBox paints its picture, value and label itself, giving up margin
 * room when it is narrower than its hint. ResultPairs places its two widgets side by side or
 * stacked and fixes its own height to match.
 */
#include "Screens/Catalogue/ResultBoxes.h"

#include "Widgets/ElidedLabel.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {
constexpr int kBoxPicture = 50;
constexpr int kBoxLeftMargin = 12;
constexpr int kBoxTextGap = 10;
// 12 + 50 + 10: the text column starts 72 pixels from the box's left edge.
constexpr int kBoxTextLeft = kBoxLeftMargin + kBoxPicture + kBoxTextGap;
// How far the margins and the gap beside the picture give way, together, before a value that
// does not fit its box ends in "…": two boxes share a phone's card 360 wide.
constexpr int kBoxMostSqueeze = 16;
// As narrow as the rounded corner allows: two boxes share a 360-wide phone's card.
constexpr int kBoxRightMargin = 12;
const QColor kBoxColor(0xEE, 0xEE, 0xEE);

// The pictures of the result boxes, scaled once for every card.
SharpPicture boxPicture(const QString& name)
{
    return SharpPicture::fitted(QStringLiteral(":/assets/images/%1.png").arg(name),
                                QSize(kBoxPicture, kBoxPicture));
}

QFont weighted(QFont font, QFont::Weight weight)
{
    // The font arrives by value, so the caller's copy keeps its weight.
    font.setWeight(weight);
    return font;
}

QFont boxLabelFont()
{
    return Theme::font(14, QFont::Medium);
}
} // namespace

TextPieces::TextPieces(QWidget* parent) : QWidget(parent)
{
    // Fixed until reshape knows whether the line can break and so grow taller.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TextPieces::setPieces(QList<Piece> pieces)
{
    m_pieces = std::move(pieces);
    // m_shown runs parallel to m_pieces, one entry per piece, so it must be rebuilt before any
    // paint or line break reads it.
    reshape();
}

void TextPieces::setPixelSize(int pixels)
{
    m_pixels = pixels;
    // Every measured width depends on the pixel size, so the pieces are measured again.
    reshape();
}

QString TextPieces::text() const
{
    QString out;
    for (const Piece& p : m_pieces)
        out += p.text;
    return out;
}

int TextPieces::heightForWidth(int width) const
{
    // Each line is as tall as the tallest piece: three lines of 17-pixel pieces ask for 51.
    return int(lineStarts(width).size()) * m_height;
}

QList<int> TextPieces::lineStarts(int width) const
{
    // Whole stretches from break to break, as many as fit on each line.
    QList<int> starts{0};
    int lineWidth = 0;
    int runStart = 0;
    int runWidth = 0;
    for (int i = 0; i < m_shown.size(); ++i) {
        runWidth += m_shown[i].second;
        // Inside a run the pieces only add up; the last piece always closes a run, break or not.
        if (!m_pieces[i].breakAfter && i + 1 < m_shown.size())
            continue;
        // A run never breaks the first place on a line, so one wider than `width` stays whole on
        // its own line.
        if (lineWidth > 0 && lineWidth + runWidth > width) {
            starts << runStart;
            lineWidth = 0;
        }
        lineWidth += runWidth;
        runStart = i + 1;
        runWidth = 0;
    }
    return starts;
}

void TextPieces::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QList<int> starts = lineStarts(width());
    // A single line stands in the middle of whatever height it is given.
    const int lineHeight = starts.size() == 1 ? height() : m_height;
    int line = 0;
    int x = 0;
    for (int i = 0; i < m_pieces.size(); ++i) {
        // lineStarts gives piece indices, so the line changes when the loop reaches the next one.
        if (line + 1 < starts.size() && i == starts[line + 1]) {
            ++line;
            x = 0;
        }
        const QFont font = weighted(Theme::font(m_pixels), m_pieces[i].weight);
        p.setFont(font);
        p.setPen(m_pieces[i].colour);
        // Each piece is drawn in exactly the width reshape measured, so the next one starts where
        // it ends.
        p.drawText(QRect(x, line * lineHeight, m_shown[i].second, lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_shown[i].first);
        x += m_shown[i].second;
    }
}

void TextPieces::reshape()
{
    m_shown.clear();
    m_width = 0;
    m_height = 0;
    m_widestRun = 0;
    m_breaks = false;
    int run = 0;
    bool cut = false;
    for (const Piece& piece : std::as_const(m_pieces)) {
        const QFontMetrics metrics(weighted(Theme::font(m_pixels), piece.weight));
        QString shown = piece.text;
        if (piece.fromBackEnd) {
            // Cut first to as many characters as the width in pixels, so a very long value is not
            // measured whole, then elided to that width.
            shown = metrics.elidedText(shown.left(kMaximumValueWidth), Qt::ElideRight,
                                       kMaximumValueWidth);
            // Remembers whether any piece lost text, for the tool tip.
            cut = cut || shown != piece.text;
        }
        const int w = metrics.horizontalAdvance(shown);
        m_shown.append({shown, w});
        m_width += w;
        m_height = std::max(m_height, metrics.height());
        run += w;
        // The widest stretch between breaks, which minimumSizeHint reports.
        m_widestRun = std::max(m_widestRun, run);
        if (piece.breakAfter) {
            m_breaks = true;
            run = 0;
        }
    }
    // The tool tip holds the whole line, not only the piece that was cut.
    setToolTip(cut ? ElidedLabel::toolTipFor(text()) : QString());
    // A line that may go on under itself is as high as its lines at the width it is given.
    QSizePolicy policy(QSizePolicy::Preferred,
                       m_breaks ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    // Only a line that can break has a height that depends on its width.
    policy.setHeightForWidth(m_breaks);
    setSizePolicy(policy);
    // Lets the surrounding layout ask for the new hints.
    updateGeometry();
    update();
}

DateAndAction::DateAndAction(TextPieces* date, QWidget* parent) : QWidget(parent), m_date(date)
{
    // The date becomes a child, so place can set its geometry.
    date->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void DateAndAction::setAction(QWidget* action)
{
    if (action == m_action)
        return;
    m_action = action;
    // Only the new action is adopted and shown; a former one is left where it is for the caller to
    // move.
    if (action) {
        action->setParent(this);
        action->show();
    }
    refit();
}

void DateAndAction::refit()
{
    updateGeometry();
    place();
}

QSize DateAndAction::dateSize() const
{
    // A hidden date counts as empty, so the action alone always fits one line.
    return m_date->isHidden() ? QSize(0, 0) : m_date->sizeHint();
}

QSize DateAndAction::actionSize() const
{
    return m_action && !m_action->isHidden() ? m_action->sizeHint() : QSize(0, 0);
}

bool DateAndAction::oneLine(int width) const
{
    const QSize date = dateSize();
    const QSize action = actionSize();
    // Example: date 200, action 100 at width 300 needs 200 + 8 + 100 = 308, so the action goes
    // under the date.
    return date.isEmpty() || action.isEmpty() || date.width() + kGap + action.width() <= width;
}

int DateAndAction::heightForWidth(int width) const
{
    const QSize date = dateSize();
    const QSize action = actionSize();
    if (oneLine(width))
        return std::max(date.height(), action.height());
    // Two lines: date 20 and action 32 high ask for 20 + 8 + 32 = 60.
    return date.height() + kGap + action.height();
}

QSize DateAndAction::sizeHint() const
{
    const QSize date = dateSize();
    const QSize action = actionSize();
    // The gap counts only when both parts are there.
    const int gap = date.isEmpty() || action.isEmpty() ? 0 : kGap;
    return {date.width() + gap + action.width(), std::max(date.height(), action.height())};
}

QSize DateAndAction::minimumSizeHint() const
{
    // The wider part's width, at which the two usually stack: date 200 and action 100 ask for 200
    // wide and the two-line height.
    const int width = std::max(dateSize().width(), actionSize().width());
    return {width, heightForWidth(width)};
}

bool DateAndAction::event(QEvent* event)
{
    // A piece that changed its size asks again for room.
    if (event->type() == QEvent::LayoutRequest) {
        refit();
        return true;
    }
    return QWidget::event(event);
}

void DateAndAction::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void DateAndAction::place()
{
    const QSize date = dateSize();
    const QSize action = actionSize();
    const int w = width();
    if (oneLine(w)) {
        const int h = std::max(date.height(), action.height());
        // On one line both are centred in the taller one's height; the date is clamped to the
        // width and the action sits flush right.
        m_date->setGeometry(0, (h - date.height()) / 2, std::min(date.width(), w), date.height());
        if (m_action)
            m_action->setGeometry(w - action.width(), (h - action.height()) / 2, action.width(),
                                  action.height());
        return;
    }
    // On two lines the date takes the top and the action starts a gap below it.
    m_date->setGeometry(0, 0, std::min(date.width(), w), date.height());
    if (m_action)
        m_action->setGeometry(w - action.width(), date.height() + kGap, action.width(),
                              action.height());
}

ResultBox::ResultBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("resultBox"));
    // Every box is 80 high; only its width follows the layout.
    setFixedHeight(kHeight);
}

void ResultBox::setContent(const QString& picture, int valuePixels, const QString& label)
{
    m_picture = boxPicture(picture);
    m_valueFont = Theme::font(valuePixels, QFont::Bold);
    m_label = label;
    updateGeometry();
    update();
}

void ResultBox::setValue(const QString& value)
{
    constexpr int maximum = TextPieces::kMaximumValueWidth;
    m_value = value;
    // Cut like a back-end piece of TextPieces: at most as many characters as the width limit, then
    // elided at 240 pixels.
    const QString shown =
        QFontMetrics(m_valueFont).elidedText(value.left(maximum), Qt::ElideRight, maximum);
    // The tool tip exists only when the shown value lost text; assistive technology reads the
    // label with the shown value.
    setToolTip(shown == value ? QString() : ElidedLabel::toolTipFor(value));
    setAccessibleName(m_label + QStringLiteral(": ") + shown);
    updateGeometry();
    update();
}

QSize ResultBox::sizeHint() const
{
    constexpr int maximum = TextPieces::kMaximumValueWidth;
    // Widths rounded up: the texts are elided by their exact widths, which a rounded advance can
    // fall short of by a fraction of a pixel.
    const int valueWidth = std::min(
        maximum, qCeil(QFontMetricsF(m_valueFont).horizontalAdvance(m_value.left(maximum))));
    const int labelWidth = qCeil(QFontMetricsF(boxLabelFont()).horizontalAdvance(m_label));
    // Room for the wider of value and label, after the 72-pixel text column start and the right
    // margin.
    return {kBoxTextLeft + std::max(valueWidth, labelWidth) + kBoxRightMargin, kHeight};
}

void ResultBox::paintEvent(QPaintEvent*)
{
    constexpr int maximum = TextPieces::kMaximumValueWidth;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBoxColor);
    p.drawRoundedRect(rect(), 8, 8);
    // A box narrower than it asks takes the room from its margins and the gap first, each down
    // to 6 pixels.
    const int squeeze = std::clamp(sizeHint().width() - width(), 0, kBoxMostSqueeze);
    // Example: hint 300 at width 290 gives squeeze 10; left loses 60/16 = 3, the gap 40/16 = 2 and
    // the right margin the other 5, so left 9, text at 67, right 7.
    const int left = kBoxLeftMargin - squeeze * 6 / kBoxMostSqueeze;
    const int textLeft = left + kBoxPicture + kBoxTextGap - squeeze * 4 / kBoxMostSqueeze;
    const int right =
        kBoxRightMargin - (squeeze - squeeze * 6 / kBoxMostSqueeze - squeeze * 4 / kBoxMostSqueeze);
    const QSize picture = m_picture.size();
    // The picture is centred in its 50-pixel column and in the box's height.
    m_picture.paint(p, QRect(QPoint(left + (kBoxPicture - picture.width()) / 2,
                                    (height() - picture.height()) / 2),
                             picture));

    const QFontMetrics valueMetrics(m_valueFont);
    const QFontMetrics labelMetrics(boxLabelFont());
    // Never negative, so eliding never gets a negative width.
    const int room = std::max(0, width() - textLeft - right);
    // Value and label are centred together as one block.
    const int top = (height() - valueMetrics.height() - labelMetrics.height()) / 2;
    p.setPen(Qt::black);
    p.setFont(m_valueFont);
    p.drawText(
        QRect(textLeft, top, room, valueMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        valueMetrics.elidedText(m_value.left(maximum), Qt::ElideRight, std::min(room, maximum)));
    p.setFont(boxLabelFont());
    p.drawText(QRect(textLeft, top + valueMetrics.height(), room, labelMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               labelMetrics.elidedText(m_label, Qt::ElideRight, room));
}

ResultPairs::ResultPairs(QWidget* first, QWidget* second, QWidget* parent)
    : QWidget(parent), m_first(first), m_second(second)
{
    // Both boxes become children, so relayout can set their geometry.
    first->setParent(this);
    second->setParent(this);
    relayout();
}

void ResultPairs::setPairWidth(std::optional<int> width)
{
    if (width == m_pairWidth)
        return;
    m_pairWidth = width;
    relayout();
}

void ResultPairs::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void ResultPairs::relayout()
{
    const int w = width();
    // A pair is never wider than this widget; without a pair width each takes the full width.
    const int pair = m_pairWidth ? qMin(*m_pairWidth, w) : w;
    // Example: width 700 with pairs of 340 fits both, the second at 360; at width 600, 680 exceeds
    // 600 and they stack.
    m_sideBySide = m_pairWidth && 2 * pair <= w;
    if (m_sideBySide) {
        m_first->setGeometry(0, 0, pair, ResultBox::kHeight);
        m_second->setGeometry(w - pair, 0, pair, ResultBox::kHeight);
        // The height is fixed so the enclosing layout sees the 80 or 170 pixels this arrangement
        // needs.
        setFixedHeight(ResultBox::kHeight);
    } else {
        m_first->setGeometry(0, 0, pair, ResultBox::kHeight);
        m_second->setGeometry(0, ResultBox::kHeight + kGap, pair, ResultBox::kHeight);
        setFixedHeight(2 * ResultBox::kHeight + kGap);
    }
}
