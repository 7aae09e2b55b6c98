#pragma once

#include "Widgets/Page.h"

class OverallAnalysisView;

// The desktop frame's page of the analysis of all tests. Each switch to it from another page
// starts with the whole category in view; it starts no load of its own.
class DesktopAnalyzeScreen : public Page {
    Q_OBJECT
public:
    DesktopAnalyzeScreen();

    static QString formatSecondsToHoursMinutes(int seconds);

    OverallAnalysisView* view() const { return m_view; }

private:
    OverallAnalysisView* m_view;
};
