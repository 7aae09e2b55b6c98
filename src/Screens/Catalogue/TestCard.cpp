#include "Screens/Catalogue/TestCard.h"

#include "platform/DateFormat.h"
#include "platform/JsonReader.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Theme.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QtMath>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kBoxHeight = 80;
constexpr int kBoxPicture = 50;
constexpr int kBoxGap = 10;
// A value from the back end takes at most this much of its line; a longer one ends in "…".
constexpr int kMaximumValueWidth = 240;
const QColor kBoxColor(0xEE, 0xEE, 0xEE);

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

// The pictures of the result boxes, loaded and scaled once for every card.
QPixmap boxPicture(const QString& name)
{
    const QString key = QStringLiteral("testCard/") + name;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture =
            QPixmap(QStringLiteral(":/assets/images/%1.png").arg(name))
                .scaled(kBoxPicture, kBoxPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

QFont weighted(QFont font, QFont::Weight weight)
{
    font.setWeight(weight);
    return font;
}
} // namespace

// A line of texts side by side, each in its own weight and colour, painted in one widget. A
// piece that comes from the back end is cut to kMaximumValueWidth.
class TextPieces : public QWidget {
public:
    struct Piece {
        QString text;
        QFont::Weight weight = QFont::Normal;
        QColor colour = Qt::black;
        bool fromBackEnd = false;
    };

    explicit TextPieces(QWidget* parent = nullptr) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    void setPieces(QList<Piece> pieces)
    {
        m_pieces = std::move(pieces);
        reshape();
    }

    void setPixelSize(int pixels)
    {
        m_pixels = pixels;
        reshape();
    }

    QString text() const
    {
        QString out;
        for (const Piece& p : m_pieces)
            out += p.text;
        return out;
    }

    QSize sizeHint() const override { return {m_width, m_height}; }
    // The whole line, so that a narrow window scrolls sideways rather than cutting it off.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        int x = 0;
        for (int i = 0; i < m_pieces.size(); ++i) {
            const QFont font = weighted(Theme::font(m_pixels), m_pieces[i].weight);
            p.setFont(font);
            p.setPen(m_pieces[i].colour);
            p.drawText(QRect(x, 0, m_shown[i].second, height()),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_shown[i].first);
            x += m_shown[i].second;
        }
    }

private:
    void reshape()
    {
        m_shown.clear();
        m_width = 0;
        m_height = 0;
        bool cut = false;
        for (const Piece& piece : std::as_const(m_pieces)) {
            const QFontMetrics metrics(weighted(Theme::font(m_pixels), piece.weight));
            QString shown = piece.text;
            if (piece.fromBackEnd) {
                shown = metrics.elidedText(shown.left(kMaximumValueWidth), Qt::ElideRight,
                                           kMaximumValueWidth);
                cut = cut || shown != piece.text;
            }
            const int w = metrics.horizontalAdvance(shown);
            m_shown.append({shown, w});
            m_width += w;
            m_height = std::max(m_height, metrics.height());
        }
        setToolTip(cut ? ElidedLabel::toolTipFor(text()) : QString());
        updateGeometry();
        update();
    }

    QList<Piece> m_pieces;
    QList<QPair<QString, int>> m_shown;
    int m_pixels = 14;
    int m_width = 0;
    int m_height = 0;
};

// One result: a picture beside its value over its label on a light grey rounded box, painted in
// one widget. Tapping it does nothing.
class ResultBox : public QWidget {
public:
    explicit ResultBox(QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("resultBox"));
        setFixedHeight(kBoxHeight);
    }

    void setContent(const QString& picture, int valuePixels, const QString& label)
    {
        m_picture = boxPicture(picture);
        m_valueFont = Theme::font(valuePixels, QFont::Bold);
        m_label = label;
        updateGeometry();
        update();
    }

    void setValue(const QString& value)
    {
        m_value = value;
        const QString shown =
            QFontMetrics(m_valueFont)
                .elidedText(value.left(kMaximumValueWidth), Qt::ElideRight, kMaximumValueWidth);
        setToolTip(shown == value ? QString() : ElidedLabel::toolTipFor(value));
        setAccessibleName(m_label + QStringLiteral(": ") + shown);
        updateGeometry();
        update();
    }

    QString label() const { return m_label; }
    QString value() const { return m_value; }

    QSize sizeHint() const override
    {
        // Widths rounded up: the texts are elided by their exact widths, which a rounded advance
        // can fall short of by a fraction of a pixel.
        const int valueWidth = std::min(
            kMaximumValueWidth,
            qCeil(QFontMetricsF(m_valueFont).horizontalAdvance(m_value.left(kMaximumValueWidth))));
        const int labelWidth = qCeil(QFontMetricsF(labelFont()).horizontalAdvance(m_label));
        return {kTextLeft + std::max(valueWidth, labelWidth) + kRightMargin, kBoxHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kBoxColor);
        p.drawRoundedRect(rect(), 8, 8);
        p.drawPixmap(kLeftMargin + (kBoxPicture - m_picture.width()) / 2,
                     (height() - m_picture.height()) / 2, m_picture);

        const QFontMetrics valueMetrics(m_valueFont);
        const QFontMetrics labelMetrics(labelFont());
        const int room = std::max(0, width() - kTextLeft - kRightMargin);
        const int top = (height() - valueMetrics.height() - labelMetrics.height()) / 2;
        p.setPen(Qt::black);
        p.setFont(m_valueFont);
        p.drawText(QRect(kTextLeft, top, room, valueMetrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   valueMetrics.elidedText(m_value.left(kMaximumValueWidth), Qt::ElideRight,
                                           std::min(room, kMaximumValueWidth)));
        p.setFont(labelFont());
        p.drawText(QRect(kTextLeft, top + valueMetrics.height(), room, labelMetrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   labelMetrics.elidedText(m_label, Qt::ElideRight, room));
    }

private:
    static QFont labelFont() { return Theme::font(14, QFont::Medium); }

    static constexpr int kLeftMargin = 12;
    static constexpr int kTextLeft = kLeftMargin + kBoxPicture + 10;
    // As narrow as the rounded corner allows: two boxes share a 360-wide phone's card.
    static constexpr int kRightMargin = 12;

    QPixmap m_picture;
    QFont m_valueFont;
    QString m_label;
    QString m_value;
};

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

TestCard::TestCard(Look look, QWidget* parent)
    : ShadowCard(10, parent), m_look(look), m_title(new ElidedLabel), m_counts(new TextPieces),
      m_date(new TextPieces), m_action(new ElevatedButtonWidget(QStringLiteral("Start"), [this] {
          if (m_facts.attempt == Attempt::Finished)
              Q_EMIT analysePressed();
          else
              Q_EMIT startPressed();
      }))
{
    setObjectName(QStringLiteral("testCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kShadow + 15, kShadow + 13, kShadow + 15, kShadow + 17);
    column->setSpacing(10);

    m_title->setMaximumLines(kTitleLines);
    column->addWidget(m_title);
    m_action->setObjectName(QStringLiteral("cardAction"));

    m_boxArea = new QWidget;
    auto* boxLayout = new QVBoxLayout(m_boxArea);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(kBoxGap);

    if (look == Look::Desktop) {
        auto* row = new QHBoxLayout;
        auto* lines = new QVBoxLayout;
        lines->setSpacing(8);
        lines->addWidget(m_counts);
        lines->addWidget(m_date);
        row->addLayout(lines, 1);
        row->addWidget(m_action, 0, Qt::AlignVCenter);
        column->addLayout(row);
        column->addWidget(m_boxArea);
    } else {
        column->addWidget(m_counts);
        m_dateRow = new QHBoxLayout;
        m_dateRow->setSpacing(0);
        m_dateRow->addWidget(m_date);
        m_dateRow->addStretch();
        m_dateRow->addWidget(m_action);
        column->addLayout(m_dateRow);
        // Score and MPM share the card's width, Percentile and Rank below them.
        auto pair = [this](int first, int second) {
            auto* w = new QWidget;
            auto* l = new QHBoxLayout(w);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(kBoxGap);
            l->addWidget(box(first), 1);
            l->addWidget(box(second), 1);
            return w;
        };
        m_firstPair = pair(0, 1);
        m_secondPair = pair(2, 3);
        boxLayout->addWidget(m_firstPair);
        boxLayout->addWidget(m_secondPair);
        column->addWidget(m_boxArea);
        m_bottomRow = new QHBoxLayout;
        m_bottomRow->setContentsMargins(0, 0, 0, 0);
        column->addLayout(m_bottomRow);
    }
    m_boxArea->hide();
}

TestCard::TestCard(Facts facts, Look look, bool showPercentileAndRank, QWidget* parent)
    : TestCard(look, parent)
{
    bind(std::move(facts), showPercentileAndRank);
}

ResultBox* TestCard::box(int index)
{
    static const struct {
        const char* picture;
        int valuePixels;
        const char* label;
    } kinds[4] = {
        {"p5", 30, "Score"}, {"mpm", 20, "MPM"}, {"per", 30, "Percentile"}, {"p4", 30, "Rank"}};
    if (!m_boxes[index]) {
        m_boxes[index] = new ResultBox;
        m_boxes[index]->setContent(QLatin1String(kinds[index].picture), kinds[index].valuePixels,
                                   QLatin1String(kinds[index].label));
    }
    return m_boxes[index];
}

void TestCard::bind(Facts facts, bool showPercentileAndRank)
{
    m_facts = std::move(facts);
    const bool finished = m_facts.attempt == Attempt::Finished;

    m_title->setText(m_facts.title.value_or(QString()));
    // Counts: value, then label, three times; an area test's duration keeps a blank of its own.
    m_counts->setPieces({{m_facts.questions + QLatin1Char(' '), QFont::DemiBold, Theme::grey600},
                         {QStringLiteral("Questions  |  ")},
                         {m_facts.marks + QLatin1Char(' '), QFont::DemiBold, Theme::grey600},
                         {QStringLiteral("Marks  |  ")},
                         {m_facts.duration + (m_facts.areaTest ? QStringLiteral(" ") : QString()),
                          QFont::DemiBold, Theme::grey600, true},
                         {QStringLiteral(" Mins ")}});
    if (m_facts.dateLabel.isEmpty()) {
        m_date->setPieces({});
        m_date->hide();
    } else {
        m_date->setPieces({{m_facts.dateLabel, QFont::DemiBold}, {m_facts.date}});
        m_date->show();
    }
    m_action->setLabel(finished                            ? QStringLiteral("Analyse")
                       : m_facts.attempt == Attempt::Begun ? QStringLiteral("Continue")
                                                           : QStringLiteral("Start"));

    const bool fourBoxes = showPercentileAndRank && !m_facts.areaTest;
    arrangeBoxes(!finished ? Boxes::None : fourBoxes ? Boxes::Four : Boxes::Two);
    if (finished) {
        box(0)->setValue(m_facts.score);
        box(1)->setValue(m_facts.mpm);
        if (fourBoxes) {
            box(2)->setValue(m_facts.percentile);
            box(3)->setValue(m_facts.rank);
        }
    }
    if (m_look == Look::Mobile) {
        placeAction(finished);
        if (finished)
            sharePairsByNeed();
    }
    applyTitleFont();
    applyBoxRoom();
}

void TestCard::sharePairsByNeed()
{
    // Equal halves would cut a long value ("87.5" over "Percentile") beside a short one that has
    // room to spare; shares in proportion to the boxes' needs show both whole while the card has
    // room for both, and shrink both alike when it has not.
    const QPair<QWidget*, QPair<int, int>> pairs[] = {{m_firstPair, {0, 1}},
                                                      {m_secondPair, {2, 3}}};
    for (const auto& [pair, boxes] : pairs) {
        auto* row = static_cast<QHBoxLayout*>(pair->layout());
        for (int index : {boxes.first, boxes.second})
            row->setStretchFactor(box(index), std::max(1, box(index)->sizeHint().width()));
    }
}

void TestCard::arrangeBoxes(Boxes boxes)
{
    m_boxArea->setVisible(boxes != Boxes::None);
    if (boxes == Boxes::None || boxes == m_boxesShown)
        return;
    m_boxesShown = boxes;
    if (m_look == Look::Mobile) {
        m_secondPair->setVisible(boxes == Boxes::Four);
        return;
    }
    // The desktop spreads two boxes with room between them, and four as two pairs that wrap;
    // Score and MPM move to the arrangement the list asks for.
    auto moveInto = [](QBoxLayout* to, int at, QWidget* w, int stretch) {
        if (QWidget* holder = w->parentWidget(); holder && holder->layout())
            holder->layout()->removeWidget(w);
        to->insertWidget(at, w, stretch);
    };
    auto* layout = static_cast<QVBoxLayout*>(m_boxArea->layout());
    if (boxes == Boxes::Four) {
        if (!m_pairs) {
            auto pair = [] {
                auto* w = new QWidget;
                auto* l = new QHBoxLayout(w);
                l->setContentsMargins(0, 0, 0, 0);
                l->setSpacing(kBoxGap);
                return w;
            };
            m_pairs = new ResultPairs(pair(), pair());
            auto* second = static_cast<QHBoxLayout*>(m_pairs->second()->layout());
            second->addWidget(box(2), 1);
            second->addWidget(box(3), 1);
            layout->addWidget(m_pairs);
        }
        auto* first = static_cast<QHBoxLayout*>(m_pairs->first()->layout());
        moveInto(first, 0, box(0), 1);
        moveInto(first, 1, box(1), 1);
        if (m_scoreRow)
            m_scoreRow->hide();
        m_pairs->show();
        return;
    }
    if (!m_scoreRow) {
        m_scoreRow = new QWidget;
        auto* row = new QHBoxLayout(m_scoreRow);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        m_scoreGap = new QSpacerItem(kBoxGap, 1, QSizePolicy::Fixed, QSizePolicy::Minimum);
        row->addSpacerItem(m_scoreGap);
        row->addStretch();
        layout->addWidget(m_scoreRow);
        m_scoreGapWidth = -1;
    }
    auto* row = static_cast<QHBoxLayout*>(m_scoreRow->layout());
    moveInto(row, 0, box(0), 0);
    moveInto(row, 2, box(1), 0);
    if (m_pairs)
        m_pairs->hide();
    m_scoreRow->show();
}

void TestCard::placeAction(bool atBottom)
{
    if (atBottom == m_actionAtBottom)
        return;
    m_actionAtBottom = atBottom;
    if (atBottom) {
        m_dateRow->removeWidget(m_action);
        m_bottomRow->addWidget(m_action, 0, Qt::AlignHCenter);
    } else {
        m_bottomRow->removeWidget(m_action);
        m_dateRow->addWidget(m_action);
    }
}

void TestCard::applyWindowWidth(int w)
{
    m_windowWidth = w;
    const int lineSize = w > 600 ? 16 : 14;
    if (lineSize != m_lineSize) {
        m_lineSize = lineSize;
        m_counts->setPixelSize(lineSize);
        m_date->setPixelSize(lineSize);
    }
    applyTitleFont();
    applyBoxRoom();
}

void TestCard::applyTitleFont()
{
    const int w = m_windowWidth;
    int titleSize = 16;
    if (m_look == Look::Mobile)
        titleSize = w > 600 ? 22 : 16;
    else if (m_facts.areaTest)
        titleSize = w > 600 ? 18 : 16;
    if (titleSize == m_titleSize)
        return;
    m_titleSize = titleSize;
    m_title->setFont(Theme::font(titleSize, QFont::Bold));
}

void TestCard::applyBoxRoom()
{
    const int w = m_windowWidth;
    if (m_boxesShown == Boxes::Two && m_scoreGap) {
        // Beside the fixed gap, record cards put extra room between Score and MPM; area-test
        // cards have the extra room alone.
        const int gap = (w > 1000 ? w / 5 : 15) + (m_facts.areaTest ? 0 : kBoxGap);
        if (gap != m_scoreGapWidth) {
            m_scoreGapWidth = gap;
            m_scoreGap->changeSize(gap, 1, QSizePolicy::Fixed, QSizePolicy::Minimum);
            m_scoreRow->layout()->invalidate();
        }
    }
    if (m_boxesShown == Boxes::Four && m_pairs)
        m_pairs->setPairWidth(w > 1100 ? std::optional<int>(w / 3) : std::nullopt);
}

QString TestCard::countsText() const
{
    return m_counts->text();
}

QString TestCard::dateText() const
{
    return m_date->text();
}

QList<QPair<QString, QString>> TestCard::resultBoxes() const
{
    QList<QPair<QString, QString>> out;
    if (m_facts.attempt != Attempt::Finished)
        return out;
    const int shown = m_boxesShown == Boxes::Four ? 4 : 2;
    for (int i = 0; i < shown; ++i)
        out.append({m_boxes[i]->label(), m_boxes[i]->value()});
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
