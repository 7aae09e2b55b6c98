/*
 * Tests ExamQuestionAnswerProveder, which loads an exam's questions and results from
 * /exam_question_answer and steps through them, against a scripted backend in a fresh TestApp. The
 * tests cover which form fields loadData sends and what state it resets, and how the navigation
 * calls move through the questions, wrap and reveal answers. They also cover how failed or
 * unreadable replies leave the review, that a slower reply to an older load loses to the newest
 * load, and that forgetSignedInStudent clears the review and ignores a reply that arrives after
 * it.
 */
#include "support/TestApp.h"

#include "platform/Platform.h"
#include "Provider/ExamQuestionAnswerProveder.h"
#include "Provider/StateRegistry.h"
#include "Session/ForgetSignedInStudent.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Waits until `n` requests have had their answer or their failure, and no more.
bool answered(QSignalSpy& spy, int n)
{
    // qWaitFor stops once n calls have finished or kRestMs passes. The equality check then fails
    // if more than n calls had finished by that time, which catches an extra request.
    return QTest::qWaitFor([&] { return spy.count() >= n; }, kRestMs) && spy.count() == n;
}
} // namespace

class TestExamQuestionAnswerProveder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only a full mock is reviewed section by section; asking for the whole test keeps the
    // section chosen before.
    void fields_data()
    {
        QTest::addColumn<int>("testType");
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("sendsSection");
        QTest::addColumn<std::optional<int>>("storedSection");
        QTest::newRow("full mock, one section") << 5 << 12 << true << std::optional<int>(12);
        QTest::newRow("full mock, whole test") << 5 << 0 << false << std::optional<int>(3);
        // Test type 2 is not a full mock, so section 12 is neither sent nor stored, and sectionId
        // keeps the 3 set before the load.
        QTest::newRow("sectional, a section") << 2 << 12 << false << std::optional<int>(3);
    }
    void fields()
    {
        QFETCH(int, testType);
        QFETCH(int, section);
        QFETCH(bool, sendsSection);
        QFETCH(std::optional<int>, storedSection);
        TestApp app;
        Session::studentId = 42;
        Session::deviceId = "machine-1";
        Session::apiToken = "tok-secret-42";
        Session::currentTestType = testType;
        app.backend().onJson("/exam_question_answer", testData("exam-question-answer.json"));
        auto& review = state<ExamQuestionAnswerProveder>();
        // State left from an earlier review, so the checks below can show what loadData resets:
        // questionIndex goes back to 0 and revealedAnswer is cleared.
        review.sectionId = 3;
        review.questionIndex = 2;
        review.revealedAnswer = "4";
        review.loadData(501, section);
        QCOMPARE(review.sectionId, storedSection);
        QCOMPARE(review.questionIndex, 0);
        QVERIFY(!review.revealedAnswer);
        QCOMPARE(review.examId, 501);
        // The reply comes later, so loadData returns with the review still loading.
        QVERIFY(review.isLoading);
        QVERIFY(app.backend().waitFor("/exam_question_answer"));
        const RecordedRequest sent = app.backend().last("/exam_question_answer");
        QStringList names{"student_id", "exam_id", "device_id", "api_token"};
        if (sendsSection)
            names << "section_id";
        // QStringList comparison is ordered, so the request must name its fields in exactly this
        // order, with section_id last when it is sent.
        QCOMPARE(sent.fieldNames(), names);
        QCOMPARE(sent.field("exam_id"), QString("501"));
        QCOMPARE(sent.field("device_id"), QString("machine-1"));
        if (sendsSection)
            QCOMPARE(sent.field("section_id"), QString("12"));
        // Poll until the reply is processed. The fixture holds three questions and one result.
        QTRY_VERIFY(!review.isLoading);
        QCOMPARE(review.questionAnswers.size(), 3);
        QCOMPARE(review.results.size(), 1);
    }

    void theReviewMovesThroughTheQuestions()
    {
        TestApp app;
        app.backend().onJson("/exam_question_answer", testData("exam-question-answer.json"));
        auto& review = state<ExamQuestionAnswerProveder>();
        review.loadData(501, 0);
        QTRY_VERIFY(!review.isLoading);
        // In the fixture the first question has four options and answer "2", and the second
        // question has no answer_id.
        const auto& first = *review.currentQuestion();
        QCOMPARE(first.optionTexts().size(), 4);
        QCOMPARE(first.answer_id, std::optional<QString>("2"));
        QCOMPARE(review.results.first().notAttemptedCount(), std::optional<int>(1));
        QVERIFY(!review.questionAnswers.at(1).answer_id);

        QSignalSpy changed(&review, &ChangeNotifier::changed);
        review.previousQuestion(); // nothing before the first
        QCOMPARE(review.questionIndex, 0);
        review.showQuestion(1);
        review.toggleAnswer();
        QCOMPARE(review.revealedAnswer, std::optional<QString>("56"));
        // Moving to another question hides the answer revealed on the one left.
        review.previousQuestion();
        QCOMPARE(review.questionIndex, 0);
        QVERIFY(!review.revealedAnswer);
        review.showQuestion(2);
        review.toggleAnswer();
        // A second toggle hides the answer the first one revealed.
        review.toggleAnswer();
        QVERIFY(!review.revealedAnswer);
        review.toggleAnswer();
        // From the last of three questions, nextQuestion wraps to index 0 and hides the answer
        // revealed just before.
        review.nextQuestion(); // round to the first
        QCOMPARE(review.questionIndex, 0);
        QVERIFY(!review.revealedAnswer);
        review.showQuestion(7); // no such question
        QCOMPARE(review.questionIndex, 0);
        // Ten calls were made since the spy started, so every navigation or toggle call emits
        // changed once, even the no-op previousQuestion at index 0 and showQuestion(7).
        QCOMPARE(changed.count(), 10);
    }

    void aReplyThatDoesNotServe_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("busy");
        // The status is compared with its case kept, so a lower-case "success" counts as a
        // refusal: nothing is kept and the review stays loading.
        QTest::newRow("refused") << ScriptedReply::json(R"({"status":"success",
            "question_answers":[{"question__id":1}],"result":[]})")
                                 << 0 << true;
        QTest::newRow("no result list")
            << ScriptedReply::json(
                   R"({"status":"Success","question_answers":[{"question__id":1}]})")
            << 0 << true;
        // The questions read before the one that does not read stay; the review stays busy.
        QTest::newRow("answer as number") << ScriptedReply::json(R"({"status":"Success",
            "question_answers":[{"answer_id":"3"},{"answer_id":3},{"answer_id":"1"}],"result":[]})")
                                          << 1 << true;
        // A successful reply with empty lists ends the load but leaves no current question.
        QTest::newRow("empty lists")
            << ScriptedReply::json(R"({"status":"Success","question_answers":[],"result":[]})") << 0
            << false;
        // The connection is dropped, so the review never gets an answer and stays loading.
        QTest::newRow("transport failure") << ScriptedReply::dropped() << 0 << true;
    }
    void aReplyThatDoesNotServe()
    {
        QFETCH(ScriptedReply, reply);
        QFETCH(int, questions);
        QFETCH(bool, busy);
        TestApp app;
        app.backend().on("/exam_question_answer", reply);
        // callFinished counts each finished HTTP call, whether it succeeded or failed, so the wait
        // below works for every row.
        QSignalSpy finished(&app.platform().http(), &HttpTransport::callFinished);
        auto& review = state<ExamQuestionAnswerProveder>();
        review.loadData(501, 0);
        QVERIFY(answered(finished, 1));
        QCOMPARE(review.questionAnswers.size(), questions);
        QVERIFY(review.results.isEmpty());
        QCOMPARE(review.isLoading, busy);
        // A current question may exist only in the row that kept questions.
        QVERIFY(!review.currentQuestion() || questions);
        // Only the dropped reply shows a snack bar. Replies that arrive but do not parse show
        // none.
        QCOMPARE(app.navigator().snackBars().isShowing(), reply.drop);
    }

    // A section chosen while the whole test is still loading: the whole test's answer, which
    // comes last, must not replace the section's questions.
    void theNewestReviewWins()
    {
        TestApp app;
        // Test type 5 makes section 102 a real section load, so the two loads ask for different
        // data.
        Session::currentTestType = 5;
        // The first reply, for the whole test, is held until released. The second reply, for the
        // section, answers at once.
        app.backend().once(
            "/exam_question_answer",
            ScriptedReply::json(testData("exam-question-answer.json")).heldUntilReleased());
        app.backend().once("/exam_question_answer", ScriptedReply::json(R"({"status":"Success",
            "question_answers":[{"question__id":9021}],"result":[{"id":1}]})"));
        QSignalSpy finished(&app.platform().http(), &HttpTransport::callFinished);
        auto& review = state<ExamQuestionAnswerProveder>();
        review.loadData(501, 0);
        // The first request must reach the backend before the second load starts, or the two could
        // not overlap.
        QVERIFY(app.backend().waitFor("/exam_question_answer"));
        review.loadData(501, 102);
        // The section's reply finishes first, while the whole test's reply is still held.
        QVERIFY(answered(finished, 1));
        QVERIFY(app.backend().release("/exam_question_answer"));
        QVERIFY(answered(finished, 2));
        // Once the held reply arrives, the review still shows the section's single question.
        QCOMPARE(review.questionAnswers.size(), 1);
        QCOMPARE(review.questionAnswers.first().question__id, std::optional<int>(9021));
        QVERIFY(!review.isLoading);
    }

    void logOutForgetsTheReview()
    {
        TestApp app;
        Session::currentTestType = 5;
        app.backend().onJson("/exam_question_answer", testData("exam-question-answer.json"));
        auto& review = state<ExamQuestionAnswerProveder>();
        review.loadData(501, 102);
        QTRY_VERIFY(!review.isLoading);
        review.showQuestion(2);
        review.toggleAnswer();

        // The next load's reply is held, so forgetSignedInStudent runs while that request is still
        // open.
        app.backend().on(
            "/exam_question_answer",
            ScriptedReply::json(testData("exam-question-answer.json")).heldUntilReleased());
        QSignalSpy finished(&app.platform().http(), &HttpTransport::callFinished);
        review.loadData(502, 0);
        // Two requests in total: the first load and the held second one.
        QVERIFY(app.backend().waitFor("/exam_question_answer", 2));
        forgetSignedInStudent();
        QVERIFY(review.questionAnswers.isEmpty() && review.results.isEmpty());
        QVERIFY(!review.sectionId && !review.revealedAnswer);
        QCOMPARE(review.questionIndex, 0);
        QCOMPARE(review.examId, 0);
        // Forgetting the student also ends the open load.
        QVERIFY(!review.isLoading);
        QVERIFY(app.backend().release("/exam_question_answer"));
        QVERIFY(answered(finished, 1)); // the reply to the signed-out student's load
        QVERIFY(review.questionAnswers.isEmpty());
    }
};

QTEST_MAIN(TestExamQuestionAnswerProveder)
#include "tst_examquestionanswerproveder.moc"
