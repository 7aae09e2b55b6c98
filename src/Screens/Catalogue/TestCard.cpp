#include "Screens/Catalogue/TestCard.h"

#include "platform/DateFormat.h"
#include "platform/JsonReader.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
constexpr int kBoxHeight = 80;
constexpr int kBoxPicture = 50;
constexpr int kBoxGap = 10;
const QColor kBoxColor(0xEE, 0xEE, 0xEE);
const QColor kCountGrey(0x75, 0x75, 0x75);

TestCard::Attempt attemptOf(const QJsonValue& isEnd)
{
    if (isEnd.isNull() || isEnd.isUndefined())
        return TestCard::Attempt::NotTaken;
    if (isEnd.isDouble() && isEnd.toDouble() == 1)
        return TestCard::Attempt::Finished;
    if (isEnd.isDouble() && isEnd.toDouble() == 0)
        return TestCard::Attempt::Begun;
    return TestCard::Attempt::Other;
}

QString orZero(const QJsonValue& v)
{
    return v.isNull() || v.isUndefined() ? QStringLiteral("0") : jsonText(v);
}

QString twoDecimals(double v)
{
    return QString::number(v, 'f', 2);
}

// The date line: a label and the date, or nothing for an attempt state without one.
void dateLineOf(TestCard::Facts& f, const std::optional<QString>& attemptedAt,
                const std::optional<QString>& testDate)
{
    switch (f.attempt) {
    case TestCard::Attempt::Finished:
        f.dateLabel = QStringLiteral("Attempted Date: ");
        f.date = DateFormat::yMMMd(attemptedAt) + (f.areaTest ? QString() : QStringLiteral("  "));
        break;
    case TestCard::Attempt::NotTaken:
    case TestCard::Attempt::Begun:
        f.dateLabel = QStringLiteral("Release Date: ");
        f.date =
            DateFormat::yMMMd(testDate) + (f.areaTest ? QStringLiteral(" ") : QStringLiteral("  "));
        break;
    case TestCard::Attempt::Other:
        break;
    }
}

std::optional<QString> textAt(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

QLabel* piece(const QString& text, QFont::Weight weight, const QColor& colour)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("weight", int(weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QString joined(const QList<QLabel*>& pieces)
{
    QString out;
    for (const QLabel* p : pieces)
        out += p->text();
    return out;
}

class ResultBoxWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kBoxColor);
        p.drawRoundedRect(rect(), 8, 8);
    }
};
} // namespace

TestCard::Facts TestCard::factsOf(const SectionTestList& test)
{
    Facts f;
    f.record = test;
    f.id = test.id;
    f.title = test.mockTitle;
    f.questions = test.totalQuestions ? QString::number(*test.totalQuestions) : QStringLiteral("0");
    f.marks = test.totalMarks ? QString::number(*test.totalMarks) : QStringLiteral("0");
    f.duration = test.mockDuration.value_or(QStringLiteral("0"));
    f.attempt = attemptOf(test.isEnd ? QJsonValue(*test.isEnd) : QJsonValue());
    f.isEnd = jsonText(test.isEnd);
    dateLineOf(f, test.attemptedAt, test.testDate);
    f.score = test.marks ? QString::number(*test.marks) : QStringLiteral("0");
    f.mpm = test.marksPerMinute ? twoDecimals(*test.marksPerMinute) : QStringLiteral("0");
    f.percentile = test.percentile ? orZero(*test.percentile) : QStringLiteral("0");
    f.rank = test.rank ? orZero(*test.rank) : QStringLiteral("0");
    return f;
}

TestCard::Facts TestCard::factsOf(const QJsonObject& o)
{
    Facts f;
    f.areaTest = true;
    f.object = o;
    const QJsonValue id = o.value(QStringLiteral("id"));
    if (id.isDouble())
        f.id = int(id.toDouble());
    f.title = textAt(o, QStringLiteral("mock_title"));
    f.questions = orZero(o.value(QStringLiteral("total_questions")));
    f.marks = orZero(o.value(QStringLiteral("total_marks")));
    f.duration = orZero(o.value(QStringLiteral("mock_duration")));
    const QJsonValue isEnd = o.value(QStringLiteral("is_end"));
    f.attempt = attemptOf(isEnd);
    f.isEnd = jsonText(isEnd);
    dateLineOf(f, textAt(o, QStringLiteral("attempted_at")),
               textAt(o, QStringLiteral("test_date")));
    f.score = orZero(o.value(QStringLiteral("marks")));
    const QJsonValue mpm = o.value(QStringLiteral("marks_per_minute"));
    f.mpm = mpm.isDouble() ? twoDecimals(mpm.toDouble()) : orZero(mpm);
    return f;
}

TestCard::TestCard(Facts facts, Look look, bool showPercentileAndRank, QWidget* parent)
    : ShadowCard(10, parent), m_facts(std::move(facts)), m_look(look),
      m_title(new QLabel(m_facts.title.value_or(QString())))
{
    setObjectName(QStringLiteral("testCard"));
    const bool desktop = look == Look::Desktop;
    const bool finished = m_facts.attempt == Attempt::Finished;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kShadow + 15, kShadow + 13, kShadow + 15, kShadow + 17);
    column->setSpacing(10);

    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    column->addWidget(m_title);

    // Counts: value, then label, three times; an area test's duration keeps a blank of its own.
    auto* counts = new QHBoxLayout;
    counts->setSpacing(0);
    m_countPieces = {piece(m_facts.questions + QLatin1Char(' '), QFont::DemiBold, kCountGrey),
                     piece(QStringLiteral("Questions  |  "), QFont::Normal, Qt::black),
                     piece(m_facts.marks + QLatin1Char(' '), QFont::DemiBold, kCountGrey),
                     piece(QStringLiteral("Marks  |  "), QFont::Normal, Qt::black),
                     piece(m_facts.duration + (m_facts.areaTest ? QStringLiteral(" ") : QString()),
                           QFont::DemiBold, kCountGrey),
                     piece(QStringLiteral(" Mins "), QFont::Normal, Qt::black)};
    for (QLabel* p : m_countPieces)
        counts->addWidget(p);
    counts->addStretch();

    auto* dateLine = new QHBoxLayout;
    dateLine->setSpacing(0);
    if (!m_facts.dateLabel.isEmpty()) {
        m_datePieces = {piece(m_facts.dateLabel, QFont::DemiBold, Qt::black),
                        piece(m_facts.date, QFont::Normal, Qt::black)};
        for (QLabel* p : m_datePieces)
            dateLine->addWidget(p);
    }
    dateLine->addStretch();

    const QString label = finished                            ? QStringLiteral("Analyse")
                          : m_facts.attempt == Attempt::Begun ? QStringLiteral("Continue")
                                                              : QStringLiteral("Start");
    m_action = new ElevatedButtonWidget(label, [this, finished] {
        if (finished)
            Q_EMIT analysePressed();
        else
            Q_EMIT startPressed();
    });
    m_action->setObjectName(QStringLiteral("cardAction"));

    if (desktop) {
        auto* row = new QHBoxLayout;
        auto* lines = new QVBoxLayout;
        lines->setSpacing(8);
        lines->addLayout(counts);
        lines->addLayout(dateLine);
        row->addLayout(lines, 1);
        row->addWidget(m_action, 0, Qt::AlignVCenter);
        column->addLayout(row);
    } else {
        column->addLayout(counts);
        if (!finished)
            dateLine->addWidget(m_action);
        column->addLayout(dateLine);
    }

    if (finished) {
        QWidget* score =
            resultBox(QStringLiteral("p5"), m_facts.score, 30, QStringLiteral("Score"));
        QWidget* mpm = resultBox(QStringLiteral("mpm"), m_facts.mpm, 20, QStringLiteral("MPM"));
        const bool fourBoxes = showPercentileAndRank && !m_facts.areaTest;
        QWidget* percentile = nullptr;
        QWidget* rank = nullptr;
        if (fourBoxes) {
            percentile = resultBox(QStringLiteral("per"), m_facts.percentile, 30,
                                   QStringLiteral("Percentile"));
            rank = resultBox(QStringLiteral("p4"), m_facts.rank, 30, QStringLiteral("Rank"));
        }
        auto pair = [](QWidget* a, QWidget* b) {
            auto* w = new QWidget;
            auto* l = new QHBoxLayout(w);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(kBoxGap);
            l->addWidget(a, 1);
            l->addWidget(b, 1);
            return w;
        };
        if (!desktop) {
            column->addWidget(pair(score, mpm));
            if (fourBoxes)
                column->addWidget(pair(percentile, rank));
            column->addWidget(m_action, 0, Qt::AlignHCenter);
        } else if (fourBoxes) {
            m_pairs = new ResultPairs(pair(score, mpm), pair(percentile, rank));
            column->addWidget(m_pairs);
        } else {
            m_scoreRow = new QHBoxLayout;
            m_scoreRow->setSpacing(0);
            m_scoreRow->addWidget(score);
            m_scoreGap = new QSpacerItem(kBoxGap, 1, QSizePolicy::Fixed, QSizePolicy::Minimum);
            m_scoreRow->addSpacerItem(m_scoreGap);
            m_scoreRow->addWidget(mpm);
            m_scoreRow->addStretch();
            column->addLayout(m_scoreRow);
        }
    }
}

QWidget* TestCard::resultBox(const QString& picture, const QString& value, int valuePixels,
                             const QString& label)
{
    auto* box = new ResultBoxWidget;
    box->setObjectName(QStringLiteral("resultBox"));
    box->setProperty("label", label);
    box->setProperty("value", value);
    box->setFixedHeight(kBoxHeight);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 0, 16, 0);
    row->setSpacing(10);
    auto* image = new QLabel;
    image->setPixmap(
        QPixmap(QStringLiteral(":/assets/images/%1.png").arg(picture))
            .scaled(kBoxPicture, kBoxPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    image->setFixedSize(kBoxPicture, kBoxPicture);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* valueLabel = new QLabel(value);
    valueLabel->setTextFormat(Qt::PlainText);
    valueLabel->setFont(Theme::font(valuePixels, QFont::Bold));
    auto* name = new QLabel(label);
    name->setFont(Theme::font(14, QFont::Medium));
    texts->addStretch();
    texts->addWidget(valueLabel);
    texts->addWidget(name);
    texts->addStretch();
    row->addWidget(image);
    row->addLayout(texts);
    row->addStretch();
    m_boxes << box;
    return box;
}

void TestCard::applyWindowWidth(int w)
{
    const bool desktop = m_look == Look::Desktop;
    const int lineSize = w > 600 ? 16 : 14;
    for (QLabel* p : m_countPieces + m_datePieces)
        p->setFont(Theme::font(lineSize, QFont::Weight(p->property("weight").toInt())));
    int titleSize = 16;
    if (!desktop)
        titleSize = w > 600 ? 22 : 16;
    else if (m_facts.areaTest)
        titleSize = w > 600 ? 18 : 16;
    m_title->setFont(Theme::font(titleSize, QFont::Bold));

    if (m_scoreGap) {
        // Beside the fixed gap, record cards put extra room between Score and MPM; area-test
        // cards have the extra room alone.
        const int extra = w > 1000 ? w / 5 : 15;
        m_scoreGap->changeSize(extra + (m_facts.areaTest ? 0 : kBoxGap), 1, QSizePolicy::Fixed,
                               QSizePolicy::Minimum);
        m_scoreRow->invalidate();
    }
    if (m_pairs)
        m_pairs->setPairWidth(w > 1100 ? std::optional<int>(w / 3) : std::nullopt);
}

QString TestCard::countsText() const
{
    return joined(m_countPieces);
}

QString TestCard::dateText() const
{
    return joined(m_datePieces);
}

QList<QPair<QString, QString>> TestCard::resultBoxes() const
{
    QList<QPair<QString, QString>> out;
    for (const QWidget* box : m_boxes)
        out.append({box->property("label").toString(), box->property("value").toString()});
    return out;
}

ResultPairs::ResultPairs(QWidget* first, QWidget* second, QWidget* parent)
    : QWidget(parent), m_first(first), m_second(second)
{
    first->setParent(this);
    second->setParent(this);
    relayout();
}

void ResultPairs::setPairWidth(std::optional<int> width)
{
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
    const int pair = m_pairWidth ? qMin(*m_pairWidth, w) : w;
    m_sideBySide = m_pairWidth && 2 * pair <= w;
    if (m_sideBySide) {
        m_first->setGeometry(0, 0, pair, kBoxHeight);
        m_second->setGeometry(w - pair, 0, pair, kBoxHeight);
        setFixedHeight(kBoxHeight);
    } else {
        m_first->setGeometry(0, 0, pair, kBoxHeight);
        m_second->setGeometry(0, kBoxHeight + kBoxGap, pair, kBoxHeight);
        setFixedHeight(2 * kBoxHeight + kBoxGap);
    }
}
