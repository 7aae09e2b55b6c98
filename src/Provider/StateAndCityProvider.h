#pragma once

#include "Model/StateAndCityModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>

// The states and cities. Registered with the other shared objects, but no page reads or fills
// the lists, so it is only ever made when asked for.
class StateAndCityProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    QList<StateData> stateList;
    QList<DataList> dataList;
};
