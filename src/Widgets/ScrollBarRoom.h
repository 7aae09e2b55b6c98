#pragma once

#include <Qt>

class QAbstractScrollArea;

// Keeps the room of `area`'s scroll bar along `orientation` whether its content needs the bar or
// not, so that nothing beside the bar moves when the content grows past the area or shrinks back;
// the bar itself shows only while there is something to scroll, and its room stays empty
// otherwise.
void keepScrollBarRoom(QAbstractScrollArea* area, Qt::Orientation orientation);
