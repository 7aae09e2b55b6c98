// The demo's daily drills: questions drawn from a small bank of equations and words, and one
// running score per drill that every posted answer moves on. The speed-math run starts part-way,
// so that opening it resumes; once a finished run has been reported, the next opening starts a
// new one, so the demo can be run again and again.
#include "DemoServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

#include <memory>

namespace {

// The demo student has a purchase, so the client runs six questions.
constexpr int kRunLength = 6;
constexpr int kWrongWords = 3;

struct RunningScore {
    bool started = false;
    int attempted = 0;
    int correct = 0;
};

class DrillDemo {
public:
    explicit DrillDemo(const DemoServer& s)
        : m_equations(s.fileJson("drill-equations").array()),
          m_words(s.fileJson("drill-words").array())
    {
        m_speedMath = {true, 2, 1};
    }

    DemoReply score(RunningScore& run)
    {
        QJsonArray rows;
        if (run.started)
            rows.append(QJsonObject{{"attempted_questions", run.attempted},
                                    {"correct_answers", run.correct}});
        if (run.attempted >= kRunLength)
            run = RunningScore();
        return json({{"status", "success"}, {"score", rows}});
    }

    static DemoReply save(RunningScore& run, const DemoRequest& r)
    {
        if (r.field("student_id") != QLatin1String("1"))
            return json({{"success", false}, {"message", "Student not found"}});
        run.started = true;
        ++run.attempted;
        run.correct += r.field("is_correct") == QLatin1String("1") ? 1 : 0;
        return json({{"success", true}, {"message", "Score saved successfully"}});
    }

    DemoReply equation() const
    {
        QJsonObject q = pick(m_equations).toObject();
        q.insert("success", true);
        return json(q);
    }

    DemoReply word() const
    {
        const QJsonObject asked = pick(m_words).toObject();
        QJsonArray others;
        for (const QJsonValue& w : m_words) {
            if (w.toObject().value("id") != asked.value("id"))
                others.append(w);
        }
        QJsonArray wrong;
        while (wrong.size() < kWrongWords && !others.isEmpty()) {
            const int i = int(QRandomGenerator::global()->bounded(int(others.size())));
            wrong.append(QJsonObject{{"word", others.at(i).toObject().value("word")}});
            others.removeAt(i);
        }
        return json({{"random_record", QJsonArray{asked}}, {"options", wrong}});
    }

    RunningScore m_speedMath;
    RunningScore m_vocabulary;

private:
    static QJsonValue pick(const QJsonArray& from)
    {
        if (from.isEmpty())
            return QJsonObject();
        return from.at(int(QRandomGenerator::global()->bounded(int(from.size()))));
    }

    QJsonArray m_equations;
    QJsonArray m_words;
};

} // namespace

static DemoHandlers drills([](DemoServer& s) {
    auto demo = std::make_shared<DrillDemo>(s);
    s.handle("/speedmath-score",
             [demo](const DemoRequest&) { return demo->score(demo->m_speedMath); });
    s.handle("/vocabulary-score",
             [demo](const DemoRequest&) { return demo->score(demo->m_vocabulary); });
    s.handle("/save-speedmath-score",
             [demo](const DemoRequest& r) { return DrillDemo::save(demo->m_speedMath, r); });
    s.handle("/save-vocabulary-score",
             [demo](const DemoRequest& r) { return DrillDemo::save(demo->m_vocabulary, r); });
    s.handle("/speed-math", [demo](const DemoRequest&) { return demo->equation(); });
    s.handle("/vocabulary-questions", [demo](const DemoRequest&) { return demo->word(); });
});
