#pragma once

#include "Model/AllAnalysisModelData.h"
#include "Model/DifficultChartData.h"
#include "Model/GetExamModelData.h"
#include "Provider/ChangeNotifier.h"

#include <QList>
#include <QString>

#include <optional>

// The analysis of all tests that the student took in one exam category.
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
    bool isLoading = false;

    // Reloads the categories, selects the first and loads its analysis.
    void loadGetExamData();
    // The analysis of `selectedCategoryId`.
    void loadData();
    void clearData();
    void addData();

    void forgetStudentData() override;

private:
    LatestRequest m_latestCategories;
    LatestRequest m_latestAnalysis;
};
