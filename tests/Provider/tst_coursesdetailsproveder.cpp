/*
 * Checks CoursesDetailsProveder.loadCoursesDetails against the scripted /get-courses route: the
 * one field it sends, the three console lines it writes, how it fills the courses list from the
 * reply, and what the student sees when the load fails or when two loads overlap. Each test starts
 * a fresh TestApp and waits on the list size or on the transport's callFinished signal, because
 * replies arrive asynchronously.
 */
#include "support/TestApp.h"

#include "platform/Platform.h"
#include "Provider/CoursesDetailsProveder.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QSignalSpy>
#include <QTest>

class TestCoursesDetailsProveder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendsOnlyTheCategoryAndKeepsTheReplyOrder()
    {
        TestApp app;
        // Session values are set so that the test can show they are left out of the request, where
        // only category_id is sent.
        Session::studentId = 42;
        Session::apiToken = "tok";
        // The ids come in the order 12, 11, 13, and the list must keep that order without sorting;
        // the third course has no fields other than its id.
        app.backend().onJson("/get-courses", R"([
            {"id":12,"course_name":"Quant Booster","full_price":"999"},
            {"id":11,"course_name":"Bank PO Complete","full_price":"4999","duration":180},
            {"id":13}])");
        CoursesDetailsProveder& catalogue = state<CoursesDetailsProveder>();
        catalogue.loadCoursesDetails(1);
        QTRY_COMPARE(catalogue.courses.size(), 3);

        const RecordedRequest sent = app.backend().last("/get-courses");
        QCOMPARE(sent.fieldNames(), QStringList{"category_id"});
        QCOMPARE(sent.field("category_id"), QString("1"));
        QCOMPARE(*catalogue.courses.at(0).course_name, QString("Quant Booster"));
        QCOMPARE(*catalogue.courses.at(1).full_price, QString("4999"));
        // The course sent without a name holds an empty course_name.
        QVERIFY(!catalogue.courses.at(2).course_name);
    }

    // The address, the address with the category behind it, then the fields.
    void writesItsThreeLinesInOrder()
    {
        TestApp app;
        app.backend().onJson("/get-courses", "[]");
        // ConsoleCapture collects what is printed while the load runs.
        ConsoleCapture console;
        state<CoursesDetailsProveder>().loadCoursesDetails(7);
        const QString address = app.backend().apiBaseUrl() + "/get-courses";
        const QStringList lines = console.lines();
        // The address line is searched for, since other output may come before it.
        const qsizetype first = lines.indexOf(address);
        QVERIFY2(first >= 0 && first + 2 < lines.size(), qPrintable(lines.join('\n')));
        // For category 7 the second line is the address with 7 appended directly, with no
        // separator.
        QCOMPARE(lines.mid(first, 3),
                 QStringList({address, address + "7", "requestBody: {category_id: 7}"}));
    }

    // The load ends at the bad course; those before it stay for the next rebuild.
    void aPriceSentAsNumberEndsTheLoad()
    {
        TestApp app;
        app.backend().onJson("/get-courses",
                             R"([{"id":12,"full_price":"999"},{"id":11,"full_price":4999}])");
        QSignalSpy answered(&app.platform().http(), &HttpTransport::callFinished);
        CoursesDetailsProveder& catalogue = state<CoursesDetailsProveder>();
        QSignalSpy changed(&catalogue, &ChangeNotifier::changed);
        catalogue.loadCoursesDetails(0);
        QTRY_COMPARE(answered.count(), 1);
        QCOMPARE(catalogue.courses.size(), 1);
        QCOMPARE(*catalogue.courses.at(0).id, 12);
        // The one change signal comes from emptying the list at the start; the course read before
        // the bad one is added without a further signal.
        QCOMPARE(changed.count(), 1); // only the emptying
        // A malformed reply shows no snack bar, unlike a load that never reaches the back end.
        QVERIFY(!app.navigator().snackBars().isShowing());
    }

    void aLoadThatReachesNoOneSaysSo()
    {
        TestApp app;
        app.backend().on("/get-courses", ScriptedReply::dropped());
        QSignalSpy answered(&app.platform().http(), &HttpTransport::callFinished);
        CoursesDetailsProveder& catalogue = state<CoursesDetailsProveder>();
        catalogue.loadCoursesDetails(1);
        QTRY_COMPARE(answered.count(), 1);
        QVERIFY(catalogue.courses.isEmpty());
        QVERIFY(app.navigator().snackBars().isShowing());
        QCOMPARE(app.navigator().snackBars().text(), QString(Navigator::kUnreachableText));
    }

    void theNewestOfTwoOverlappingLoadsIsShown()
    {
        TestApp app;
        // The first load's reply is held, so the second load overtakes it.
        app.backend().once("/get-courses",
                           ScriptedReply::json(R"([{"id":11},{"id":12}])").heldUntilReleased());
        app.backend().once("/get-courses", ScriptedReply::json(R"([{"id":21}])"));
        CoursesDetailsProveder& catalogue = state<CoursesDetailsProveder>();
        catalogue.loadCoursesDetails(1);
        QVERIFY(app.backend().waitFor("/get-courses"));
        catalogue.loadCoursesDetails(2);
        QTRY_COMPARE(catalogue.courses.size(), 1);
        QVERIFY(app.backend().release("/get-courses"));
        // settle lets the released older reply be handled, and the list must still show only
        // course 21.
        QVERIFY(app.settle()); // the older reply is in too
        QCOMPARE(catalogue.courses.size(), 1);
        QCOMPARE(*catalogue.courses.at(0).id, 21);
    }
};

QTEST_MAIN(TestCoursesDetailsProveder)
#include "tst_coursesdetailsproveder.moc"
