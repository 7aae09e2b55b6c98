#pragma once

#include "Model/HomeModel.h"
#include "Provider/ChangeNotifier.h"

// The student's start page: the home data and the busy flag that its loads and the account
// deletion share. Its registry factory gives the two fields their starting values.
class HomeScreenProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    HomeModel homeModel;
    bool isLoading = false;

    void loadHomeScreenDetails();
    // Shows its outcome through the window's navigator: the snack bar, and the login page of the
    // look once the account is gone.
    void deleteAccountDetails();

    void forgetStudentData() override;

private:
    LatestRequest m_latest;
};
