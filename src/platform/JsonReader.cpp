/*
 * Reads typed fields from one JSON object. Each getter returns empty for a missing key or null,
 * and a value of the wrong kind clears ok() for the whole record. The jsonText functions turn
 * reply values into the text a page shows.
 */
#include "platform/JsonReader.h"

#include <QJsonDocument>
#include <QLocale>

#include <cmath>
#include <limits>

JsonReader::JsonReader(const QJsonValue& value)
{
    // A value that is not an object leaves m_object empty, so every getter then returns empty,
    // while ok() is already false.
    if (value.isObject())
        m_object = value.toObject();
    else
        m_ok = false;
}

QJsonValue JsonReader::present(const QString& key) const
{
    const QJsonValue v = m_object.value(key);
    // A missing key is folded into null, so each getter tests a single case for "empty".
    return v.isUndefined() ? QJsonValue(QJsonValue::Null) : v;
}

std::optional<int> JsonReader::integer(const QString& key)
{
    const QJsonValue v = present(key);
    if (v.isNull())
        return std::nullopt;
    const double d = v.toDouble();
    if (!v.isDouble() || std::trunc(d) != d || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
        fail();
        return std::nullopt;
    }
    return static_cast<int>(d);
}

std::optional<double> JsonReader::number(const QString& key)
{
    const QJsonValue v = present(key);
    if (v.isNull())
        return std::nullopt;
    if (!v.isDouble()) {
        fail();
        return std::nullopt;
    }
    return v.toDouble();
}

std::optional<QString> JsonReader::text(const QString& key)
{
    const QJsonValue v = present(key);
    if (v.isNull())
        return std::nullopt;
    if (!v.isString()) {
        fail();
        return std::nullopt;
    }
    return v.toString();
}

std::optional<bool> JsonReader::boolean(const QString& key)
{
    const QJsonValue v = present(key);
    if (v.isNull())
        return std::nullopt;
    if (!v.isBool()) {
        fail();
        return std::nullopt;
    }
    return v.toBool();
}

std::optional<QJsonValue> JsonReader::any(const QString& key)
{
    // Any kind of value is taken here, so this getter never fails the read.
    const QJsonValue v = present(key);
    if (v.isNull())
        return std::nullopt;
    return v;
}

std::optional<QJsonArray> JsonReader::array(const QString& key)
{
    const QJsonValue v = present(key);
    if (v.isNull())
        return std::nullopt;
    if (!v.isArray()) {
        fail();
        return std::nullopt;
    }
    return v.toArray();
}

QString jsonText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // A whole number reads as written (a rank of 100000), never in exponent form.
        if (std::trunc(d) == d && std::abs(d) < 9007199254740992.0)
            return QString::number(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Array:
        return jsonText(value.toArray());
    case QJsonValue::Object:
        return jsonText(value.toObject());
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    // Null and Undefined both fall through to the text "null".
    return QStringLiteral("null");
}

QString jsonText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString jsonText(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString jsonText(const std::optional<QJsonValue>& value)
{
    return value ? jsonText(*value) : QStringLiteral("null");
}

QString jsonText(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QStringLiteral("null");
}

QString jsonText(const std::optional<QString>& value)
{
    return value ? *value : QStringLiteral("null");
}
