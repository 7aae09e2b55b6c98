#pragma once

#include "Widgets/Page.h"

class AppBar;
class ProgressCircle;
class QScrollArea;
class TestListBody;

// The tests of one list as cards, on phones, with a progress circle while the list loads.
class MobileAllTestScreen : public Page {
    Q_OBJECT
public:
    explicit MobileAllTestScreen(const QString& title);

    const QString title;

    AppBar* appBar() const { return m_appBar; }
    TestListBody* body() const { return m_body; }
    ProgressCircle* progress() const { return m_progress; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    AppBar* m_appBar;
    ProgressCircle* m_progress;
    QScrollArea* m_scroll;
    TestListBody* m_body;
};
