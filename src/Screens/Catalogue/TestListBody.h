#pragma once

#include "Screens/Catalogue/TestCard.h"

#include <QJsonArray>
#include <QList>
#include <QSet>
#include <QWidget>

class ChipStrip;
class EmptyListView;
class LazyColumn;
class QVBoxLayout;

// The body of both test list pages, from AllTestListProveder: the sub-section chips and the
// area-test cards of the chosen chip for area tests, otherwise one card per test or the empty
// view. It also carries out the cards' actions.
//
// Only the cards near the visible part of the page exist; they are made once and shown another
// test as the list scrolls or changes, so a list of thousands costs what is on screen.
class TestListBody : public QWidget {
    Q_OBJECT
public:
    explicit TestListBody(TestCard::Look look, QWidget* parent = nullptr);

    // The chosen sub-section chip; 0 when the page opens.
    int selectedSubSection = 0;

    void refresh();
    void applyWindowSize(int width, int height);

    // The number of cards of the list, and the cards that exist now, in list order.
    int cardCount() const;
    QList<TestCard*> cards() const;
    // Scrolls card `index` into sight and returns it.
    TestCard* scrollToCard(int index);
    ChipStrip* chipStrip() const { return m_chipStrip; }
    EmptyListView* emptyView() const { return m_empty; }
    LazyColumn* column() const { return m_column; }

private:
    TestCard* makeCard(int index);
    void bindCard(TestCard* card, int index);
    void start(const TestCard::Facts& facts);
    void analyse(const TestCard::Facts& facts);

    TestCard::Look m_look;
    QVBoxLayout* m_layout;
    ChipStrip* m_chipStrip;
    QWidget* m_chipGap;
    EmptyListView* m_empty;
    LazyColumn* m_column;
    bool m_rowsSet = false;
    // What the cards show: the tests of the chosen sub-section for area tests, else the state
    // object's test records.
    bool m_areaTests = false;
    QJsonArray m_areaList;
    bool m_percentileAndRank = false;
    // Tests whose access check is under way: further taps on them start nothing.
    QSet<QString> m_checking;
    int m_windowWidth = 0;
    int m_windowHeight = 0;
};
