#pragma once

#include "Widgets/ShadowCard.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class AllAnalysisProvider;
class LazyColumn;
class QLabel;
class QToolButton;
class SideSheet;

// The round mark before a mock-test entry: a ring around a dot, dark when the entry is chosen.
class ChoiceMark : public QWidget {
    Q_OBJECT
public:
    explicit ChoiceMark(QWidget* parent = nullptr);
    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }
    QSize sizeHint() const override { return {14, 14}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_marked = false;
};

// One entry of the mock-test sheet: the mark and the test's title on a white card.
class MockTestEntry : public ShadowCard {
    Q_OBJECT
public:
    MockTestEntry(int textWidth, QWidget* parent = nullptr);

    void setEntry(int index, const QString& title, bool marked);
    int index() const { return m_index; }
    QString title() const;
    bool isMarked() const;

private:
    int m_index = -1;
    ChoiceMark* m_mark;
    QLabel* m_text;
};

// The sheet's content: "All" and one entry per test of the analysis. A pick narrows the shown
// section or topic sorting to that test (or widens it to all) and leaves the sheet open; the
// marks follow the analysis as it changes.
class MockTestSheetContent : public QWidget {
    Q_OBJECT
public:
    enum class Look { Desktop, Mobile };

    // `selectedTab` is the page's view when a pick is made.
    MockTestSheetContent(Look look, std::function<QString()> selectedTab,
                         QWidget* parent = nullptr);

    QToolButton* backButton() const { return m_back; }
    MockTestEntry* allEntry() const { return m_all; }
    LazyColumn* entries() const { return m_entries; }
    // The entry of test `index`, made if it is out of sight.
    MockTestEntry* entry(int index) const;

Q_SIGNALS:
    void backPressed();

private:
    void refresh();
    void bindEntry(MockTestEntry* entry, int index) const;
    void pick(int index);

    AllAnalysisProvider& m_analysis;
    std::function<QString()> m_selectedTab;
    int m_textWidth;
    QToolButton* m_back;
    MockTestEntry* m_all;
    LazyColumn* m_entries;
};

// Opens the sheet at the right edge over the page.
SideSheet* openMockTestSheet(MockTestSheetContent::Look look, std::function<QString()> selectedTab);
