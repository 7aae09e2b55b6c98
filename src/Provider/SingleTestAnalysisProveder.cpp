#include "Provider/SingleTestAnalysisProveder.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Session/Session.h"

void SingleTestAnalysisProveder::loadData(int examId)
{
    // Two "Analyse" presses in a row: the test asked for last is the one shown.
    const int ticket = m_latest.start();
    selectedTab = QStringLiteral("Overall");
    notifyListeners();
    difficultyRows.clear();
    this->examId = examId;
    clearData();
    addData();
    isLoading = true;
    notifyListeners();
    const Form form{{"student_id", QString::number(Session::studentId)},
                    {"id", QString::number(examId)},
                    {"device_id", Session::deviceId},
                    {"api_token", Session::apiToken}};
    Platform::current().http().post("/exam-analysis", form, this,
                                    [this, ticket](const HttpResult& reply) {
                                        if (!m_latest.isCurrent(ticket))
                                            return;
                                        const auto object = reply.object();
                                        if (!object)
                                            return;
                                        Console::write(jsonText(*object));
                                        if (object->value("status") != QStringLiteral("Success"))
                                            return;
                                        auto rows = ExamAnalysisModel::AnalysisRows::read(*object);
                                        if (!rows)
                                            return;
                                        notifyListeners();
                                        examWiseStats = std::move(rows->examWiseStats);
                                        sections = std::move(rows->sections);
                                        for (const auto& level : rows->levels)
                                            DifficultChartData::place(difficultyRows, level);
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

void SingleTestAnalysisProveder::forgetStudentData()
{
    m_latest.start();
    examWiseStats.clear();
    sections.clear();
    selectedTab = QStringLiteral("Overall");
    examId = 0;
    difficultyRows.clear();
    isLoading = false;
    notifyListeners();
}
