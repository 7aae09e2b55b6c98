#pragma once

#include <QStringList>
#include <QVariantList>

class QComboBox;

// Puts `names` into `box`, each with its entry of `data` as the item's data, unless the box holds
// them already: an unchanged list leaves the box, its choice and its open list as they are. A
// drop-down lays out every item it holds, so a name longer than any real one shows its beginning
// (ElidedLabel::headOf).
void setDropDownItems(QComboBox* box, const QStringList& names, const QVariantList& data);
