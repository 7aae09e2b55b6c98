#include "Screens/AnalyzeScreen.h"

#include "Provider/AllAnalysisProvider.h"
#include "Provider/StateRegistry.h"

AnalyzeScreen::AnalyzeScreen() : PlaceholderPage(QStringLiteral("Analysis"))
{
    auto& analysis = state<AllAnalysisProvider>();
    showBusyOf(analysis, [&analysis] { return analysis.isLoading; });
}
