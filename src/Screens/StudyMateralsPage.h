#pragma once

#include "Widgets/Page.h"

class AppBar;
class LazyColumn;
class ProgressCircle;
class QScrollArea;

// The phones' list of study materials: one card per material, a row whose height is a fraction
// of its width; a tap opens the document on its own page. A progress circle while the list loads.
class StudyMateralsPage : public Page {
    Q_OBJECT
public:
    explicit StudyMateralsPage(QWidget* parent = nullptr);

    AppBar* appBar() const { return m_appBar; }
    LazyColumn* list() const { return m_list; }
    ProgressCircle* progress() const { return m_progress; }
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void applySizes();
    void open(int index);

    AppBar* m_appBar;
    ProgressCircle* m_progress;
    QScrollArea* m_scroll;
    LazyColumn* m_list;
    bool m_wide = false;
};
