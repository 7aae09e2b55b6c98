#pragma once

#include "Widgets/Page.h"

class AppBar;
class OverallAnalysisView;

// The phone page of the analysis of all tests: an app bar with the way back and the exam
// category, over the analysis. Each push starts with the whole category in view.
class AnalyzeScreen : public Page {
    Q_OBJECT
public:
    AnalyzeScreen();

    static QString formatSecondsToHoursMinutes(int seconds);

    AppBar* appBar() const { return m_appBar; }
    OverallAnalysisView* view() const { return m_view; }

private:
    AppBar* m_appBar;
    OverallAnalysisView* m_view;
};
