/*
 * A shared state with no members beyond those ChangeNotifier gives it.
 */
#pragma once

#include "Provider/ChangeNotifier.h"

class LiveLecturesProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;
};
