#include "Screens/Analysis/TestTrendCharts.h"

#include "Widgets/ElidedLabel.h"
#include "Widgets/Theme.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QTransform>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
const QColor kGreen = Theme::argb(0xFF4CAF50);
const QColor kRed = Theme::argb(0xFFF44336);
const QColor kIndigo = Theme::argb(0xFF3F51B5);
const QColor kNameGrey = Theme::argb(0x8A000000);
constexpr int kNamePixels = 14;
constexpr int kPointValuePixels = 12;
// Between the lowest point of the plot and the start of a name.
constexpr int kNameGap = 6;
// Points this far apart or more carry markers; values are tried from this spacing on.
constexpr int kMarkerSpacing = 12;
constexpr int kValueSpacing = 18;
// Points closer than this are joined by a thin line.
constexpr int kThickLineSpacing = 3;
// Tests closer than this show their percentiles as an outline rather than columns.
constexpr int kColumnSpacing = 4;
// How much of a test's width its percentile column takes.
constexpr double kColumnShare = 0.6;
// Between a marker or a column and the value over it, and around every value.
constexpr int kValueGap = 3;
constexpr int kChartMargin = 4;
// Room over the plot for the top label of the value axis.
constexpr int kTopMargin = 12;
// Room right of the plot for the start of the last names.
constexpr int kRightMargin = 24;
// The width of the value axis's labels, taken before a chart was laid out.
constexpr int kValueAxisGuess = 40;
// What a chart gives its names when they are short: the rest of kChartHeight is the plot.
constexpr int kBaseNameBand = 40;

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

void fitRange(QValueAxis* axis, double low, double high)
{
    const double top = std::max(5.0, high * 1.15 + 1);
    axis->setRange(std::min(0.0, low * 1.15), top);
    axis->applyNiceNumbers();
    // The chart measures the labels' width again only when the number of ticks changes: a range
    // from 0-5 to 0-100 in six ticks each would keep the width of "5" and cut "100" short.
    const int ticks = axis->tickCount();
    axis->setTickCount(ticks + 1);
    axis->setTickCount(ticks);
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

} // namespace

// The markers, values and test names of one chart, painted by one item over its plot: a chart of
// fifty tests writes some three hundred of them, which as items of their own would cost a
// kilobyte and more each.
class ChartMarks : public QGraphicsItem {
public:
    struct Dot {
        QRectF box;
        QColor colour;
    };
    struct Text {
        QString text;
        QPointF at; // the top left corner before turning
        double angle = 0;
        QRectF box; // what it covers once turned
    };

    explicit ChartMarks(QChart* chart) : QGraphicsItem(chart), m_chart(chart)
    {
        setZValue(10);
        setAcceptedMouseButtons(Qt::NoButton);
    }

    QList<Dot> dots;
    QList<Text> values;
    QList<Text> names;
    QFont valueFont = Theme::font(kPointValuePixels);
    QFont nameFont = TestTrendCharts::nameFont();

    // Everything is in place: repaint.
    void changed()
    {
        prepareGeometryChange();
        m_bounds = QRectF(QPointF(0, 0), m_chart->size());
        update();
    }

    QRectF boundingRect() const override { return m_bounds; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        for (const Dot& dot : std::as_const(dots)) {
            painter->setBrush(dot.colour);
            painter->drawEllipse(dot.box);
        }
        painter->setBrush(Qt::NoBrush);
        painter->setPen(Qt::black);
        painter->setFont(valueFont);
        for (const Text& value : std::as_const(values))
            painter->drawText(value.box, Qt::AlignCenter, value.text);
        painter->setPen(kNameGrey);
        painter->setFont(nameFont);
        const QFontMetricsF metrics(nameFont);
        for (const Text& name : std::as_const(names)) {
            painter->save();
            painter->translate(name.at);
            painter->rotate(name.angle);
            painter->drawText(QPointF(0, metrics.ascent()), name.text);
            painter->restore();
        }
    }

private:
    QChart* m_chart;
    QRectF m_bounds;
};

TestTrendCharts::TestTrendCharts(bool sectionView, int headingPixels, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto name = [sectionView](const char* text) {
        return sectionView ? QString() : QString::fromLatin1(text);
    };

    column->addWidget(heading(QStringLiteral("Over all Test Performance"), headingPixels));
    auto* legend = new QHBoxLayout;
    legend->setSpacing(5);
    legend->addWidget(legendLabel(QStringLiteral("Attempted"), Theme::brandNavy));
    legend->addWidget(legendLabel(QStringLiteral("Correct"), kGreen));
    legend->addWidget(legendLabel(QStringLiteral("Not correct"), kRed));
    legend->addStretch(1);
    column->addLayout(legend);
    column->addSpacing(20);
    m_charts[Performance] = makeChart();
    lineSeries(m_charts[Performance], name("Attempted"), Theme::brandNavy);
    lineSeries(m_charts[Performance], name("Right"), kGreen);
    lineSeries(m_charts[Performance], name("Wrong"), kRed);
    column->addWidget(m_charts[Performance].frame);
    column->addSpacing(30);

    column->addWidget(heading(QStringLiteral("Overall Percentile"), headingPixels));
    if (sectionView) {
        auto* caption = new QLabel(QStringLiteral("Attempted"));
        caption->setFont(Theme::font(16));
        caption->setContentsMargins(8, 8, 8, 8);
        column->addWidget(caption);
    }
    ChartParts& percentile = m_charts[Percentile] = makeChart();
    // The percentiles are the area under one line: a column per test while there is room for
    // columns, drawn as the line's steps up and down, and beyond that the outline of the area
    // under the values. A QtCharts column costs some 4 KiB, a point of a line a few bytes.
    percentile.areaTop = new QLineSeries;
    percentile.areaBase = new QLineSeries;
    percentile.area = new QAreaSeries(percentile.areaTop, percentile.areaBase);
    // The area draws its two lines but does not own them.
    percentile.areaTop->setParent(percentile.area);
    percentile.areaBase->setParent(percentile.area);
    percentile.area->setName(name("Percentile"));
    percentile.area->setColor(Theme::brandNavy);
    percentile.view->chart()->addSeries(percentile.area);
    percentile.area->attachAxis(percentile.x);
    percentile.area->attachAxis(percentile.y);
    column->addWidget(percentile.frame);
    column->addSpacing(30);

    column->addWidget(heading(QStringLiteral("Test Wise MPM"), headingPixels));
    m_charts[Mpm] = makeChart();
    lineSeries(m_charts[Mpm], name("MPM"), kIndigo);
    column->addWidget(m_charts[Mpm].frame);
    column->addSpacing(30);

    column->addWidget(heading(QStringLiteral("Scores by Test"), headingPixels));
    m_charts[Score] = makeChart();
    lineSeries(m_charts[Score], name("Score"), kIndigo);
    column->addWidget(m_charts[Score].frame);

    for (int c = Performance; c <= Score; ++c) {
        const auto chart = Chart(c);
        // The plot area moves with the value axis's width and the window's; what is written
        // around the points follows it. The chart tells of its new plot area while it lays itself
        // out, and a view resized then would leave the chart at the size it is being given: the
        // views are fitted once that layout is over.
        connect(m_charts[c].view->chart(), &QChart::plotAreaChanged, this, [this, chart] {
            layOut(chart);
            QMetaObject::invokeMethod(this, &TestTrendCharts::fitWidths, Qt::QueuedConnection);
        });
    }
}

TestTrendCharts::ChartParts TestTrendCharts::makeChart()
{
    ChartParts parts;
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(kChartMargin, kTopMargin, kRightMargin, kBaseNameBand));
    // The tests stand at 0, 1, 2, ...; their names are written under the plot by layOut().
    parts.x = new QValueAxis;
    parts.x->setRange(-0.5, 0.5);
    parts.x->setVisible(false);
    chart->addAxis(parts.x, Qt::AlignBottom);
    parts.y = new QValueAxis;
    parts.y->setLabelFormat(QStringLiteral("%g"));
    parts.y->setLabelsFont(Theme::font(11));
    chart->addAxis(parts.y, Qt::AlignLeft);
    parts.nameBand = kBaseNameBand;
    parts.marks = new ChartMarks(chart);

    parts.view = new QChartView(chart);
    parts.view->setObjectName(QStringLiteral("trendChart"));
    parts.view->setRenderHint(QPainter::Antialiasing);
    parts.view->setFixedHeight(kChartHeight);
    parts.view->setMinimumWidth(0);
    parts.view->setFocusPolicy(Qt::NoFocus);
    parts.view->viewport()->installEventFilter(this);
    // The chart lies in an area that scrolls it sideways, under a scroll bar, while it is wider
    // than the page; fitWidths() sizes both.
    parts.frame = new QScrollArea;
    parts.frame->setObjectName(QStringLiteral("trendChartFrame"));
    parts.frame->setFrameShape(QFrame::NoFrame);
    parts.frame->setWidgetResizable(false);
    parts.frame->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    parts.frame->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    parts.frame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    parts.frame->setFocusPolicy(Qt::NoFocus);
    parts.frame->setWidget(parts.view);
    parts.frame->setFixedHeight(kChartHeight);
    return parts;
}

QLineSeries* TestTrendCharts::lineSeries(ChartParts& chart, const QString& name,
                                         const QColor& colour)
{
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidth(2);
    series->setPen(pen);
    series->setColor(colour);
    chart.view->chart()->addSeries(series);
    series->attachAxis(chart.x);
    series->attachAxis(chart.y);
    series->setPointsVisible(false);
    chart.lines << series;
    return series;
}

QList<QChartView*> TestTrendCharts::views() const
{
    QList<QChartView*> out;
    for (const ChartParts& chart : m_charts)
        out << chart.view;
    return out;
}

QList<TestTrendCharts::Mark> TestTrendCharts::testNames(Chart chart) const
{
    QList<Mark> out;
    for (const ChartMarks::Text& name : std::as_const(m_charts[chart].marks->names))
        out << Mark{name.text, name.box};
    return out;
}

QList<TestTrendCharts::Mark> TestTrendCharts::valueLabels(Chart chart) const
{
    QList<Mark> out;
    for (const ChartMarks::Text& value : std::as_const(m_charts[chart].marks->values))
        out << Mark{value.text, value.box};
    return out;
}

QFont TestTrendCharts::nameFont()
{
    return Theme::font(kNamePixels);
}

QList<QRectF> TestTrendCharts::markers(Chart chart) const
{
    QList<QRectF> out;
    for (const ChartMarks::Dot& dot : std::as_const(m_charts[chart].marks->dots))
        out << dot.box;
    return out;
}

void TestTrendCharts::setPoints(const QList<TrendPoint>& points)
{
    if (points == m_points && m_fills > 0)
        return;
    m_points = points;
    ++m_fills;

    QList<QPointF> attempted, right, wrong, mpm, score;
    QList<qreal> percentile;
    double low = 0, highCounts = 0, highPercentile = 0, highMpm = 0, highScore = 0;
    double lowPercentile = 0, lowMpm = 0, lowScore = 0;
    attempted.reserve(points.size());
    right.reserve(points.size());
    wrong.reserve(points.size());
    mpm.reserve(points.size());
    score.reserve(points.size());
    percentile.reserve(points.size());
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
    for (ChartParts& chart : m_charts)
        chart.x->setRange(-0.5, std::max<qsizetype>(1, points.size()) - 0.5);
    m_charts[Performance].lines[0]->replace(attempted);
    m_charts[Performance].lines[1]->replace(right);
    m_charts[Performance].lines[2]->replace(wrong);
    m_charts[Mpm].lines[0]->replace(mpm);
    m_charts[Score].lines[0]->replace(score);
    m_percentileValues = percentile;
    fillPercentiles();

    fitRange(m_charts[Performance].y, low, highCounts);
    fitRange(m_charts[Percentile].y, lowPercentile, highPercentile);
    fitRange(m_charts[Mpm].y, lowMpm, highMpm);
    fitRange(m_charts[Score].y, lowScore, highScore);
    fitNameBand();
    for (int c = Performance; c <= Score; ++c)
        layOut(Chart(c));
}

void TestTrendCharts::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitWidths();
}

void TestTrendCharts::fitWidths()
{
    const int page = width();
    if (page <= 0)
        return;
    const qsizetype count = m_points.size();
    for (ChartParts& chart : m_charts) {
        int wanted = page;
        if (count <= kMostNamedTests) {
            // Beside its plot a chart takes the value axis and its margins, whatever its width.
            QChart* plotChart = chart.view->chart();
            const double measured = plotChart->size().width() - plotChart->plotArea().width();
            const int beside = plotChart->plotArea().width() > 0 && measured > 0
                                   ? int(std::ceil(measured))
                                   : kChartMargin + kRightMargin + kValueAxisGuess;
            wanted = std::max<int>(page, int(count * nameSpacing()) + beside);
        }
        const int bar = wanted > page ? chart.frame->horizontalScrollBar()->sizeHint().height() : 0;
        chart.view->resize(wanted, chart.view->height());
        chart.frame->setFixedHeight(chart.view->height() + bar);
    }
}

int TestTrendCharts::labelRoom() const
{
    const QRectF plot = m_charts[Performance].view->chart()->plotArea();
    // Before the first layout the page is about as wide as a phone.
    const double wide = plot.width() > 0 ? plot.width() : 300;
    return std::max(1, int(wide / nameSpacing()));
}

int TestTrendCharts::nameSpacing()
{
    // Names turned kNameAngle degrees run in parallel strips as high as their ink, from the top
    // of a bracket to the foot of a descender: tests that stand that height over the angle's
    // sine apart keep the strips apart.
    static const int spacing = [] {
        const double ink =
            QFontMetricsF(nameFont()).tightBoundingRect(QStringLiteral("(Mgjy|)")).height();
        return int(std::ceil(ink / std::sin(kNameAngle * M_PI / 180)));
    }();
    return spacing;
}

bool TestTrendCharts::columnsFit() const
{
    const QRectF plot = m_charts[Percentile].view->chart()->plotArea();
    // Before the first layout the page is about as wide as a phone.
    const double wide = plot.width() > 0 ? plot.width() : 300;
    return wide / std::max<qsizetype>(1, m_points.size()) >= kColumnSpacing;
}

void TestTrendCharts::fillPercentiles()
{
    ChartParts& chart = m_charts[Percentile];
    chart.columns = columnsFit();
    const qsizetype count = m_percentileValues.size();
    QList<QPointF> top;
    if (chart.columns) {
        // Each column rises from the axis, kColumnShare of a test wide, and falls back to it.
        const double half = kColumnShare / 2;
        top.reserve(4 * count);
        for (qsizetype i = 0; i < count; ++i) {
            const double value = m_percentileValues[i];
            top << QPointF(i - half, 0) << QPointF(i - half, value) << QPointF(i + half, value)
                << QPointF(i + half, 0);
        }
        // The line's runs along the axis between the columns are not drawn.
        chart.area->setPen(Qt::NoPen);
    } else {
        top.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            top << QPointF(i, m_percentileValues[i]);
        chart.area->setPen(QPen(Theme::brandNavy, 1));
    }
    chart.areaTop->replace(top);
    if (top.isEmpty())
        chart.areaBase->clear();
    else
        chart.areaBase->replace({QPointF(top.first().x(), 0), QPointF(top.last().x(), 0)});
}

void TestTrendCharts::layOut(Chart which)
{
    ChartParts& chart = m_charts[which];
    if (chart.view->chart()->plotArea().isEmpty())
        return;
    if (which == Percentile && chart.columns != columnsFit())
        fillPercentiles();
    const double spacing =
        chart.view->chart()->plotArea().width() / std::max<qsizetype>(1, m_points.size());
    const bool markers = spacing >= kMarkerSpacing;
    if (which == Performance)
        m_markers = markers;
    // Thousands of points a pixel or less apart run together under a thick pen.
    const int penWidth = spacing >= kThickLineSpacing ? 2 : 1;
    for (QLineSeries* line : chart.lines) {
        if (line->pen().width() != penWidth) {
            QPen pen = line->pen();
            pen.setWidth(penWidth);
            line->setPen(pen);
        }
    }
    placeMarkers(chart, markers);
    placeNames(chart);
    placeValues(chart);
    chart.marks->changed();
}

void TestTrendCharts::placeMarkers(ChartParts& chart, bool shown)
{
    QChart* plotChart = chart.view->chart();
    QList<ChartMarks::Dot>& dots = chart.marks->dots;
    dots.clear();
    if (!shown)
        return;
    for (QLineSeries* line : chart.lines) {
        for (const QPointF& point : line->points()) {
            const QPointF at = plotChart->mapToPosition(point, line);
            dots.append({QRectF(at.x() - kMarkerSize / 2.0, at.y() - kMarkerSize / 2.0, kMarkerSize,
                                kMarkerSize),
                         line->color()});
        }
    }
}

void TestTrendCharts::placeNames(ChartParts& chart)
{
    QChart* plotChart = chart.view->chart();
    const QRectF plot = plotChart->plotArea();
    const qsizetype count = m_points.size();
    const int room = std::max(1, int(plot.width() / nameSpacing()));
    const qsizetype step = std::max<qsizetype>(1, (count + room - 1) / room);
    const QFontMetrics metrics(chart.marks->nameFont);
    const double sine = std::sin(kNameAngle * M_PI / 180);
    const double cosine = std::cos(kNameAngle * M_PI / 180);
    const double viewRight = plotChart->size().width() - kChartMargin;
    QAbstractSeries* series =
        chart.lines.isEmpty() ? static_cast<QAbstractSeries*>(chart.area) : chart.lines.first();
    QList<ChartMarks::Text>& names = chart.marks->names;
    names.clear();
    chart.namedTests.clear();
    for (qsizetype i = 0; i < count; i += step) {
        const QPointF at = plotChart->mapToPosition(QPointF(i, 0), series);
        // A name starts at its test and runs down to the right; near the right edge it is cut
        // to what is left there.
        const double x = at.x() + metrics.height() * sine / 2;
        const double left = (viewRight - x) / cosine;
        const int width = std::max(0, std::min(kNameWidth, int(left)));
        const QString text = metrics.elidedText(m_points[i].title, Qt::ElideRight, width);
        const QPointF corner(x, plot.bottom() + kNameGap);
        QTransform turn;
        turn.translate(corner.x(), corner.y());
        turn.rotate(kNameAngle);
        const QRectF box =
            turn.mapRect(QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height()));
        names.append({text, corner, double(kNameAngle), box});
        chart.namedTests << int(i);
    }
}

void TestTrendCharts::fitNameBand()
{
    // The band under the plot is as deep as the longest name needs, and the chart grows with it,
    // so that the plot keeps its height. It follows the tests, not the width: a resize never
    // moves the plot.
    const QFontMetrics metrics(Theme::font(kNamePixels));
    int longest = 0;
    for (const TrendPoint& p : std::as_const(m_points))
        longest = std::max(longest, std::min(kNameWidth, metrics.horizontalAdvance(p.title)));
    const double sine = std::sin(kNameAngle * M_PI / 180);
    const double cosine = std::cos(kNameAngle * M_PI / 180);
    const int band =
        std::max(kBaseNameBand, int(std::ceil(longest * sine + metrics.height() * cosine)) +
                                    kNameGap + kChartMargin);
    for (ChartParts& chart : m_charts) {
        if (band == chart.nameBand)
            continue;
        chart.nameBand = band;
        chart.view->setFixedHeight(kChartHeight - kBaseNameBand + band);
        chart.view->chart()->setMargins(QMargins(kChartMargin, kTopMargin, kRightMargin, band));
    }
    fitWidths();
}

double TestTrendCharts::valueOf(Chart chart, int series, int test) const
{
    const TrendPoint& p = m_points[test];
    switch (chart) {
    case Performance:
        return series == 0 ? p.attempted : series == 1 ? p.right : p.wrong;
    case Percentile:
        return p.percentile;
    case Mpm:
        return p.mpm;
    case Score:
        return p.marks;
    }
    return 0;
}

void TestTrendCharts::placeValues(ChartParts& chart)
{
    QChart* plotChart = chart.view->chart();
    const QRectF plot = plotChart->plotArea();
    const qsizetype count = m_points.size();
    const double spacing = plot.width() / std::max<qsizetype>(1, count);
    const auto which = Chart(&chart - m_charts);
    QList<ChartMarks::Text>& values = chart.marks->values;
    values.clear();
    if (spacing >= kValueSpacing && count > 0) {
        const QFontMetrics metrics(chart.marks->valueFont);
        // What a value must keep clear of: every marker of the chart, then every value placed.
        QList<QRectF> taken;
        const double radius = kMarkerSize / 2.0 + kValueGap;
        for (QLineSeries* line : chart.lines) {
            for (const QPointF& point : line->points()) {
                const QPointF at = plotChart->mapToPosition(point, line);
                taken << QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
            }
        }
        const int seriesCount = chart.area ? (chart.columns ? 1 : 0) : int(chart.lines.size());
        for (int s = 0; s < seriesCount; ++s) {
            QAbstractSeries* series =
                chart.area ? static_cast<QAbstractSeries*>(chart.area) : chart.lines[s];
            for (qsizetype i = 0; i < count; ++i) {
                const double value = valueOf(which, s, int(i));
                const QString text = number(value);
                const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
                const QPointF at = plotChart->mapToPosition(QPointF(i, value), series);
                const double lift = chart.area ? kValueGap : radius;
                // Over the point, or under it when over it is taken.
                const QRectF over(at.x() - size.width() / 2, at.y() - lift - size.height(),
                                  size.width(), size.height());
                const QRectF under = over.translated(0, size.height() + 2 * lift);
                const auto clear = [&](const QRectF& box) {
                    if (box.top() < plot.top() - kValueGap * 4 || box.bottom() > plot.bottom())
                        return false;
                    const QRectF padded = box.adjusted(-kValueGap, 0, kValueGap, 0);
                    return std::none_of(taken.begin(), taken.end(),
                                        [&](const QRectF& t) { return t.intersects(padded); });
                };
                const QRectF* box = clear(over)                     ? &over
                                    : (!chart.area && clear(under)) ? &under
                                                                    : nullptr;
                if (!box)
                    continue;
                taken << *box;
                values.append({text, box->topLeft(), 0, *box});
            }
        }
    }
}

QString TestTrendCharts::toolTipAt(Chart which, QPoint position) const
{
    const ChartParts& chart = m_charts[which];
    QChart* plotChart = chart.view->chart();
    const QRectF plot = plotChart->plotArea();
    const QPointF scene = chart.view->mapToScene(position);
    // Over the plot or the names under it.
    if (m_points.isEmpty() || scene.y() < plot.top())
        return {};
    QAbstractSeries* series =
        chart.area ? static_cast<QAbstractSeries*>(chart.area) : chart.lines.first();
    const double x = plotChart->mapToValue(scene, series).x();
    const int test = int(std::lround(x));
    if (test < 0 || test >= m_points.size() || std::abs(x - test) > 0.5)
        return {};
    const TrendPoint& p = m_points[test];
    QString text = p.title;
    switch (which) {
    case Performance:
        text += QStringLiteral("\nAttempted: %1\nRight: %2\nWrong: %3")
                    .arg(number(p.attempted), number(p.right), number(p.wrong));
        break;
    case Percentile:
        text += QStringLiteral("\nPercentile: ") + number(p.percentile);
        break;
    case Mpm:
        text += QStringLiteral("\nMPM: ") + number(p.mpm);
        break;
    case Score:
        text += QStringLiteral("\nScore: ") + number(p.marks);
        break;
    }
    return text;
}

bool TestTrendCharts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        for (int c = Performance; c <= Score; ++c) {
            if (watched != m_charts[c].view->viewport())
                continue;
            const auto* help = static_cast<QHelpEvent*>(event);
            const QString text = toolTipAt(Chart(c), help->pos());
            if (text.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), ElidedLabel::toolTipFor(text),
                                   m_charts[c].view->viewport());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
