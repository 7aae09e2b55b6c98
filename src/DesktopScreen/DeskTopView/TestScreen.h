#pragma once

#include "Widgets/Page.h"

class QLabel;
class QVBoxLayout;
class SectionList;
class SectionRow;

// The sections of an exam category's area or sectional tests: desktop content of the frame.
class TestScreen : public Page {
    Q_OBJECT
public:
    TestScreen();

    // The Test sub-page name as this page last read it.
    QString testSubPage = QStringLiteral("Area Test");

    QLabel* heading() const { return m_heading; }
    QList<SectionRow*> rows() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Brings the whole page up to date with the sections and the side menu's state.
    void refresh();
    // Takes the Test sub-page name anew, and says so on the console.
    void readSubPage();

    QVBoxLayout* m_column;
    QLabel* m_heading;
    SectionList* m_rows;
    // The window's size when the page last read the sub-page for a size.
    QSize m_windowSize;
};
