#pragma once

// The overall analysis as its tests open it: the replies it loads, served by the fake back end,
// and the page opened as the side menu or the drawer opens it.
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/DesktopAnalyzeScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "Provider/AllAnalysisProvider.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Analysis/MockTestSheet.h"
#include "Screens/Analysis/OverallAnalysisView.h"
#include "Screens/AnalyzeScreen.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/SideSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStackedWidget>
#include <QTest>

namespace OverallAnalysisTest {

// The pages of the view's stack, in its order.
enum States { Busy, Empty, FewTests, Data };

inline void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The overall reply with only its first `tests` tests.
inline QByteArray analysisWith(int tests)
{
    QJsonObject reply = QJsonDocument::fromJson(testData("analysis.json")).object();
    QJsonArray rows = reply.value("exam_wise_stats").toArray();
    while (rows.size() > tests)
        rows.removeLast();
    reply.insert("exam_wise_stats", rows);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// The overall reply with `tests` tests: the fixture's, then more of the same figures under
// titles of their own.
inline QByteArray analysisOf(int tests)
{
    QJsonObject reply = QJsonDocument::fromJson(testData("analysis.json")).object();
    const QJsonArray fixture = reply.value("exam_wise_stats").toArray();
    QJsonArray rows;
    for (int i = 0; i < tests; ++i) {
        QJsonObject row = fixture.at(i % fixture.size()).toObject();
        if (i >= fixture.size())
            row.insert("mock_test__mock_title", QStringLiteral("Full Mock %1").arg(i + 1));
        rows.append(row);
    }
    reply.insert("exam_wise_stats", rows);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

inline void serve(TestApp& app, int tests = 6)
{
    app.backend().onJson("/getExam", testData("getExam.json"));
    app.backend().onJson("/analysis", tests <= 6 ? analysisWith(tests) : analysisOf(tests));
    app.backend().onJson("/section_analysis", testData("section-analysis.json"));
    app.backend().onJson("/filter_analysis", testData("filter-analysis.json"));
    app.backend().onJson("/abc_analysis", abcTopicsUpToTheUnsorted());
}

// Opens the overall analysis as the side menu or the drawer does; the page shows at once.
inline OverallAnalysisView* open(TestApp& app, const QString& device)
{
    Session::deviceType = device;
    Session::studentId = 42;
    Session::deviceId = "machine-1";
    Session::apiToken = "tok-42";
    if (device == "Windows") {
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        state<MenueProveder>().updateScreen("Analysis");
        state<AllAnalysisProvider>().loadGetExamData();
        auto* page = qobject_cast<DesktopAnalyzeScreen*>(frame->content());
        return page ? page->view() : nullptr;
    }
    auto* page = new AnalyzeScreen;
    app.navigator().push(page);
    state<AllAnalysisProvider>().loadGetExamData();
    return page->view();
}

inline bool waitUntilShown(OverallAnalysisView* view, int index)
{
    return QTest::qWaitFor(
        [view, index] {
            return view->states()->currentIndex() == index &&
                   !state<AllAnalysisProvider>().isLoading;
        },
        kRestMs);
}

inline MockTestSheetContent* shownSheet(TestApp& app)
{
    auto* sheet = app.navigator().topAs<SideSheet>();
    return sheet ? qobject_cast<MockTestSheetContent*>(sheet->content()) : nullptr;
}

} // namespace OverallAnalysisTest
