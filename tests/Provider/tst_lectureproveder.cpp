/*
 * Tests the lecture provider, which loads a subject list, live lectures and one subject's recorded
 * lectures from three endpoints, joins a live lecture, and hands a video address and speed to its
 * player. The subject and live loads may run in either order and overlap, and a live reply older
 * than the newest request does not overwrite the list. The busy flag is cleared by a good subject
 * or recorded load, while a failed subject load leaves it set. The tests also pin the posted
 * fields, the console lines, the outcomes of a join, and what forgetStudentData clears or keeps
 * when a student leaves.
 */
#include "support/TestApp.h"

#include "platform/Platform.h"
#include "platform/VideoEngine.h"
#include "platform/VideoPlayer.h"
#include "Provider/LectureProveder.h"
#include "Provider/StateRegistry.h"
#include "Session/ForgetSignedInStudent.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QSignalSpy>
#include <QTest>

class TestLectureProveder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The video engine is set up once for the whole case, before any player exists; the null
        // video and audio outputs let mpv play without a window or a sound device.
        VideoEngine::initialise();
        VideoPlayer::setDefaultOptions({{"vo", "null"}, {"ao", "null"}});
    }

    void loadsSubjectsAndLiveLecturesWhicheverAnswersFirst()
    {
        TestApp app;
        Session::studentId = 7;
        // studentId 7 and customerId 42 differ so the checks below show that the requests post
        // customerId as student_id.
        Session::customerId = 42;
        Session::apiToken = "tok";
        Session::deviceId = "machine-1";
        app.backend().on(
            "/get-subjects",
            ScriptedReply::json(R"([{"id":3,"section_name":"Quant"}])").heldUntilReleased());
        app.backend().onJson(
            "/live_lectures",
            R"({"access":1,"data":[{"id":31,"title":"Percentages","faculty":null}]})");
        LectureProveder& lectures = state<LectureProveder>();
        lectures.isLoading = true; // as a recorded-lecture load would have left it

        // The live load may start first; the subject load empties both lists at once.
        lectures.loadLiveLecturesData();
        lectures.loadSubjectData();
        QVERIFY(lectures.liveLectures.isEmpty() && lectures.subjects.isEmpty());
        QVERIFY(app.backend().waitFor("/get-subjects"));
        QVERIFY(app.settle()); // the live lectures answer first
        QCOMPARE(lectures.liveLectures.size(), 1);
        QVERIFY(app.backend().release("/get-subjects"));
        QTRY_COMPARE(lectures.subjects.size(), 1);
        // The subject reply clears the preset isLoading and leaves the live list, which it did not
        // load, as it was.
        QVERIFY(!lectures.isLoading);
        QCOMPARE(lectures.liveLectures.size(), 1);
        QCOMPARE(*lectures.liveLectures.at(0).title, QString("Percentages"));
        QCOMPARE(*lectures.subjects.at(0).section_name, QString("Quant"));

        const RecordedRequest subjects = app.backend().last("/get-subjects");
        QCOMPARE(subjects.fieldNames(), QStringList({"student_id", "api_token"}));
        // student_id is 42, the customerId, not the studentId of 7.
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
        // The first live request gets a held two-row reply; later ones get the one-row reply
        // below.
        app.backend().once(
            "/live_lectures",
            ScriptedReply::json(R"({"data":[{"id":1},{"id":2}]})").heldUntilReleased());
        app.backend().on("/live_lectures", ScriptedReply::json(R"({"data":[{"id":3}]})"));
        LectureProveder& lectures = state<LectureProveder>();
        lectures.loadSubjectData();
        lectures.loadLiveLecturesData();
        // The first live request must have arrived before the second pair is sent, so that it is
        // the one whose reply is held.
        QVERIFY(app.backend().waitFor("/live_lectures"));
        lectures.loadSubjectData();
        lectures.loadLiveLecturesData();
        QTRY_COMPARE(lectures.liveLectures.size(), 1);
        QVERIFY(app.backend().release("/live_lectures"));
        QVERIFY(app.settle()); // the older replies are in too
        // The released two-row reply belongs to the older request and is dropped, so the list
        // still holds the newer single row.
        QCOMPARE(lectures.liveLectures.size(), 1);
        QCOMPARE(*lectures.liveLectures.at(0).id, 3);
    }

    void failedLoadsLeaveTheListsEmpty_data()
    {
        QTest::addColumn<ScriptedReply>("subjects");
        QTest::addColumn<ScriptedReply>("live");
        // Subjects must come as a JSON array and the live reply as an object carrying data.
        QTest::newRow("object for subjects, array for live")
            << ScriptedReply::json(R"({"data":[]})") << ScriptedReply::json("[]");
        // A numeric display_order makes the subject row unreadable, and a live reply without data
        // loads nothing.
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
        // isLoading is preset so the final check shows that a failed subject load does not clear
        // it.
        lectures.isLoading = true;
        lectures.loadSubjectData();
        lectures.loadLiveLecturesData();
        // Both calls count as finished, failures included.
        QTRY_COMPARE(answered.count(), 2);
        QVERIFY(lectures.subjects.isEmpty() && lectures.liveLectures.isEmpty());
        QVERIFY(lectures.isLoading);
    }

    void aSubjectThatDoesNotReadEndsTheListThere()
    {
        TestApp app;
        // Row 1 reads, row 2 fails on its numeric display_order, and row 4 is not reached, so one
        // row is listed.
        app.backend().onJson("/get-subjects", R"([{"id":1},{"id":2,"display_order":3},{"id":4}])");
        LectureProveder& lectures = state<LectureProveder>();
        lectures.isLoading = true;
        lectures.loadSubjectData();
        // The page hears of the row that did read.
        QSignalSpy changes(&lectures, &ChangeNotifier::changed);
        QTRY_COMPARE(lectures.subjects.size(), 1);
        QCOMPARE(*lectures.subjects.at(0).id, 1);
        QCOMPARE(changes.count(), 1);
        // The unreadable row makes the load fail, so isLoading stays as preset.
        QVERIFY(lectures.isLoading);
    }

    void consoleLinesOfTheListLoads()
    {
        TestApp app;
        Session::apiToken = "tok-secret";
        app.backend().onJson("/get-subjects", R"([{"id":3}])");
        app.backend().onJson("/live_lectures", R"({"data":[{"id":31}]})");
        ConsoleCapture console;
        LectureProveder& lectures = state<LectureProveder>();
        lectures.loadSubjectData();
        lectures.loadLiveLecturesData();
        QTRY_COMPARE(lectures.liveLectures.size(), 1);
        QTRY_COMPARE(lectures.subjects.size(), 1);
        const QString base = app.backend().apiBaseUrl();
        const QStringList lines = console.lines();
        // Each call writes its address twice, then its fields with the token masked.
        QCOMPARE(lines.count(base + "/get-subjects"), 2);
        QCOMPARE(lines.count(base + "/live_lectures"), 2);
        // The subject request's fields are written in the order they are posted.
        QVERIFY(lines.contains("requestBody: {student_id: 0, api_token: ****}"));
        QVERIFY(!console.contains("tok-secret"));
        // The subject reply is written whole after "SubjectData: ", the live reply whole after
        // "responsData: ", and its data array again after "NewUpdateDataList: ".
        QVERIFY(lines.contains("SubjectData: [{\"id\":3}]"));
        QVERIFY(lines.contains("responsData: {\"data\":[{\"id\":31}]}"));
        QVERIFY(lines.contains("NewUpdateDataList: [{\"id\":31}]"));
    }

    void loadsOneSubjectsRecordedLectures_data()
    {
        // subjectId may be absent; it is then posted as the text "null".
        QTest::addColumn<std::optional<int>>("subjectId");
        QTest::addColumn<QString>("sent");
        QTest::newRow("subject 3") << std::optional<int>(3) << "3";
        QTest::newRow("subject without id") << std::optional<int>() << "null";
    }
    void loadsOneSubjectsRecordedLectures()
    {
        QFETCH(std::optional<int>, subjectId);
        QFETCH(QString, sent);
        TestApp app;
        Session::customerId = 42;
        Session::apiToken = "tok";
        Session::deviceId = "machine-1";
        Session::deviceToken = "push-1";
        // after(100) delays the reply, so the busy flag and the emptied list can be checked before
        // it arrives.
        app.backend().on(
            "/video_lectures",
            ScriptedReply::json(
                R"({"data":[)"
                R"({"id":7,"title":"Percentages","videos":"http://127.0.0.1/a.mp4",)"
                R"("lacture_date":"2024-01-05","start_time":"15:30:00","topic":{"id":1}},)"
                R"({"id":8,"title":null,"faculty":null}]})")
                .after(100));
        LectureProveder& lectures = state<LectureProveder>();
        // One placeholder row is put in so the check after the call shows that the load empties
        // the list at once.
        lectures.recordedLectures = {RecordedListModelData::RecordedListData{}};
        ConsoleCapture console;
        lectures.loadRecordedVideo(subjectId);
        QVERIFY(lectures.isLoading);
        QVERIFY(lectures.recordedLectures.isEmpty());
        QTRY_COMPARE(lectures.recordedLectures.size(), 2);
        QVERIFY(!lectures.isLoading);
        QCOMPARE(*lectures.recordedLectures.at(0).videos, QString("http://127.0.0.1/a.mp4"));
        QCOMPARE(*lectures.recordedLectures.at(0).topic->id, 1);
        // A null title or faculty is read as absent, and the row is still listed.
        QVERIFY(!lectures.recordedLectures.at(1).title);
        QVERIFY(console.contains("NewUpdateDataList: [{"));

        const RecordedRequest request = app.backend().last("/video_lectures");
        // student_id again carries customerId (42); of the requests tested here only this one
        // posts device_token.
        QCOMPARE(request.fieldNames(), QStringList({"student_id", "subject_id", "device_token",
                                                    "api_token", "device_id"}));
        QCOMPARE(request.field("student_id"), QString("42"));
        QCOMPARE(request.field("subject_id"), sent);
        QCOMPARE(request.field("device_token"), QString("push-1"));
        QCOMPARE(request.field("device_id"), QString("machine-1"));
    }

    void aFailedRecordedLoadEndsItsProgressCircle_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        // Every failure ends the recorded load's progress circle, unlike a failed subject load;
        // only a transport failure also shows the unreachable text.
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("array") << ScriptedReply::json("[]") << false;
        QTest::newRow("data missing") << ScriptedReply::json(R"({"success":true})") << false;
        // A numeric title makes the only row unreadable.
        QTest::newRow("title as number")
            << ScriptedReply::json(R"({"data":[{"title":5}]})") << false;
        QTest::newRow("not json") << ScriptedReply::json("<html>") << false;
        QTest::newRow("transport failure") << ScriptedReply::dropped() << true;
    }
    void aFailedRecordedLoadEndsItsProgressCircle()
    {
        QFETCH(ScriptedReply, reply);
        QFETCH(bool, unreachable);
        TestApp app;
        app.backend().on("/video_lectures", reply);
        LectureProveder& lectures = state<LectureProveder>();
        lectures.loadRecordedVideo(1);
        QVERIFY(lectures.isLoading);
        QTRY_VERIFY(!lectures.isLoading);
        // Rows read before a bad one stay; nothing else is listed.
        QVERIFY(lectures.recordedLectures.size() <= 1);
        if (!lectures.recordedLectures.isEmpty())
            QCOMPARE(*lectures.recordedLectures.at(0).title, QString("First"));
        QCOMPARE(app.navigator().snackBars().isShowing(), unreachable);
        if (unreachable)
            QCOMPARE(app.navigator().snackBars().text(), QString(Navigator::kUnreachableText));
    }

    void joinsALiveLecture_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::addColumn<QString>("snackBar");
        const QString web = "https://live.zentrova.example/31";
        // A joined lecture opens the passed address only when it is a web address; the text "null"
        // and a file: address open nothing, and no snack bar shows.
        QTest::newRow("joined") << QByteArray(R"({"success":true,"data":"ok"})") << web
                                << QList<QUrl>{QUrl(web)} << "";
        QTest::newRow("joined, no address")
            << QByteArray(R"({"success":true})") << "null" << QList<QUrl>{} << "";
        QTest::newRow("joined, file address")
            << QByteArray(R"({"success":true})") << "file:///etc/passwd" << QList<QUrl>{} << "";
        // A refusal opens nothing and shows the data text, or "null" when data is missing.
        QTest::newRow("refused") << QByteArray(R"({"success":false,"data":"Not started yet"})")
                                 << web << QList<QUrl>{} << "Not started yet";
        QTest::newRow("refused without data")
            << QByteArray(R"({"success":false})") << web << QList<QUrl>{} << "null";
        // success given as text counts as a refusal.
        QTest::newRow("success as text") << QByteArray(R"({"success":"true","data":"Try later"})")
                                         << web << QList<QUrl>{} << "Try later";
    }
    void joinsALiveLecture()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, address);
        QFETCH(QList<QUrl>, opened);
        QFETCH(QString, snackBar);
        TestApp app;
        Session::customerId = 42;
        Session::apiToken = "tok";
        Session::deviceId = "machine-1";
        app.backend().onJson("/join_lecture", reply);
        LectureProveder& lectures = state<LectureProveder>();
        QSignalSpy changes(&lectures, &ChangeNotifier::changed);
        // joinLectures notifies once before it returns and once more when the reply is handled.
        lectures.joinLectures(31, address);
        QCOMPARE(changes.count(), 1);
        QTRY_COMPARE(changes.count(), 2);
        QCOMPARE(app.links().opened, opened);
        QCOMPARE(app.navigator().snackBars().isShowing(), !snackBar.isEmpty());
        if (!snackBar.isEmpty())
            QCOMPARE(app.navigator().snackBars().text(), snackBar);
        const RecordedRequest request = app.backend().last("/join_lecture");
        QCOMPARE(request.fieldNames(),
                 QStringList({"student_id", "lecture_id", "api_token", "device_id"}));
        // lecture_id is the given id, 31, as text.
        QCOMPARE(request.field("lecture_id"), QString("31"));
    }

    void aJoinThatFailsSaysSoOnlyWhileItsStudentIsHere()
    {
        TestApp app;
        app.backend().on("/join_lecture", ScriptedReply::dropped());
        LectureProveder& lectures = state<LectureProveder>();
        // An absent lecture id is posted as "null", and a dropped join shows the unreachable text.
        lectures.joinLectures(std::nullopt, "https://live.zentrova.example/1");
        QTRY_VERIFY(app.navigator().snackBars().isShowing());
        QCOMPARE(app.navigator().snackBars().text(), QString(Navigator::kUnreachableText));
        QCOMPARE(app.backend().last("/join_lecture").field("lecture_id"), QString("null"));

        // A join answered after Log Out opens nothing for the next student.
        app.navigator().snackBars().dismiss();
        app.backend().on("/join_lecture",
                         ScriptedReply::json(R"({"success":true})").heldUntilReleased());
        lectures.joinLectures(31, "https://live.zentrova.example/31");
        // The second join must reach the backend before forgetSignedInStudent runs, so the
        // sign-out falls between request and reply.
        QVERIFY(app.backend().waitFor("/join_lecture", 2));
        forgetSignedInStudent();
        QVERIFY(app.backend().release("/join_lecture"));
        QVERIFY(app.settle()); // the join is answered after Log Out
        // The late success neither opens the address nor shows a snack bar.
        QVERIFY(app.links().opened.isEmpty());
        QVERIFY(!app.navigator().snackBars().isShowing());
    }

    void sendDataAndSpeed()
    {
        TestApp app;
        LectureProveder& lectures = state<LectureProveder>();
        // The speed choices run from 0.25 to 2.0 in steps of 0.25, then 5.0.
        QCOMPARE(lectures.speeds, QList<double>({0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 5.0}));
        ConsoleCapture console;
        QSignalSpy changes(&lectures, &ChangeNotifier::changed);
        const QString address = app.serveSampleVideo();
        // sendData stores the address, notifies once and writes it after "sendVideo: ".
        lectures.sendData(address);
        QCOMPARE(*lectures.videoUrl, address);
        QCOMPARE(changes.count(), 1);
        QVERIFY(console.lines().contains("sendVideo: " + address));

        // The speed reaches the player; the speed in force is the caller's to keep.
        lectures.player().open(address);
        lectures.setVideoSpeed(2.0);
        // The first video of the process loads libmpv first, which takes seconds on a busy machine.
        QTRY_COMPARE_WITH_TIMEOUT(lectures.player().speed(), 2.0, 20000);
        // setVideoSpeed leaves rate at 1.0 and sends no change notice.
        QCOMPARE(lectures.rate, 1.0);
        QCOMPARE(changes.count(), 1);
    }

    void forgetsWhatTheStudentHeldAndUnloadsTheVideo()
    {
        TestApp app;
        app.backend().onJson("/get-subjects", R"([{"id":3}])");
        app.backend().onJson("/video_lectures", R"({"data":[{"id":1}]})");
        LectureProveder& lectures = state<LectureProveder>();
        lectures.loadSubjectData();
        lectures.loadRecordedVideo(3);
        QTRY_COMPARE(lectures.subjects.size(), 1);
        QTRY_COMPARE(lectures.recordedLectures.size(), 1);
        // Each view field is set so the checks below can tell what forgetStudentData clears from
        // what it keeps.
        lectures.showRecorded = true;
        lectures.subjectName = "Quantitative Aptitude";
        lectures.rate = 1.5;
        lectures.sendData(app.serveSampleVideo());
        lectures.videoTitle = "Percentages";
        lectures.player().open(*lectures.videoUrl);
        QTRY_VERIFY(lectures.player().hasMedia());
        lectures.forgetStudentData();
        QVERIFY(lectures.subjects.isEmpty());
        QVERIFY(lectures.recordedLectures.isEmpty());
        QVERIFY(!lectures.videoUrl && !lectures.videoTitle);
        // The view of a subject whose rows went with the student returns to the subjects; the
        // upcoming view, whose rows every way into the page loads again, and the speed stay.
        QVERIFY(!lectures.showRecorded && !lectures.showUpcoming);
        QVERIFY(!lectures.subjectName);
        QCOMPARE(lectures.rate, 1.5);
        // The unload of the player's media is waited for rather than checked at once.
        QTRY_VERIFY(!lectures.player().hasMedia());
        lectures.showUpcoming = true;
        // A second forget keeps showUpcoming true once it is set, and showRecorded stays false.
        lectures.forgetStudentData();
        QVERIFY(lectures.showUpcoming && !lectures.showRecorded);
    }
};

QTEST_MAIN(TestLectureProveder)
#include "tst_lectureproveder.moc"
