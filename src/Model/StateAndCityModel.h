#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// Records of the state and city lists. The client keeps the lists but uses none of their fields.
struct StateData {
    static std::optional<StateData> fromJson(const QJsonValue& json)
    {
        if (!json.isObject())
            return std::nullopt;
        return StateData{};
    }
    QJsonObject toJson() const { return {}; }
};

struct DataList {
    static std::optional<DataList> fromJson(const QJsonValue& json)
    {
        if (!json.isObject())
            return std::nullopt;
        return DataList{};
    }
    QJsonObject toJson() const { return {}; }
};
