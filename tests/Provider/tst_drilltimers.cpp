/*
 * Checks that closeTimer and forgetStudentData act the same way on SpeedMathTestProvider and
 * VocabularyTestProvider, by running one template test per behaviour on each provider type.
 * closeTimer must stop the question and pause timers and emit changed once for each call.
 * forgetStudentData must drop the status list, zero the three counters and stop the question
 * timer.
 */
#include "support/TestApp.h"

#include "Provider/SpeedMathTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Provider/VocabularyTestProvider.h"

#include <QSignalSpy>
#include <QTest>

namespace {
template <class Drill> void stopsBothTimers()
{
    TestApp app;
    Drill& drill = state<Drill>();
    QSignalSpy changed(&drill, &ChangeNotifier::changed);
    // closeTimer still emits changed when neither timer is active, so the count is already 1 here.
    drill.closeTimer(); // no timer runs yet
    QCOMPARE(changed.count(), 1);

    // Both timers run before the second call, so the checks below show that one call stops both
    // and emits only one more changed.
    drill.questionTimer.start(100);
    drill.pauseTimer.start(1000);
    drill.closeTimer();
    QVERIFY(!drill.questionTimer.isActive());
    QVERIFY(!drill.pauseTimer.isActive());
    QCOMPARE(changed.count(), 2);
}

template <class Drill> void forgetsTheRun()
{
    TestApp app;
    Drill& drill = state<Drill>();
    drill.statusList = {1, 2, 0};
    drill.totalQuestions = 3;
    drill.correctAnswers = 1;
    drill.attemptedQuestions = 2;
    drill.questionTimer.start(100);
    drill.forgetStudentData();
    QVERIFY(drill.statusList.isEmpty());
    QCOMPARE(drill.totalQuestions + drill.correctAnswers + drill.attemptedQuestions, 0);
    QVERIFY(!drill.questionTimer.isActive());
}
} // namespace

class TestDrillTimers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closeTimerStopsBothTimers()
    {
        stopsBothTimers<SpeedMathTestProvider>();
        stopsBothTimers<VocabularyTestProvider>();
    }

    void forgetStudentDataDropsTheRun()
    {
        forgetsTheRun<SpeedMathTestProvider>();
        forgetsTheRun<VocabularyTestProvider>();
    }
};

QTEST_MAIN(TestDrillTimers)
#include "tst_drilltimers.moc"
