// The demo's analysis and solution review. Every test of the demo runs the same sample questions,
// which data/analysis-questions.json places in the three sections of a category, with their
// sub-sections, topics and explanations. The tests that the catalogue shows as finished get
// answers made up to match their score and marks per minute; a test submitted in the demo is
// analysed from the answers the student gave.
#include "DemoAnalysis.h"
#include "DemoServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// Submitted tests by id; a later submission of the same test replaces the earlier one. Filled by
// recordDemoSubmission and read by AnalysisDemo::attempt.
QHash<int, DemoSubmission>& submissions()
{
    static QHash<int, DemoSubmission> all;
    return all;
}

// The reply for an unknown test, a test with no attempt or a section outside the test's category.
DemoReply refused()
{
    return json(QJsonObject{{"status", "Failed"}, {"message", "No analysis for this test yet."}});
}

// Rounds to two decimals: 3.14159 becomes 314.159, then 314, then 3.14.
double round2(double v)
{
    return std::round(v * 100) / 100;
}

// One sample question: its text and marking from the exam runner's file, its section, sub-section,
// topic and explanation from its placement.
struct Question {
    int id = 0;
    int subject = 0;    // 0, 1 or 2: the category's first, second or third section
    int subSection = 0; // 0 Basics, 1 Advanced
    QString topic;
    QString explanation;
    QJsonObject raw; // as the exam runner serves it, with "correct"
    // The correct answer as text, numbers written out, so it compares directly with answerText's
    // result.
    QString correct;
    QString level;
    // True for "oneliner" questions, whose answers are written rather than chosen.
    bool typed = false;
    int marks = 0;
    int negative = 0;
};

// One finished test, either made up from the catalogue or copied from a submission; answers are
// keyed by question id.
struct Attempt {
    int testId = 0;
    QString title;
    int type = 0;
    int category = 1;
    int duration = 0; // minutes
    // Seconds, as is timeLeft; duration alone is in minutes.
    int timeTaken = 0;
    int timeLeft = 0;
    double percentile = 0;
    int rank = 0;
    // Compared as text when attempts are ordered.
    QString when;
    QHash<int, DemoSubmission::Answer> answers;
};

// An answer as the review writes it: the text, or nothing when the question was left.
// As the exam sessions score it, "0" is no answer either.
std::optional<QString> answerText(const QJsonValue& v)
{
    // A number becomes its digits (3 gives "3"); a string is trimmed. An empty text, "0" or "null"
    // in any case all count as unanswered.
    const QString text = v.isDouble() ? QString::number(v.toInt()) : v.toString().trimmed();
    if (text.isEmpty() || text == "0" || text.compare("null", Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return text;
}

// Figures of some questions of some attempts.
struct Tally {
    int total = 0;
    int attempted = 0;
    int right = 0;
    int wrong = 0;
    int marks = 0;
    int seconds = 0;

    // Every question counts in total and in seconds, answered or not. With marks 2 and negative 1,
    // a right answer adds 2 and a wrong one takes 1 away; a left question changes no marks.
    void add(const Question& q, const DemoSubmission::Answer& a)
    {
        ++total;
        seconds += a.timeTaken;
        const auto given = answerText(a.answerId);
        if (!given)
            return;
        ++attempted;
        if (given->compare(q.correct, Qt::CaseInsensitive) == 0) {
            ++right;
            marks += q.marks;
        } else {
            ++wrong;
            marks -= q.negative;
        }
    }

    // The figures every statistics row carries; `seconds` is the time to count.
    QJsonObject row(int maxMarks, int time) const
    {
        // With 30 marks over 900 seconds, minutes is 15 and marks per minute 2. A maxMarks of 0
        // gives percentage 0. avg_attempt is 72% of the question count, not taken from answers: 25
        // questions give 18.
        const double minutes = time / 60.0;
        return {{"total_question", total},
                {"attempted", attempted},
                {"right", right},
                {"wrong", wrong},
                {"marks", marks},
                {"percentage", maxMarks ? int(std::lround(marks * 100.0 / maxMarks)) : 0},
                {"time_taken", time},
                {"marks_per_minute", minutes > 0 ? round2(marks / minutes) : 0.0},
                {"right_accuracy", attempted ? round2(right * 100.0 / attempted) : 0.0},
                {"avg_attempt", round2(total * 0.72)}};
    }
};

// Reads the question and catalogue files once at construction; every handler is const and reads
// only these and submissions(), so a new submission shows in the next call.
class AnalysisDemo {
public:
    explicit AnalysisDemo(const DemoServer& s)
    {
        // The section names, the sub-section entries and each question's placement, keyed by
        // question id.
        const QJsonObject topics = s.fileJson("analysis-questions").object();
        for (const QJsonValue& v : topics.value("sections").toArray())
            m_subjectNames << v.toString();
        m_subSections = topics.value("sub_sections").toArray();
        QHash<int, QJsonObject> placed;
        for (const QJsonValue& v : topics.value("questions").toArray())
            placed.insert(v.toObject().value("id").toInt(), v.toObject());
        // Questions come from the exam runner's file, in its order. One without a placement gets
        // section 0, Basics and an empty topic and explanation.
        for (const QJsonValue& v : s.fileJson("start-test").object().value("questions").toArray()) {
            const QJsonObject raw = v.toObject();
            const QJsonObject where = placed.value(raw.value("id").toInt());
            Question q;
            q.id = raw.value("id").toInt();
            q.subject = where.value("section").toInt();
            q.subSection = where.value("sub_section").toString() == "Advanced" ? 1 : 0;
            q.topic = where.value("topic").toString();
            q.explanation = where.value("explanation").toString();
            q.raw = raw;
            const QJsonValue correct = raw.value("correct");
            q.correct = correct.isDouble() ? QString::number(correct.toInt()) : correct.toString();
            q.level = raw.value("difficulty_level").toString();
            q.typed = raw.value("question_type").toString() == "oneliner";
            q.marks = raw.value("marks").toInt();
            q.negative = raw.value("negative_marks").toInt();
            m_questions.append(q);
        }
        // Read before readCatalogue, whose categoryOfSection looks sections up here.
        for (const QJsonValue& v : s.fileJson("mock-section").object().value("mocks").toArray())
            m_catalogueSections.append(v.toObject());
        readCatalogue(s.fileJson("section-tests").object());
    }

    DemoReply examAnalysis(const DemoRequest& r) const
    {
        // An unknown test, or one neither seeded nor submitted, is refused.
        const auto a = attempt(r.field("id").toInt());
        if (!a)
            return refused();
        // The whole question list, so the row counts the attempt's own time, percentile and rank.
        QJsonObject row = testRow(*a, m_questions);
        return json({{"status", "Success"},
                     {"exam_wise_stats", QJsonArray{row}},
                     {"sections", sectionsOf(a->category)},
                     {"difficulty_wise_statistics", levels({*a}, -1)}});
    }

    DemoReply examSection(const DemoRequest& r) const
    {
        const auto a = attempt(r.field("exam_id").toInt());
        const int section = r.field("section_id").toInt();
        // The section must be one of the category's area sections.
        if (!a || subjectOf(a->category, section) < 0)
            return refused();
        const int subject = subjectOf(a->category, section);
        // A section's questions only, so unless it holds every question the row counts their
        // seconds and derives percentile and rank from its right answers.
        QJsonObject stats = testRow(*a, questionsOf(subject));
        stats.insert("section_id", section);
        return json({{"status", "Success"},
                     {"section_statistics", breakdown({*a}, subject, "Subsection", section)},
                     {"section_stats", QJsonArray{stats}},
                     {"difficulty_wise_statistics", levels({*a}, subject)}});
    }

    DemoReply examFilter(const DemoRequest& r) const
    {
        const auto a = attempt(r.field("exam_id").toInt());
        const int section = r.field("section_id").toInt();
        if (!a || subjectOf(a->category, section) < 0)
            return refused();
        // This endpoint of the back end answers its success in lower case.
        return json({{"status", "success"},
                     {"section_statistics", breakdown({*a}, subjectOf(a->category, section),
                                                      r.field("filter_type"), section)}});
    }

    DemoReply overall(const DemoRequest& r) const
    {
        const int category = r.field("category_id").toInt();
        // Exam 0 takes every finished test of the category.
        const QList<Attempt> done = attemptsOf(category, 0);
        QJsonArray rows;
        for (const Attempt& a : done)
            rows.append(overallRow(testRow(a, m_questions)));
        return json({{"status", "Success"},
                     {"exam_wise_stats", rows},
                     {"sections", sectionsOf(category)},
                     {"difficulty_wise_statistics", levels(done, -1)}});
    }

    DemoReply overallSection(const DemoRequest& r) const
    {
        const int category = r.field("category_id").toInt();
        const int section = r.field("section_id").toInt();
        const int subject = subjectOf(category, section);
        if (subject < 0)
            return refused();
        // A missing or zero exam_id takes every finished test of the category; an id gives at most
        // that one.
        const QList<Attempt> done = attemptsOf(category, r.field("exam_id").toInt());
        QJsonArray stats;
        for (const Attempt& a : done) {
            QJsonObject row = overallRow(testRow(a, questionsOf(subject)));
            row.insert("section_id", section);
            stats.append(row);
        }
        return json({{"status", "Success"},
                     {"section_statistics", breakdown(done, subject, "Subsection", section)},
                     {"section_stats", stats},
                     {"difficulty_wise_statistics", levels(done, subject)}});
    }

    DemoReply overallFilter(const DemoRequest& r) const
    {
        const int category = r.field("category_id").toInt();
        const int section = r.field("section_id").toInt();
        // No refusal here: an unknown section gives -1, and breakdown then keeps only questions
        // whose section is -1.
        const QList<Attempt> done = attemptsOf(category, r.field("exam_id").toInt());
        return json({{"status", "Success"},
                     {"section_statistics", breakdown(done, subjectOf(category, section),
                                                      r.field("filter_type"), section)}});
    }

    // Asked by both analyses: the one-test analysis sends the test and no category.
    DemoReply topics(const DemoRequest& r) const
    {
        // With an exam, its category comes from the attempt and any sent category is ignored.
        const int exam = r.field("exam_id").toInt();
        int category = r.field("category_id").toInt();
        if (exam > 0) {
            const auto a = attempt(exam);
            if (!a)
                return refused();
            category = a->category;
        }
        const int section = r.field("section_id").toInt();
        // A section of 0, a missing one or one outside the category gives -1, which takes every
        // section.
        const int subject = section > 0 ? subjectOf(category, section) : -1;
        const QList<Attempt> done = attemptsOf(category, exam);
        // Keyed by section number and topic, so one topic name in two sections gives two rows;
        // QMap orders rows by that key, e.g. "0Algebra" before "1Algebra".
        QMap<QString, QPair<Tally, const Question*>> byTopic;
        for (const Attempt& a : done) {
            for (const Question& q : m_questions) {
                if (subject >= 0 && q.subject != subject)
                    continue;
                auto& entry = byTopic[QString::number(q.subject) + q.topic];
                // Each attempt adds every question, so a topic's figures sum over all the
                // attempts.
                entry.first.add(q, a.answers.value(q.id));
                // Any question of the group serves for its sub-section; the last one added is
                // kept.
                entry.second = &q;
            }
        }
        QJsonArray rows;
        for (const auto& [tally, q] : std::as_const(byTopic)) {
            // The sub-section entry at index 0 (Basics) or 1 (Advanced) supplies its name and the
            // strong and weak limits.
            const QJsonObject limits = m_subSections.at(q->subSection).toObject();
            const double minutes = tally.seconds / 60.0;
            rows.append(QJsonObject{
                {"question__sub_section_id", subSectionId(category, *q)},
                {"question__topic__topic_name", q->topic},
                {"question__sub_section__sub_section_name", limits.value("name")},
                {"question__sub_section__strong", limits.value("strong")},
                {"question__sub_section__weak", limits.value("weak")},
                {"marks_per_minute", minutes > 0 ? round2(tally.marks / minutes) : 0.0}});
        }
        return json({{"status", "Success"}, {"topic_statistics", rows}});
    }

    // The figures the test lists show for a finished test; an empty object when there is no
    // attempt.
    QJsonObject figures(int testId) const
    {
        const auto a = attempt(testId);
        if (!a)
            return {};
        const QJsonObject row = testRow(*a, m_questions);
        return {{"is_end", 1},
                {"marks", row.value("marks")},
                {"marks_per_minute", row.value("marks_per_minute")},
                {"percentile", row.value("percentile")},
                {"rank", row.value("rank")},
                {"attempted_at", a->when}};
    }

    DemoReply review(const DemoRequest& r) const
    {
        const auto a = attempt(r.field("exam_id").toInt());
        if (!a)
            return refused();
        const QString sectionField = r.field("section_id");
        // A missing section_id reviews every question; an id outside the category gives -1 and
        // does the same.
        const int subject =
            sectionField.isEmpty() ? -1 : subjectOf(a->category, sectionField.toInt());
        QJsonArray questions;
        QList<Question> shown;
        Tally all;
        int bookmarked = 0;
        int bookmarkedAnswered = 0;
        QStringList ids;
        for (const Question& q : m_questions) {
            if (subject >= 0 && q.subject != subject)
                continue;
            // A question absent from the answers gets a default answer.
            const DemoSubmission::Answer answer = a->answers.value(q.id);
            all.add(q, answer);
            shown << q;
            ids << QString::number(q.id);
            const auto given = answerText(answer.answerId);
            const bool right = given && given->compare(q.correct, Qt::CaseInsensitive) == 0;
            // bookmarked is counted as a number; the next line adds a bool.
            bookmarked += answer.bookmarked;
            bookmarkedAnswered += answer.bookmarked && given;
            questions.append(
                QJsonObject{{"question__id", q.id},
                            {"question__section__section_name", m_subjectNames.value(q.subject)},
                            {"question__sub_section__sub_section_name",
                             m_subSections.at(q.subSection).toObject().value("name")},
                            {"question__topic__topic_name", q.topic},
                            {"question__question", q.raw.value("question")},
                            {"question__paragraph", q.raw.value("paragraph")},
                            {"question__explanation", q.explanation},
                            {"question__marks", q.marks},
                            {"question__negative_marks", q.negative},
                            {"question__correct_answer", q.correct},
                            {"question__options", q.raw.value("options")},
                            {"question__difficulty_level", q.level},
                            {"answer_id", given ? QJsonValue(*given) : QJsonValue()},
                            {"is_right", right ? 1 : 0},
                            {"bookmarked", answer.bookmarked},
                            {"attempted", given ? 1 : 0},
                            {"question__question_type", q.raw.value("question_type")},
                            {"time_taken", answer.timeTaken}});
        }
        // The result id is 7000 plus the test id (test 12 gives 7012); series and student are
        // fixed.
        const QJsonObject result{{"id", 7000 + a->testId},
                                 {"is_deleted", false},
                                 {"series_id", 1},
                                 {"mock_test_id", a->testId},
                                 {"student_id", 1},
                                 {"total_question", all.total},
                                 {"question_ids", ids.join(',')},
                                 {"time_left", a->timeLeft},
                                 {"time_taken", a->timeTaken},
                                 {"active_question", 0},
                                 {"attempted", all.attempted},
                                 {"not_attempted", all.total - all.attempted},
                                 {"right_answered", all.right},
                                 {"wrong_answered", all.wrong},
                                 {"bookmarked", bookmarked},
                                 {"marks", all.marks},
                                 {"percentage", all.row(maxMarks(shown), 0).value("percentage")},
                                 {"is_end", 1},
                                 {"is_resume", 0},
                                 {"answer_bookmarked", bookmarkedAnswered},
                                 {"created_at", a->when},
                                 {"updated_at", a->when}};
        return json({{"status", "Success"},
                     {"question_answers", questions},
                     {"result", QJsonArray{result}}});
    }

private:
    // Full and mini tests carry their own category; sectional and area tests are keyed by section
    // id, mapped to a category through the catalogue sections. A test id listed twice keeps the
    // later entry.
    void readCatalogue(const QJsonObject& catalogue)
    {
        auto take = [this](const QJsonValue& v, int category) {
            const QJsonObject t = v.toObject();
            m_tests.insert(t.value("id").toInt(), {t, category});
        };
        for (const QString& key : {QStringLiteral("full"), QStringLiteral("mini")}) {
            for (const QJsonValue& v : catalogue.value(key).toArray())
                take(v, v.toObject().value("examcategory_id").toInt());
        }
        const QJsonObject sectional = catalogue.value("sectional").toObject();
        for (auto it = sectional.begin(); it != sectional.end(); ++it) {
            for (const QJsonValue& v : it.value().toArray())
                take(v, categoryOfSection(it.key().toInt()));
        }
        const QJsonObject area = catalogue.value("area").toObject();
        for (auto it = area.begin(); it != area.end(); ++it) {
            for (const QJsonValue& list : it.value().toObject().value("mocks").toArray()) {
                for (const QJsonValue& v : list.toArray())
                    take(v, categoryOfSection(it.key().toInt()));
            }
        }
        // Only tests the catalogue marks ended with numeric marks get made-up attempts; others can
        // be analysed only once submitted.
        for (auto it = m_tests.cbegin(); it != m_tests.cend(); ++it) {
            const QJsonObject& t = it->first;
            if (t.value("is_end").toInt() == 1 && t.value("marks").isDouble())
                m_seeded.insert(it.key(), seeded(t, it->second));
        }
    }

    // An unknown section falls back to category 1.
    int categoryOfSection(int section) const
    {
        for (const QJsonObject& s : m_catalogueSections) {
            if (s.value("id").toInt() == section)
                return s.value("examcategory_id").toInt();
        }
        return 1;
    }

    Attempt blank(const QJsonObject& t, int category) const
    {
        Attempt a;
        a.testId = t.value("id").toInt();
        a.title = t.value("mock_title").toString();
        a.type = t.value("mock_type").toInt();
        a.category = category;
        // The catalogue holds the duration as text; non-numeric text gives 0.
        a.duration = t.value("mock_duration").toString().toInt();
        return a;
    }

    // Made-up answers that give the test the score and the marks per minute that the catalogue
    // shows for it.
    Attempt seeded(const QJsonObject& t, int category) const
    {
        Attempt a = blank(t, category);
        const int marks = t.value("marks").toInt();
        const double mpm = t.value("marks_per_minute").toDouble();
        // Marks 30 at 1.5 per minute give 30 / 1.5 × 60 = 1200 seconds. Without a rate, 45 seconds
        // per minute of duration: 60 minutes give 2700.
        a.timeTaken = mpm > 0 ? int(std::lround(marks / mpm * 60)) : a.duration * 45;
        a.timeLeft = qMax(0, a.duration * 60 - a.timeTaken);
        a.percentile = t.value("percentile").isDouble()
                           ? t.value("percentile").toDouble()
                           : std::min(99.5, std::round((45 + 1.1 * marks) * 10) / 10);
        a.rank = t.value("rank").isDouble() ? t.value("rank").toInt() : qMax(1, 61 - marks);
        a.when = t.value("attempted_at").toString();

        // The questions in an order of this test's own.
        QList<const Question*> order;
        for (const Question& q : m_questions)
            order << &q;
        // The order depends only on question and test ids, so a test always gets the same one and
        // different tests usually differ.
        std::sort(
            order.begin(), order.end(), [id = a.testId](const Question* x, const Question* y) {
                return (x->id * 7919 + id * 104729) % 1009 < (y->id * 7919 + id * 104729) % 1009;
            });
        // Two marks a right answer, one lost for a wrong choice: one right more than half the
        // score, and the wrong choices that bring it back down.
        int right = (marks + 1) / 2 + 1;
        // Marks 30 give right = 31 / 2 + 1 = 16 and wrong = 32 − 30 = 2, so 16 × 2 − 2 = 30; marks
        // 31 give 17 and 3, so 34 − 3 = 31.
        int wrong = 2 * right - marks;
        bool wrongTyped = false;
        int spare = a.timeTaken;
        QList<const Question*> answered;
        int i = 0;
        for (const Question* q : order) {
            DemoSubmission::Answer answer;
            // The fifth question and every ninth after it (indexes 4, 13, 22) are bookmarked.
            answer.bookmarked = i++ % 9 == 4 ? 1 : 0;
            if (right > 0) {
                answer.answerId = q->correct;
                --right;
            } else if (wrong > 0 && !q->typed && q->negative > 0) {
                answer.answerId = QString::number(q->correct.toInt() % 4 + 1);
                --wrong;
            } else if (!wrongTyped && q->typed) {
                bool number = false;
                const int n = q->correct.toInt(&number);
                answer.answerId = number ? QString::number(n + 1)
                                         : QString(QChar(q->correct.at(0).unicode() + 1));
                wrongTyped = true;
            } else {
                // Every other question is left, at 6 seconds each, taken from the time shared out
                // below.
                answer.timeTaken = 6;
                spare -= 6;
                a.answers.insert(q->id, answer);
                continue;
            }
            answered << q;
            a.answers.insert(q->id, answer);
        }
        // The time left for the answered questions, the harder ones taking longer.
        auto weight = [](const Question* q) {
            // Hard weighs 4, Medium 3, any other level 2.
            return q->level == "Hard" ? 4 : q->level == "Medium" ? 3 : 2;
        };
        int weights = 0;
        for (const Question* q : answered)
            weights += weight(q);
        int given = 0;
        for (const Question* q : answered) {
            // Each answered question gets at least 10 seconds: 1000 spare seconds over weights of
            // 50 give a Hard question 80.
            a.answers[q->id].timeTaken = qMax(10, spare * weight(q) / qMax(1, weights));
            given += a.answers[q->id].timeTaken;
        }
        // The questions' times add up to the test's, so that its sections do too.
        if (!answered.isEmpty())
            a.answers[answered.last()->id].timeTaken += spare - given;
        return a;
    }

    // A submission takes the place of the made-up attempt; a submission for a test missing from
    // the catalogue gives none.
    std::optional<Attempt> attempt(int testId) const
    {
        const auto submitted = submissions().constFind(testId);
        if (submitted != submissions().cend()) {
            const auto test = m_tests.constFind(testId);
            if (test == m_tests.cend())
                return std::nullopt;
            Attempt a = blank(test->first, test->second);
            a.timeTaken = submitted->timeTaken;
            a.timeLeft = submitted->timeLeft;
            a.percentile = submitted->percentile;
            a.rank = submitted->rank;
            a.when = submitted->when;
            a.answers = submitted->answers;
            return a;
        }
        const auto seededOne = m_seeded.constFind(testId);
        if (seededOne == m_seeded.cend())
            return std::nullopt;
        return *seededOne;
    }

    // The finished tests of a category, or the one asked for, the earliest first.
    QList<Attempt> attemptsOf(int category, int exam) const
    {
        QList<Attempt> out;
        // Seeded and submitted ids without duplicates, sorted, so attempts with equal `when` stay
        // in id order after the stable sort.
        QList<int> ids = m_seeded.keys();
        for (auto it = submissions().cbegin(); it != submissions().cend(); ++it) {
            if (!ids.contains(it.key()))
                ids << it.key();
        }
        std::sort(ids.begin(), ids.end());
        for (int id : ids) {
            const auto a = attempt(id);
            if (a && a->category == category && (exam <= 0 || exam == id))
                out << *a;
        }
        std::stable_sort(out.begin(), out.end(),
                         [](const Attempt& x, const Attempt& y) { return x.when < y.when; });
        return out;
    }

    // The category's catalogue sections of mock type 1, in file order; a section's position is its
    // subject index, 0 to 2.
    QList<QJsonObject> areaSections(int category) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject& s : m_catalogueSections) {
            if (s.value("mock_type").toInt() == 1 && s.value("examcategory_id").toInt() == category)
                out << s;
        }
        return out;
    }

    QJsonArray sectionsOf(int category) const
    {
        QJsonArray out;
        // Each section is a copy, so the removed keys stay in the catalogue.
        for (QJsonObject s : areaSections(category)) {
            for (const char* key : {"total_tests", "mock_type", "examcategory_id"})
                s.remove(key);
            out.append(s);
        }
        return out;
    }

    // Which of the three sections of the category `section` is; -1 for none.
    int subjectOf(int category, int section) const
    {
        const QList<QJsonObject> sections = areaSections(category);
        for (int i = 0; i < sections.size(); ++i) {
            if (sections[i].value("id").toInt() == section)
                return i;
        }
        return -1;
    }

    int subSectionId(int category, const Question& q) const
    {
        const QList<QJsonObject> sections = areaSections(category);
        const int section = sections.value(q.subject).value("id").toInt();
        // Section 21 with an Advanced question gives 212. A subject with no section gives id 0, so
        // 1 or 2.
        return section * 10 + q.subSection + 1;
    }

    QList<Question> questionsOf(int subject) const
    {
        QList<Question> out;
        for (const Question& q : m_questions) {
            if (q.subject == subject)
                out << q;
        }
        return out;
    }

    static int maxMarks(const QList<Question>& questions)
    {
        int sum = 0;
        for (const Question& q : questions)
            sum += q.marks;
        return sum;
    }

    // One test's row over some of its questions: the whole test counts its own time, a section
    // the time of its questions.
    QJsonObject testRow(const Attempt& a, const QList<Question>& questions) const
    {
        Tally tally;
        for (const Question& q : questions)
            tally.add(q, a.answers.value(q.id));
        // Decided by count: only the full question list counts the attempt's own time, percentile
        // and rank.
        const bool whole = questions.size() == m_questions.size();
        QJsonObject row = tally.row(maxMarks(questions), whole ? a.timeTaken : tally.seconds);
        row.insert("mock_test__id", a.testId);
        row.insert("mock_test__mock_title", a.title);
        row.insert("percentile",
                   whole ? a.percentile : std::min(99.9, round2(a.percentile * 0.9 + tally.right)));
        row.insert("time_left", a.timeLeft);
        row.insert("duration", QString::number(a.duration));
        row.insert("rank", whole ? a.rank : qMax(1, a.rank + 2 - tally.right));
        return row;
    }

    // The overall analysis' rows carry no time left, duration or rank.
    static QJsonObject overallRow(QJsonObject row)
    {
        for (const char* key : {"time_left", "duration", "rank"})
            row.remove(key);
        return row;
    }

    // The difficulty levels of some attempts, of one section or all (-1).
    QJsonArray levels(const QList<Attempt>& attempts, int subject) const
    {
        // Rows come in the order Easy, Medium, Hard; a level with no questions in scope is left
        // out.
        QJsonArray out;
        for (const QString& level :
             {QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard")}) {
            Tally tally;
            for (const Attempt& a : attempts) {
                for (const Question& q : m_questions) {
                    if (q.level == level && (subject < 0 || q.subject == subject))
                        tally.add(q, a.answers.value(q.id));
                }
            }
            if (tally.total == 0)
                continue;
            out.append(QJsonObject{{"question__difficulty_level", level},
                                   {"total_question", tally.total},
                                   {"attempted", tally.attempted},
                                   {"right", tally.right},
                                   {"wrong", tally.wrong},
                                   {"marks", tally.marks}});
        }
        return out;
    }

    // The sub-section rows ("Subsection") or topic rows ("Topics") of one section.
    QJsonArray breakdown(const QList<Attempt>& attempts, int subject, const QString& filter,
                         int section) const
    {
        // Any filter other than "Topics" groups by sub-section.
        const bool byTopic = filter == "Topics";
        QMap<QString, QPair<Tally, const Question*>> groups;
        // Keeps each key's first appearance, so rows follow question order, not QMap's key order.
        QStringList order;
        for (const Question& q : m_questions) {
            if (q.subject != subject)
                continue;
            const QString key = byTopic ? q.topic : QString::number(q.subSection);
            if (!order.contains(key))
                order << key;
            auto& group = groups[key];
            group.second = &q;
            for (const Attempt& a : attempts)
                group.first.add(q, a.answers.value(q.id));
        }
        QJsonArray out;
        for (const QString& key : order) {
            const auto& [tally, q] = groups[key];
            // maxMarks 0 makes the percentage 0, and it is dropped.
            QJsonObject row = tally.row(0, tally.seconds);
            row.remove("percentage");
            // Uses the asked section's id, with the same formula as subSectionId.
            row.insert("question__sub_section_id", section * 10 + q->subSection + 1);
            row.insert("question__sub_section__sub_section_name",
                       m_subSections.at(q->subSection).toObject().value("name"));
            if (byTopic)
                row.insert("question__topic__topic_name", q->topic);
            out.append(row);
        }
        return out;
    }

    QStringList m_subjectNames;
    QJsonArray m_subSections;
    QList<Question> m_questions;
    QList<QJsonObject> m_catalogueSections;
    // Every catalogue test, finished or not, so a submission of any listed test can be analysed.
    QHash<int, QPair<QJsonObject, int>> m_tests; // by id: the test and its category
    // Made-up attempts of the tests the catalogue shows finished, built once in readCatalogue.
    QHash<int, Attempt> m_seeded;
};

} // namespace

namespace {
// The analysis of the one demo back end that runs, for the test lists' figures.
std::weak_ptr<const AnalysisDemo>& runningAnalysis()
{
    // A weak pointer, so test lists get no figures once the analysis is gone; the route lambdas
    // own it.
    static std::weak_ptr<const AnalysisDemo> running;
    return running;
}
} // namespace

void recordDemoSubmission(const DemoSubmission& submission)
{
    // Replaces any earlier submission of the same test; the next analysis call reads it.
    submissions().insert(submission.testId, submission);
}

QJsonObject demoTestFigures(int testId)
{
    // Empty when no analysis is running or the test has no attempt.
    const auto demo = runningAnalysis().lock();
    return demo ? demo->figures(testId) : QJsonObject();
}

static DemoHandlers analysis([](DemoServer& s) {
    // Each route lambda holds a shared pointer, keeping the analysis alive as long as its routes;
    // runningAnalysis only observes it.
    auto demo = std::make_shared<AnalysisDemo>(s);
    runningAnalysis() = demo;
    // Wraps a const member handler into a route callable bound to this analysis.
    auto add = [&s, demo](const char* path,
                          DemoReply (AnalysisDemo::*handler)(const DemoRequest&) const) {
        s.handle(QString::fromLatin1(path),
                 [demo, handler](const DemoRequest& r) { return (demo.get()->*handler)(r); });
    };
    add("/exam-analysis", &AnalysisDemo::examAnalysis);
    add("/exam_section_analysis", &AnalysisDemo::examSection);
    add("/exam_filter_analysis", &AnalysisDemo::examFilter);
    add("/analysis", &AnalysisDemo::overall);
    add("/section_analysis", &AnalysisDemo::overallSection);
    add("/filter_analysis", &AnalysisDemo::overallFilter);
    add("/abc_analysis", &AnalysisDemo::topics);
    add("/exam_question_answer", &AnalysisDemo::review);
});
