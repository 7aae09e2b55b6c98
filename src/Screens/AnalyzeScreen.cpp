/*
 * Builds the phone analysis page as a column: a white app bar over an OverallAnalysisView, which
 * takes all the height the bar leaves.
 */
#include "Screens/AnalyzeScreen.h"

#include "Screens/Analysis/AnalysisTexts.h"
#include "Screens/Analysis/OverallAnalysisView.h"
#include "Widgets/AppBar.h"
#include "Widgets/Theme.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kBackArrow = 40;
} // namespace

AnalyzeScreen::AnalyzeScreen()
    : m_appBar(AppBar::white(QStringLiteral("Analyse"))),
      m_view(new OverallAnalysisView(OverallAnalysisView::Look::Mobile))
{
    setAccessibleName(QStringLiteral("Analyse"));
    m_appBar->setSizes(18, kBackArrow);
    // The category can be changed in every state of the page, loading and empty included.
    m_appBar->addAction(m_view->categoryBox());
    auto* column = new QVBoxLayout(this);
    // No margins or spacing, so the bar sits flush against the window edges and against the view
    // below it.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_appBar);
    column->addWidget(m_view, 1);
}

QString AnalyzeScreen::formatSecondsToHoursMinutes(int seconds)
{
    return AnalysisTexts::hoursMinutesSeconds(seconds);
}
