#pragma once

#include "Model/Record.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// One speed-math question ("/speed-math"): the equation, its right answer and the options, in the
// order they are shown.
struct SpeedMathTestModel {
    std::optional<bool> success;
    std::optional<QString> equationType;
    std::optional<QString> equation;
    std::optional<QString> answer;
    std::optional<QStringList> options;

    RECORD_SPECIAL_MEMBERS(SpeedMathTestModel);

    static std::optional<SpeedMathTestModel> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;
};
