/*
 * Decides how the review marks finished answers: the option colours and their spoken words, the
 * palette circles, the time line and the summary counts. optionMarking() is built on
 * optionColour(), so the spoken text always matches the colour; the other functions read the model
 * on their own.
 */
#include "Screens/Review/ReviewRules.h"

#include "Screens/Analysis/AnalysisTexts.h"

using ExamQuestionAnswerModel::QuestionAnswers;

QColor ReviewRules::optionColour(const QuestionAnswers& q,
                                 const std::optional<QString>& revealedAnswer, int number)
{
    // A revealed answer such as "3" turns option 3 green before any other check is made; text such
    // as "b" fails toInt() and marks no option.
    bool whole = false;
    const int revealed = revealedAnswer ? revealedAnswer->toInt(&whole) : 0;
    if (whole && revealed == number)
        return rightGreen;
    // With no answer, or the literal text "null", every option that was not revealed stays grey,
    // including the right one.
    if (!q.answer_id || *q.answer_id == QLatin1String("null"))
        return neutralGrey;
    const QString k = QString::number(number);
    // The right option is green whatever the student chose. For example, with correct answer "2",
    // answer "3" and is_right 0, option 2 is green and option 3 is red.
    if (AnalysisTexts::plain(q.question__correct_answer) == k)
        return rightGreen;
    if (*q.answer_id == k)
        return q.is_right == 0 ? wrongRed : neutralGrey;
    return neutralGrey;
}

OptionRow::Marking ReviewRules::optionMarking(const QuestionAnswers& q,
                                              const std::optional<QString>& revealedAnswer,
                                              int number)
{
    OptionRow::Marking marking;
    marking.colour = optionColour(q, revealedAnswer, number);
    // What the colour shows, for a screen reader.
    if (marking.colour == rightGreen)
        marking.spoken = QStringLiteral("correct answer");
    else if (marking.colour == wrongRed)
        marking.spoken = QStringLiteral("your answer, wrong");
    return marking;
}

Palette::Look ReviewRules::paletteLook(const QuestionAnswers& q)
{
    const bool answered = q.isAnswered();
    // A bookmarked question stays purple; the second field says whether to draw a dot, and the
    // third colours that dot green for is_right 1 and red otherwise.
    if (q.bookmarked == 1)
        return {markedPurple, answered, q.is_right == 1 ? rightGreen : wrongRed};
    if (answered && q.is_right == 1)
        return {rightGreen, false};
    if (answered && q.is_right == 0)
        return {wrongRed, false};
    return {notAnsweredGrey, false};
}

QString ReviewRules::timeText(const QList<QuestionAnswers>& questions, int index)
{
    const QString label = QStringLiteral("Time Taken : ");
    // With no questions the label ends in "0" instead of a formatted time; an index out of range
    // formats 0 seconds.
    if (questions.isEmpty())
        return label + QStringLiteral("0");
    const int seconds =
        index >= 0 && index < questions.size() ? questions[index].time_taken.value_or(0) : 0;
    return label + AnalysisTexts::formatSecondsToHoursMinutes(seconds);
}

ReviewRules::Counts ReviewRules::countsOf(const QList<ExamQuestionAnswerModel::Result>& results)
{
    // An empty list returns the default Counts, which are "0" each.
    if (results.isEmpty())
        return {};
    const auto& r = results.first();
    using AnalysisTexts::plain;
    return {plain(r.right_answered), plain(r.wrong_answered), plain(r.bookmarked),
            plain(r.notAttemptedCount())};
}
