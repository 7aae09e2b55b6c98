#pragma once

#include "Screens/Analysis/TestTrendCharts.h"

#include <QList>
#include <QWidget>

#include <optional>

class AbcLetters;
class AllAnalysisProvider;
class DifficultyChart;
class EmptyListView;
class ProgressCircle;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class SectionTabStrip;
class StatisticsTable;

// The analysis of all tests of an exam category, from AllAnalysisProvider, as both looks show
// it: a progress circle while it loads, the empty view without categories, a word when fewer than
// five tests were taken, and otherwise the selection bar over the view it selects: the whole
// category (charts of the tests, difficulty levels, a table of the tests), one section (its
// charts, levels and sub-section or topic table) or the topics sorted into A, B and C. The
// desktop look fills the frame's content area; the phone page puts the category drop-down in
// its app bar.
class OverallAnalysisView : public QWidget {
    Q_OBJECT
public:
    enum class Look { Desktop, Mobile };

    explicit OverallAnalysisView(Look look, QWidget* parent = nullptr);

    // The page's own selections; they start afresh with each page.
    QString selectedTab = QStringLiteral("Overall");
    QString selectedAbcLetter = QStringLiteral("A");
    std::optional<int> abcSectionId;

    static constexpr int kFewestTests = 5;

    Look look() const { return m_look; }
    QStackedWidget* states() const { return m_states; }
    ProgressCircle* progress() const { return m_progress; }
    EmptyListView* emptyView() const { return m_empty; }
    QWidget* fewTestsView() const { return m_fewTests; }
    QWidget* dataView() const { return m_data; }
    QScrollArea* body() const { return m_scroll; }

    QComboBox* categoryBox() const { return m_category; }
    SectionTabStrip* tabStrip() const { return m_strip; }
    QPushButton* abcChip() const { return m_abcChip; }
    QPushButton* mockTestButton() const { return m_mockButton; }
    QComboBox* abcSectionBox() const { return m_abcSection; }
    QComboBox* filterBox() const { return m_filter; }

    QWidget* overallView() const { return m_overallView; }
    QWidget* sectionView() const { return m_sectionView; }
    TestTrendCharts* overallCharts() const { return m_overallCharts; }
    // The section's pieces exist from the first time a section is chosen.
    TestTrendCharts* sectionCharts() const { return m_sectionCharts; }
    DifficultyChart* overallDifficulty() const { return m_overallDifficulty; }
    DifficultyChart* sectionDifficulty() const { return m_sectionDifficulty; }
    StatisticsTable* testTable() const { return m_testTable; }
    StatisticsTable* sectionTable() const { return m_sectionTable; }
    AbcLetters* abcLetters() const { return m_letters; }

    // Opens the mock-test side sheet, as the "Select Mock Test" button does.
    void openMockTests();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildViews();
    void ensureSectionView();
    QWidget* buildDataView();
    void refresh();
    void placeHeader(bool fewTests);
    // The room beside the pieces of a view that do not span the page.
    int sideRoom() const;
    void applyWidth();

    void showOverall();
    void showSection(int index);
    void showAbc();
    void chooseCategory(int index);
    void chooseAbcSection(int index);
    void chooseFilter(int index);
    void tapLetter(const QString& letter);

    AllAnalysisProvider& m_analysis;
    const Look m_look;
    QStackedWidget* m_states = nullptr;
    ProgressCircle* m_progress = nullptr;
    EmptyListView* m_empty = nullptr;
    QWidget* m_fewTests = nullptr;
    QLabel* m_fewTestsPicture = nullptr;
    QVBoxLayout* m_fewColumn = nullptr;
    // The desktop header row (title, category drop-down, ABC chip): above the data, or above the
    // word on too few tests.
    QWidget* m_header = nullptr;
    QVBoxLayout* m_dataColumn = nullptr;
    QWidget* m_data = nullptr;
    QScrollArea* m_scroll = nullptr;

    QComboBox* m_category = nullptr;
    SectionTabStrip* m_strip = nullptr;
    QWidget* m_tail = nullptr;
    QPushButton* m_abcChip = nullptr;
    QPushButton* m_mockButton = nullptr;
    QComboBox* m_abcSection = nullptr;
    QWidget* m_abcSectionRow = nullptr;
    QComboBox* m_filter = nullptr;

    QWidget* m_overallView = nullptr;
    QWidget* m_sectionView = nullptr;
    TestTrendCharts* m_overallCharts = nullptr;
    TestTrendCharts* m_sectionCharts = nullptr;
    DifficultyChart* m_overallDifficulty = nullptr;
    DifficultyChart* m_sectionDifficulty = nullptr;
    StatisticsTable* m_testTable = nullptr;
    StatisticsTable* m_sectionTable = nullptr;
    AbcLetters* m_letters = nullptr;
};
