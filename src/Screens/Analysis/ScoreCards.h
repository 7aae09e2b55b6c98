#pragma once

#include "Widgets/ShadowCard.h"

#include <QList>
#include <QString>

class PercentIndicator;
class QLabel;
class WrapRow;

// The figures of the four score cards, as the page writes them.
struct ScoreFigures {
    QString score = QStringLiteral("0");
    QString rank = QStringLiteral("0");
    QString percentile = QStringLiteral("0");
    QString mpm = QStringLiteral("0");
    // How far the percentile circle is filled, 0 to 1.
    double share = 0;
};

// One score card: a picture (or the percentile circle) on the left and the value in large bold
// type above its label on the right. A press shows on the card and does nothing else.
class ScoreCard : public ShadowCard {
    Q_OBJECT
public:
    static constexpr int kHeight = 100;

    ScoreCard(const QString& label, const QString& picture, QWidget* parent = nullptr);

    void setValue(const QString& value, int valuePixels);
    QString value() const;
    QString label() const;
    PercentIndicator* circle() const { return m_circle; }
    QLabel* valueLabel() const { return m_value; }

private:
    QLabel* m_value;
    QLabel* m_label;
    PercentIndicator* m_circle = nullptr;
};

// The four cards Score, Rank, Percentile and MPM, in a row that wraps.
class ScoreCards : public QWidget {
    Q_OBJECT
public:
    explicit ScoreCards(int lineSpacing, QWidget* parent = nullptr);

    // `mpmPixels` and `valuePixels` are the type sizes of the MPM value and the other three.
    void setFigures(const ScoreFigures& figures, int valuePixels = 26, int mpmPixels = 26);
    void setCardWidth(int width);
    QList<ScoreCard*> cards() const { return m_cards; }
    WrapRow* row() const { return m_row; }

private:
    WrapRow* m_row;
    QList<ScoreCard*> m_cards;
};
