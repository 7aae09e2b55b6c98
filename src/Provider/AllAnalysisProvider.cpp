/*
 * Loads the analysis pages' data through a chain of posts. loadGetExamData fetches the exam
 * categories; when the list is not empty, it selects the first and calls loadData for the
 * whole-category analysis. loadSectionAnalysis fetches one section's view and, on success, calls
 * loadFiltersSectionAnalysis for its sub-section or topic rows. loadAbcAnalysis sorts the topics
 * into strong, moderate and weak. Each kind of load owns a LatestRequest, so a reply is used only
 * while its ticket is the newest of its kind, and forgetStudentData starts all five to drop
 * replies still in flight.
 */
#include "Provider/AllAnalysisProvider.h"

#include "Model/AnalysisRows.h"
#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Provider/AnalysisLoads.h"
#include "Session/Session.h"

namespace {
// The log labels of the category and whole-analysis posts; kSectionLog serves the section, filter
// and topic posts.
const RequestLog kAnalysisLog{QStringLiteral("requestBody: "),
                              QStringLiteral("requestAnalysisBodyData: ")};
const RequestLog kSectionLog{QStringLiteral("requestBody: "),
                             QStringLiteral("requestBodyexam_section_analysis: ")};

// The console line of each sorted topic.
void writeSorted(TopicStrength strength)
{
    switch (strength) {
    case TopicStrength::Strong:
        Console::write(QStringLiteral("NewCheckData1"));
        break;
    case TopicStrength::Weak:
        Console::write(QStringLiteral("NewCheckData2"));
        break;
    case TopicStrength::Moderate:
        Console::write(QStringLiteral("NewCheckData3"));
        break;
    }
}
} // namespace

QString AllAnalysisProvider::categoryField() const
{
    // The id travels as text: a selected id 12 is sent as "12", and no selection as "null".
    return selectedCategoryId ? QString::number(*selectedCategoryId) : QStringLiteral("null");
}

void AllAnalysisProvider::loadGetExamData()
{
    const int ticket = m_latestCategories.start();
    // The list and the flag are emptied before the post so the pages show their empty view while
    // it runs.
    hasCategories = false;
    examCategories.clear();
    isLoading = true;
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::studentId)},
                    {"device_id", Session::deviceId},
                    {"api_token", Session::apiToken}};
    Platform::current().http().post(
        "/getExam", form, this,
        [this, ticket](const HttpResult& reply) {
            if (!stillAwaited(reply, m_latestCategories, ticket))
                return;
            const auto rows = reply.array();
            if (!rows)
                return;
            // The busy state ends before the rows are read, so a list that fails part-way still
            // leaves the page idle.
            isLoading = false;
            notifyListeners();
            if (!JsonReader::appendRows(examCategories, *rows))
                return;
            // Only a non-empty list picks a category: its first row becomes the selection and its
            // analysis loads at once, with loadData taking its own ticket and turning the busy
            // state back on.
            if (!examCategories.isEmpty()) {
                selectedCategoryId = examCategories.first().id;
                hasCategories = true;
                notifyListeners();
                loadData();
            }
            notifyListeners();
        },
        kAnalysisLog);
}

void AllAnalysisProvider::loadData()
{
    const int ticket = m_latestAnalysis.start();
    // The exam-wise and section lists are emptied and the difficulty chart is reset to addData's
    // zero rows, so the chart shows zeros rather than the last category's values while the reply
    // is awaited.
    clearData();
    difficultyRows.clear();
    addData();
    isLoading = true;
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::studentId)},
                    {"category_id", categoryField()},
                    {"device_id", Session::deviceId},
                    {"api_token", Session::apiToken}};
    Platform::current().http().post(
        "/analysis", form, this,
        [this, ticket](const HttpResult& reply) {
            if (!stillAwaited(reply, m_latestAnalysis, ticket))
                return;
            const auto object = reply.object();
            if (!object)
                return;
            // Rows are filled only when "status" is "Success"; the three lists take the arrays in
            // kWhole order: exam_wise_stats, sections, difficulty_wise_statistics.
            if (analysisPasses(*object)) {
                const auto arrays = AnalysisRows::fetch(*object, AnalysisArrays::kWhole);
                if (!arrays)
                    return;
                notifyListeners();
                if (!fillAnalysisRows(*arrays, examWiseStats, sections, difficultyRows))
                    return;
                notifyListeners();
            }
            // A refused analysis still ends the wait: the page shows why it has nothing.
            isLoading = false;
            notifyListeners();
        },
        kAnalysisLog);
}

void AllAnalysisProvider::loadSectionAnalysis(int sectionId, int examId)
{
    const int ticket = m_latestSection.start();
    // The rows of a filter load still on its way belong to the section tapped before.
    m_latestFilter.start();
    // The section's chart is reset to zero rows and its statistics lists are emptied before the
    // post, as loadData does for the whole analysis.
    sectionDifficultyRows.clear();
    this->sectionId = sectionId;
    this->examId = examId;
    clearData2();
    addData2();
    notifyListeners();
    Form form{{"student_id", QString::number(Session::studentId)},
              {"category_id", categoryField()},
              {"section_id", QString::number(sectionId)},
              {"api_token", Session::apiToken}};
    // Zero means every test: examId 0 leaves exam_id out of the form, while examId 7 adds exam_id
    // "7".
    if (examId > 0)
        form.append({"exam_id", QString::number(examId)});
    Platform::current().http().post(
        "/section_analysis", form, this,
        [this, ticket](const HttpResult& reply) {
            // Nothing comes back for a stale reply, one that never reached the back end, one whose
            // status is not Success, or one missing any kSection array.
            const auto arrays =
                acceptedRows(reply, m_latestSection, ticket, AnalysisArrays::kSection);
            if (!arrays)
                return;
            notifyListeners();
            // The lists take the kSection arrays in order. The filter load that follows reads
            // this->sectionId and this->examId as they stand when the reply arrives, and a later
            // filter or topic load may have rewritten them.
            if (!fillAnalysisRows(*arrays, sectionStatistics, sectionStats, sectionDifficultyRows))
                return;
            // The sub-section or topic rows shown are those of the filter in force, so the
            // section's own rows make way for them at once.
            loadFiltersSectionAnalysis(this->sectionId, this->examId, filterType);
            isLoading = false;
            notifyListeners();
        },
        kSectionLog);
}

void AllAnalysisProvider::loadFiltersSectionAnalysis(int sectionId, int examId,
                                                     const QString& filterType)
{
    const int ticket = m_latestFilter.start();
    this->sectionId = sectionId;
    this->examId = examId;
    // Only sectionStatistics is cleared, so the section's own stats and difficulty rows stay on
    // the page while the filter's rows load.
    sectionStatistics.clear();
    notifyListeners();
    Form form{{"student_id", QString::number(Session::studentId)},
              {"filter_type", filterType},
              {"category_id", categoryField()},
              {"section_id", QString::number(sectionId)},
              {"api_token", Session::apiToken}};
    if (examId > 0)
        form.append({"exam_id", QString::number(examId)});
    Platform::current().http().post(
        "/filter_analysis", form, this,
        [this, ticket](const HttpResult& reply) {
            const auto arrays =
                acceptedRows(reply, m_latestFilter, ticket, AnalysisArrays::kFilter);
            if (!arrays)
                return;
            notifyListeners();
            // Index 0 is the only kFilter array, section_statistics, and it is appended to the
            // list emptied above.
            if (!arrays->append(0, sectionStatistics))
                return;
            isLoading = false;
            notifyListeners();
        },
        kSectionLog);
}

void AllAnalysisProvider::loadAbcAnalysis(int sectionId, int examId)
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
              {"category_id", categoryField()},
              {"api_token", Session::apiToken}};
    // Both narrowing fields are optional: (0, 0) asks for the whole category, and sectionId 3 with
    // examId 0 asks for one section across every test.
    if (examId > 0)
        form.append({"exam_id", QString::number(examId)});
    if (sectionId > 0)
        form.append({"section_id", QString::number(sectionId)});
    Platform::current().http().post(
        "/abc_analysis", form, this,
        [this, ticket](const HttpResult& reply) {
            const auto arrays = acceptedRows(reply, m_latestAbc, ticket, AnalysisArrays::kTopic);
            if (!arrays)
                return;
            notifyListeners();
            // Array 0, topic_statistics, is read into topicStatistics and the strong, moderate and
            // weak lists, in that argument order, with writeSorted as the per-topic writer.
            if (!arrays->sortTopics(0, topicStatistics, strongTopics, moderateTopics, weakTopics,
                                    writeSorted))
                return;
            isLoading = false;
            notifyListeners();
        },
        kSectionLog);
}

void AllAnalysisProvider::clearData()
{
    examWiseStats.clear();
    sections.clear();
    notifyListeners();
}

void AllAnalysisProvider::addData()
{
    difficultyRows = DifficultChartData::zeroRows();
    // first() needs zeroRows to return at least one row; that row's level is what gets written.
    Console::write("newChartsList: " + difficultyRows.first().level);
}

void AllAnalysisProvider::clearData2()
{
    sectionStats.clear();
    sectionStatistics.clear();
    notifyListeners();
}

void AllAnalysisProvider::addData2()
{
    sectionDifficultyRows = DifficultChartData::zeroRows();
}

void AllAnalysisProvider::forgetStudentData()
{
    // Replies still on their way belong to the student who has gone.
    m_latestCategories.start();
    m_latestAnalysis.start();
    m_latestSection.start();
    m_latestFilter.start();
    m_latestAbc.start();
    examCategories.clear();
    selectedCategoryId.reset();
    hasCategories = false;
    // The mock title and the filter go back to the values the fields are declared with, so the
    // next student starts from the defaults.
    selectedMockTitle = QStringLiteral("All");
    examWiseStats.clear();
    sections.clear();
    difficultyRows.clear();
    sectionDifficultyRows.clear();
    sectionStatistics.clear();
    sectionStats.clear();
    filterType = QStringLiteral("Subsection");
    topicStatistics.clear();
    moderateTopics.clear();
    strongTopics.clear();
    weakTopics.clear();
    examId = 0;
    sectionId = 0;
    isLoading = false;
    notifyListeners();
}
