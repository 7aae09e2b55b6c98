#pragma once

#include <QJsonValue>
#include <QString>

class StartTestProveder;

// What both exam runners do with the running test when the student acts. Each change notifies
// the session's listeners; saves are started and not waited for, and a save, clear or mark asked
// for while a save is on its way does nothing.
namespace ExamActions {

// A tap on question `index` of the palette.
void openQuestion(StartTestProveder& session, int index);
// A tap on option `number` (from 1) of the current question: shown as chosen at once, stored by
// the next save.
void chooseOption(StartTestProveder& session, int number);
// The student changed the one-line answer field to `text`.
void typeAnswer(StartTestProveder& session, const QString& text);
void saveAndNext(StartTestProveder& session);
void clearResponse(StartTestProveder& session);
// The phones' runner also writes its console line.
void markForReviewAndNext(StartTestProveder& session, bool writeConsoleLine);
// " Previous" of the "Windows" runner: nothing is saved.
void previous(StartTestProveder& session);

// Puts the answer that a save of the current question would send into the one-line field, when
// that question is answered there. The field is one text for the whole test, so it must follow
// the question on screen, never keep another question's answer.
void showCurrentAnswer(StartTestProveder& session);

// The option number a selection chooses: a whole number written in decimal, else 0.
int chosenOption(const QJsonValue& selection);

} // namespace ExamActions
