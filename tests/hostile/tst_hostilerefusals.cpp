// Hostile replies, one family: refusals of megabytes and thousands of lines. What the families
// share, and why they exist, is in support/HostileReplies.h.
#include "support/AccountTestHelpers.h"
#include "support/HostileReplies.h"

#include "DesktopScreen/NewLoginScreen.h"
#include "MyApp.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/SnackBarHost.h"

#include <QTest>

using namespace Hostile;
using namespace AccountTest;

// Each row makes the back end refuse /login with the row's message and signs in. It then checks
// that the snack bar keeps the whole message as its text while showing no more than
// SnackBarHost::kMaximumLines lines.
class TestHostileRefusals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { (void)stallBoundMs(); }

    // A refusal's message shows in the snack bar's lines, as the characters that came.
    void refusalMessages_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("elided");
        QString manyLines;
        // Each of the kRows lines ends in a newline, so this message is tall rather than wide.
        for (int i = 0; i < kRows; ++i)
            manyLines += QStringLiteral("Line %1 of the refusal\n").arg(i + 1);
        QTest::newRow("5 MB") << kFiveMegabytes << true;
        QTest::newRow("10,000 lines") << manyLines << true;
        // This row is not checked as bounded; its shown text must begin with the tags themselves,
        // so the markup is shown as characters, not laid out.
        QTest::newRow("HTML") << QStringLiteral("<h1>Refused</h1><table><tr><td><img src=\"x.png\">"
                                                "</td></tr></table><script>x()</script>")
                              << false;
    }
    void refusalMessages()
    {
        QFETCH(QString, message);
        QFETCH(bool, elided);
        TestApp app;
        app.root().resize(1366, 768);
        app.backend().onJson("/login", refusal(message));
        auto* login = push(app, new NewLoginScreen);
        // Started before signIn, so the stall check at the end covers both the reply's arrival and
        // the snack bar's layout.
        StallWatch watch;
        signIn(login);
        SnackBarHost& bar = app.navigator().snackBars();
        QTRY_VERIFY_WITH_TIMEOUT(bar.isShowing(), 20000);
        // Comparing text() with the whole message shows that the bound applies only to what is
        // shown.
        QCOMPARE(bar.text(), message);
        auto* label = bar.findChild<ElidedLabel*>();
        QVERIFY(label->shownLines().size() <= SnackBarHost::kMaximumLines);
        if (elided)
            verifyBounded(label, SnackBarHost::kMaximumLines);
        else
            QVERIFY(bar.shownText().startsWith("<h1>Refused</h1>"));
        VERIFY_NO_STALL(watch, "while the refusal showed");
    }
};

QTEST_MAIN(TestHostileRefusals)
#include "tst_hostilerefusals.moc"
