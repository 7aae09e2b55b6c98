#pragma once

#include "Model/SectionTestList.h"
#include "Screens/Catalogue/CatalogueWidgets.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

class ElevatedButtonWidget;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class ResultPairs;

// One test of a test list with its one action: "Start" for a test not taken, "Continue" for one
// begun, "Analyse" for a finished one, which also shows its result boxes.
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

    // Percentile and Rank show on finished test-record cards of full mock lists only.
    TestCard(Facts facts, Look look, bool showPercentileAndRank, QWidget* parent = nullptr);

    const Facts& facts() const { return m_facts; }
    void applyWindowWidth(int width);

    QLabel* titleLabel() const { return m_title; }
    QString countsText() const;
    QString dateText() const;
    ElevatedButtonWidget* actionButton() const { return m_action; }
    // Labels of the result boxes shown, with their values: {"Score", "12"}, ...
    QList<QPair<QString, QString>> resultBoxes() const;

Q_SIGNALS:
    void startPressed();
    void analysePressed();

private:
    QWidget* resultBox(const QString& picture, const QString& value, int valuePixels,
                       const QString& label);

    Facts m_facts;
    Look m_look;
    QLabel* m_title;
    QList<QLabel*> m_countPieces;
    QList<QLabel*> m_datePieces;
    ElevatedButtonWidget* m_action = nullptr;
    QList<QWidget*> m_boxes;
    QSpacerItem* m_scoreGap = nullptr;
    QHBoxLayout* m_scoreRow = nullptr;
    ResultPairs* m_pairs = nullptr;
};

// Two pairs of result boxes in a row spread to both ends, the second pair going below the first
// when both do not fit side by side.
class ResultPairs : public QWidget {
    Q_OBJECT
public:
    ResultPairs(QWidget* first, QWidget* second, QWidget* parent = nullptr);

    // Width of each pair; none for the full width.
    void setPairWidth(std::optional<int> width);
    bool sideBySide() const { return m_sideBySide; }
    QWidget* first() const { return m_first; }
    QWidget* second() const { return m_second; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    QWidget* m_first;
    QWidget* m_second;
    std::optional<int> m_pairWidth;
    bool m_sideBySide = false;
};
