#pragma once

#include "Widgets/Page.h"
#include "Widgets/SideSheet.h"

#include <QIcon>
#include <QPointer>

class ProgressCircle;
class QStackedLayout;
class QuestionView;
class StartTestProveder;

// What the two exam runners share: they follow StartTestProveder, bring the palette lists up to
// date on every refresh, rebuild the question only when another one is shown, and open the
// submit and pause dialogs and the calculator.
class ExamRunnerPage : public Page {
    Q_OBJECT
public:
    explicit ExamRunnerPage(QWidget* parent = nullptr);

    // The value the calculator shows when it opens; kept while the page lives.
    double calculatorValue = 0;

    // A back request never leaves a running test: pause or submit do.
    bool canPop() override { return false; }

    QuestionView* questionView() const { return m_questionView; }
    ProgressCircle* progress() const { return m_progress; }
    SideSheet* calculatorSheet() const { return m_calculatorSheet; }

    // Painted icons of the runners.
    static QIcon pauseIcon(const QColor& colour);
    static QIcon calculatorIcon(const QColor& colour);
    static QIcon appsIcon(const QColor& colour);

protected:
    StartTestProveder& session() const { return m_session; }
    // Builds the page: `content` shows unless the test is loading.
    void setContent(QWidget* content, QuestionView* questionView);
    // Brings what the page shows up to date. `testChanged` when another test is shown than at
    // the last refresh, `questionChanged` when another question is.
    virtual void refreshView(bool testChanged, bool questionChanged) = 0;
    virtual void applyWindowSize(int width, int height) = 0;

    // Each opens its dialog unless one of the two is open already.
    void openSubmitDialog();
    void openPauseDialog(const QString& text);
    void openCalculator(int sheetWidth, int margin, int columnWidth);
    int windowWidth() const;
    int windowHeight() const;
    void refresh();

    void resizeEvent(QResizeEvent* event) override;

private:
    bool dialogOpen() const;

    StartTestProveder& m_session;
    QStackedLayout* m_stack;
    ProgressCircle* m_progress;
    QWidget* m_content = nullptr;
    QuestionView* m_questionView = nullptr;
    QPointer<SideSheet> m_calculatorSheet;
    // The submit or pause dialog while it is open: a second press opens no second one.
    QPointer<Page> m_dialog;
    int m_shownSession = -1;
    int m_shownIndex = -1;
    int m_shownCount = -1;
    bool m_refreshing = false;
};
