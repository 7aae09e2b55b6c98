/*
 * Loads a submitted test's analysis through four requests: the whole test, one section, that
 * section under filterType, and the topic analysis. Each request kind has its own LatestRequest,
 * started as the request goes out, and each reply is checked against its ticket through
 * stillAwaited or acceptedRows before it fills rows. A section reply starts a filter load itself
 * with the stored sectionId, examId and filterType, and starting a section load voids any filter
 * ticket still out. forgetStudentData voids all four tickets and resets every field.
 */
#include "Provider/SingleTestAnalysisProveder.h"

#include "Model/AnalysisRows.h"
#include "platform/Console.h"
#include "platform/Platform.h"
#include "Provider/AnalysisLoads.h"
#include "Session/Session.h"

void SingleTestAnalysisProveder::loadData(int examId)
{
    // The ticket is started before anything is cleared, so a reply to an earlier whole-test load
    // is checked against this newer ticket when it lands.
    const int ticket = m_latest.start();
    selectedTab = QStringLiteral("Overall");
    notifyListeners();
    difficultyRows.clear();
    // Kept for the filter load a later section reply starts, which reads this->examId rather than
    // the section call's own examId argument.
    this->examId = examId;
    clearData();
    // addData puts DifficultChartData::zeroRows into difficultyRows, so the difficulty chart has
    // rows to draw while the load runs.
    addData();
    isLoading = true;
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::studentId)},
                    {"id", QString::number(examId)},
                    {"device_id", Session::deviceId},
                    {"api_token", Session::apiToken}};
    Platform::current().http().post(
        "/exam-analysis", form, this, [this, ticket](const HttpResult& reply) {
            if (!stillAwaited(reply, m_latest, ticket))
                return;
            const auto object = reply.object();
            if (!object)
                return;
            Console::write(jsonText(*object));
            if (!analysisPasses(*object))
                return;
            const auto arrays = AnalysisRows::fetch(*object, AnalysisArrays::kWhole);
            if (!arrays)
                return;
            // Listeners are told once the arrays are fetched; if filling them fails, isLoading
            // stays true.
            notifyListeners();
            if (!fillAnalysisRows(*arrays, examWiseStats, sections, difficultyRows))
                return;
            isLoading = false;
            notifyListeners();
        });
}

void SingleTestAnalysisProveder::loadExamSectionAnalysis(int sectionId, int examId)
{
    const int ticket = m_latestSection.start();
    // The rows of a filter load still on its way belong to the section tapped before.
    m_latestFilter.start();
    // clearData2 and addData2 leave the section's stats empty and its difficulty rows at zero
    // until the reply fills them.
    clearData2();
    sectionDifficultyRows.clear();
    this->sectionId = sectionId;
    addData2();
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::studentId)},
                    {"exam_id", QString::number(examId)},
                    {"section_id", QString::number(sectionId)},
                    {"api_token", Session::apiToken}};
    Platform::current().http().post(
        "/exam_section_analysis", form, this, [this, ticket](const HttpResult& reply) {
            const auto arrays =
                acceptedRows(reply, m_latestSection, ticket, AnalysisArrays::kSection);
            if (!arrays)
                return;
            notifyListeners();
            if (!fillAnalysisRows(*arrays, sectionStatistics, sectionStats, sectionDifficultyRows))
                return;
            // isLoading goes false here while the chained filter load is still on its way.
            isLoading = false;
            // The sub-section or topic rows shown are those of the filter in force, so the
            // section's own rows make way for them at once.
            loadFiltersExamSectionAnalysis(this->sectionId, this->examId, filterType);
            notifyListeners();
        });
}

void SingleTestAnalysisProveder::loadFiltersExamSectionAnalysis(int sectionId, int examId,
                                                                const QString& filterType)
{
    const int ticket = m_latestFilter.start();
    // Emptied as the request goes out, so rows of an earlier filter type never mix with this
    // one's.
    sectionStatistics.clear();
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::studentId)},
                    {"exam_id", QString::number(examId)},
                    {"section_id", QString::number(sectionId)},
                    {"filter_type", filterType},
                    {"api_token", Session::apiToken}};
    Platform::current().http().post(
        "/exam_filter_analysis", form, this, [this, ticket](const HttpResult& reply) {
            // This one endpoint answers its success in lower case.
            const auto arrays = acceptedRows(reply, m_latestFilter, ticket, AnalysisArrays::kFilter,
                                             QStringLiteral("success"));
            if (!arrays)
                return;
            notifyListeners();
            // Only array 0 of the filter fetch is used; a failed append leaves isLoading as it
            // was.
            if (!arrays->append(0, sectionStatistics))
                return;
            isLoading = false;
            notifyListeners();
        });
}

void SingleTestAnalysisProveder::loadAbcAnalysis(int sectionId, int examId)
{
    const int ticket = m_latestAbc.start();
    this->sectionId = sectionId;
    this->examId = examId;
    topicStatistics.clear();
    strongTopics.clear();
    weakTopics.clear();
    moderateTopics.clear();
    notifyListeners();
    Form form{{"student_id", QString::number(Session::studentId)},
              {"api_token", Session::apiToken}};
    // Each id goes out only when positive: loadAbcAnalysis(0, 12) sends exam_id 12 and no
    // section_id, while still storing sectionId 0.
    if (examId > 0)
        form.append({"exam_id", QString::number(examId)});
    if (sectionId > 0)
        form.append({"section_id", QString::number(sectionId)});
    Platform::current().http().post(
        "/abc_analysis", form, this, [this, ticket](const HttpResult& reply) {
            const auto arrays = acceptedRows(reply, m_latestAbc, ticket, AnalysisArrays::kTopic);
            if (!arrays)
                return;
            notifyListeners();
            // sortTopics gets array 0 with topicStatistics and the strong, moderate and weak
            // lists, in that order; false leaves isLoading as it was.
            if (!arrays->sortTopics(0, topicStatistics, strongTopics, moderateTopics, weakTopics))
                return;
            isLoading = false;
            notifyListeners();
        });
}

void SingleTestAnalysisProveder::clearData()
{
    examWiseStats.clear();
    sections.clear();
    notifyListeners();
}

void SingleTestAnalysisProveder::addData()
{
    difficultyRows = DifficultChartData::zeroRows();
}

void SingleTestAnalysisProveder::clearData2()
{
    sectionStats.clear();
    sectionStatistics.clear();
    notifyListeners();
}

void SingleTestAnalysisProveder::addData2()
{
    sectionDifficultyRows = DifficultChartData::zeroRows();
}

void SingleTestAnalysisProveder::forgetStudentData()
{
    // Replies still on their way belong to the student who has gone.
    m_latest.start();
    m_latestSection.start();
    m_latestFilter.start();
    m_latestAbc.start();
    examWiseStats.clear();
    sections.clear();
    // Overall and Subsection are the tab and filter type this state falls back to; loadData also
    // resets the tab to Overall.
    selectedTab = QStringLiteral("Overall");
    examId = 0;
    difficultyRows.clear();
    sectionDifficultyRows.clear();
    sectionStatistics.clear();
    sectionStats.clear();
    sectionId = 0;
    filterType = QStringLiteral("Subsection");
    isLoading = false;
    topicStatistics.clear();
    moderateTopics.clear();
    strongTopics.clear();
    weakTopics.clear();
    notifyListeners();
}
