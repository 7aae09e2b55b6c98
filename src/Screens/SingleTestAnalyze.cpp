#include "Screens/SingleTestAnalyze.h"

#include "Session.h"

SingleTestAnalyze::SingleTestAnalyze(int flag) : PlaceholderPage(Session::selectedTestTitle + QStringLiteral(" - Analysis"))
{
    Q_UNUSED(flag);
}
