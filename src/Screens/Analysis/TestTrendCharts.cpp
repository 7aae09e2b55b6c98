#include "Screens/Analysis/TestTrendCharts.h"

#include "Widgets/ElidedLabel.h"
#include "Widgets/Theme.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFontMetrics>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QResizeEvent>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QColor kGreen = Theme::argb(0xFF4CAF50);
const QColor kRed = Theme::argb(0xFFF44336);
const QColor kIndigo = Theme::argb(0xFF3F51B5);
const QColor kAxisGrey = Theme::argb(0x8A000000);
constexpr int kLabelAngle = 30;
constexpr int kLabelWidth = 50;
constexpr int kAxisPixels = 14;
// Names turned 30 degrees clear one another when they stand this far apart.
constexpr int kLabelSpacing = 36;
// The chart's own margins and value axis, beside the names.
constexpr int kChartFrame = 70;

QLabel* heading(const QString& text, int pixels)
{
    auto* label = new QLabel(text);
    label->setFont(Theme::font(pixels));
    label->setContentsMargins(0, 15, 0, 8);
    return label;
}

QLabel* legendLabel(const QString& text, const QColor& colour)
{
    auto* label = new QLabel(text);
    label->setFont(Theme::font(12, QFont::DemiBold));
    label->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: white; border-radius: 3px; "
                       "padding: 2px 6px; }")
            .arg(colour.name()));
    return label;
}

// The axis names each label once, so tests of one title and titles that are cut alike each
// keep a label of their own: repeats get invisible marks that make them differ.
QString uniqueLabel(const QString& title, const QFontMetrics& metrics, QHash<QString, int>& seen)
{
    const QString text =
        metrics.elidedText(ElidedLabel::headOf(title), Qt::ElideRight, kLabelWidth);
    const int repeats = seen[text]++;
    return repeats == 0 ? text : text + QString(repeats, QChar(0x200B));
}

void fitRange(QValueAxis* axis, double low, double high)
{
    const double top = std::max(5.0, high * 1.15 + 1);
    axis->setRange(std::min(0.0, low * 1.15), top);
    axis->applyNiceNumbers();
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}
} // namespace

TestTrendCharts::TestTrendCharts(bool sectionView, int headingPixels, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto name = [sectionView](const char* text) {
        return sectionView ? QString() : QString::fromLatin1(text);
    };

    QCategoryAxis* axis = nullptr;
    QValueAxis* values = nullptr;

    column->addWidget(heading(QStringLiteral("Over all Test Performance"), headingPixels));
    auto* legend = new QHBoxLayout;
    legend->setSpacing(5);
    legend->addWidget(legendLabel(QStringLiteral("Attempted"), Theme::brandNavy));
    legend->addWidget(legendLabel(QStringLiteral("Correct"), kGreen));
    legend->addWidget(legendLabel(QStringLiteral("Not correct"), kRed));
    legend->addStretch(1);
    column->addLayout(legend);
    column->addSpacing(20);
    QChartView* performance = chartView(axis, values);
    m_performance << lineSeries(name("Attempted"), Theme::brandNavy, performance, axis, values)
                  << lineSeries(name("Right"), kGreen, performance, axis, values)
                  << lineSeries(name("Wrong"), kRed, performance, axis, values);
    column->addWidget(performance);
    column->addSpacing(30);

    column->addWidget(heading(QStringLiteral("Overall Percentile"), headingPixels));
    if (sectionView) {
        auto* caption = new QLabel(QStringLiteral("Attempted"));
        caption->setFont(Theme::font(16));
        caption->setContentsMargins(8, 8, 8, 8);
        column->addWidget(caption);
    }
    QChartView* percentile = chartView(axis, values);
    auto* bars = new QBarSeries;
    m_percentile = new QBarSet(name("Percentile"));
    m_percentile->setColor(Theme::brandNavy);
    m_percentile->setBorderColor(Theme::brandNavy);
    m_percentile->setLabelColor(Qt::black);
    bars->append(m_percentile);
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    percentile->chart()->addSeries(bars);
    bars->attachAxis(axis);
    bars->attachAxis(values);
    m_labelled << bars;
    connect(m_percentile, &QBarSet::hovered, this, [this](bool over, int index) {
        if (over && index >= 0 && index < m_points.size())
            QToolTip::showText(QCursor::pos(), ElidedLabel::headOf(m_points[index].title) +
                                                   QStringLiteral(": ") +
                                                   number(m_points[index].percentile));
        else
            QToolTip::hideText();
    });
    column->addWidget(percentile);
    column->addSpacing(30);

    column->addWidget(heading(QStringLiteral("Test Wise MPM"), headingPixels));
    QChartView* mpm = chartView(axis, values);
    m_mpm = lineSeries(name("MPM"), kIndigo, mpm, axis, values);
    column->addWidget(mpm);
    column->addSpacing(30);

    column->addWidget(heading(QStringLiteral("Scores by Test"), headingPixels));
    QChartView* score = chartView(axis, values);
    m_score = lineSeries(name("Score"), kIndigo, score, axis, values);
    column->addWidget(score);
}

QChartView* TestTrendCharts::chartView(QCategoryAxis*& axis, QValueAxis*& values)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(-0.5);
    axis->setRange(-0.5, 0.5);
    axis->setLabelsAngle(kLabelAngle);
    axis->setLabelsFont(Theme::font(kAxisPixels));
    axis->setLabelsColor(kAxisGrey);
    axis->setGridLineVisible(false);
    chart->addAxis(axis, Qt::AlignBottom);
    values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%g"));
    values->setLabelsFont(Theme::font(11));
    chart->addAxis(values, Qt::AlignLeft);
    m_axes << axis;
    m_values << values;

    auto* view = new QChartView(chart);
    view->setObjectName(QStringLiteral("trendChart"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFixedHeight(kChartHeight);
    view->setMinimumWidth(0);
    view->setFocusPolicy(Qt::NoFocus);
    m_views << view;
    return view;
}

QLineSeries* TestTrendCharts::lineSeries(const QString& name, const QColor& colour,
                                         QChartView* view, QCategoryAxis* axis, QValueAxis* values)
{
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidth(2);
    series->setPen(pen);
    series->setColor(colour);
    series->setPointsVisible(true);
    series->setMarkerSize(8);
    series->setPointLabelsVisible(true);
    series->setPointLabelsFormat(QStringLiteral("@yPoint"));
    series->setPointLabelsColor(Qt::black);
    series->setPointLabelsClipping(false);
    view->chart()->addSeries(series);
    series->attachAxis(axis);
    series->attachAxis(values);
    m_labelled << series;
    connect(series, &QLineSeries::hovered, this, [this](const QPointF& point, bool over) {
        const int index = qRound(point.x());
        if (over && index >= 0 && index < m_points.size())
            QToolTip::showText(QCursor::pos(), ElidedLabel::headOf(m_points[index].title) +
                                                   QStringLiteral(": ") + number(point.y()));
        else
            QToolTip::hideText();
    });
    return series;
}

void TestTrendCharts::setPoints(const QList<TrendPoint>& points)
{
    if (points == m_points && m_fills > 0)
        return;
    m_points = points;
    ++m_fills;

    for (QCategoryAxis* axis : m_axes)
        axis->setRange(-0.5, std::max<qsizetype>(1, points.size()) - 0.5);
    m_labelRoom = 0;
    placeLabels();

    QList<QPointF> attempted, right, wrong, mpm, score;
    QList<qreal> percentile;
    double low = 0, highCounts = 0, highPercentile = 0, highMpm = 0, highScore = 0;
    double lowPercentile = 0, lowMpm = 0, lowScore = 0;
    for (int i = 0; i < points.size(); ++i) {
        const TrendPoint& p = points[i];
        attempted << QPointF(i, p.attempted);
        right << QPointF(i, p.right);
        wrong << QPointF(i, p.wrong);
        mpm << QPointF(i, p.mpm);
        score << QPointF(i, p.marks);
        percentile << p.percentile;
        highCounts = std::max({highCounts, p.attempted, p.right, p.wrong});
        low = std::min({low, p.attempted, p.right, p.wrong});
        highPercentile = std::max(highPercentile, p.percentile);
        lowPercentile = std::min(lowPercentile, p.percentile);
        highMpm = std::max(highMpm, p.mpm);
        lowMpm = std::min(lowMpm, p.mpm);
        highScore = std::max(highScore, p.marks);
        lowScore = std::min(lowScore, p.marks);
    }
    m_performance[0]->replace(attempted);
    m_performance[1]->replace(right);
    m_performance[2]->replace(wrong);
    m_mpm->replace(mpm);
    m_score->replace(score);
    m_percentile->remove(0, m_percentile->count());
    m_percentile->append(percentile);

    fitRange(m_values[0], low, highCounts);
    fitRange(m_values[1], lowPercentile, highPercentile);
    fitRange(m_values[2], lowMpm, highMpm);
    fitRange(m_values[3], lowScore, highScore);
}

int TestTrendCharts::labelRoom() const
{
    // Before the first layout the page is about as wide as a phone.
    const int wide = std::max(width(), 360);
    return std::max(1, (wide - kChartFrame) / kLabelSpacing);
}

void TestTrendCharts::placeLabels()
{
    const int room = labelRoom();
    if (room == m_labelRoom)
        return;
    m_labelRoom = room;
    const qsizetype count = m_points.size();
    const qsizetype step = std::max<qsizetype>(1, (count + room - 1) / room);
    const QFontMetrics metrics(Theme::font(kAxisPixels));
    QHash<QString, int> seen;
    QList<QPair<QString, int>> labels;
    for (qsizetype i = 0; i < count; i += step)
        labels << qMakePair(uniqueLabel(m_points[i].title, metrics, seen), int(i));
    for (QCategoryAxis* axis : m_axes) {
        for (const QString& label : axis->categoriesLabels())
            axis->remove(label);
        for (const auto& [text, at] : labels)
            axis->append(text, at);
    }
    const bool valuesFit = count <= room;
    for (QAbstractSeries* series : m_labelled) {
        if (auto* line = qobject_cast<QLineSeries*>(series))
            line->setPointLabelsVisible(valuesFit);
        else if (auto* bars = qobject_cast<QBarSeries*>(series))
            bars->setLabelsVisible(valuesFit);
    }
}

void TestTrendCharts::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeLabels();
}
