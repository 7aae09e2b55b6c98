/*
 * Checks the shared-state registry: it lists its objects in a fixed order, builds each one only
 * when state<T>() first asks for it and then returns that same instance, and LatestRequest treats
 * only the most recently started request as current.
 */
#include "support/TestApp.h"

#include "Provider/ChangeNotifier.h"
#include "Provider/MenusProveder.h"
#include "Provider/StateAndCityProvider.h"
#include "Provider/StateRegistry.h"

#include <QTest>

class TestStateRegistry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void registersTheSharedObjectsInOrder()
    {
        TestApp app;
        const QList<QByteArray> expected = {
            "BlogListProvider",          "LiveLecturesProvider",
            "LectureProveder",           "AllTestListProveder",
            "CoursesDetailsProveder",    "TestSeriesProveder",
            "GetCartProvider",           "OrderDetailsProvider",
            "OrderListProvider",         "StartTestProveder",
            "HomeScreenProvider",        "StateAndCityProvider",
            "NotificationsListProvider", "MenusProveder",
            "ScoreTestResultProveder",   "VocabularyTestProvider",
            "SpeedMathTestProvider",     "MenueProveder",
            "StudyMateralsProveder",     "SingleTestAnalysisProveder",
            "AllAnalysisProvider",       "ExamQuestionAnswerProveder"};
        // Order matters here, so adding, dropping or moving any registration makes this comparison
        // fail until the list is updated.
        QCOMPARE(app.registry().registeredNames(), expected);
    }

    void makesEachObjectOnFirstRequestOnly()
    {
        TestApp app;
        // A new TestApp is expected to have built nothing yet, which shows that creation waits for
        // the first request.
        QVERIFY(app.registry().createdNames().isEmpty());
        QVERIFY(!app.registry().isCreated<MenusProveder>());
        MenusProveder& first = state<MenusProveder>();
        MenusProveder& again = state<MenusProveder>();
        // The two references have the same address, so the second call reused the first object
        // rather than building a new one.
        QCOMPARE(&first, &again);
        QCOMPARE(app.registry().createdNames(), QList<QByteArray>{"MenusProveder"});
        // Asking for one object must not build any of the others.
        QVERIFY(!app.registry().isCreated<StateAndCityProvider>());
    }

    void latestRequestDropsOlderReplies()
    {
        LatestRequest latest;
        // Each start() hands out a new token, and only the token from the latest call stays
        // current, so a reply carrying the first token would be ignored.
        const int first = latest.start();
        const int second = latest.start();
        QVERIFY(!latest.isCurrent(first));
        QVERIFY(latest.isCurrent(second));
    }
};

QTEST_MAIN(TestStateRegistry)
#include "tst_stateregistry.moc"
