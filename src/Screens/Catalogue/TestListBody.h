#pragma once

#include "Screens/Catalogue/TestCard.h"

#include <QList>
#include <QSet>
#include <QWidget>

class EmptyListView;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The body of both test list pages, from AllTestListProveder: the sub-section chips and the
// area-test cards of the chosen chip for area tests, otherwise one card per test or the empty
// view. It also carries out the cards' actions.
class TestListBody : public QWidget {
    Q_OBJECT
public:
    explicit TestListBody(TestCard::Look look, QWidget* parent = nullptr);

    // The chosen sub-section chip; 0 when the page opens.
    int selectedSubSection = 0;

    void refresh();
    void applyWindowSize(int width, int height);

    QList<TestCard*> cards() const { return m_cards; }
    QList<QPushButton*> chips() const { return m_chips; }
    QScrollArea* chipStrip() const { return m_chipStrip; }
    EmptyListView* emptyView() const { return m_empty; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clear();
    void addCard(TestCard* card, int gapBefore);
    void start(const TestCard::Facts& facts);
    void analyse(const TestCard::Facts& facts);

    TestCard::Look m_look;
    QVBoxLayout* m_layout;
    QScrollArea* m_chipStrip;
    QHBoxLayout* m_chipRow;
    EmptyListView* m_empty;
    QList<TestCard*> m_cards;
    QList<QPushButton*> m_chips;
    // Tests whose access check is under way: further taps on them start nothing.
    QSet<QString> m_checking;
    int m_windowWidth = 0;
};
