#pragma once

#include "Model/DifficultChartData.h"
#include "Model/ExamAnalysisModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>
#include <QString>

// The analysis of one finished test.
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
    bool isLoading = false;

    // Stays busy when the reply does not succeed: the page keeps its progress circle.
    void loadData(int examId);
    void clearData();
    void addData();

    void forgetStudentData() override;

private:
    LatestRequest m_latest;
};
