#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The runner's calculator: the four operations on numbers of up to 10 digits. It starts from a
// given value and reports its value after every change.
class ExamCalculator : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxDigits = 10;

    explicit ExamCalculator(double startValue, QWidget* parent = nullptr);

    // The number shown; 0 when it shows none (an error).
    double value() const;
    QString display() const { return m_entry; }
    // Presses the key with this label ("7", ".", "+", "−", "×", "÷", "=", "C", "⌫").
    void press(const QString& key);
    QPushButton* key(const QString& label) const;

Q_SIGNALS:
    void valueChanged(double value);

private:
    void setEntry(const QString& entry);
    void apply();
    static QString format(double value);

    QLabel* m_screen;
    QString m_entry = QStringLiteral("0");
    double m_stored = 0;
    QString m_pending;
    // The next digit starts a new number.
    bool m_fresh = true;
    bool m_error = false;
};

// The calculator's card in the side sheet: an indigo header with "Calculator" and a close icon
// over the calculator.
class CalculatorCard : public QWidget {
    Q_OBJECT
public:
    CalculatorCard(double startValue, int columnWidth, int calculatorHeight,
                   QWidget* parent = nullptr);

    ExamCalculator* calculator() const { return m_calculator; }
    QPushButton* closeButton() const { return m_close; }

Q_SIGNALS:
    void closeRequested();

private:
    ExamCalculator* m_calculator;
    QPushButton* m_close;
};
