#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

// The persistent key-value preference store (QSettings). Everything the client keeps lives here
// except the secrets, which go to the protected store.
class PreferenceStore {
public:
    // An empty path means the platform's standard place for this application.
    explicit PreferenceStore(const QString& filePath = {});

    // False when the store could not be read (a broken or unreadable file).
    bool isReadable() const;

    bool contains(const QString& key) const;
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void clear();
    QStringList keys() const;
    void sync();

private:
    std::unique_ptr<QSettings> m_settings;
};
