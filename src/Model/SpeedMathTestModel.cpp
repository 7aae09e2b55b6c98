/*
 * Reads and writes one speed-math question. fromJson reads the scalar keys through JsonReader and
 * walks the options array by hand, and toJson writes the options back itself.
 */
#include "Model/SpeedMathTestModel.h"

#include "platform/JsonReader.h"

#include <QJsonArray>

DEFINE_RECORD_SPECIAL_MEMBERS(SpeedMathTestModel)

std::optional<SpeedMathTestModel> SpeedMathTestModel::fromJson(const QJsonValue& json)
{
    JsonReader r(json);
    SpeedMathTestModel m;
    m.success = r.boolean("success");
    m.equationType = r.text("Equation_type");
    m.equation = r.text("Equation");
    m.answer = r.text("Answer");
    // One non-string option rejects the whole record. For example, ["12","15"] gives {"12","15"},
    // but ["12",15] returns nothing before result() is reached. When "options" is missing, the
    // member stays empty.
    if (const auto options = r.array("options")) {
        QStringList texts;
        for (const QJsonValue& v : *options) {
            if (!v.isString())
                return std::nullopt;
            texts << v.toString();
        }
        m.options = texts;
    }
    return r.result(m);
}

QJsonObject SpeedMathTestModel::toJson() const
{
    QJsonObject o = JsonWriter()
                        .put("success", success)
                        .put("Equation_type", equationType)
                        .put("Equation", equation)
                        .put("Answer", answer)
                        .object();
    // Absent options are written as an explicit null instead of being left out.
    o.insert("options", options ? QJsonValue(QJsonArray::fromStringList(*options))
                                : QJsonValue(QJsonValue::Null));
    return o;
}
