#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <functional>

// An icon the client paints itself, made once for its key and shared by every widget that shows
// it. Qt keeps each size an icon is drawn at in its pixmap cache, under the picture the icon was
// made from; an icon painted anew for every row and every page made would leave there an entry
// that nothing asks for again, and so the client would grow with every page change until that
// cache is full. Shared, each size is kept once. The key names everything the picture depends
// on (shape, colour, size, pixel ratio).
QIcon sharedIcon(const QString& key, const std::function<QPixmap()>& paint);
