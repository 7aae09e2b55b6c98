/*
 * Loads the solution review of one finished test and moves the student through its questions.
 * loadData clears the lists and asks the back end, keeping a ticket so that only the newest load's
 * reply fills them. The moves and toggleAnswer then change questionIndex and revealedAnswer over
 * the loaded list, and every call notifies. forgetStudentData starts a new ticket, so a reply
 * still on its way is dropped.
 */
#include "Provider/ExamQuestionAnswerProveder.h"

#include "Model/AnalysisRows.h"
#include "platform/Platform.h"
#include "Provider/AnalysisLoads.h"
#include "Session/Session.h"

namespace {
// Read in this order: entry 0 fills questionAnswers and entry 1 fills results.
const QStringList kReviewArrays = {QStringLiteral("question_answers"), QStringLiteral("result")};
constexpr int kFullMock = 5;
} // namespace

void ExamQuestionAnswerProveder::loadData(int examId, int sectionId)
{
    // Taken before anything is cleared, so the check in the reply can tell this load's reply from
    // an earlier one's.
    const int ticket = m_latest.start();
    revealedAnswer.reset();
    this->examId = examId;
    questionIndex = 0;
    // Only a full mock is reviewed section by section.
    const bool oneSection = Session::currentTestType == kFullMock && sectionId != 0;
    // Otherwise the section chosen before stays in sectionId, though the form then asks for the
    // whole test.
    if (oneSection)
        this->sectionId = sectionId;
    clearData();
    isLoading = true;
    notifyListeners();
    Form form{{"student_id", QString::number(Session::studentId)},
              {"exam_id", QString::number(examId)},
              {"device_id", Session::deviceId},
              {"api_token", Session::apiToken}};
    if (oneSection)
        form.append({"section_id", QString::number(sectionId)});
    Platform::current().http().post(
        "/exam_question_answer", form, this, [this, ticket](const HttpResult& reply) {
            if (!stillAwaited(reply, m_latest, ticket))
                return;
            const auto object = reply.object();
            if (!object || object->value(QStringLiteral("status")) != QStringLiteral("Success"))
                return;
            const auto arrays = AnalysisRows::fetch(*object, kReviewArrays);
            if (!arrays)
                return;
            notifyListeners();
            // A list that cannot be read stops here with isLoading still set, so the page stays
            // busy.
            if (!arrays->append(0, questionAnswers) || !arrays->append(1, results))
                return;
            notifyListeners();
            isLoading = false;
            notifyListeners();
        });
}

void ExamQuestionAnswerProveder::clearData()
{
    questionAnswers.clear();
    results.clear();
    notifyListeners();
}

const ExamQuestionAnswerModel::QuestionAnswers* ExamQuestionAnswerProveder::currentQuestion() const
{
    if (questionIndex < 0 || questionIndex >= questionAnswers.size())
        return nullptr;
    return &questionAnswers.at(questionIndex);
}

void ExamQuestionAnswerProveder::nextQuestion()
{
    if (!questionAnswers.isEmpty()) {
        // Wraps round: with three questions, index 2 goes to 0.
        questionIndex = questionIndex + 1 < questionAnswers.size() ? questionIndex + 1 : 0;
        revealedAnswer.reset();
    }
    notifyListeners();
}

void ExamQuestionAnswerProveder::previousQuestion()
{
    // Unlike nextQuestion this does not wrap: at the first question nothing moves, but listeners
    // are still notified.
    if (!questionAnswers.isEmpty() && questionIndex > 0) {
        --questionIndex;
        revealedAnswer.reset();
    }
    notifyListeners();
}

void ExamQuestionAnswerProveder::showQuestion(int index)
{
    if (index >= 0 && index < questionAnswers.size()) {
        questionIndex = index;
        revealedAnswer.reset();
    }
    notifyListeners();
}

void ExamQuestionAnswerProveder::toggleAnswer()
{
    if (const auto* question = currentQuestion()) {
        // A second tap hides the answer again; moving to another question also hides it.
        if (revealedAnswer)
            revealedAnswer.reset();
        else
            revealedAnswer = question->question__correct_answer;
    }
    notifyListeners();
}

void ExamQuestionAnswerProveder::forgetStudentData()
{
    // A reply still on its way belongs to the student who has gone.
    m_latest.start();
    // Unlike a new load, which keeps the chosen section, this drops it along with the rest of the
    // student's review.
    sectionId.reset();
    revealedAnswer.reset();
    questionIndex = 0;
    questionAnswers.clear();
    results.clear();
    examId = 0;
    isLoading = false;
    notifyListeners();
}
