#pragma once

#include "Model/RecordedListModel.h"

// The upcoming live lectures ("/live_lectures"). Their records share names with those of other
// replies, hence the namespace.
namespace LiveLecturesModelData {

// A live lecture has exactly the keys of a recorded one, nested records included.
using Topic = RecordedListModelData::Topic;
using Faculty = RecordedListModelData::Faculty;
using Data = RecordedListModelData::RecordedListData;

} // namespace LiveLecturesModelData
