#pragma once

#include "Provider/ChangeNotifier.h"

class HomeScreenProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    void loadHomeScreenDetails();
    void deleteAccountDetails();
};
