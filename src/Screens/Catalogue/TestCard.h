#pragma once

#include "Model/SectionTestList.h"
#include "Screens/Catalogue/ResultBoxes.h"
#include "Widgets/ShadowCard.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

class ElevatedButtonWidget;
class ElidedLabel;
class QBoxLayout;
class QHBoxLayout;
class QSpacerItem;

// One test of a test list with its one action: "Start" for a test not taken, "Continue" for one
// begun, "Analyse" for a finished one, which also shows its result boxes.
//
// A list makes only the cards near the visible part and shows another test in a card that
// scrolled away, so a card is made once and bound to test after test: its widgets stay, their
// texts change.
class TestCard : public ShadowCard {
    Q_OBJECT
public:
    enum class Look { Desktop, Mobile };
    enum class Attempt { NotTaken, Begun, Finished, Other };

    // What a card shows, read from a test record or from an area test's object.
    struct Facts {
        bool areaTest = false;
        std::optional<SectionTestList> record;
        QJsonObject object;
        std::optional<int> id;
        std::optional<QString> title;
        QString questions;
        QString marks;
        QString duration;
        Attempt attempt = Attempt::NotTaken;
        QString isEnd;
        QString dateLabel;
        QString date;
        QString score;
        QString mpm;
        QString percentile;
        QString rank;
    };

    static Facts factsOf(const SectionTestList& test);
    static Facts factsOf(const QJsonObject& areaTest);

    explicit TestCard(Look look, QWidget* parent = nullptr);
    // Percentile and Rank show on finished test-record cards of full mock lists only.
    TestCard(Facts facts, Look look, bool showPercentileAndRank, QWidget* parent = nullptr);

    // Shows another test in this card.
    void bind(Facts facts, bool showPercentileAndRank);
    const Facts& facts() const { return m_facts; }
    // Text sizes and the room between the result boxes follow the window's width; a card sets
    // only what changed since the last width.
    void applyWindowWidth(int width);

    ElidedLabel* titleLabel() const { return m_title; }
    QString countsText() const;
    QString dateText() const;
    ElevatedButtonWidget* actionButton() const { return m_action; }
    // Labels of the result boxes shown, with their values: {"Score", "12"}, ...
    QList<QPair<QString, QString>> resultBoxes() const;

    // The most lines a test's title takes on a card.
    static constexpr int kTitleLines = 3;

Q_SIGNALS:
    void startPressed();
    void analysePressed();

private:
    enum class Boxes { None, Two, Four };

    void arrangeBoxes(Boxes boxes);
    void placeAction(bool atBottom);
    void applyTitleFont();
    void applyBoxRoom();
    // Phones: each pair of boxes shares the card's width in proportion to what its boxes need.
    void sharePairsByNeed();
    ResultBox* box(int index);

    Look m_look;
    Facts m_facts;
    Boxes m_boxesShown = Boxes::None;
    int m_windowWidth = -1;
    int m_lineSize = -1;
    int m_titleSize = -1;
    int m_scoreGapWidth = -1;

    ElidedLabel* m_title;
    TextPieces* m_counts;
    TextPieces* m_date;
    ElevatedButtonWidget* m_action;
    DateAndAction* m_dateRow = nullptr;
    QHBoxLayout* m_bottomRow = nullptr;
    bool m_actionAtBottom = false;
    // The result boxes: the four of the card (Score, MPM, Percentile, Rank), made when a finished
    // test first comes to the card.
    QWidget* m_boxArea = nullptr;
    ResultBox* m_boxes[4] = {};
    // Desktop: Score and MPM in a row with room between them, or the two pairs of a full mock.
    QWidget* m_scoreRow = nullptr;
    QSpacerItem* m_scoreGap = nullptr;
    ResultPairs* m_pairs = nullptr;
    // Phones: Score and MPM, then Percentile and Rank, each pair sharing the width.
    QWidget* m_firstPair = nullptr;
    QWidget* m_secondPair = nullptr;
};
