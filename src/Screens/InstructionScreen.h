#pragma once

#include "Model/SectionTestList.h"
#include "Widgets/Page.h"

class AppBar;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The ten instructions of a test and "Start Test", between a test card and the exam runner.
class InstructionScreen : public Page {
    Q_OBJECT
public:
    explicit InstructionScreen(SectionTestList sectionTest);

    const SectionTestList sectionTest;

    AppBar* appBar() const { return m_appBar; }
    QList<QLabel*> instructions() const { return m_instructions; }
    QPushButton* startButton() const { return m_start; }
    int sideMargin() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AppBar* m_appBar;
    QVBoxLayout* m_block;
    QList<QLabel*> m_instructions;
    QPushButton* m_start;
};
