#pragma once

#include "Model/ExamQuestionAnswerModel.h"

#include <QList>
#include <QWidget>

#include <optional>

class AnswerField;
class HtmlView;
class OptionList;
class OptionRow;
class QBoxLayout;
class QVBoxLayout;

// One question of the solution review: its passage, the question, and its options marked with
// the student's answer and the right one, or for a one-line question the typed answer and,
// when it was wrong, the right one. The desktop look puts a passage beside the question on wide
// windows; the phone look stacks them in shadowed boxes.
class ReviewQuestionView : public QWidget {
    Q_OBJECT
public:
    enum class Look { Desktop, Mobile };

    explicit ReviewQuestionView(Look look, QWidget* parent = nullptr);

    // Lays the pieces out for a window of this size.
    void setWindowSize(int width, int height);
    // Shows `question` (nothing when none) with `revealedAnswer` marked. Rows are kept from one
    // question to the next; only their texts and colours change.
    void showQuestion(const ExamQuestionAnswerModel::QuestionAnswers* question,
                      const std::optional<QString>& revealedAnswer);

    QWidget* passageBox() const { return m_passageBox; }
    HtmlView* passage() const { return m_passage; }
    QWidget* separator() const { return m_separator; }
    QWidget* questionColumn() const { return m_questionColumn; }
    HtmlView* question() const { return m_question; }
    QList<OptionRow*> options() const;
    AnswerField* typedAnswer() const { return m_typed; }
    AnswerField* correctAnswer() const { return m_correct; }

private:
    void arrange();
    QWidget* box(QWidget* content, const QString& name, int radius, int padding);

    Look m_look;
    QBoxLayout* m_layout;
    QWidget* m_passageBox;
    HtmlView* m_passage;
    QWidget* m_separator;
    QWidget* m_questionColumn;
    QVBoxLayout* m_columnLayout;
    HtmlView* m_question;
    OptionList* m_options;
    AnswerField* m_typed;
    QWidget* m_typedBox;
    AnswerField* m_correct;
    QWidget* m_correctBox;
    QList<int> m_arranged;
    int m_windowWidth = 1280;
    int m_windowHeight = 800;
};
