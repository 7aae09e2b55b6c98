#pragma once

#include "Model/ExamAnalysisModel.h"
#include "Screens/Exam/QuestionPalette.h"
#include "Screens/Review/ReviewCounts.h"
#include "Widgets/DropDown.h"
#include "Widgets/Page.h"

#include <QList>
#include <QPointer>
#include <QPushButton>

#include <functional>

class ExamQuestionAnswerProveder;
class ReviewQuestionView;

// What the two looks of the solution review share: they follow ExamQuestionAnswerProveder,
// move through its questions, reveal answers, reload from the section drop-down, and build the
// palette, the counts and the explanation the same way.
class ReviewPage : public Page {
    Q_OBJECT
public:
    // `sections` is the analysis state's own list, read at every refresh: a load still filling
    // it shows in the drop-down.
    explicit ReviewPage(QList<ExamAnalysisModel::Sections>& sections, QWidget* parent = nullptr);

    ReviewQuestionView* questionView() const { return m_questionView; }
    PaletteGrid* palette() const { return m_palette; }
    ReviewCounts* counts() const { return m_counts; }
    DropDown* sectionBox() const { return m_sectionBox; }
    QPushButton* answerToggle() const { return m_toggle; }
    QPushButton* explanationButton() const { return m_explanation; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }

    static QString formatSecondsToHoursMinutes(int seconds);

    // The review's moves, as the buttons and the palette make them.
    void next();
    void previous();
    void toggleAnswer();
    virtual void tapQuestion(int index);
    void chooseSection(int index);

protected:
    ExamQuestionAnswerProveder& review() const { return m_review; }
    // Brings the whole page up to date with the state object.
    virtual void refresh() = 0;
    virtual void applyWindowSize(int width, int height) = 0;
    // Shows the explanation of the current question.
    virtual void openExplanation() = 0;

    // The explanation's content: a back arrow that closes `sheet`, "Explanation" and the text.
    QWidget* explanationContent(int titlePixels, int margin, const std::function<void()>& close);
    // Parts of refresh() that both looks make alike.
    void refreshShared();
    int windowWidth() const;
    int windowHeight() const;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // A navy (or orange) box button with white text.
    static QPushButton* boxButton(const QString& label, const QColor& background, int radius,
                                  int padX, int padY, int pixels, QFont::Weight weight);

    // Makes the palette and the counts; the phone look makes them anew with each drawer.
    void makePaletteAndCounts();

    ReviewQuestionView* m_questionView = nullptr;
    QPointer<PaletteGrid> m_palette;
    QPointer<ReviewCounts> m_counts;
    DropDown* m_sectionBox = nullptr;
    QPushButton* m_toggle = nullptr;
    QPushButton* m_explanation = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    // How many times a move writes "questionNo: " and the new index: the phone look writes it
    // twice.
    int m_questionNoLines = 1;

private:
    void refreshSections();
    void writeQuestionNo();

    ExamQuestionAnswerProveder& m_review;
    QList<ExamAnalysisModel::Sections>& m_sections;
};
