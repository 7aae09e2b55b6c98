/*
 * Shows the speed-math drill on the shared drill question page: the prompt is the current
 * equation, or nothing, with a space after it, and each option shows unchanged.
 */
#include "Screens/SpeedMathTestScreen.h"

#include "Provider/SpeedMathTestProvider.h"
#include "Provider/StateRegistry.h"

namespace {
QString equationPrompt()
{
    return state<SpeedMathTestProvider>().testModel.equation.value_or(QString()) + QLatin1Char(' ');
}
} // namespace

SpeedMathTestScreen::SpeedMathTestScreen()
    : DrillQuestionPage(state<SpeedMathTestProvider>(), equationPrompt,
                        [](const QString& option) { return option; })
{
}
