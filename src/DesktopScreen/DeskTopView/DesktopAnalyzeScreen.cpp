/*
 * Builds the desktop analysis page as a margin-free column holding one desktop-look overall
 * analysis view, and formats a count of seconds by handing it to the shared analysis texts.
 */
#include "DesktopScreen/DeskTopView/DesktopAnalyzeScreen.h"

#include "Screens/Analysis/AnalysisTexts.h"
#include "Screens/Analysis/OverallAnalysisView.h"

#include <QVBoxLayout>

DesktopAnalyzeScreen::DesktopAnalyzeScreen()
    : m_view(new OverallAnalysisView(OverallAnalysisView::Look::Desktop))
{
    setAccessibleName(QStringLiteral("Analyse"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view);
}

QString DesktopAnalyzeScreen::formatSecondsToHoursMinutes(int seconds)
{
    return AnalysisTexts::hoursMinutesSeconds(seconds);
}
