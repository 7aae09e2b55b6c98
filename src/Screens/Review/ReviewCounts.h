#pragma once

#include "Screens/Review/ReviewRules.h"

#include <QWidget>

class QGridLayout;
class QLabel;

// The attempt's four counts, each a coloured circle with its number and a label: "Correct" over
// "Incorrect" on the left, "Mark for review" over "Not attempted" on the right.
class ReviewCounts : public QWidget {
    Q_OBJECT
public:
    explicit ReviewCounts(QWidget* parent = nullptr);

    void setCounts(const ReviewRules::Counts& counts);
    // Room between a circle and its label, and between the rows.
    void setSpacing(int labelGap, int rowGap);
    // The number shown beside `label`; empty for an unknown label.
    QString count(const QString& label) const;

private:
    QGridLayout* m_grid;
    QList<QPair<QLabel*, QLabel*>> m_entries;
    QList<QWidget*> m_rows;
};
