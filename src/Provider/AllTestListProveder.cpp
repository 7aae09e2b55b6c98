/*
 * Loads the exam categories for a chosen test type and the tests of one category or section. Each
 * load takes a ticket from its own LatestRequest, so only the newest reply of its kind is used. A
 * test list is read into testList, or kept as raw JSON for area tests, and forgetStudentData drops
 * both tickets together with the student's tests.
 */
#include "Provider/AllTestListProveder.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Session/Session.h"

void AllTestListProveder::loadGetExamData(int type)
{
    // The type is kept at once, before any reply, so a tap on a category opens this type even
    // while the list reloads.
    chosenTestType = type;
    Console::write(QStringLiteral("TypeData: %1").arg(type));
    examCategories.clear();
    notifyListeners();

    const Form form = {{QStringLiteral("student_id"), QString::number(Session::studentId)},
                       {QStringLiteral("device_id"), Session::deviceId},
                       {QStringLiteral("api_token"), Session::apiToken}};
    RequestLog log;
    log.replyLabel = QStringLiteral("requestAnalysisBodyData: ");
    // The address is written once as text and once more by the transport, as it goes out.
    Console::write(Platform::current().http().apiBaseUrl() + QStringLiteral("/getExam"));
    const int ticket = m_examRequest.start();
    Platform::current().http().post(
        QStringLiteral("/getExam"), form, this,
        [this, ticket](const HttpResult& reply) {
            // Unlike the analysis loads, a transport failure is not reported: the reply is checked
            // only against its ticket.
            if (!m_examRequest.isCurrent(ticket))
                return;
            const auto rows = reply.array();
            if (!rows)
                return;
            // Listeners are told before the rows are appended; if reading stops part-way, the rows
            // already read stay without a further notice.
            notifyListeners();
            if (!JsonReader::appendRows(examCategories, *rows))
                return;
            if (!examCategories.isEmpty())
                notifyListeners();
            notifyListeners();
        },
        log);
}

void AllTestListProveder::loadSectionTestList(int type, const QString& title,
                                              std::optional<int> section,
                                              std::optional<int> categoryId)
{
    // The type is written to the shared Session as well as to testType.
    Session::currentTestType = type;
    Console::write(QStringLiteral("Newtype: %1").arg(type));
    Console::write(QStringLiteral("test_category: %1").arg(Session::currentTestType));
    testList.clear();
    listTitle = title;
    testType = type;
    Console::write(QStringLiteral("TestTitelData:") + title);
    isLoading = true;
    notifyListeners();

    Form form = {{QStringLiteral("type"), QString::number(type)},
                 {QStringLiteral("student_id"), QString::number(Session::studentId)},
                 {QStringLiteral("category_id"), jsonText(categoryId)},
                 {QStringLiteral("exam_category_id"), QString::number(Session::examCategoryId)}};
    // Area and sectional tests are listed per section; mini and full mocks per category only.
    if (type == 1 || type == 2)
        form.append(FormField{QStringLiteral("section"), jsonText(section)});

    Console::write(Platform::current().http().apiBaseUrl() + QStringLiteral("/section-tests"));
    const int ticket = m_testsRequest.start();
    Platform::current().http().post(
        QStringLiteral("/section-tests"), form, this,
        [this, ticket, type](const HttpResult& reply) {
            if (!m_testsRequest.isCurrent(ticket))
                return;
            const auto object = reply.object();
            if (!object)
                return;
            const QJsonValue mocks = object->value(QStringLiteral("mocks"));
            const QJsonValue subs = object->value(QStringLiteral("subsections"));
            // A reply lacking either array leaves the sub-sections and mocks as they were.
            if (!mocks.isArray() || !subs.isArray())
                return;
            subsections = subs.toArray();
            // Area tests (type 1) keep the raw mocks array, one entry per sub-section, and
            // testList stays empty from the clear above; the other types read their mocks into
            // testList.
            if (type == 1) {
                subsectionMocks = mocks.toArray();
                Console::write(QStringLiteral("dataList:%1").arg(subsectionMocks.size()));
            } else if (!JsonReader::appendRows(testList, mocks.toArray())) {
                return;
            }
            isLoading = false;
            notifyListeners();
        });
}

void AllTestListProveder::forgetStudentData()
{
    // The tests carry the student's attempts; the next student loads their own. The exam
    // categories, the sub-sections and the list's title are the service's, not the student's, and
    // stay as the last loads left them.
    m_examRequest.start();
    m_testsRequest.start();
    testList.clear();
    subsectionMocks = {};
    isLoading = false;
    notifyListeners();
}
