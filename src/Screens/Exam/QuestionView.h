#pragma once

#include "Screens/Exam/OnScreenKeyboard.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QWidget>

#include <optional>

class HtmlView;
class QPainter;
class QBoxLayout;
class QVBoxLayout;
class StartTestProveder;

// One option of the current question: its text as HTML after a mark that shows whether it is
// the chosen one. A tap anywhere on the row chooses it.
class OptionRow : public QWidget {
    Q_OBJECT
public:
    enum class Mark { CheckCircle, Radio };

    OptionRow(int number, const QString& html, Mark mark, QWidget* parent = nullptr);

    int number() const { return m_number; }
    // The row is kept from question to question; only its text changes.
    void setHtml(const QString& html);
    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }
    // A row that only shows an answer (the solution review): the colour of what the answer was
    // marks it (the border and navy tick on the desktop, the ring and dot on phones), and a tap
    // does nothing. `spoken` tells a screen reader what the colour shows. None for a row that
    // can be chosen.
    struct Marking {
        QColor colour;
        QString spoken;
        bool operator==(const Marking&) const = default;
    };
    void setMarking(const std::optional<Marking>& marking);
    const std::optional<Marking>& marking() const { return m_marking; }
    HtmlView* text() const { return m_text; }

Q_SIGNALS:
    void tapped(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static void paintCheckCircle(QPainter& p, const QRectF& area, const QColor& colour);
    // The room a phone review card keeps around itself for its shadow; none otherwise.
    QMargins cardMargins() const;
    void paintMarking(QPainter& p);
    void updateAccessibleName();

    int m_number;
    Mark m_mark;
    bool m_chosen = false;
    std::optional<Marking> m_marking;
    HtmlView* m_text;
};

// The options of a question, one row each, ten pixels apart. Rows are made as a question with
// more options needs them and kept from question to question; only their texts change. The arrow
// keys move the focus from row to row; Space or Return chooses.
class OptionList : public QWidget {
    Q_OBJECT
public:
    explicit OptionList(OptionRow::Mark mark, QWidget* parent = nullptr);

    // Shows one row for each text, in order; with none the list hides.
    void setTexts(const QStringList& texts);
    // The rows on show, first option first.
    QList<OptionRow*> rows() const { return m_rows.first(m_shown); }

Q_SIGNALS:
    // A row that can be chosen was tapped.
    void tapped(int number);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    OptionRow::Mark m_mark;
    QVBoxLayout* m_layout;
    QList<OptionRow*> m_rows;
    int m_shown = 0;
};

// The one-line answer: three lines high, growing to five, with the hint "Enter".
class AnswerField : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit AnswerField(QWidget* parent = nullptr);

Q_SIGNALS:
    void tapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitHeight();
};

// The current question of a runner: its passage, the question, and its options or its one-line
// answer field. The desktop look puts a passage beside the question on wide windows and can show
// the on-screen keyboard under the field; the phone look always stacks them.
class QuestionView : public QWidget {
    Q_OBJECT
public:
    enum class Look { Desktop, Mobile };

    QuestionView(Look look, StartTestProveder& session, QWidget* parent = nullptr);

    // Lays the pieces out for a window of this size.
    void setWindowSize(int width, int height);
    // Shows question `index` of the session (none when out of range). Sets the texts anew, so
    // callers call it only when the question shown changes; the option rows are kept.
    void showQuestion(int index);
    // Marks the option that the current selection chooses.
    void refreshChoice();
    void setKeyboardShown(bool shown);

    QWidget* passageBox() const { return m_passageBox; }
    HtmlView* passage() const { return m_passage; }
    QWidget* questionColumn() const { return m_questionColumn; }
    HtmlView* question() const { return m_question; }
    QWidget* separator() const { return m_separator; }
    // The option rows of the question shown.
    QList<OptionRow*> options() const { return m_options->rows(); }
    AnswerField* answerField() const { return m_field; }
    OnScreenKeyboard* keyboard() const { return m_keyboard; }

Q_SIGNALS:
    void fieldTapped();
    void keyPressed(OnScreenKeyboard::Key key, const QString& text);

private:
    void arrange();
    void syncFieldFromSession();

    Look m_look;
    StartTestProveder& m_session;
    QBoxLayout* m_layout;
    QWidget* m_passageBox;
    HtmlView* m_passage;
    QWidget* m_separator;
    QWidget* m_questionColumn;
    HtmlView* m_question;
    OptionList* m_options;
    QWidget* m_fieldBox;
    AnswerField* m_field;
    OnScreenKeyboard* m_keyboard = nullptr;
    // What the last arrange() laid out, so that a refresh that changes none of it keeps the
    // layout.
    QList<int> m_arranged;
    int m_index = -1;
    int m_windowWidth = 1280;
    int m_windowHeight = 800;
    bool m_keyboardShown = false;
    bool m_syncing = false;
};
