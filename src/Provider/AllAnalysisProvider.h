#pragma once

#include "Model/AbcAnalysisDataModel.h"
#include "Model/AllAnalysisModelData.h"
#include "Model/DifficultChartData.h"
#include "Model/GetExamModelData.h"
#include "Model/SectionAnalysisModelData.h"
#include "Provider/ChangeNotifier.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The analysis of all tests that the student took in one exam category, with one section's
// view, its sub-section or topic rows and the topics sorted into strong, moderate and weak. The
// pages write `selectedCategoryId`, `selectedMockTitle` and `filterType` before they load.
class AllAnalysisProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    QList<GetExamModelData> examCategories;
    std::optional<int> selectedCategoryId;
    // False until a category was chosen from a list that had one: the pages show their empty
    // view meanwhile.
    bool hasCategories = false;
    QString selectedMockTitle = QStringLiteral("All");
    QList<AllAnalysisModelData::ExamWiseStats> examWiseStats;
    QList<AllAnalysisModelData::Sections> sections;
    QList<DifficultChartData> difficultyRows;
    QList<DifficultChartData> sectionDifficultyRows;
    QList<SectionAnalysisModelData::SectionStatistics> sectionStatistics;
    QList<SectionAnalysisModelData::SectionStats> sectionStats;
    QStringList filterOptions = {QStringLiteral("Subsection"), QStringLiteral("Topics")};
    QString filterType = QStringLiteral("Subsection");
    QList<TopicStatistics> topicStatistics;
    TopicNames moderateTopics;
    TopicNames strongTopics;
    TopicNames weakTopics;
    // The test and the section of the last section, filter or topic load; 0 for all.
    int examId = 0;
    int sectionId = 0;
    bool isLoading = false;

    // Reloads the categories, selects the first and loads its analysis.
    void loadGetExamData();
    // The analysis of `selectedCategoryId`.
    void loadData();
    // One section's view (of one test when `examId` is above 0); on success reloads its
    // sub-section or topic rows.
    void loadSectionAnalysis(int sectionId, int examId);
    void loadFiltersSectionAnalysis(int sectionId, int examId, const QString& filterType);
    // The topic statistics of the category, narrowed to a test and a section when above 0.
    void loadAbcAnalysis(int sectionId, int examId);
    void clearData();
    void addData();
    void clearData2();
    void addData2();

    void forgetStudentData() override;

private:
    QString categoryField() const;

    LatestRequest m_latestCategories;
    LatestRequest m_latestAnalysis;
    LatestRequest m_latestSection;
    LatestRequest m_latestFilter;
    LatestRequest m_latestAbc;
};
