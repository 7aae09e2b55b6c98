// Hostile replies, one family: a sign-in whose token is megabytes long. What the families share,
// and why they exist, is in support/HostileReplies.h.
#include "support/AccountTestHelpers.h"
#include "support/HostileReplies.h"

#include "DesktopScreen/NewLoginScreen.h"
#include "MyApp.h"
#include "platform/HttpTransport.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "Session/Session.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace Hostile;
using namespace AccountTest;

class TestHostileToken : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { (void)stallBoundMs(); }

    // A token of megabytes is refused as a sign-in: nobody is signed in and nothing is kept.
    void longToken_data()
    {
        QTest::addColumn<bool>("keepLoggedIn");
        QTest::newRow("kept") << true;
        QTest::newRow("not kept") << false;
    }
    void longToken()
    {
        QFETCH(bool, keepLoggedIn);
        TestApp app;
        app.root().resize(1366, 768);
        QJsonObject reply = QJsonDocument::fromJson(testData("account_signin.json")).object();
        reply["api_token"] = kFiveMegabytes;
        app.backend().onJson("/login", json(reply));
        auto* login = push(app, new NewLoginScreen);
        if (keepLoggedIn)
            click(login->keepLoggedIn());
        QSignalSpy finished(&app.platform().http(), &HttpTransport::callFinished);
        StallWatch watch;
        signIn(login);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QTRY_VERIFY(!login->loginButton()->isBusy());
        QCOMPARE(app.navigator().top(), login);
        QCOMPARE(Session::apiToken, QString());
        QCOMPARE(Session::studentId, 0);
        QVERIFY(!app.preferences().contains("LoginUser"));
        QCOMPARE(app.readSecret("api_token"), QString());
        VERIFY_NO_STALL(watch, "while the token was refused");
    }
};

QTEST_MAIN(TestHostileToken)
#include "tst_hostiletoken.moc"
