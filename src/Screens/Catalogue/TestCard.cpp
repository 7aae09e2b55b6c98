/*
 * A test card is built once for a Look and then bound to test after test. The constructor makes
 * every widget its look needs, bind fills them from Facts, and applyWindowWidth sizes the texts
 * and the room between result boxes. box(index) makes each result box on first use, and
 * arrangeBoxes places them as none, two or four. On the desktop Score and MPM move between a
 * spaced row and the first of two pairs; on phones the second pair is shown or hidden. Cached
 * values (shown boxes, text sizes, gap width, action place) let each step skip work when nothing
 * changed.
 */
#include "Screens/Catalogue/TestCard.h"

#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

TestCard::TestCard(Look look, QWidget* parent)
    : ShadowCard(10, parent), m_look(look), m_title(new ElidedLabel), m_counts(new TextPieces),
      m_date(new TextPieces), m_action(new ElevatedButtonWidget(QStringLiteral("Start"), [this] {
          // m_facts is read at click time, so a card bound to another test emits for that test.
          if (m_facts.attempt == Attempt::Finished)
              Q_EMIT analysePressed();
          else
              Q_EMIT startPressed();
      }))
{
    setObjectName(QStringLiteral("testCard"));
    auto* column = new QVBoxLayout(this);
    // Each margin includes the shadow's width, so the content lines up inside the visible card.
    column->setContentsMargins(kShadow + 15, kShadow + 13, kShadow + 15, kShadow + 17);
    column->setSpacing(10);

    m_title->setMaximumLines(kTitleLines);
    column->addWidget(m_title);
    m_action->setObjectName(QStringLiteral("cardAction"));

    // Both looks put their result boxes in this area, which stays hidden until a finished test is
    // bound.
    m_boxArea = new QWidget;
    auto* boxLayout = new QVBoxLayout(m_boxArea);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(ResultPairs::kGap);

    // Desktop: the counts and date lines stack on the left, the action sits at the right centred
    // vertically, and the boxes go below.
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
        // Phones: the action starts beside the date line; placeAction moves it to the bottom row
        // for finished tests.
        m_dateRow = new DateAndAction(m_date);
        m_dateRow->setAction(m_action);
        column->addWidget(m_dateRow);
        // Score and MPM share the card's width, Percentile and Rank below them.
        auto pair = [this](int first, int second) {
            auto* w = new QWidget;
            auto* l = new QHBoxLayout(w);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(ResultPairs::kGap);
            l->addWidget(box(first), 1);
            l->addWidget(box(second), 1);
            return w;
        };
        // Calling box() inside pair makes all four boxes now on phones; the desktop makes them
        // only when arrangeBoxes or bind asks for them.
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
    // By index: 0 Score, 1 MPM, 2 Percentile, 3 Rank; MPM's value is drawn at 20 pixels and the
    // others at 30. The index is not checked, so it must be 0 to 3.
    static const struct {
        const char* picture;
        int valuePixels;
        const char* label;
    } kinds[4] = {
        {"p5", 30, "Score"}, {"mpm", 20, "MPM"}, {"per", 30, "Percentile"}, {"p4", 30, "Rank"}};
    // Each box is made on its first request and reused after that.
    if (!m_boxes[index]) {
        m_boxes[index] = new ResultBox;
        m_boxes[index]->setContent(QLatin1String(kinds[index].picture), kinds[index].valuePixels,
                                   QLatin1String(kinds[index].label));
    }
    return m_boxes[index];
}

void TestCard::bind(Facts facts, bool showPercentileAndRank)
{
    // Kept for the action's lambda, for facts() and for the size steps that read areaTest.
    m_facts = std::move(facts);
    const bool finished = m_facts.attempt == Attempt::Finished;

    m_title->setText(m_facts.title.value_or(QString()));
    // Counts: value, then label, three times; an area test's duration keeps a blank of its own.
    // On a phone too narrow for the line (360 wide beside the page's scroll bar) it goes on
    // under itself after a bar.
    const bool breaks = m_look == Look::Mobile;
    // For example, 50 questions, 100 marks and 60 minutes read "50 Questions  |  100 Marks  |  60
    // Mins "; an area test reads "60  Mins " with the extra blank.
    m_counts->setPieces(
        {{m_facts.questions + QLatin1Char(' '), QFont::DemiBold, Theme::grey600},
         {QStringLiteral("Questions  |  "), QFont::Normal, Qt::black, false, breaks},
         {m_facts.marks + QLatin1Char(' '), QFont::DemiBold, Theme::grey600},
         {QStringLiteral("Marks  |  "), QFont::Normal, Qt::black, false, breaks},
         {m_facts.duration + (m_facts.areaTest ? QStringLiteral(" ") : QString()), QFont::DemiBold,
          Theme::grey600, true},
         {QStringLiteral(" Mins ")}});
    // An empty label means the attempt state has no date line (Attempt::Other), so the line is
    // hidden.
    if (m_facts.dateLabel.isEmpty()) {
        m_date->setPieces({});
        m_date->hide();
    } else {
        m_date->setPieces({{m_facts.dateLabel, QFont::DemiBold}, {m_facts.date}});
        m_date->show();
    }
    // Any state other than Finished or Begun, including Other, shows "Start".
    m_action->setLabel(finished                            ? QStringLiteral("Analyse")
                       : m_facts.attempt == Attempt::Begun ? QStringLiteral("Continue")
                                                           : QStringLiteral("Start"));

    // Area tests never get four boxes; a finished area test shows Score and MPM even when the flag
    // is true.
    const bool fourBoxes = showPercentileAndRank && !m_facts.areaTest;
    arrangeBoxes(!finished ? Boxes::None : fourBoxes ? Boxes::Four : Boxes::Two);
    if (finished) {
        // With two boxes only Score and MPM get new values; Percentile and Rank keep old ones but
        // stay hidden.
        box(0)->setValue(m_facts.score);
        box(1)->setValue(m_facts.mpm);
        if (fourBoxes) {
            box(2)->setValue(m_facts.percentile);
            box(3)->setValue(m_facts.rank);
        }
    }
    if (m_look == Look::Mobile) {
        placeAction(finished);
        // A card with neither a date line nor its action there keeps no room for them.
        m_dateRow->setVisible(!m_date->isHidden() || !finished);
        m_dateRow->refit();
        // The stretches come from the boxes' size hints, so this must follow setValue to measure
        // the new values.
        if (finished)
            sharePairsByNeed();
    }
    // Both depend on the new facts (areaTest, shown boxes), so they are redone on every bind, not
    // only on width changes.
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
    // Stretch follows the hinted width: hints of 60 and 90 split the row 2:3. The floor of 1 keeps
    // a zero hint from becoming stretch 0, which gives a widget no share of the extra room.
    for (const auto& [pair, boxes] : pairs) {
        auto* row = static_cast<QHBoxLayout*>(pair->layout());
        for (int index : {boxes.first, boxes.second})
            row->setStretchFactor(box(index), std::max(1, box(index)->sizeHint().width()));
    }
}

void TestCard::arrangeBoxes(Boxes boxes)
{
    // Visibility is set even when the arrangement did not change.
    m_boxArea->setVisible(boxes != Boxes::None);
    // None does not overwrite m_boxesShown, so it keeps the last arrangement and a later bind to
    // the same one skips the moves.
    if (boxes == Boxes::None || boxes == m_boxesShown)
        return;
    m_boxesShown = boxes;
    if (m_look == Look::Mobile) {
        // Phones only show or hide Percentile and Rank; every box already sits in its pair.
        m_secondPair->setVisible(boxes == Boxes::Four);
        return;
    }
    // The desktop spreads two boxes with room between them, and four as two pairs that wrap;
    // Score and MPM move to the arrangement the list asks for.
    auto moveInto = [](QBoxLayout* to, int at, QWidget* w, int stretch) {
        // The widget is taken out of the layout that holds it before it is inserted, so it never
        // sits in two layouts; a new box has no parent and skips this.
        if (QWidget* holder = w->parentWidget(); holder && holder->layout())
            holder->layout()->removeWidget(w);
        to->insertWidget(at, w, stretch);
    };
    auto* layout = static_cast<QVBoxLayout*>(m_boxArea->layout());
    if (boxes == Boxes::Four) {
        // The pairs are made the first time four boxes are needed, and Percentile and Rank stay in
        // the second pair after that.
        if (!m_pairs) {
            auto pair = [] {
                auto* w = new QWidget;
                auto* l = new QHBoxLayout(w);
                l->setContentsMargins(0, 0, 0, 0);
                l->setSpacing(ResultPairs::kGap);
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
    // The row starts as [gap][stretch]. Inserting Score at 0 and then MPM at 2 gives Score, gap,
    // MPM, stretch, with the stretch keeping both at the left.
    if (!m_scoreRow) {
        m_scoreRow = new QWidget;
        auto* row = new QHBoxLayout(m_scoreRow);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        m_scoreGap =
            new QSpacerItem(ResultPairs::kGap, 1, QSizePolicy::Fixed, QSizePolicy::Minimum);
        row->addSpacerItem(m_scoreGap);
        row->addStretch();
        layout->addWidget(m_scoreRow);
        // Resetting to -1 makes applyBoxRoom size the new spacer even if the computed gap matches
        // an old one.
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
    // m_actionAtBottom starts false, matching the constructor, which put the action in the date
    // row.
    if (atBottom == m_actionAtBottom)
        return;
    m_actionAtBottom = atBottom;
    if (atBottom) {
        // The date row lets go of the action before the bottom row takes it.
        m_dateRow->setAction(nullptr);
        m_bottomRow->addWidget(m_action, 0, Qt::AlignHCenter);
    } else {
        m_bottomRow->removeWidget(m_action);
        m_dateRow->setAction(m_action);
    }
}

void TestCard::applyWindowWidth(int w)
{
    m_windowWidth = w;
    // Widths above 600 get 16-pixel lines; a width of exactly 600 gets 14.
    const int lineSize = w > 600 ? 16 : 14;
    if (lineSize != m_lineSize) {
        m_lineSize = lineSize;
        m_counts->setPixelSize(lineSize);
        m_date->setPixelSize(lineSize);
    }
    applyTitleFont();
    applyBoxRoom();
}

// Phones use 22 or 16, desktop area tests 18 or 16, and desktop records always 16. Before any
// width is given, m_windowWidth is -1, so the smaller size applies.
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
        const int gap = (w > 1000 ? w / 5 : 15) + (m_facts.areaTest ? 0 : ResultPairs::kGap);
        if (gap != m_scoreGapWidth) {
            m_scoreGapWidth = gap;
            m_scoreGap->changeSize(gap, 1, QSizePolicy::Fixed, QSizePolicy::Minimum);
            // The layout is invalidated so it picks up the spacer's new size.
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
    // Unfinished tests report no boxes, even if boxes made for an earlier test still exist.
    if (m_facts.attempt != Attempt::Finished)
        return out;
    // The shown boxes exist here, because bind made them through box() when the test finished.
    const int shown = m_boxesShown == Boxes::Four ? 4 : 2;
    for (int i = 0; i < shown; ++i)
        out.append({m_boxes[i]->label(), m_boxes[i]->value()});
    return out;
}
