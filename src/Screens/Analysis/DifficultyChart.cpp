/*
 * Draws the difficulty analysis as a Qt Charts bar chart of right, wrong and skipped counts per
 * level, with a legend row placed by hand underneath. setRows refills the three bar sets and the
 * value range, and grows or shrinks the legend's labels, three words and one level name per group.
 * placeLegend computes each bar's horizontal span from the plot area, shrinks the word font until
 * neighbouring words fit and lines the labels up under the bars; it runs again on resize, on plot
 * area changes and on a new word size.
 */
#include "Screens/Analysis/DifficultyChart.h"

#include "Widgets/Theme.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QLabel>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Name, fill and border of the right, wrong and skipped sets, in the order the sets are appended;
// setRows and setSkipColours index the sets by that order, and placeLegend measures these names.
struct ColumnColours {
    const char* name;
    quint32 fill;
    quint32 border;
};
constexpr ColumnColours kColumns[] = {{"Right", 0xFFDAF5F5, 0xFF4CBFC0},
                                      {"Wrong", 0xFFFFE1E6, 0xFFFF8BA2},
                                      {"Skip", 0xFFFFF8DB, 0xFFFFDA32}};
constexpr int kTitlePixels = 20;
constexpr int kTitleGap = 4;
constexpr int kLevelPixels = 16;
constexpr int kLegendGap = 5;
constexpr int kSmallestWordPixels = 8;
constexpr int kWordClearance = 4;
} // namespace

DifficultyChart::DifficultyChart(QWidget* parent)
    : QWidget(parent), m_title(new QLabel(QStringLiteral("Difficulty Level Wise Analysis"))),
      m_series(new QBarSeries), m_values(new QValueAxis), m_legend(new QWidget)
{
    Theme::fillBackground(this, Qt::white);

    // The title stands above the chart as a label of its own, so that it can be framed around
    // its text.
    m_title->setObjectName(QStringLiteral("difficultyTitle"));
    m_title->setFont(Theme::font(kTitlePixels));
    m_title->setAlignment(Qt::AlignCenter);
    setTitleFramed(false);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    for (const ColumnColours& c : kColumns) {
        auto* set = new QBarSet(QString::fromLatin1(c.name));
        set->setColor(Theme::argb(c.fill));
        set->setBorderColor(Theme::argb(c.border));
        QPen pen(Theme::argb(c.border));
        pen.setWidth(1);
        set->setPen(pen);
        set->setLabelColor(Qt::black);
        m_sets << set;
        m_series->append(set);
    }
    // The three bars of a level share kGroupShare of the level's slot; columnSpan computes its
    // spans with the same share.
    m_series->setBarWidth(kGroupShare);
    m_series->setLabelsVisible(true);
    m_series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(m_series);
    // The groups stand at the levels' positions; the legend row below names them.
    auto* levels = new QBarCategoryAxis;
    levels->append({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    levels->setVisible(false);
    chart->addAxis(levels, Qt::AlignBottom);
    m_series->attachAxis(levels);
    m_values->setLabelFormat(QStringLiteral("%d"));
    m_values->setLabelsFont(Theme::font(11));
    chart->addAxis(m_values, Qt::AlignLeft);
    m_series->attachAxis(m_values);
    chart->setAcceptHoverEvents(false);

    // Made with its chart: a view made empty makes a chart of its own, which setChart() would
    // leave to the caller to delete.
    m_view = new QChartView(chart);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFixedHeight(kChartHeight);
    m_view->setMinimumWidth(0);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setFrameShape(QFrame::NoFrame);
    // The columns move with the value axis's width and the window's; the legend follows them.
    connect(chart, &QChart::plotAreaChanged, this, &DifficultyChart::placeLegend);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, kTitleGap, 0, 8);
    column->setSpacing(0);
    column->addWidget(m_title, 0, Qt::AlignHCenter);
    column->addWidget(m_view);
    column->addWidget(m_legend);
    setRows(DifficultChartData::zeroRows());
}

void DifficultyChart::setRows(const QList<DifficultChartData>& rows)
{
    const auto same = [](const DifficultChartData& a, const DifficultChartData& b) {
        return a.position == b.position && a.right == b.right && a.wrong == b.wrong &&
               a.skipped == b.skipped && a.level == b.level;
    };
    // Returns early when the rows match those held field by field; an empty m_levels marks the
    // first call, which always builds the legend.
    if (!m_levels.isEmpty() &&
        std::equal(rows.begin(), rows.end(), m_rows.begin(), m_rows.end(), same))
        return;
    m_rows = rows;
    int highest = 0;
    for (int i = 0; i < m_sets.size(); ++i) {
        QList<qreal> values;
        for (const DifficultChartData& row : rows) {
            const int v = i == 0 ? row.right : i == 1 ? row.wrong : row.skipped;
            values << v;
            highest = std::max(highest, v);
        }
        m_sets[i]->remove(0, m_sets[i]->count());
        m_sets[i]->append(values);
    }
    // Room above the tallest column for its label.
    m_values->setRange(0, std::max(5, int(highest * 1.2) + 1));
    m_values->applyNiceNumbers();

    // Labels stay in step at three words per level name, so removing a level removes the last
    // three words and m_words[level * 3 + set] stays valid.
    while (m_levels.size() > rows.size()) {
        delete m_levels.takeLast();
        for (int i = 0; i < 3; ++i)
            delete m_words.takeLast();
    }
    while (m_levels.size() < rows.size()) {
        for (const ColumnColours& c : kColumns) {
            auto* word = new QLabel(QString::fromLatin1(c.name), m_legend);
            word->setAlignment(Qt::AlignCenter);
            // Made under a legend that may already be on screen, where a new child stays hidden
            // until it is shown.
            word->show();
            m_words << word;
        }
        auto* level = new QLabel(m_legend);
        level->setAlignment(Qt::AlignCenter);
        level->setFont(Theme::font(kLevelPixels));
        level->show();
        m_levels << level;
    }
    for (int i = 0; i < rows.size(); ++i)
        m_levels[i]->setText(rows[i].level);
    placeLegend();
}

void DifficultyChart::setWordPixels(int pixels)
{
    if (pixels == m_wordPixels)
        return;
    m_wordPixels = pixels;
    placeLegend();
}

QPair<double, double> DifficultyChart::columnSpan(int level, int set) const
{
    const QRectF plot = m_view->chart()->plotArea();
    // The plot width is split evenly across the levels (at least one, so no division by zero), the
    // bars' share is centred in each slot, and each set steps one bar width. With a plot 300 wide
    // from x 0, three levels and a share of 0.6, slots are 100 and bars 20; level 1, set 2 spans
    // 100 + 20 + 40 = 160 to 180, plus the viewport's offset.
    const int groups = std::max<qsizetype>(1, m_rows.size());
    const double group = plot.width() / groups;
    const double bar = group * kGroupShare / 3;
    const double left = plot.left() + group * level + group * (1 - kGroupShare) / 2 + bar * set;
    // The chart fills the view's viewport from its corner. Not the view's own mapping: while the
    // chart lays itself out anew the view may still hold the scene rectangle of the last size.
    const double offset = m_view->viewport()->mapTo(this, QPoint(0, 0)).x();
    return {offset + left, offset + left + bar};
}

void DifficultyChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeLegend();
}

void DifficultyChart::placeLegend()
{
    if (m_levels.isEmpty())
        return;
    // Every bar has the same width, so the first bar's span serves for all.
    const double barWidth = columnSpan(0, 0).second - columnSpan(0, 0).first;
    // The words keep the size asked for unless two neighbours would run into one another under
    // narrow columns.
    int pixels = m_wordPixels;
    // Steps down one pixel at a time, stopping at kSmallestWordPixels; a size fits when, for both
    // neighbouring pairs, half their combined text widths plus kWordClearance is within one bar
    // width, the distance between neighbouring centres.
    for (; pixels > kSmallestWordPixels; --pixels) {
        const QFontMetrics metrics(Theme::font(pixels));
        bool fits = true;
        for (int i = 0; i + 1 < 3; ++i) {
            const int a = metrics.horizontalAdvance(QString::fromLatin1(kColumns[i].name));
            const int b = metrics.horizontalAdvance(QString::fromLatin1(kColumns[i + 1].name));
            fits = fits && (a + b) / 2.0 + kWordClearance <= barWidth;
        }
        if (fits)
            break;
    }
    const QFont wordFont = Theme::font(pixels);
    for (QLabel* word : std::as_const(m_words))
        word->setFont(wordFont);
    // Every word shares one font and every level label one font, so the first label's height
    // serves for each.
    const int wordHeight = m_words.first()->sizeHint().height();
    const int levelHeight = m_levels.first()->sizeHint().height();
    // Spans are in this widget's coordinates; subtracting the legend's x turns them into the
    // legend's own.
    const int legendLeft = m_legend->x();
    for (int level = 0; level < m_levels.size(); ++level) {
        for (int set = 0; set < 3; ++set) {
            QLabel* word = m_words[level * 3 + set];
            const auto [left, right] = columnSpan(level, set);
            // A label is at least as wide as its bar and widens to its text while staying centred
            // on the bar.
            const int width = std::max(int(right - left), word->sizeHint().width());
            const int centre = qRound((left + right) / 2);
            word->setGeometry(centre - width / 2 - legendLeft, 0, width, wordHeight);
        }
        const double groupLeft = columnSpan(level, 0).first;
        const double groupRight = columnSpan(level, 2).second;
        const int width =
            std::max(int(groupRight - groupLeft), m_levels[level]->sizeHint().width());
        const int centre = qRound((groupLeft + groupRight) / 2);
        m_levels[level]->setGeometry(centre - width / 2 - legendLeft, wordHeight + kLegendGap,
                                     width, levelHeight);
    }
    // The legend's height is fixed to the word row, the gap and the level row, because its
    // children are placed by hand and give the layout no size.
    m_legend->setFixedHeight(wordHeight + kLegendGap + levelHeight);
}

void DifficultyChart::setSkipColours(const QColor& fill, const QColor& border)
{
    // Set 2 holds the skipped counts. A fully transparent border turns the outline off, since a
    // zero-width pen would still draw a cosmetic line.
    QBarSet* skip = m_sets.value(2);
    skip->setColor(fill);
    skip->setBorderColor(border);
    QPen pen(border);
    pen.setWidth(border.alpha() == 0 ? 0 : 1);
    if (border.alpha() == 0)
        pen.setStyle(Qt::NoPen);
    skip->setPen(pen);
}

void DifficultyChart::setTitleFramed(bool framed)
{
    m_title->setStyleSheet(
        QStringLiteral("QLabel { color: black; background: white; border: %1; padding: 2px 8px; }")
            .arg(framed ? QStringLiteral("1px solid black") : QStringLiteral("none")));
}

QStringList DifficultyChart::legendLevels() const
{
    QStringList out;
    for (const QLabel* level : m_levels)
        out << level->text();
    return out;
}
