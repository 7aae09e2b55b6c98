#pragma once

#include "Widgets/Page.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

// The end of a drill run, for both drills: the drill's name and the right answers out of the
// run's questions, and " Home " as the only way on. Back never leaves it.
class VocabularyScoreScreen : public Page {
    Q_OBJECT
public:
    static constexpr int kWideWindow = 850;
    static constexpr int kWideMargin = 150;
    static constexpr int kNarrowMargin = 20;
    static constexpr int kMobileMargin = 16;
    static constexpr double kMobileBadgeShare = 2.3;
    static constexpr double kDesktopBadgeShare = 3;

    VocabularyScoreScreen(int correct, int total, const QString& title);

    const int correct;
    const int total;
    const QString title;

    bool canPop() override { return false; }

    QWidget* card() const { return m_card; }
    QWidget* frame() const { return m_frame; }
    QLabel* badge() const { return m_badge; }
    QLabel* scoreLabel() const { return m_score; }
    QLabel* keepTrying() const { return m_keepTrying; }
    QPushButton* homeButton() const { return m_home; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    void goHome();

    bool m_desktop;
    QHBoxLayout* m_row;
    QWidget* m_card;
    QWidget* m_frame;
    QLabel* m_badge;
    QLabel* m_keepTrying;
    QLabel* m_score;
    QPushButton* m_home;
};
