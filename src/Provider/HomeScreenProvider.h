#pragma once

#include "Model/HomeModel.h"
#include "platform/LinkOpener.h"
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
    // Asks the back end whether a newer version of the client exists and, when one does, shows
    // the "New Update" dialog. Sets the busy flag without telling the pages, so that a page that
    // starts the check before it first shows opens with its progress circle.
    void updateDetails();
    // Shows its outcome through the window's navigator: the snack bar, and the login page of the
    // look once the account is gone.
    void deleteAccountDetails();

    // Opens an address in the system through the one link opener. Addresses from replies open
    // only as web addresses; the telephone and e-mail links of the build settings say so with
    // `Source::Setting`. False, with "Could not launch <address>" on the console, when the address
    // is refused or the system cannot open it; the student is not told.
    bool _launchURL(const QString& url, LinkOpener::Source source = LinkOpener::Source::BackEnd);

    void forgetStudentData() override;

private:
    void offerUpdate(const QJsonObject& reply);

    LatestRequest m_latest;
    // The ticket of the load whose data the page shows.
    int m_filledBy = 0;
};
