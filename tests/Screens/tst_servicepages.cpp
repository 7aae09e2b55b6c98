#include "support/TestApp.h"

#include "Provider/HomeScreenProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Home.h"
#include "Screens/SingleTestAnalyze.h"
#include "Screens/TextCategoryScreen.h"
#include "Session/Session.h"
#include "Widgets/DialogPage.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestServicePages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void singleTestAnalyzeBack_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("top");
        QTest::addColumn<int>("depth");
        QTest::newRow("after a submit") << 1 << "TextCategoryScreen" << 3;
        QTest::newRow("from a test list") << 0 << "Home" << 1;
    }
    void singleTestAnalyzeBack()
    {
        QFETCH(int, flag);
        QFETCH(QString, top);
        QFETCH(int, depth);
        TestApp app;
        Session::selectedTestTitle = "Mini Mock 2";
        app.navigator().push(new Home);
        auto* page = new SingleTestAnalyze(flag);
        app.navigator().push(page);
        QCOMPARE(page->findChild<QLabel*>("heading")->text(), QString("Mini Mock 2 - Analysis"));

        app.navigator().maybePop();
        QCOMPARE(QString(app.navigator().top()->metaObject()->className()), top);
        QCOMPARE(app.navigator().depth(), depth);
    }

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
