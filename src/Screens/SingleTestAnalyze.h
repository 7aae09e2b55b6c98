#pragma once

#include "Widgets/Page.h"

#include <optional>

class AbcLetters;
class AppBar;
class DifficultyChart;
class ProgressCircle;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class ScoreCards;
class SectionTabStrip;
class SingleTestAnalysisProveder;
class StatisticsTable;

// The analysis of one finished test, from SingleTestAnalysisProveder: the whole test, one
// section, or the topics sorted into A, B and C, and the way on to the solution review. The
// desktop look fills the frame's content area; the phone look is a page of its own with an app
// bar. `openedAfterSubmit` is 1 when a phone opens it right after a submit: the system back is
// refused then, and the back arrow leads on to the "Choose Test" page.
class SingleTestAnalyze : public Page {
    Q_OBJECT
public:
    // The test's title and " - Analysis" wrap up to this many lines on the desktop.
    static constexpr int kDesktopHeadingLines = 2;

    explicit SingleTestAnalyze(int openedAfterSubmit);

    const int openedAfterSubmit;

    // Which topic list is open under the letters, and the section chosen for the topics; both
    // live as long as the page.
    QString selectedAbcLetter = QStringLiteral("A");
    std::optional<int> selectedAbcSectionId;

    static QString formatSecondsToHoursMinutes(int seconds);

    bool canPop() override;

    QLabel* heading() const { return m_heading; }
    AppBar* appBar() const { return m_appBar; }
    QPushButton* backButton() const { return m_back; }
    QPushButton* viewSolutionButton() const { return m_viewSolution; }
    SectionTabStrip* tabStrip() const { return m_strip; }
    QComboBox* abcSectionBox() const { return m_abcSection; }
    QComboBox* filterBox() const { return m_filter; }
    AbcLetters* abcLetters() const { return m_letters; }
    ScoreCards* scoreCards() const { return m_cards; }
    DifficultyChart* chart() const { return m_chart; }
    StatisticsTable* testTable() const { return m_testTable; }
    StatisticsTable* sectionTable() const { return m_sectionTable; }
    ProgressCircle* progress() const { return m_progress; }
    QScrollArea* body() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildDesktop(QVBoxLayout* column);
    void buildMobile(QVBoxLayout* column);
    void buildShared();
    void refresh();
    void applyWidth();
    int windowWidth() const;

    void showOverall();
    void showSection(int index);
    void showAbc();
    void chooseAbcSection(int index);
    void chooseFilter(int index);
    void tapLetter(const QString& letter);
    void goBack();
    void viewSolution();

    SingleTestAnalysisProveder& m_analysis;
    const bool m_desktop;
    QLabel* m_heading = nullptr;
    AppBar* m_appBar = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_viewSolution = nullptr;
    SectionTabStrip* m_strip = nullptr;
    QWidget* m_abcSectionRow = nullptr;
    // The phone's gaps that belong to the cards, chart and table, gone with them on the ABC tab.
    QList<QWidget*> m_figureGaps;
    QComboBox* m_abcSection = nullptr;
    QComboBox* m_filter = nullptr;
    AbcLetters* m_letters = nullptr;
    ScoreCards* m_cards = nullptr;
    DifficultyChart* m_chart = nullptr;
    StatisticsTable* m_testTable = nullptr;
    StatisticsTable* m_sectionTable = nullptr;
    QWidget* m_panel = nullptr;
    QVBoxLayout* m_panelColumn = nullptr;
    QStackedWidget* m_stack = nullptr;
    ProgressCircle* m_progress = nullptr;
    QScrollArea* m_scroll = nullptr;
};
