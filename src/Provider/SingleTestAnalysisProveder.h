#pragma once

#include "Model/AbcAnalysisDataModel.h"
#include "Model/DifficultChartData.h"
#include "Model/ExamAnalysisModel.h"
#include "Model/ExamSectionAnalysisModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>
#include <QString>
#include <QStringList>

// The analysis of one finished test: its summary, its sections and difficulty levels, one
// chosen section's figures with its sub-section or topic rows, and the topics sorted into
// strong, moderate and weak. The page writes `selectedTab`, `sectionId` and `filterType` itself.
class SingleTestAnalysisProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    QList<ExamAnalysisModel::ExamWiseStats> examWiseStats;
    QList<ExamAnalysisModel::Sections> sections;
    // "Overall", a section's name, or "ABCAnalysis".
    QString selectedTab = QStringLiteral("Overall");
    int examId = 0;
    QList<DifficultChartData> difficultyRows;
    QList<DifficultChartData> sectionDifficultyRows;
    QList<ExamSectionAnalysisModel::SectionStatistics> sectionStatistics;
    QList<ExamSectionAnalysisModel::SectionStats> sectionStats;
    int sectionId = 0;
    QStringList filterOptions = {QStringLiteral("Subsection"), QStringLiteral("Topics")};
    QString filterType = QStringLiteral("Subsection");
    bool isLoading = false;
    QList<TopicStatistics> topicStatistics;
    TopicNames moderateTopics;
    TopicNames strongTopics;
    TopicNames weakTopics;

    // Stays busy when the reply does not succeed: the page keeps its progress circle.
    void loadData(int examId);
    // One section's figures; on success reloads its sub-section or topic rows.
    void loadExamSectionAnalysis(int sectionId, int examId);
    void loadFiltersExamSectionAnalysis(int sectionId, int examId, const QString& filterType);
    // The topic statistics of the test, or of one section when `sectionId` is above 0.
    void loadAbcAnalysis(int sectionId, int examId);
    void clearData();
    void addData();
    void clearData2();
    void addData2();

    void forgetStudentData() override;

private:
    LatestRequest m_latest;
    LatestRequest m_latestSection;
    LatestRequest m_latestFilter;
    LatestRequest m_latestAbc;
};
