/*
 * Draws the question palette: numbered circles coloured by each answer record's state, a grid that
 * wraps them into as many columns as fit, and a legend with the number of questions in each state.
 * lookOf maps a record to a colour and tick for the grid's refresh, while the legend counts the
 * session's palette lists instead. The grid places its buttons by hand and reports a height for
 * its width, so a layout can give it exactly the rows it needs.
 */
#include "Screens/Exam/QuestionPalette.h"

#include "Provider/StartTestProvider.h"
#include "Widgets/Theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor kLegendText(0x42, 0x42, 0x42);
} // namespace

Palette::Sizes Palette::reviewSizes()
{
    // The sizes of the review palette; every field is set here.
    Sizes sizes;
    sizes.circle = 35;
    sizes.gap = 16;
    sizes.edge = 8;
    sizes.numberPixels = 16;
    sizes.dot = 10;
    sizes.dotRight = 10;
    sizes.dotBottom = 5;
    return sizes;
}

Palette::Look Palette::lookOf(const StartTestModel::AnswerListModel& r)
{
    // Marked wins over every other state, then answered, then attempted: a bookmarked answered
    // record is purple with a tick, an answered one green, an opened unanswered one red, and any
    // other grey.
    const bool given = StartTestProveder::isGivenAnswer(r.answerId);
    if (r.bookmarked == 1)
        return {markedPurple, given};
    if (given)
        return {answeredGreen, false};
    if (r.attempted == 1)
        return {attemptedRed, false};
    return {notViewedGrey, false};
}

// Delegates with a default-built Sizes.
PaletteButton::PaletteButton(int number, Palette::Tick tick, QWidget* parent)
    : PaletteButton(number, tick, Palette::Sizes(), parent)
{
}

PaletteButton::PaletteButton(int number, Palette::Tick tick, const Palette::Sizes& sizes,
                             QWidget* parent)
    : QAbstractButton(parent), m_look{Palette::notViewedGrey, false}, m_tick(tick), m_sizes(sizes)
{
    setText(QString::number(number));
    // The widget starts as the circle's diameter; a caller may resize it later, and the dot and
    // tick follow through the scale.
    setFixedSize(sizes.circle, sizes.circle);
    setCursor(Qt::PointingHandCursor);
    setFont(Theme::font(sizes.numberPixels, QFont::Bold));
}

QRectF PaletteButton::dotRect() const
{
    // The dot grows and shrinks with the circle, so that on the legend's smaller circle it stays
    // in the corner instead of covering the count.
    const qreal scale = qMin(width(), height()) / qreal(m_sizes.circle);
    const qreal side = m_sizes.dot * scale;
    // Example with the review sizes on a 35-pixel button: scale 1 and dot 10 give a rect at 15,
    // 20, 10 by 10.
    return {width() - (m_sizes.dotRight + m_sizes.dot) * scale,
            height() - (m_sizes.dotBottom + m_sizes.dot) * scale, side, side};
}

void PaletteButton::setLook(const Palette::Look& look)
{
    // A refresh that leaves a button's state alone does not repaint it.
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void PaletteButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by a pixel so that the antialiased edge stays inside the widget.
    const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(m_look.colour);
    p.drawEllipse(circle);
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
    if (!m_look.tick)
        return;
    if (m_tick == Palette::Tick::Dot) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(m_look.tickColour);
        p.drawEllipse(dotRect());
        return;
    }
    // The tick grows and shrinks with the circle, as the dot does.
    const qreal scale = qMin(width(), height()) / qreal(m_sizes.circle);
    // A green check-circle at the lower right.
    const qreal side = 15 * scale;
    // At scale 1 on a 35-pixel button the badge covers 19 to 34 in both directions, one unit from
    // the corner.
    const QRectF badge(width() - side - scale, height() - side - scale, side, side);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Palette::answeredGreen);
    p.drawEllipse(badge);
    QPainterPath check;
    // The check runs from the badge's left middle down to near its bottom, then up to its upper
    // right.
    check.moveTo(badge.left() + 4 * scale, badge.center().y());
    check.lineTo(badge.left() + 6.5 * scale, badge.bottom() - 4.5 * scale);
    check.lineTo(badge.right() - 3.5 * scale, badge.top() + 4.5 * scale);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(check);
}

PaletteGrid::PaletteGrid(Palette::Tick tick, const Palette::Sizes& sizes, QWidget* parent)
    : QWidget(parent), m_tick(tick), m_sizes(sizes)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // With height for width, a layout can ask heightForWidth for the rows the current width needs.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PaletteGrid::setCount(int count)
{
    // Buttons are rebuilt only when the count changes; the same count keeps the existing buttons
    // and their looks.
    if (count == m_buttons.size())
        return;
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (int i = 0; i < count; ++i) {
        auto* b = new PaletteButton(i + 1, m_tick, m_sizes, this);
        b->setObjectName(QStringLiteral("paletteButton"));
        b->setAccessibleName(QStringLiteral("Question %1").arg(i + 1));
        // The signal carries the 0-based index, while the circle shows i + 1.
        connect(b, &QAbstractButton::clicked, this, [this, i] { Q_EMIT questionTapped(i); });
        b->show();
        m_buttons << b;
    }
    place();
    // The height for a width changes with the count, so the layout is asked to measure again.
    updateGeometry();
}

void PaletteGrid::refresh(const QList<StartTestModel::AnswerListModel>& answers)
{
    // Stops at the shorter list; surplus buttons keep their last look.
    for (int i = 0; i < m_buttons.size() && i < answers.size(); ++i)
        m_buttons[i]->setLook(Palette::lookOf(answers[i]));
}

int PaletteGrid::columnsFor(int width) const
{
    const int step = m_sizes.circle + m_sizes.gap;
    // n circles and n - 1 gaps must fit inside the two edges. Example with the review sizes at 280
    // pixels: (280 - 16 + 16) / 51 = 5 columns; at least one column even when too narrow.
    return qMax(1, (width - 2 * m_sizes.edge + m_sizes.gap) / step);
}

int PaletteGrid::heightForWidth(int width) const
{
    if (m_buttons.isEmpty())
        return 0;
    // Rows round up: 23 questions in 5 columns need 5 rows, giving 5 * 51 - 16 + 16 = 255 pixels.
    const int rows = (int(m_buttons.size()) + columnsFor(width) - 1) / columnsFor(width);
    return rows * (m_sizes.circle + m_sizes.gap) - m_sizes.gap + 2 * m_sizes.edge;
}

QSize PaletteGrid::sizeHint() const
{
    // Before the grid has a width, its height is measured for 280 pixels.
    const int w = width() > 0 ? width() : 280;
    return {w, heightForWidth(w)};
}

void PaletteGrid::place()
{
    const int columns = columnsFor(width());
    const int step = m_sizes.circle + m_sizes.gap;
    // Buttons fill a row left to right before the next row starts, matching columnsFor's count.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->move(m_sizes.edge + i % columns * step, m_sizes.edge + i / columns * step);
}

void PaletteGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

PaletteLegend::PaletteLegend(Palette::Tick tick, QWidget* parent) : QWidget(parent)
{
    const QList<QPair<QString, QColor>> states = {
        {QStringLiteral("Answered"), Palette::answeredGreen},
        {QStringLiteral("Marked for Review"), Palette::markedPurple},
        {QStringLiteral("Attempted"), Palette::attemptedRed},
        {QStringLiteral("Not Viewed"), Palette::notViewedGrey},
        {QStringLiteral("Answered & Marked Review"), Palette::markedPurple}};
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    for (int i = 0; i < states.size(); ++i) {
        auto* entry = new QWidget;
        auto* row = new QHBoxLayout(entry);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        // Legend circles show a count, set by refresh, instead of a question number; disabled,
        // they ignore clicks.
        auto* circle = new PaletteButton(0, tick);
        circle->setEnabled(false);
        circle->setCursor(Qt::ArrowCursor);
        circle->setFixedSize(30, 30);
        circle->setFont(Theme::font(12, QFont::Bold));
        // Only the fifth entry, answered and marked, carries the tick.
        circle->setLook({states[i].second, i == 4});
        auto* label = new QLabel(states[i].first);
        label->setFont(Theme::font(13, QFont::Bold));
        label->setWordWrap(true);
        Theme::setTextColour(label, kLegendText);
        row->addWidget(circle);
        row->addWidget(label, 1);
        // Answered over Attempted on the left, Marked for Review over Not Viewed on the right,
        // then the fifth across the bottom.
        if (i < 4)
            grid->addWidget(entry, i / 2, i % 2);
        else
            grid->addWidget(entry, 2, 0, 1, 2);
        m_entries.append({states[i].first, circle});
    }
}

void PaletteLegend::refresh(const StartTestProveder& s)
{
    // Same order as the states in the constructor, so entry i shows the size of list i.
    const QList<const QList<int>*> lists = {&s.answeredIds, &s.markedIds, &s.attemptedIds,
                                            &s.notViewedIds, &s.answeredMarkedIds};
    for (int i = 0; i < m_entries.size(); ++i) {
        const QString count = QString::number(lists[i]->size());
        // The text is set only when the count changed.
        if (m_entries[i].second->text() != count) {
            m_entries[i].second->setText(count);
            m_entries[i].second->update();
        }
    }
}

int PaletteLegend::count(const QString& label) const
{
    for (const auto& entry : m_entries) {
        if (entry.first == label)
            return entry.second->text().toInt();
    }
    // -1 when no entry has this label.
    return -1;
}
