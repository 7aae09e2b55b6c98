#include "Screens/AnalyzeScreen.h"

AnalyzeScreen::AnalyzeScreen() : PlaceholderPage(QStringLiteral("Analysis"))
{
}
