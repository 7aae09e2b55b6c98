/*
 * Exercises the home screen provider: its /index load, which posts eight session fields and fills
 * a home model of optional fields, how replies of the wrong shape or a dropped connection leave
 * the busy flag and the old data, and how overlapping loads and a Log Out mid-load are settled. It
 * also covers opening links by their source, the account deletion flow from /delete-account
 * through snack bar, login page and preference store, and the console lines these calls write.
 * Most tests wait on isLoading or on the console, because each call returns before its reply is
 * handled.
 */
#include "support/TestApp.h"

#include "DesktopScreen/NewLoginScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "platform/PreferenceStore.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Waits until the reply (or the failure) of the last request has been handled.
void waitForAnswer(const ConsoleCapture& console)
{
    // Of the calls tested here only the index load writes "requestBodyData: "; a deletion writes
    // no such line, so for a dropped deletion the wait ends on "transport failure".
    QTRY_VERIFY(console.contains("requestBodyData: ") || console.contains("transport failure"));
}
} // namespace

class TestHomeScreenProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsEmptyAndIdle()
    {
        TestApp app;
        HomeScreenProvider& home = state<HomeScreenProvider>();
        // A fresh provider is idle, and banners, today and purchase are each an empty optional
        // rather than an empty value.
        QVERIFY(!home.isLoading);
        QVERIFY(!home.homeModel.banners && !home.homeModel.today && !home.homeModel.purchase);
    }

    void sendsTheSessionValuesAndReadsTheReply()
    {
        TestApp app;
        app.backend().onJson("/index", testData("index.json"));
        Session::examCategoryId = 1;
        Session::studentId = 42;
        Session::deviceType = "Android";
        Session::deviceIp = "203.0.113.9";
        // The device token is the text "null" here and is posted as that text.
        Session::deviceToken = "null";
        Session::apiToken = "tok-123";
        Session::deviceId = "machine-1";
        Session::deviceName = "Desktop PC";

        HomeScreenProvider& home = state<HomeScreenProvider>();
        QSignalSpy changed(&home, &ChangeNotifier::changed);
        home.loadHomeScreenDetails();
        // The load raises isLoading and notifies once before it returns; handling the reply clears
        // the flag and notifies a second time.
        QVERIFY(home.isLoading);
        QCOMPARE(changed.count(), 1);
        QTRY_VERIFY(!home.isLoading);
        QCOMPARE(changed.count(), 2);

        const RecordedRequest sent = app.backend().last("/index");
        QCOMPARE(sent.fieldNames(),
                 QStringList({"exam_category_id", "student_id", "device_type", "device_ip",
                              "device_token", "api_token", "device_id", "device_name"}));
        const QStringList values = {"1",    "42",      "Android",   "203.0.113.9",
                                    "null", "tok-123", "machine-1", "Desktop PC"};
        // The values are compared by position, so the fields must also be posted in the order
        // listed above.
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(sent.fields.at(i).second, values.at(i));

        const HomeModel& m = home.homeModel;
        QCOMPARE(m.banners->size(), 2);
        QCOMPARE(*m.banners->at(1).banner_image, QString("banners/two.png"));
        // Every model field is an optional: this banner has an image but no status, so !status
        // means absent, not false.
        QVERIFY(!m.banners->at(1).status);
        QCOMPARE(*m.lectures->at(0).topic->topic_name, QString("Percentages"));
        QVERIFY(!m.lectures->at(0).faculty);
        // The course price stays text ("4999") while duration is a number; the shape test below
        // shows that a text duration fails the whole reply.
        QCOMPARE(*m.courses->at(0).full_price, QString("4999"));
        QCOMPARE(*m.courses->at(0).duration, 30);
        QVERIFY(m.purchase && m.purchase->isEmpty()); // present but empty
        QVERIFY(!m.blogs);                            // missing key: absent, not empty
        QCOMPARE(*m.notifications->at(0).message, QString("Mock 3 is live"));
        QCOMPARE(*m.access, 1);
    }

    void repliesThatEndTheLoad_data()
    {
        QTest::addColumn<ScriptedReply>("reply");
        // completes: whether a second load, made over a model already filled from index.json, ends
        // with isLoading false.
        QTest::addColumn<bool>("completes");
        QTest::newRow("empty object") << ScriptedReply::json("{}") << true;
        // A status of 500 does not stop the load: any object body, even a refusal, completes it,
        // and since it has no banners that field is emptied.
        QTest::newRow("refusal object")
            << ScriptedReply::json(R"({"success":false,"message":"x"})", 500) << true;
        // Every other case fails the load as a whole: a non-object, text that is not JSON, or one
        // field of the wrong type anywhere in the reply.
        QTest::newRow("array") << ScriptedReply::json("[]") << false;
        QTest::newRow("not JSON") << ScriptedReply::json("<html>busy</html>") << false;
        QTest::newRow("duration as text")
            << ScriptedReply::json(R"({"courses":[{"duration":"30"}]})") << false;
        QTest::newRow("faculty as text")
            << ScriptedReply::json(R"({"lectures":[{"faculty":"Dr X"}]})") << false;
        QTest::newRow("banner not an object") << ScriptedReply::json(R"({"banners":[3]})") << false;
        QTest::newRow("transport failure") << ScriptedReply::dropped() << false;
    }
    void repliesThatEndTheLoad()
    {
        QFETCH(ScriptedReply, reply);
        QFETCH(bool, completes);
        TestApp app;
        HomeScreenProvider& home = state<HomeScreenProvider>();
        // The first load fills banners from index.json, so the final check can tell kept data from
        // replaced data.
        app.backend().once("/index", ScriptedReply::json(testData("index.json")));
        home.loadHomeScreenDetails();
        QTRY_VERIFY(!home.isLoading);

        app.backend().on("/index", reply);
        // Started after the first load, the capture holds only the second request's lines for
        // waitForAnswer to find.
        ConsoleCapture console;
        home.loadHomeScreenDetails();
        waitForAnswer(console);
        QVERIFY(app.settle());
        // A failed load leaves isLoading true, so the progress circle stays until a later load
        // completes.
        QCOMPARE(home.isLoading, !completes);
        // A failed load keeps the data it had; a completed one replaces it whole.
        QCOMPARE(home.homeModel.banners.has_value(), !completes);
    }

    // The pages tell "no purchases" from a reply that says nothing of them: only the first is a
    // student to offer courses to.
    void purchasesAbsentUnlessSent_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("purchases"); // -1: absent
        // A refusal without the key and an explicit null both leave purchase absent; only an
        // array, even an empty one, makes it present.
        QTest::newRow("missing") << QByteArray(R"({"success":false,"message":"x"})") << -1;
        QTest::newRow("null") << QByteArray(R"({"purchase":null})") << -1;
        QTest::newRow("empty") << QByteArray(R"({"purchase":[]})") << 0;
        QTest::newRow("two") << QByteArray(R"({"purchase":[{"id":501},{"id":502}]})") << 2;
    }
    void purchasesAbsentUnlessSent()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, purchases);
        TestApp app;
        app.backend().onJson("/index", reply);
        HomeScreenProvider& home = state<HomeScreenProvider>();
        home.loadHomeScreenDetails();
        QTRY_VERIFY(!home.isLoading);
        QCOMPARE(home.homeModel.purchase.has_value(), purchases >= 0);
        if (purchases >= 0)
            QCOMPARE(home.homeModel.purchase->size(), purchases);
    }

    // The opener's own rules are tested with it; here, that an address handed over without a
    // source is held to the rule for addresses from replies.
    void launchesRepliesAddressesOnlyAsWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("asSetting");
        QTest::addColumn<bool>("opens");
        QTest::newRow("web page") << "https://zentrova.example/live/31" << false << true;
        QTest::newRow("telephone from a reply") << "tel:+911234567890" << false << false;
        QTest::newRow("telephone setting") << "tel:+911234567890" << true << true;
    }
    void launchesRepliesAddressesOnlyAsWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, asSetting);
        QFETCH(bool, opens);
        TestApp app;
        HomeScreenProvider& home = state<HomeScreenProvider>();
        // _launchURL returns whether it opened the address; without a source the address is
        // treated as from a reply, so a tel: link is refused, while Source::Setting lets the same
        // link open.
        const bool launched = asSetting ? home._launchURL(address, LinkOpener::Source::Setting)
                                        : home._launchURL(address);
        QCOMPARE(launched, opens);
        // app.links().opened records the addresses handed on to be opened, so a refusal must leave
        // it empty.
        QCOMPARE(app.links().opened, opens ? QList<QUrl>{QUrl(address)} : QList<QUrl>{});
    }

    // Of two overlapping loads the one that completes last fills the page, unless a newer load
    // has filled it already: an older reply never overwrites newer data, and a newest load that
    // fails does not leave the page behind its progress circle when an older one succeeds.
    void overlappingLoads_data()
    {
        QTest::addColumn<ScriptedReply>("newest");
        QTest::addColumn<QString>("shown");
        // The newest load answers "new" first; the older "old" reply, released afterwards, must
        // not replace it.
        QTest::newRow("newest succeeds first")
            << ScriptedReply::json(R"({"today":"new"})") << "new";
        // When the newest reply is not JSON or never arrives, the released "old" reply fills the
        // page and clears isLoading.
        QTest::newRow("newest fails") << ScriptedReply::json("<html>busy</html>") << "old";
        QTest::newRow("newest dropped") << ScriptedReply::dropped() << "old";
    }
    void overlappingLoads()
    {
        QFETCH(ScriptedReply, newest);
        QFETCH(QString, shown);
        TestApp app;
        HomeScreenProvider& home = state<HomeScreenProvider>();
        // The first load's reply is held at the backend until released; the second load gets the
        // reply under test.
        app.backend().once("/index", ScriptedReply::json(R"({"today":"old"})").heldUntilReleased());
        app.backend().once("/index", newest);
        home.loadHomeScreenDetails();
        // Waiting until the first request has arrived keeps the held reply paired with the first
        // load, not the second.
        QVERIFY(app.backend().waitFor("/index"));
        home.loadHomeScreenDetails();
        QVERIFY(app.settle()); // the newest is answered; the older one is still held
        QVERIFY(app.backend().release("/index"));
        QVERIFY(app.settle()); // the older reply is in too
        QCOMPARE(home.homeModel.today, std::optional<QString>(shown));
        QVERIFY(!home.isLoading);
    }

    void deletesTheAccount_data()
    {
        QTest::addColumn<QString>("deviceType");
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<QString>("snackBar");
        QTest::addColumn<QString>("loginPage");
        QTest::addColumn<bool>("storeCleared");

        const QByteArray accepted = R"({"success":true,"message":"Account deleted"})";
        // Windows and MacOS lead to NewLoginScreen, Android and iOS to LoginScreen, and the snack
        // bar shows the reply's message.
        QTest::newRow("accepted, desktop")
            << "Windows" << ScriptedReply::json(accepted) << "Account deleted"
            << "NewLoginScreen" << true;
        QTest::newRow("accepted, MacOS")
            << "MacOS" << ScriptedReply::json(accepted) << "Account deleted"
            << "NewLoginScreen" << true;
        QTest::newRow("accepted, phone")
            << "Android" << ScriptedReply::json(accepted) << "Account deleted"
            << "LoginScreen" << true;
        // Without a message the snack bar shows the text "null".
        QTest::newRow("accepted without message")
            << "iOS" << ScriptedReply::json(R"({"success":true})") << "null"
            << "LoginScreen" << true;
        // A refusal shows its message but neither navigates nor clears the store.
        QTest::newRow("refused") << "Windows"
                                 << ScriptedReply::json(
                                        R"({"success":false,"message":"Not allowed"})")
                                 << "Not allowed"
                                 << "" << false;
        // success must be the JSON boolean true; the text "true" is handled as a refusal.
        QTest::newRow("success as text")
            << "Windows" << ScriptedReply::json(R"({"success":"true","message":"Hmm"})") << "Hmm"
            << "" << false;
        // A 500 with success true still fails: no snack bar, no navigation, the store untouched.
        QTest::newRow("status 500")
            << "Windows" << ScriptedReply::json(R"({"success":true,"message":"x"})", 500) << ""
            << "" << false;
        // Past a status other than 200 the shape of the body does not matter.
        QTest::newRow("status 500, not an object")
            << "Windows" << ScriptedReply::json("[]", 500) << ""
            << "" << false;
    }
    void deletesTheAccount()
    {
        QFETCH(QString, deviceType);
        QFETCH(ScriptedReply, reply);
        QFETCH(QString, snackBar);
        QFETCH(QString, loginPage);
        QFETCH(bool, storeCleared);

        TestApp app;
        Session::deviceType = deviceType;
        Session::studentId = 42;
        Session::apiToken = "tok-123";
        // The LoginUser preference is set so the test can see whether a deletion removes it.
        app.preferences().setValue("LoginUser", true);
        app.backend().on("/delete-account", reply);
        HomeScreenProvider& home = state<HomeScreenProvider>();
        // A value put in the model shows whether the deletion also clears the home data.
        home.homeModel.today = "2025-03-10";

        home.deleteAccountDetails();
        // isLoading is raised at once and cleared when the reply is handled, whatever the outcome.
        QVERIFY(home.isLoading);
        QTRY_VERIFY(!home.isLoading);

        const RecordedRequest sent = app.backend().last("/delete-account");
        QCOMPARE(sent.fieldNames(), QStringList{"student_id"});
        QCOMPARE(sent.field("student_id"), QString("42"));
        QCOMPARE(app.navigator().snackBars().isShowing(), !snackBar.isEmpty());
        if (!snackBar.isEmpty())
            QCOMPARE(app.navigator().snackBars().text(), snackBar);
        // The class name of the page on top, or an empty string when nothing was pushed.
        const QString top =
            app.navigator().top() ? app.navigator().top()->metaObject()->className() : QString();
        QCOMPARE(top, loginPage);
        QCOMPARE(app.preferences().contains("LoginUser"), !storeCleared);
        // A deleted account's data goes with it, as at Log Out.
        QCOMPARE(home.homeModel.today.has_value(), !storeCleared);
        // The session in memory stays until the next sign-in replaces it.
        QCOMPARE(Session::studentId, 42);
        QCOMPARE(Session::apiToken, QString("tok-123"));
    }

    // The update check and the account deletion write the reply as decoded, not as it came.
    void updateCheckAndDeletionWriteTheDecodedReply_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("decoded");
        // The spaces and line break of the reply are gone in the written line.
        QTest::newRow("update check")
            << "/app-update" << QByteArray("{ \"status\" : \"success\",\n \"update\" : [] }")
            << R"({"status":"success","update":[]})";
        // The keys come out sorted, message before success, as a decoded QJsonObject writes them.
        QTest::newRow("account deletion")
            << "/delete-account"
            << QByteArray("{ \"success\" : false,\n \"message\" : \"Not allowed\" }")
            << R"({"message":"Not allowed","success":false})";
    }
    void updateCheckAndDeletionWriteTheDecodedReply()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, reply);
        QFETCH(QString, decoded);
        TestApp app;
        app.backend().onJson(path, reply);
        ConsoleCapture console;
        HomeScreenProvider& home = state<HomeScreenProvider>();
        if (path == "/app-update")
            home.updateDetails();
        else
            home.deleteAccountDetails();
        QTRY_VERIFY(!home.isLoading);
        const QStringList lines = console.lines();
        // The lines of one call follow each other: the full address, then the request fields, then
        // the decoded reply.
        const qsizetype first = lines.indexOf(app.backend().apiBaseUrl() + path);
        QVERIFY2(first >= 0 && first + 2 < lines.size(), qPrintable(lines.join('\n')));
        QVERIFY(lines.at(first + 1).startsWith("requestBody: {"));
        QCOMPARE(lines.at(first + 2), decoded);
        // Unlike the index load, neither call writes a "requestBodyData: " line.
        QVERIFY(!console.contains("requestBodyData: "));
    }

    void aDeletionWithoutAnswerKeepsTheBusyFlag()
    {
        TestApp app;
        app.preferences().setValue("LoginUser", true);
        app.backend().on("/delete-account", ScriptedReply::dropped());
        ConsoleCapture console;
        HomeScreenProvider& home = state<HomeScreenProvider>();
        home.deleteAccountDetails();
        waitForAnswer(console);
        QVERIFY(app.settle());
        // A deletion that gets no answer keeps isLoading true and changes nothing else: the stored
        // sign-in stays and no snack bar appears.
        QVERIFY(home.isLoading);
        QVERIFY(app.preferences().contains("LoginUser"));
        QVERIFY(!app.navigator().snackBars().isShowing());
    }

    void forgetsTheStudentsHomeData()
    {
        TestApp app;
        app.backend().onJson("/index", testData("index.json"));
        HomeScreenProvider& home = state<HomeScreenProvider>();
        home.loadHomeScreenDetails();
        QTRY_VERIFY(home.homeModel.banners.has_value());
        home.loadHomeScreenDetails(); // still on its way when the student leaves
        home.forgetStudentData();
        // forgetStudentData drops the model and clears isLoading at once, without waiting for the
        // open load.
        QVERIFY(!home.homeModel.banners && !home.isLoading);
        QVERIFY(app.settle()); // the load is answered after the student left
        // The late reply must not refill the model for whoever signs in next.
        QVERIFY(!home.homeModel.banners);
    }
};

QTEST_MAIN(TestHomeScreenProvider)
#include "tst_homescreenprovider.moc"
