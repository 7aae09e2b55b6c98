#pragma once

#include <QWidget>

class QLabel;

// The view a list page shows when it has nothing to list: the empty picture a third of the
// available height high, then "No data found". The box is the available height divided by the
// given ratio.
class EmptyListView : public QWidget {
    Q_OBJECT
public:
    EmptyListView(double availableHeight, double boxRatio, QWidget* parent = nullptr);

    void setAvailableHeight(double height);
    double availableHeight() const { return m_height; }
    int boxHeight() const;
    int pictureHeight() const;

private:
    double m_height;
    double m_ratio;
    QLabel* m_picture;
};

// The two sizes the pages use: the box at height/1.1 and at height/1.5.
EmptyListView* emptyContaner(double height, QWidget* parent = nullptr);
EmptyListView* emptyContaner2(double height, QWidget* parent = nullptr);
