#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The typed reader behind every record's fromJson. Every field is optional: a missing key or
// null gives an empty field. A value of another kind than the field's type fails the whole read.
//
// QJsonDocument keeps no difference between 7 and 7.0, so an integer field takes any whole
// number and refuses a fraction, and a floating-point field takes any number.
class JsonReader {
public:
    explicit JsonReader(const QJsonValue& value);

    bool ok() const { return m_ok; }
    const QJsonObject& object() const { return m_object; }

    std::optional<int> integer(const QString& key);
    std::optional<double> number(const QString& key);
    std::optional<QString> text(const QString& key);
    std::optional<bool> boolean(const QString& key);
    std::optional<QJsonValue> any(const QString& key);
    std::optional<QJsonArray> array(const QString& key);

    // A nested record or a list of records, each read with T::fromJson.
    template <class T> std::optional<T> record(const QString& key)
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined() || v.isNull())
            return std::nullopt;
        auto r = T::fromJson(v);
        if (!r)
            m_ok = false;
        return r;
    }

    template <class T> std::optional<QList<T>> list(const QString& key)
    {
        const auto values = array(key);
        if (!values)
            return std::nullopt;
        auto records = readList<T>(*values);
        if (!records)
            m_ok = false;
        return records;
    }

    // The record when every field was read, nothing otherwise.
    template <class T> std::optional<T> result(T record) const
    {
        if (!m_ok)
            return std::nullopt;
        return record;
    }

    // A JSON array read element by element; fails when any element fails.
    template <class T> static std::optional<QList<T>> readList(const QJsonArray& values)
    {
        QList<T> out;
        out.reserve(values.size());
        for (const QJsonValue& v : values) {
            auto r = T::fromJson(v);
            if (!r)
                return std::nullopt;
            out.append(std::move(*r));
        }
        return out;
    }

    // Appends one record per element up to the first element that does not read, and says
    // whether every element read. For the lists whose rows read before a bad element stay.
    template <class T> static bool appendRows(QList<T>& to, const QJsonArray& values)
    {
        to.reserve(to.size() + values.size());
        for (const QJsonValue& v : values) {
            auto r = T::fromJson(v);
            if (!r)
                return false;
            to.append(std::move(*r));
        }
        return true;
    }

private:
    QJsonValue present(const QString& key) const;
    void fail() { m_ok = false; }

    QJsonObject m_object;
    bool m_ok = true;
};

// A reply value as a page or snack bar shows it: a text as it stands, "null" when the value is
// missing or null, anything else in its JSON form (true, 12, 2.5).
QString jsonText(const QJsonValue& value);
QString jsonText(const QJsonObject& object);
QString jsonText(const QJsonArray& array);
QString jsonText(const std::optional<QJsonValue>& value);
QString jsonText(const std::optional<int>& value);
QString jsonText(const std::optional<QString>& value);

// Writes a record back with the keys the back end uses; an empty field becomes null, while an
// absent nested record or list is left out.
class JsonWriter {
public:
    template <class V> JsonWriter& put(const QString& key, const std::optional<V>& value)
    {
        m_object.insert(key, value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null));
        return *this;
    }

    template <class T> JsonWriter& putRecord(const QString& key, const std::optional<T>& value)
    {
        if (value)
            m_object.insert(key, value->toJson());
        return *this;
    }

    template <class T>
    JsonWriter& putList(const QString& key, const std::optional<QList<T>>& values)
    {
        if (!values)
            return *this;
        QJsonArray array;
        for (const T& v : *values)
            array.append(v.toJson());
        m_object.insert(key, array);
        return *this;
    }

    QJsonObject object() const { return m_object; }

private:
    QJsonObject m_object;
};
