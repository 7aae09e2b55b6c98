#include "Screens/SingleTestAnalyze.h"

#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/TextCategoryScreen.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

SingleTestAnalyze::SingleTestAnalyze(int flag)
    : PlaceholderPage(Session::selectedTestTitle + QStringLiteral(" - Analysis")), flag(flag)
{
    auto& analysis = state<SingleTestAnalysisProveder>();
    showBusyOf(analysis, [&analysis] { return analysis.isLoading; });
}

bool SingleTestAnalyze::canPop()
{
    if (flag != 1)
        return true;
    Navigator::current().push(new TextCategoryScreen(1));
    return false;
}
