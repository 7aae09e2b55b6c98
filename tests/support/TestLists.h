#pragma once

#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/AllTestScreen.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Catalogue/TestListBody.h"
#include "Screens/MobileAllTestScreen.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// A "/section-tests" reply of `count` full mocks.
inline QByteArray testListReply(int count)
{
    QJsonArray mocks;
    for (int i = 0; i < count; ++i)
        mocks.append(QJsonObject{{"id", 501 + i},
                                 {"mock_title", QString("Full Mock %1").arg(i + 1)},
                                 {"total_questions", 100},
                                 {"total_marks", 200},
                                 {"mock_duration", "60"},
                                 {"test_date", "2024-01-05T09:30:00Z"}});
    return QJsonDocument(QJsonObject{{"subsections", QJsonArray()}, {"mocks", mocks}}).toJson();
}

// A "/section-tests" reply of an area test list: `subSections` sub-sections of three tests each.
inline QByteArray areaReply(int subSections)
{
    QJsonArray subsections;
    QJsonArray mocks;
    for (int i = 0; i < subSections; ++i) {
        subsections.append(
            QJsonObject{{"id", i + 1}, {"sub_section_name", QString("Topic %1").arg(i + 1)}});
        QJsonArray tests;
        for (int t = 0; t < 3; ++t)
            tests.append(
                QJsonObject{{"id", 600 + i * 10 + t},
                            {"mock_title", QString("Topic %1 test %2").arg(i + 1).arg(t + 1)},
                            {"total_questions", 10},
                            {"total_marks", 20},
                            {"mock_duration", "15"},
                            {"test_date", "2024-01-07"}});
        mocks.append(tests);
    }
    return QJsonDocument(QJsonObject{{"subsections", subsections}, {"mocks", mocks}}).toJson();
}
