/*
 * Sets up the speed-math drill by handing the shared drill provider its endpoints, reply keys,
 * title and two numbers, and reads each question reply into the equation record and its options.
 */
#include "Provider/SpeedMathTestProvider.h"

SpeedMathTestProvider::SpeedMathTestProvider(QObject* parent)
    : DrillTestProvider({DrillKind::SpeedMath, QStringLiteral("/speedmath-score"),
                         QStringLiteral("/speed-math"), QStringLiteral("/save-speedmath-score"),
                         QStringLiteral("speed_score"), QStringLiteral("speed_total"),
                         QStringLiteral("checkListData"), QStringLiteral("Speed Math"), 90,
                         1.0 / 900},
                        parent)
{
}

bool SpeedMathTestProvider::takeQuestion(const QJsonObject& reply)
{
    auto question = SpeedMathTestModel::fromJson(reply);
    // A reply that does not parse leaves the current question untouched and reports failure.
    if (!question)
        return false;
    testModel = std::move(*question);
    // Missing options become an empty list.
    options = testModel.options.value_or(QStringList());
    return true;
}
