#include "Screens/Analysis/DifficultyChart.h"

#include "Widgets/Theme.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {
struct ColumnColours {
    const char* name;
    quint32 fill;
    quint32 border;
};
constexpr ColumnColours kColumns[] = {{"Right", 0xFFDAF5F5, 0xFF4CBFC0},
                                      {"Wrong", 0xFFFFE1E6, 0xFFFF8BA2},
                                      {"Skip", 0xFFFFF8DB, 0xFFFFDA32}};
} // namespace

DifficultyChart::DifficultyChart(QWidget* parent)
    : QWidget(parent), m_series(new QBarSeries), m_values(new QValueAxis), m_legend(new QHBoxLayout)
{
    Theme::fillBackground(this, Qt::white);

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Difficulty Level Wise Analysis"));
    chart->setTitleFont(Theme::font(20));
    chart->setTitleBrush(Qt::black);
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

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);
    column->addWidget(m_view);
    m_legend->setContentsMargins(0, 0, 0, 0);
    m_legend->setSpacing(0);
    column->addLayout(m_legend);
    setRows(DifficultChartData::zeroRows());
}

void DifficultyChart::setRows(const QList<DifficultChartData>& rows)
{
    const auto same = [](const DifficultChartData& a, const DifficultChartData& b) {
        return a.position == b.position && a.right == b.right && a.wrong == b.wrong &&
               a.skipped == b.skipped && a.level == b.level;
    };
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

    while (m_levels.size() > rows.size()) {
        delete m_levels.takeLast()->parentWidget();
        m_words.remove(m_words.size() - 3, 3);
    }
    while (m_levels.size() < rows.size()) {
        auto* share = new QWidget;
        auto* stack = new QVBoxLayout(share);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(5);
        auto* words = new QHBoxLayout;
        words->setSpacing(2);
        for (const ColumnColours& c : kColumns) {
            auto* word = new QLabel(QString::fromLatin1(c.name));
            word->setAlignment(Qt::AlignCenter);
            word->setFont(Theme::font(m_wordPixels));
            words->addWidget(word, 1);
            m_words << word;
        }
        stack->addLayout(words);
        auto* level = new QLabel;
        level->setAlignment(Qt::AlignCenter);
        level->setFont(Theme::font(16));
        stack->addWidget(level);
        m_legend->addWidget(share, 1);
        m_levels << level;
    }
    for (int i = 0; i < rows.size(); ++i)
        m_levels[i]->setText(rows[i].level);
}

void DifficultyChart::setLegendStyle(int indent, int wordPixels)
{
    m_legend->setContentsMargins(indent, 0, 0, 0);
    m_wordPixels = wordPixels;
    for (QLabel* word : m_words)
        word->setFont(Theme::font(wordPixels));
}

void DifficultyChart::setSkipColours(const QColor& fill, const QColor& border)
{
    QBarSet* skip = m_sets.value(2);
    skip->setColor(fill);
    skip->setBorderColor(border);
    QPen pen(border);
    pen.setWidth(border.alpha() == 0 ? 0 : 1);
    if (border.alpha() == 0)
        pen.setStyle(Qt::NoPen);
    skip->setPen(pen);
}

QStringList DifficultyChart::legendLevels() const
{
    QStringList out;
    for (const QLabel* level : m_levels)
        out << level->text();
    return out;
}
