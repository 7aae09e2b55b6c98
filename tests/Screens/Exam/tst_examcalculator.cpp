/*
 * Drives ExamCalculator by pressing key strings after it starts from a kept value, then checks the
 * display's text, value() and the last valueChanged emission. The rows show that operators apply
 * left to right with no precedence, that entry stops at ten digits, and that division by zero or
 * an overlong result shows "Error" with value 0. Sign and backspace cases cover fractions being
 * typed and negative zero.
 */
#include "Screens/Exam/ExamCalculator.h"

#include <QSignalSpy>
#include <QTest>

class TestExamCalculator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<double>("value");
        QTest::newRow("product") << 0.0 << QStringList{"7", "×", "6", "="} << "42" << 42.0;
        // No precedence: (2 + 3) × 4 = 20, not 14.
        QTest::newRow("left to right")
            << 0.0 << QStringList{"2", "+", "3", "×", "4", "="} << "20" << 20.0;
        QTest::newRow("fractions")
            << 0.0 << QStringList{"1", ".", "5", "+", "2", ".", "2", "5", "="} << "3.75" << 3.75;
        QTest::newRow("below zero") << 0.0 << QStringList{"9", "−", "1", "2", "="} << "-3" << -3.0;
        QTest::newRow("ten digits at most")
            << 0.0 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"}
            << "1234567890" << 1234567890.0;
        QTest::newRow("by zero") << 0.0 << QStringList{"1", "÷", "0", "="} << "Error" << 0.0;
        // 99999 × 999999 = 99998900001, eleven digits, one past the display's limit.
        QTest::newRow("too long a result")
            << 0.0 << QStringList{"9", "9", "9", "9", "9", "×", "9", "9", "9", "9", "9", "9", "="}
            << "Error" << 0.0;
        QTest::newRow("from the kept value") << 42.0 << QStringList{"+", "1", "="} << "43" << 43.0;
        QTest::newRow("backspace") << 0.0 << QStringList{"5", "8", "⌫"} << "5" << 5.0;
        QTest::newRow("sign while typing a fraction")
            << 0.0 << QStringList{"1", "2", ".", "±", "5"} << "-12.5" << -12.5;
        QTest::newRow("sign twice")
            << 0.0 << QStringList{"0", ".", "0", "±", "±", "5"} << "0.05" << 0.05;
        // ± on "0." gives a negative zero; after backspace, typing 5 must give plain 5, not -5.
        QTest::newRow("backspace to a negative zero")
            << 0.0 << QStringList{"0", ".", "±", "⌫", "5"} << "5" << 5.0;
        QTest::newRow("clear after error")
            << 0.0 << QStringList{"1", "÷", "0", "=", "7", "C"} << "0" << 0.0;
    }

    void keys()
    {
        QFETCH(double, start);
        QFETCH(QStringList, keys);
        QFETCH(QString, display);
        QFETCH(double, value);
        ExamCalculator calculator(start);
        QSignalSpy changes(&calculator, &ExamCalculator::valueChanged);
        for (const QString& key : keys)
            calculator.press(key);
        QCOMPARE(calculator.findChild<QWidget*>("calculatorDisplay")->property("text").toString(),
                 display);
        QCOMPARE(calculator.value(), value);
        // Every sequence, even one without "=", must emit valueChanged, and the last emission
        // carries the final value.
        QVERIFY(!changes.isEmpty());
        QCOMPARE(changes.last().first().toDouble(), value);
    }
};

QTEST_MAIN(TestExamCalculator)
#include "tst_examcalculator.moc"
