/*
 * Each action works on the session's current index and its three parallel lists: questions, answer
 * records and selected answers. hasCurrent guards every step that indexes them. Saves go through
 * saveAnswerData with the session's timing values, and the save mode tells the session which
 * follow-up to run once the back end replies. Most actions end with notifyListeners so that the
 * runner pages refresh.
 */
#include "Screens/Exam/ExamActions.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "Provider/StartTestProvider.h"

#include <QRegularExpression>

namespace ExamActions {

namespace {
// True only when the current index lies inside all three lists, so indexing any of them by it
// cannot go out of range; an empty test gives false.
bool hasCurrent(const StartTestProveder& s)
{
    return !s.questionList.isEmpty() && s.currentIndex >= 0 &&
           s.currentIndex < s.questionList.size() && s.currentIndex < s.answerList.size() &&
           s.currentIndex < s.selectedAnswers.size();
}

// Whether a save of the current question may start now: not while another is on its way.
bool canSave(const StartTestProveder& s)
{
    return hasCurrent(s) && !s.isSaving();
}

// The answer a save sends: the current record's answer id, or a null JSON value when the record
// has none. Callers check hasCurrent first.
QJsonValue stored(const StartTestProveder& s)
{
    return s.answerList[s.currentIndex].answerId.value_or(QJsonValue());
}

// The flag and mode pass through unchanged; the question id comes from the question list at the
// same index as the record.
void save(StartTestProveder& s, const QJsonValue& answer, int flag,
          StartTestProveder::SaveMode mode)
{
    const int i = s.currentIndex;
    s.saveAnswerData(s.testId(), s.questionList[i].id, i, s.resultId(), s.questionSeconds, answer,
                     flag, s.timeLeft, mode);
}
} // namespace

void openQuestion(StartTestProveder& s, int index)
{
    // Only the record list bounds the index here.
    if (index < 0 || index >= s.answerList.size())
        return;
    s.currentIndex = index;
    StartTestProveder::AnswerListModel& record = s.answerList[index];
    // A question without an answer shows an empty field, never the word null.
    const QString shown = jsonText(record.answerId);
    s.answerController.setText(
        shown == QLatin1String("null") || shown == QLatin1String("Null") ? QString() : shown);
    record.attempted = 1;
    // A record without a question id counts as id 0. removeOne is true only when the id was still
    // in the not-viewed list, so a question moves to the attempted list once and is never added
    // twice.
    const int id = record.questionId.value_or(0);
    if (s.notViewedIds.removeOne(id))
        s.attemptedIds.append(id);
    s.calculate();
    // Runs after the field was filled from the record, so for a one-line question the selected
    // answer replaces that text.
    showCurrentAnswer(s);
    s.notifyListeners();
}

void chooseOption(StartTestProveder& s, int number)
{
    if (!hasCurrent(s))
        return;
    s.selectedAnswers[s.currentIndex] = number;
    // Logs the record's stored answer id, not the number just chosen.
    Console::write(QStringLiteral("optionId: ") + jsonText(stored(s)));
    s.notifyListeners();
}

void typeAnswer(StartTestProveder& s, const QString& text)
{
    if (!hasCurrent(s))
        return;
    s.selectedAnswers[s.currentIndex] = text;
    Console::write(QStringLiteral("optionId: ") + text);
    s.notifyListeners();
}

void saveAndNext(StartTestProveder& s)
{
    if (!canSave(s))
        return;
    Console::write(QStringLiteral("MyNew Check1: ") + jsonText(stored(s)));
    save(s, stored(s), 0, StartTestProveder::SaveAndNext);
}

void clearResponse(StartTestProveder& s)
{
    if (!canSave(s))
        return;
    // The stored answer becomes "" once the back end has accepted the clear.
    s.selectedAnswers[s.currentIndex] = QString();
    save(s, QString(), 0, StartTestProveder::ClearResponse);
}

void markForReviewAndNext(StartTestProveder& s, bool writeConsoleLine)
{
    if (!canSave(s))
        return;
    if (writeConsoleLine)
        Console::write(QStringLiteral("NEWSS: ") + jsonText(stored(s)));
    // The mark flips in the record once the back end has accepted it.
    const int flag = s.answerList[s.currentIndex].bookmarked == 1 ? 0 : 1;
    save(s, stored(s), flag, StartTestProveder::MarkForReviewAndNext);
}

void previous(StartTestProveder& s)
{
    // Stops at the first question; the log line and the notification happen even when nothing
    // moved.
    if (!s.questionList.isEmpty() && s.currentIndex > 0)
        --s.currentIndex;
    Console::write(QStringLiteral("questionNo: %1").arg(s.currentIndex));
    s.notifyListeners();
}

void showCurrentAnswer(StartTestProveder& s)
{
    if (!hasCurrent(s) || !s.questionList[s.currentIndex].isOneLiner())
        return;
    // A question without an answer shows an empty field, never the word null.
    const QString shown = jsonText(s.selectedAnswers[s.currentIndex]);
    s.answerController.setText(
        shown == QLatin1String("null") || shown == QLatin1String("Null") ? QString() : shown);
}

int chosenOption(const QJsonValue& selection)
{
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    // A missing selection counts as no option.
    if (selection.isNull() || selection.isUndefined())
        return 0;
    const QString text = jsonText(selection);
    // Example: "3" gives 3 and "-2" gives -2, while "3.5" or "b" give 0.
    return whole.match(text).hasMatch() ? text.toInt() : 0;
}

} // namespace ExamActions
