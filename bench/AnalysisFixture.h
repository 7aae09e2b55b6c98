/*
 * Puts one "Banking" exam category with id 1 into the shared analysis state, the way the replies
 * would. It then adds one row per test and four sections, and resets both difficulty charts to
 * zero rows. Each record is built by its model's fromJson from a JSON object shaped like a reply
 * row.
 */
#pragma once

// The analysis of all tests of an exam category, filled straight into its state object as the
// replies would fill it: four sections and `tests` tests taken.
#include "Provider/AllAnalysisProvider.h"
#include "Provider/StateRegistry.h"

#include <QJsonObject>

namespace AnalysisFixture {

// Lists are cleared before they are refilled, so a second call replaces the first one's rows.
// `tests` 0 leaves both stat lists empty.
inline void fill(int tests)
{
    auto& a = ::state<AllAnalysisProvider>();
    a.examCategories = {
        *GetExamModelData::fromJson(QJsonObject{{"id", 1}, {"exam_category_name", "Banking"}})};
    a.selectedCategoryId = 1;
    a.hasCategories = true;
    a.isLoading = false;
    a.examWiseStats.clear();
    a.sectionStats.clear();
    for (int i = 0; i < tests; ++i) {
        // The figures cycle so that rows differ but stay plausible. For i = 35: attempted 75,
        // right 65, wrong 25, marks 155, percentile 95.5.
        const QJsonObject row{{"mock_test__id", 1000 + i},
                              {"mock_test__mock_title", QStringLiteral("Full Mock %1").arg(i + 1)},
                              {"total_question", 100},
                              {"attempted", 70 + i % 30},
                              {"right", 50 + i % 20},
                              {"wrong", 20 + i % 10},
                              {"marks", 120 + i % 60},
                              {"time_taken", 3600 + i},
                              {"marks_per_minute", 2.5 + (i % 10) / 10.0},
                              {"right_accuracy", 71.43},
                              {"percentile", 60.5 + i % 40}};
        // The same row fills both the exam-wise and the section lists, so the two always hold
        // `tests` entries each.
        a.examWiseStats << *AllAnalysisModelData::ExamWiseStats::fromJson(row);
        a.sectionStats << *SectionAnalysisModelData::SectionStats::fromJson(row);
    }
    a.sections.clear();
    for (int s = 0; s < 4; ++s)
        a.sections << *AllAnalysisModelData::Sections::fromJson(
            QJsonObject{{"id", s + 1}, {"section_name", QStringLiteral("Section %1").arg(s + 1)}});
    a.difficultyRows = DifficultChartData::zeroRows();
    a.sectionDifficultyRows = DifficultChartData::zeroRows();
}

} // namespace AnalysisFixture
