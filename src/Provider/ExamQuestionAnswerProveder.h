#pragma once

#include "Model/ExamQuestionAnswerModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>
#include <QString>

#include <optional>

// The question-by-question solution review of one finished test, and where the student stands in
// it: the question shown and whether its right answer is revealed.
class ExamQuestionAnswerProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    // The section last chosen for the review of a full mock; kept when the whole test is asked
    // for again, so the section drop-down goes on showing it.
    std::optional<int> sectionId;
    // While there, the shown question's right answer, revealed by "View Answer".
    std::optional<QString> revealedAnswer;
    int questionIndex = 0;
    QList<ExamQuestionAnswerModel::QuestionAnswers> questionAnswers;
    QList<ExamQuestionAnswerModel::Result> results;
    int examId = 0;
    bool isLoading = false;

    // The questions of a test, or of one of its sections when it is a full mock and `sectionId`
    // is not 0. Starts again at the first question with the answer hidden; stays busy when the
    // reply does not succeed.
    void loadData(int examId, int sectionId);
    void clearData();

    // The question shown; none while the list is empty.
    const ExamQuestionAnswerModel::QuestionAnswers* currentQuestion() const;
    // The review's moves, each hiding the answer again and notifying: the next question (the
    // first after the last), the one before (none before the first), a question of the palette.
    void nextQuestion();
    void previousQuestion();
    void showQuestion(int index);
    // Reveals the shown question's right answer, or hides it again.
    void toggleAnswer();

    void forgetStudentData() override;

private:
    LatestRequest m_latest;
};
