#pragma once

#include "Provider/LookPages.h"
#include "Widgets/ShadowCard.h"

class QLabel;

// Opens a daily drill from a start page: the drill's stored results go to the console, and the
// drill runs 6 questions for a student with purchases and 2 for one without.
void openDailyDrill(DrillKind drill);

// One drill of "Daily Test": its picture above its name; a tap opens the drill.
class DrillCard : public ShadowCard {
    Q_OBJECT
public:
    explicit DrillCard(DrillKind drill, QWidget* parent = nullptr);

    DrillKind drill() const { return m_drill; }
    QLabel* nameLabel() const { return m_name; }
    void setSizes(int cardHeight, int pictureHeight, int textPixels);

private:
    DrillKind m_drill;
    QString m_file;
    QLabel* m_picture;
    QLabel* m_name;
};

// "Daily Test" and under it the two drill cards, side by side and equally wide.
class DailyTestBlock : public QWidget {
    Q_OBJECT
public:
    explicit DailyTestBlock(QWidget* parent = nullptr);

    DrillCard* card(DrillKind drill) const;
    QLabel* heading() const { return m_heading; }
    void setSizes(int headingPixels, int cardHeight, int pictureHeight, int textPixels);

private:
    QLabel* m_heading;
    DrillCard* m_speedMath;
    DrillCard* m_vocabulary;
};
