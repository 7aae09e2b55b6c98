#include "Provider/AllAnalysisProvider.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Session/Session.h"

namespace {
const RequestLog kAnalysisLog{QStringLiteral("requestBody: "),
                              QStringLiteral("requestAnalysisBodyData: ")};
using OverallRows = AllAnalysisModelData::AnalysisRows<AllAnalysisModelData::ExamWiseStats>;
} // namespace

void AllAnalysisProvider::loadGetExamData()
{
    const int ticket = m_latestCategories.start();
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
            if (!m_latestCategories.isCurrent(ticket))
                return;
            const auto rows = reply.array();
            if (!rows)
                return;
            isLoading = false;
            notifyListeners();
            auto read = JsonReader::readList<GetExamModelData>(*rows);
            if (!read)
                return;
            examCategories = std::move(*read);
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
    // The category can change again before the first answer came; the last one chosen counts.
    const int ticket = m_latestAnalysis.start();
    clearData();
    difficultyRows.clear();
    addData();
    isLoading = true;
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::studentId)},
                    {"category_id", selectedCategoryId ? QString::number(*selectedCategoryId)
                                                       : QStringLiteral("null")},
                    {"device_id", Session::deviceId},
                    {"api_token", Session::apiToken}};
    Platform::current().http().post(
        "/analysis", form, this,
        [this, ticket](const HttpResult& reply) {
            if (!m_latestAnalysis.isCurrent(ticket))
                return;
            const auto object = reply.object();
            if (!object)
                return;
            if (object->value("status") == QStringLiteral("Success")) {
                auto rows = OverallRows::read(*object);
                if (!rows)
                    return;
                notifyListeners();
                examWiseStats = std::move(rows->examWiseStats);
                sections = std::move(rows->sections);
                for (const auto& level : rows->levels)
                    DifficultChartData::place(difficultyRows, level);
                notifyListeners();
            }
            isLoading = false;
            notifyListeners();
        },
        kAnalysisLog);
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
    Console::write("newChartsList: " + difficultyRows.first().level);
}

void AllAnalysisProvider::forgetStudentData()
{
    m_latestCategories.start();
    m_latestAnalysis.start();
    examCategories.clear();
    selectedCategoryId.reset();
    hasCategories = false;
    selectedMockTitle = QStringLiteral("All");
    examWiseStats.clear();
    sections.clear();
    difficultyRows.clear();
    isLoading = false;
    notifyListeners();
}
