#pragma once

#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/AllTestScreen.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Catalogue/TestListBody.h"
#include "Screens/MobileAllTestScreen.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QTest>

// Pushes the list page of the look and waits for the list of `type` to arrive.
// The list page of the device's look; `phonePage` opens the phone's page whatever the device, as
// the way on from a paused test does on "MacOS".
inline TestListBody* openList(TestApp& app, int type, const QByteArray& reply,
                              bool phonePage = false)
{
    app.backend().onJson("/section-tests", reply);
    state<AllTestListProveder>().loadSectionTestList(type, "Full Mock", type <= 2 ? 1 : 0, 11);
    TestListBody* body = nullptr;
    if (Session::isDesktopLook() && !phonePage) {
        auto* page = new AllTestScreen;
        app.navigator().push(page);
        body = page->body();
    } else {
        auto* page = new MobileAllTestScreen("Full Mocks");
        app.navigator().push(page);
        body = page->body();
    }
    if (!QTest::qWaitFor([] { return !state<AllTestListProveder>().isLoading; }, kRestMs))
        qWarning("the list did not load");
    return body;
}
