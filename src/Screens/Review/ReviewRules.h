#pragma once

#include "Model/ExamQuestionAnswerModel.h"
#include "Screens/Exam/QuestionPalette.h"
#include "Screens/Exam/QuestionView.h"
#include "Widgets/Theme.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// How the solution review shows a finished answer, the same on both looks.
namespace ReviewRules {

inline const QColor rightGreen = Theme::argb(0xFF4CAF50);
inline const QColor wrongRed = Theme::argb(0xFFF44336);
inline const QColor markedPurple = Theme::argb(0xFF9C27B0);
inline const QColor notAnsweredGrey = Theme::grey500;
inline const QColor neutralGrey = Theme::argb(0x1F000000);

// The colour of option `number` (from 1): the revealed answer and the right option green, a
// wrong choice red, every other option neutral. A revealed answer that is no whole number
// marks no option.
QColor optionColour(const ExamQuestionAnswerModel::QuestionAnswers& question,
                    const std::optional<QString>& revealedAnswer, int number);

// How option `number` is drawn: in its colour, which a screen reader hears as words.
OptionRow::Marking optionMarking(const ExamQuestionAnswerModel::QuestionAnswers& question,
                                 const std::optional<QString>& revealedAnswer, int number);

// The question's palette circle: purple when marked for review (with a dot green for a right
// answer, red otherwise, when it was answered), green or red when answered, grey otherwise.
Palette::Look paletteLook(const ExamQuestionAnswerModel::QuestionAnswers& question);

// "Time Taken : " and the current question's time, "0" while there are no questions.
QString timeText(const QList<ExamQuestionAnswerModel::QuestionAnswers>& questions, int index);

// The four counts of the attempt's first summary row, "0" each while there is none.
struct Counts {
    QString correct = QStringLiteral("0");
    QString incorrect = QStringLiteral("0");
    QString marked = QStringLiteral("0");
    QString notAttempted = QStringLiteral("0");
};
Counts countsOf(const QList<ExamQuestionAnswerModel::Result>& results);

} // namespace ReviewRules
