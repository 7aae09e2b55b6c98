#include "support/TestApp.h"

#include "platform/Platform.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Provider/LectureProveder.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"

#include <QSignalSpy>
#include <QTest>

class TestLectureProveder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        VideoEngine::initialise();
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
    }

    void loadsSubjectsAndLiveLecturesWhicheverAnswersFirst()
    {
        TestApp app;
        Session::studentId = 7;
        Session::customerId = 42;
        Session::apiToken = "tok";
        Session::deviceId = "machine-1";
        app.backend().on("/get-subjects",
                         ScriptedReply::json(R"([{"id":3,"section_name":"Quant"}])").after(200));
        app.backend().onJson(
            "/live_lectures",
            R"({"access":1,"data":[{"id":31,"title":"Percentages","faculty":null}]})");
        LectureProveder& lectures = state<LectureProveder>();
        lectures.isLoading = true; // as a recorded-lecture load would have left it

        // The live load may start first; the subject load empties both lists at once.
        lectures.loadLiveLecturesData();
        lectures.loadSubjectData();
        QVERIFY(lectures.liveLectures.isEmpty() && lectures.subjects.isEmpty());
        QTRY_COMPARE(lectures.liveLectures.size(), 1);
        QTRY_COMPARE(lectures.subjects.size(), 1);
        QVERIFY(!lectures.isLoading);
        QCOMPARE(lectures.liveLectures.size(), 1);
        QCOMPARE(*lectures.liveLectures.at(0).title, QString("Percentages"));
        QCOMPARE(*lectures.subjects.at(0).section_name, QString("Quant"));

        const RecordedRequest subjects = app.backend().last("/get-subjects");
        QCOMPARE(subjects.fieldNames(), QStringList({"student_id", "api_token"}));
        QCOMPARE(subjects.field("student_id"), QString("42"));
        const RecordedRequest live = app.backend().last("/live_lectures");
        QCOMPARE(live.fieldNames(), QStringList({"student_id", "api_token", "device_id"}));
        QCOMPARE(live.field("student_id"), QString("42"));
        QCOMPARE(live.field("device_id"), QString("machine-1"));
    }

    void aSecondPairKeepsEachListToOneReply()
    {
        TestApp app;
        app.backend().onJson("/get-subjects", R"([{"id":3}])");
        app.backend().once("/live_lectures",
                           ScriptedReply::json(R"({"data":[{"id":1},{"id":2}]})").after(300));
        app.backend().on("/live_lectures", ScriptedReply::json(R"({"data":[{"id":3}]})"));
        LectureProveder& lectures = state<LectureProveder>();
        lectures.loadSubjectData();
        lectures.loadLiveLecturesData();
        QVERIFY(app.backend().waitFor("/live_lectures"));
        lectures.loadSubjectData();
        lectures.loadLiveLecturesData();
        QTRY_COMPARE(lectures.liveLectures.size(), 1);
        QTest::qWait(400);
        QCOMPARE(lectures.liveLectures.size(), 1);
        QCOMPARE(*lectures.liveLectures.at(0).id, 3);
    }

    void failedLoadsLeaveTheListsEmpty_data()
    {
        QTest::addColumn<ScriptedReply>("subjects");
        QTest::addColumn<ScriptedReply>("live");
        QTest::newRow("object for subjects, array for live")
            << ScriptedReply::json(R"({"data":[]})") << ScriptedReply::json("[]");
        QTest::newRow("display order as number, data missing")
            << ScriptedReply::json(R"([{"id":1,"display_order":3}])")
            << ScriptedReply::json(R"({"access":0})");
        QTest::newRow("transport failures") << ScriptedReply::dropped() << ScriptedReply::dropped();
    }
    void failedLoadsLeaveTheListsEmpty()
    {
        QFETCH(ScriptedReply, subjects);
        QFETCH(ScriptedReply, live);
        TestApp app;
        app.backend().on("/get-subjects", subjects);
        app.backend().on("/live_lectures", live);
        QSignalSpy answered(&app.platform().http(), &HttpTransport::callFinished);
        LectureProveder& lectures = state<LectureProveder>();
        lectures.isLoading = true;
        lectures.loadSubjectData();
        lectures.loadLiveLecturesData();
        QTRY_COMPARE(answered.count(), 2);
        QVERIFY(lectures.subjects.isEmpty() && lectures.liveLectures.isEmpty());
        QVERIFY(lectures.isLoading);
    }

    void thePlayerIsMadeOnFirstReadAndPausesWithNothingPlaying()
    {
        TestApp app;
        LectureProveder& lectures = state<LectureProveder>();
        QVERIFY(!lectures.hasPlayer());
        VideoPlayer& player = lectures.player();
        QVERIFY(lectures.hasPlayer());
        QCOMPARE(&lectures.player(), &player);
        QVERIFY(player.isValid());

        player.pause(); // a page change before any video was opened
        QVERIFY(!player.hasMedia());
        QVERIFY(!player.isPlaying());

        // That pause must not hold back the next video.
        player.open("av://lavfi:testsrc=duration=30:size=64x48:rate=5");
        QTRY_VERIFY(player.isPlaying());
        player.pause();
        QTRY_VERIFY(!player.isPlaying());
        QVERIFY(player.hasMedia());
    }

    void forgetsTheListsAndUnloadsTheVideo()
    {
        TestApp app;
        app.backend().onJson("/get-subjects", R"([{"id":3}])");
        LectureProveder& lectures = state<LectureProveder>();
        lectures.loadSubjectData();
        QTRY_COMPARE(lectures.subjects.size(), 1);
        lectures.player().open("av://lavfi:testsrc=duration=30:size=64x48:rate=5");
        QTRY_VERIFY(lectures.player().hasMedia());
        lectures.forgetStudentData();
        QVERIFY(lectures.subjects.isEmpty());
        QTRY_VERIFY(!lectures.player().hasMedia());
    }
};

QTEST_MAIN(TestLectureProveder)
#include "tst_lectureproveder.moc"
