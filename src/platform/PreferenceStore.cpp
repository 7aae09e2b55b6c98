/*
 * Wraps a QSettings in INI format: either the per-user file named by organisation and application,
 * or a file at a given path. Reads and writes go straight through to it.
 */
#include "platform/PreferenceStore.h"

#include <QFileInfo>

PreferenceStore::PreferenceStore(const QString& filePath)
{
    // An empty path picks the per-user file; any other path gives a settings file of its own
    // there.
    if (filePath.isEmpty()) {
        m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                 QStringLiteral("Zentrova"),
                                                 QStringLiteral("zentrova-student"));
    } else {
        m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    }
}

bool PreferenceStore::isReadable() const
{
    if (m_settings->status() != QSettings::NoError)
        return false;
    const QFileInfo file(m_settings->fileName());
    // A file that does not exist yet counts as readable, since a first start has none.
    return !file.exists() || file.isReadable();
}

bool PreferenceStore::contains(const QString& key) const
{
    return m_settings->contains(key);
}

QVariant PreferenceStore::value(const QString& key, const QVariant& fallback) const
{
    return m_settings->value(key, fallback);
}

void PreferenceStore::setValue(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
}

void PreferenceStore::remove(const QString& key)
{
    m_settings->remove(key);
}

void PreferenceStore::clear()
{
    // The emptied store is written out at once; other changes reach the disk on sync() or when
    // QSettings writes them by itself.
    m_settings->clear();
    m_settings->sync();
}

QStringList PreferenceStore::keys() const
{
    return m_settings->allKeys();
}

void PreferenceStore::sync()
{
    m_settings->sync();
}
