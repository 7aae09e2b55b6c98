// The demo's test catalogue and exam sessions: test lists that follow what the student did, and
// one sample test of 30 questions that every test runs, with saving, pausing and submitting.
#include "DemoAnalysis.h"
#include "DemoServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Builds the common reply shape: a success flag and a message text.
DemoReply message(bool success, const QString& text)
{
    return json(QJsonObject{{"success", success}, {"message", text}});
}

// The saved state of one question: answerId stays null until a save sets it, and attempted becomes
// 1 at the first save.
struct Answer {
    QJsonValue answerId;
    int timeTaken = 0;
    int attempted = 0;
    int bookmarked = 0;
};

// The session of one test: a resultId of 0 means the test was never started, and finished is set
// by end.
struct ExamAttempt {
    int resultId = 0;
    int timeLeft = 0;
    bool finished = false;
    QHash<int, Answer> answers;
};

class ExamDemo {
public:
    // The catalogue, the section list and the question bank are taken once here and kept for the
    // object's life.
    explicit ExamDemo(const DemoServer& s)
        : m_catalogue(s.fileJson("section-tests").object()),
          m_sections(s.fileJson("mock-section").object().value("mocks").toArray()),
          m_questions(s.fileJson("start-test").object().value("questions").toArray())
    {
    }

    // Keeps the sections whose mock_type and examcategory_id, written as integers, equal the
    // request's fields; a missing field matches none, because 0 is written as "0".
    DemoReply sections(const DemoRequest& r) const
    {
        QJsonArray out;
        for (const QJsonValue& v : m_sections) {
            const QJsonObject s = v.toObject();
            if (QString::number(s.value("mock_type").toInt()) == r.field("mock_type") &&
                QString::number(s.value("examcategory_id").toInt()) == r.field("category_id"))
                out.append(s);
        }
        return json(QJsonObject{{"mocks", out}});
    }

    // Type "1" returns the subsections and the lists of one area, type "2" one sectional list, "4"
    // the mini list and "5" the full list; any other type gives an empty list.
    DemoReply tests(const DemoRequest& r) const
    {
        const QString type = r.field("type");
        const QString section = r.field("section");
        if (type == "1") {
            const QJsonObject area = m_catalogue.value("area").toObject().value(section).toObject();
            QJsonArray lists;
            for (const QJsonValue& list : area.value("mocks").toArray())
                lists.append(withAttempts(list.toArray()));
            return json(QJsonObject{{"subsections", area.value("subsections").toArray()},
                                    {"mocks", lists}});
        }
        QJsonArray list;
        if (type == "2")
            list = m_catalogue.value("sectional").toObject().value(section).toArray();
        else if (type == "4")
            list = m_catalogue.value("mini").toArray();
        else if (type == "5")
            list = m_catalogue.value("full").toArray();
        return json(QJsonObject{{"subsections", QJsonArray()}, {"mocks", withAttempts(list)}});
    }

    DemoReply access(const DemoRequest& r) const
    {
        const QJsonObject t = test(r.field("test_id ").toInt());
        // A test that is not found, or whose access is any other value, falls through to type "0".
        const QString access = t.value("access").toString();
        if (access == "1")
            return json(QJsonObject{
                {"success", false}, {"type", "1"}, {"message", "Buy this test to take it."}});
        if (access == "2")
            return json(QJsonObject{{"success", false},
                                    {"type", "2"},
                                    {"message", "This test opens on its release date."}});
        return json(QJsonObject{{"success", false}, {"type", "0"}, {"message", "Allowed"}});
    }

    DemoReply start(const DemoRequest& r)
    {
        const int id = r.field("test_id").toInt();
        const QJsonObject t = test(id);
        if (t.isEmpty())
            return message(false, "No such test.");
        // operator[] creates an empty attempt for a test seen for the first time. Its resultId of
        // 0, like a finished attempt, makes this call start afresh, while an unfinished attempt is
        // resumed with its answers and time left.
        ExamAttempt& a = m_attempts[id];
        if (a.resultId == 0 || a.finished) {
            a = ExamAttempt();
            a.resultId = 7000 + id;
            // The result id is 7000 + id, so test 12 always gets 7012. mock_duration is a string
            // of minutes: "60" gives 3600 seconds, and a non-numeric value gives 0.
            a.timeLeft = t.value("mock_duration").toString().toInt() * 60;
        }
        QJsonArray questions;
        QJsonArray answers;
        for (const QJsonValue& v : m_questions) {
            QJsonObject q = v.toObject();
            // The answer key is removed from the copy that is sent; m_questions keeps it.
            q.remove("correct");
            questions.append(q);
            const int qid = q.value("id").toInt();
            // Non-const operator[] inserts a blank Answer for each question not yet saved. After a
            // start, every question in the bank has an entry with a null answer, and end later
            // submits it.
            const Answer& ans = a.answers[qid];
            // Each answer row gets the id 50000 + question id, for example 50007 for question 7.
            answers.append(QJsonObject{{"id", 50000 + qid},
                                       {"time_taken", ans.timeTaken},
                                       {"question_id", qid},
                                       {"answer_id", ans.answerId},
                                       {"attempted", ans.attempted},
                                       {"bookmarked", ans.bookmarked}});
        }
        const QJsonObject testRecord{{"id", id},
                                     {"mock_title", t.value("mock_title")},
                                     {"mock_duration", t.value("mock_duration")},
                                     {"pass_per", "40"},
                                     {"negative_marks", t.value("negative_marks")},
                                     {"calculator", t.value("calculator")}};
        return json(QJsonObject{
            {"success", true},
            {"test", QJsonArray{testRecord}},
            {"result", QJsonArray{QJsonObject{{"id", a.resultId}, {"time_left", a.timeLeft}}}},
            {"questions", questions},
            {"answers", answers}});
    }

    DemoReply save(const DemoRequest& r)
    {
        auto it = m_attempts.find(r.field("test_id").toInt());
        if (it == m_attempts.end() || it->finished)
            return message(false, "This test is not running.");
        // Any question id is taken, even one that is not in the bank; a missing id gives 0.
        Answer& ans = it->answers[r.field("question_id").toInt()];
        const QString given = r.field("answer");
        bool number = false;
        const int option = given.toInt(&number);
        // "null" clears the answer, whole-number text becomes an option number, and anything else,
        // such as "2.5" or an empty string, is kept as typed text.
        ans.answerId = given == "null" ? QJsonValue()
                       : number        ? QJsonValue(option)
                                       : QJsonValue(given);
        ans.timeTaken = r.field("time_taken").toInt();
        ans.bookmarked = r.field("is_bookmarked").toInt();
        ans.attempted = 1;
        // Each save also stores the remaining time, so a resumed start continues from the last
        // save.
        it->timeLeft = r.field("time_left").toInt();
        return message(true, "Answer saved");
    }

    DemoReply pause(const DemoRequest& r)
    {
        auto it = m_attempts.find(r.field("test_id").toInt());
        if (it == m_attempts.end() || it->finished)
            return message(false, "This test is not running.");
        // Pausing only stores the time; the attempt stays unfinished, so the next start resumes
        // it.
        it->timeLeft = r.field("time_left").toInt();
        return message(true, "Test paused. Continue it from the test list.");
    }

    DemoReply end(const DemoRequest& r)
    {
        const int id = r.field("test_id").toInt();
        auto it = m_attempts.find(id);
        if (it == m_attempts.end() || it->finished)
            return message(false, "This test is not running.");
        // The total comes from the catalogue, as in start; for 60 minutes with time_left 600, the
        // time taken is 3600 - 600 = 3000 seconds.
        const int total = test(id).value("mock_duration").toString().toInt() * 60;
        const int timeLeft = r.field("time_left").toInt();
        // The attempt stays in m_attempts after this: save and pause now refuse it, the lists show
        // its figures, and the next start replaces it.
        it->finished = true;
        // The analysis scores it; the test lists show the figures it works out.
        DemoSubmission submitted;
        submitted.testId = id;
        submitted.timeTaken = total - timeLeft;
        submitted.timeLeft = timeLeft;
        // Percentile and rank are fixed values, the same for every submission.
        submitted.percentile = 75.5;
        submitted.rank = 3;
        submitted.when = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        // Copies every stored answer, including the blank ones inserted by start; the attempted
        // flag is not passed on.
        for (auto a = it->answers.cbegin(); a != it->answers.cend(); ++a)
            submitted.answers.insert(a.key(), {a->answerId, a->timeTaken, a->bookmarked});
        recordDemoSubmission(submitted);
        return message(true, "Test submitted successfully");
    }

private:
    // Looks a test up by id in the full and mini lists, then in every sectional list, then in
    // every area's lists, and returns the first match. A repeated id resolves to the earliest in
    // that order, and an unknown id gives an empty object.
    QJsonObject test(int id) const
    {
        auto find = [id](const QJsonArray& list) {
            for (const QJsonValue& v : list) {
                if (v.toObject().value("id").toInt() == id)
                    return v.toObject();
            }
            return QJsonObject();
        };
        for (const QString& key : {QStringLiteral("full"), QStringLiteral("mini")}) {
            const QJsonObject t = find(m_catalogue.value(key).toArray());
            if (!t.isEmpty())
                return t;
        }
        for (const QJsonValue& list : m_catalogue.value("sectional").toObject()) {
            const QJsonObject t = find(list.toArray());
            if (!t.isEmpty())
                return t;
        }
        for (const QJsonValue& area : m_catalogue.value("area").toObject()) {
            for (const QJsonValue& list : area.toObject().value("mocks").toArray()) {
                const QJsonObject t = find(list.toArray());
                if (!t.isEmpty())
                    return t;
            }
        }
        return {};
    }

    // Copies a catalogue list with this session's state laid over each test.
    QJsonArray withAttempts(const QJsonArray& list) const
    {
        QJsonArray out;
        for (const QJsonValue& v : list) {
            QJsonObject t = v.toObject();
            const int id = t.value("id").toInt();
            const auto it = m_attempts.constFind(id);
            // A running attempt forces is_end to 0, whatever the catalogue says.
            if (it != m_attempts.cend() && !it->finished) {
                t.insert("is_end", 0);
            } else if (t.value("is_end").toInt() == 1 || it != m_attempts.cend()) {
                // A finished test shows the figures of its analysis, whichever endpoint asks.
                const QJsonObject figures = demoTestFigures(id);
                // Figures overwrite catalogue fields of the same name. When the analysis gives
                // none, nothing changes and no student_id is added.
                for (auto k = figures.begin(); k != figures.end(); ++k)
                    t.insert(k.key(), k.value());
                if (!figures.isEmpty())
                    t.insert("student_id", 1);
            }
            out.append(t);
        }
        return out;
    }

    QJsonObject m_catalogue;
    QJsonArray m_sections;
    QJsonArray m_questions;
    // Holds one attempt per test id; entries are never removed, only replaced by start.
    QHash<int, ExamAttempt> m_attempts;
};

} // namespace

// All handlers share one ExamDemo, so a start, its saves and the test lists see the same attempts.
static DemoHandlers exam([](DemoServer& s) {
    auto demo = std::make_shared<ExamDemo>(s);
    s.handle("/mock-section", [demo](const DemoRequest& r) { return demo->sections(r); });
    s.handle("/section-tests", [demo](const DemoRequest& r) { return demo->tests(r); });
    s.handle("/access_test", [demo](const DemoRequest& r) { return demo->access(r); });
    s.handle("/start-test", [demo](const DemoRequest& r) { return demo->start(r); });
    s.handle("/save-answer", [demo](const DemoRequest& r) { return demo->save(r); });
    s.handle("/pause-test", [demo](const DemoRequest& r) { return demo->pause(r); });
    s.handle("/end-test", [demo](const DemoRequest& r) { return demo->end(r); });
});
