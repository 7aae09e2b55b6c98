/*
 * Shortens each name to its head and refills the box only when its item texts or data differ from
 * that result, so an unchanged list costs no rebuild.
 */
#include "Widgets/DropDownItems.h"

#include "Widgets/ElidedLabel.h"

#include <QComboBox>

void setDropDownItems(QComboBox* box, const QStringList& names, const QVariantList& data)
{
    QStringList shown;
    shown.reserve(names.size());
    for (const QString& name : names)
        shown << ElidedLabel::headOf(name);
    bool same = box->count() == shown.size();
    for (int i = 0; same && i < shown.size(); ++i)
        same = box->itemText(i) == shown[i] && box->itemData(i) == data.value(i);
    if (same)
        return;
    box->clear();
    for (int i = 0; i < shown.size(); ++i)
        box->addItem(shown[i], data.value(i));
}
