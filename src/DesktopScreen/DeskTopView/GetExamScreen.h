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
    // Pushed as a page of its own it always takes the phone page, with its back arrow and the
    // phone pages after it: on macOS the phone test-type page (after a pause) pushes it, and no
    // frame is there to show the desktop content's choices.
    enum class Place { FrameContent, OwnPage };

    explicit GetExamScreen(Place place = Place::FrameContent);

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
