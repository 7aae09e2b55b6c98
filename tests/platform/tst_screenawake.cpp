/*
 * Checks ScreenAwake against a fake screen saver on the session D-Bus. Repeated holds send one
 * Inhibit, repeated releases send one UnInhibit, and destroying the object lets the screen sleep.
 * An answer that arrives late is still dealt with according to what happened before it came. With
 * no screen saver on the bus, a hold still counts, and a saver that appears later is asked at the
 * next hold. busAtRest lets a test check that no further calls are on their way.
 */
#include "support/FakeScreenSaver.h"

#include "platform/ScreenAwake.h"

#include <QDBusConnection>
#include <QTest>

#include <memory>

namespace {
const QString kApplication = QStringLiteral("Zentrova Student");
const QString kReason = QStringLiteral("Playing a lecture video");

// Two trips: the answers the screen saver sent have been handled, and whatever their handling
// sent back to it has arrived there too.
bool busAtRest()
{
    return screenSaverRoundTrip() && screenSaverRoundTrip();
}

// What the test does between sending the Inhibit call and receiving its answer.
enum class BeforeTheAnswer { Released, Gone, ReleasedAndHeldAgain };
} // namespace
// The metatype declaration lets the enum serve as a QTest data column.
Q_DECLARE_METATYPE(BeforeTheAnswer)

class TestScreenAwake : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test here needs the session bus.
    void initTestCase() { QVERIFY(QDBusConnection::sessionBus().isConnected()); }

    void oneRequestForAsLongAsItIsHeld()
    {
        FakeScreenSaver saver;
        QVERIFY(saver.isRegistered());
        {
            ScreenAwake awake(kApplication, kReason);
            awake.hold();
            // A second hold while already held sends no second Inhibit.
            awake.hold();
            QVERIFY(saver.waitForCalls(1));
            QCOMPARE(saver.application(), kApplication);
            QCOMPARE(saver.reason(), kReason);
            // After the bus is at rest there is still only the one call, so this hold sent nothing
            // either.
            awake.hold();
            QVERIFY(busAtRest());
            QCOMPARE(saver.calls(), QStringList{"Inhibit 1"});

            awake.release();
            // Two releases lead to a single UnInhibit.
            awake.release();
            QVERIFY(saver.waitForCalls(2));
            QVERIFY(busAtRest());
            QCOMPARE(saver.calls(), QStringList({"Inhibit 1", "UnInhibit 1"}));

            // A fresh hold gets a new cookie, 2, from the saver.
            awake.hold();
            QVERIFY(saver.waitForCalls(3));
            QVERIFY(busAtRest());
        }
        // Going away lets the screen sleep.
        QVERIFY(saver.waitForCalls(4));
        QCOMPARE(saver.calls(),
                 QStringList({"Inhibit 1", "UnInhibit 1", "Inhibit 2", "UnInhibit 2"}));
        QVERIFY(saver.heldCookies().isEmpty());
    }

    void anAnswerThatComesLateIsHonoured_data()
    {
        QTest::addColumn<BeforeTheAnswer>("before");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QList<uint>>("stillHeld");
        QTest::newRow("released") << BeforeTheAnswer::Released
                                  << QStringList({"Inhibit 1", "UnInhibit 1"}) << QList<uint>{};
        QTest::newRow("gone") << BeforeTheAnswer::Gone << QStringList({"Inhibit 1", "UnInhibit 1"})
                              << QList<uint>{};
        QTest::newRow("released and held again")
            << BeforeTheAnswer::ReleasedAndHeldAgain << QStringList{"Inhibit 1"} << QList<uint>{1};
    }

    void anAnswerThatComesLateIsHonoured()
    {
        QFETCH(BeforeTheAnswer, before);
        QFETCH(QStringList, calls);
        QFETCH(QList<uint>, stillHeld);
        FakeScreenSaver saver;
        QVERIFY(saver.isRegistered());
        // The saver withholds its answers, so the Inhibit is still pending when the case acts.
        saver.holdAnswers();
        auto awake = std::make_unique<ScreenAwake>(kApplication, kReason);
        awake->hold();
        QVERIFY(saver.waitForCalls(1));
        switch (before) {
        case BeforeTheAnswer::Released:
            awake->release();
            break;
        case BeforeTheAnswer::Gone:
            // The object is destroyed before the answer comes, and the late cookie is still
            // un-inhibited.
            awake.reset();
            break;
        case BeforeTheAnswer::ReleasedAndHeldAgain:
            awake->release();
            // Released and held again before the answer: only one Inhibit goes out, and cookie 1
            // stays held.
            awake->hold();
            break;
        }
        saver.releaseAnswers();
        QVERIFY(saver.waitForCalls(calls.size()));
        QVERIFY(busAtRest());
        QCOMPARE(saver.calls(), calls);
        QCOMPARE(saver.heldCookies(), stillHeld);
        // In the held case, releasing at the end must un-inhibit the same cookie 1.
        if (awake && awake->isHeld()) {
            awake->release();
            QVERIFY(saver.waitForCalls(calls.size() + 1));
            QCOMPARE(saver.calls().constLast(), QStringLiteral("UnInhibit 1"));
        }
    }

    void withoutAScreenSaverNothingIsKeptOn()
    {
        // No fake saver is registered yet.
        ScreenAwake awake(kApplication, kReason);
        awake.hold();
        // The hold counts even though no saver answers it.
        QVERIFY(awake.isHeld());
        // The bus has answered that nobody keeps screens on here, and the answer is handled.
        QVERIFY(busAtRest());
        awake.release();
        QVERIFY(!awake.isHeld());

        // A screen saver that starts later is asked at the next hold.
        FakeScreenSaver saver;
        QVERIFY(saver.isRegistered());
        // The new hold asks the bus again rather than trusting the earlier answer.
        awake.hold();
        QVERIFY(saver.waitForCalls(1));
        QCOMPARE(saver.calls(), QStringList{"Inhibit 1"});
    }
};

QTEST_MAIN(TestScreenAwake)
#include "tst_screenawake.moc"
