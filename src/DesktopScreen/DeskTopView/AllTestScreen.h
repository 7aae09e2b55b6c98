#pragma once

#include "Widgets/Page.h"

class ElidedLabel;
class QVBoxLayout;
class TestListBody;

// The tests of one list as cards: desktop content of the frame. While a list loads it shows what
// the state object holds at that moment; it has no progress circle.
class AllTestScreen : public Page {
    Q_OBJECT
public:
    AllTestScreen();

    ElidedLabel* heading() const { return m_heading; }

    // A section's name as the heading takes at most this many lines.
    static constexpr int kHeadingLines = 2;
    TestListBody* body() const { return m_body; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    QVBoxLayout* m_column;
    ElidedLabel* m_heading;
    TestListBody* m_body;
};
