/*
 * Checks the Home page's progress circle and its leave confirmation. The circle shows while the
 * update check started on opening is unanswered and hides once the scripted backend replies.
 * Setting the home provider's isLoading and notifying listeners brings it back. maybePop then
 * raises a ConfirmDialog whose "No" keeps Home on top.
 */
#include "support/TestApp.h"

#include "Provider/HomeScreenProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Home.h"
#include "Widgets/DialogPage.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"

#include <QPushButton>
#include <QTest>

class TestServicePages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void homeShowsItsProgressAndAsksBeforeLeaving()
    {
        TestApp app;
        app.navigator().push(new Page); // the login page that led here
        auto* home = new Home;
        app.navigator().push(home);
        auto* progress = home->findChild<ProgressCircle*>();
        // The update check that opening the page starts holds it until it is answered.
        QVERIFY(progress->isVisible());
        QVERIFY(app.backend().waitFor("/app-update"));
        QTRY_VERIFY(!progress->isVisible());
        state<HomeScreenProvider>().isLoading = true;
        state<HomeScreenProvider>().notifyListeners();
        QVERIFY(progress->isVisible());

        app.navigator().maybePop();
        auto* dialog = app.navigator().topAs<ConfirmDialog>();
        QVERIFY(dialog);
        dialog->noButton()->click();
        QCOMPARE(app.navigator().top(), home);
    }
};

QTEST_MAIN(TestServicePages)
#include "tst_servicepages.moc"
