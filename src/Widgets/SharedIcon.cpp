#include "Widgets/SharedIcon.h"

#include <QPixmapCache>

QIcon sharedIcon(const QString& key, const std::function<QPixmap()>& paint)
{
    // The pictures stay in Qt's own pixmap cache: one store for pictures, bounded by it. One that
    // has made room for newer pictures is painted again when next asked for.
    const QString cacheKey = QStringLiteral("zentrova-icon:") + key;
    QPixmap picture;
    if (!QPixmapCache::find(cacheKey, &picture)) {
        picture = paint();
        QPixmapCache::insert(cacheKey, picture);
    }
    return QIcon(picture);
}
