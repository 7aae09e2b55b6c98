#pragma once

#include "Widgets/Page.h"

class AppBar;
class AspectGrid;
class EmptyListView;
class QLabel;
class QVBoxLayout;

// "Select Exam Category": the exam categories of the test type chosen last. Desktop content of
// the frame, or a page of its own on phones.
class GetExamScreen : public Page {
    Q_OBJECT
public:
    GetExamScreen();

    AspectGrid* grid() const { return m_grid; }
    EmptyListView* emptyView() const { return m_empty; }
    QLabel* heading() const { return m_heading; }
    AppBar* appBar() const { return m_appBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void applyWidth();
    void open(std::optional<int> categoryId);
    void openAt(int index);
    int textPixels() const;

    bool m_desktop;
    AppBar* m_appBar = nullptr;
    QLabel* m_heading = nullptr;
    QVBoxLayout* m_column = nullptr;
    EmptyListView* m_empty = nullptr;
    AspectGrid* m_grid = nullptr;
    QWidget* m_topGap = nullptr;
};
