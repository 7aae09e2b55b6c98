/*
 * A keypad calculator that keeps the typed number as text in m_entry, the left operand in m_stored
 * and the chosen operation in m_pending. press() turns each key either into an edit of the text or
 * into apply(), which computes the pending operation and writes the result back through format()
 * and setEntry(). setEntry is the one place where the shown text, the error state and valueChanged
 * are updated, so every change reports the new value. A result that cannot be shown in ten digits
 * puts the calculator in the error state, from which only C recovers.
 */
#include "Screens/Exam/ExamCalculator.h"

#include "Widgets/Theme.h"

#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QColor kIndigo(0x3F, 0x51, 0xB5);
// Twenty slots read row by row, four to a row; the empty last slot leaves room for "=" to span
// down from the row above.
const QStringList kKeys = {"C", "⌫", "÷", "×", "7", "8", "9", "−", "4", "5",
                           "6", "+", "1", "2", "3", "=", "0", ".", "±", ""};
// Keys that show a symbol are named for what they do; digits are their own names.
const QHash<QString, QString> kKeyNames = {{"C", "Clear"},      {"⌫", "Delete last digit"},
                                           {"÷", "Divide"},     {"×", "Multiply"},
                                           {"−", "Minus"},      {"+", "Plus"},
                                           {"=", "Equals"},     {".", "Decimal point"},
                                           {"±", "Change sign"}};

// Counts only digits, so "-12.5" counts 3; the sign and the decimal point do not use up the
// ten-digit limit.
int digitsOf(const QString& entry)
{
    int n = 0;
    for (const QChar c : entry)
        n += c.isDigit() ? 1 : 0;
    return n;
}
} // namespace

ExamCalculator::ExamCalculator(double startValue, QWidget* parent)
    : QWidget(parent), m_screen(new QLabel)
{
    setObjectName(QStringLiteral("calculator"));
    m_screen->setObjectName(QStringLiteral("calculatorDisplay"));
    m_screen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_screen->setFont(Theme::font(28, QFont::Medium));
    m_screen->setMinimumHeight(48);
    m_screen->setContentsMargins(8, 0, 8, 0);

    // The key grid is drawn with grey lines one pixel wide: the gaps show the grey behind.
    auto* grid = new QWidget;
    Theme::fillBackground(grid, Theme::grey400);
    auto* keys = new QGridLayout(grid);
    keys->setContentsMargins(1, 1, 1, 1);
    keys->setSpacing(1);
    for (int i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i].isEmpty())
            continue;
        auto* button = new QPushButton(kKeys[i]);
        // The object name lets key() find this button by its label.
        button->setObjectName(QStringLiteral("key ") + kKeys[i]);
        button->setAccessibleName(kKeyNames.value(kKeys[i]));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setFont(Theme::font(20));
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: white; color: black; border: none; }"
                           "QPushButton:pressed { background: %1; }")
                .arg(Theme::grey300.name()));
        const QString label = kKeys[i];
        connect(button, &QPushButton::clicked, this, [this, label] { press(label); });
        // "=" spans two rows at the right end.
        if (label == QLatin1String("="))
            keys->addWidget(button, i / 4, i % 4, 2, 1);
        else
            keys->addWidget(button, i / 4, i % 4);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_screen);
    layout->addWidget(grid, 1);
    // The start value goes through format, so one of ten or more integer digits opens in the error
    // state.
    setEntry(format(startValue));
}

QPushButton* ExamCalculator::key(const QString& label) const
{
    return findChild<QPushButton*>(QStringLiteral("key ") + label);
}

double ExamCalculator::value() const
{
    return m_error ? 0 : m_entry.toDouble();
}

QString ExamCalculator::format(double value)
{
    // Non-finite results, such as the NAN of a division by zero, and magnitudes of 1e10 or more
    // give an empty text, which setEntry shows as Error.
    if (!std::isfinite(value) || std::abs(value) >= 1e10)
        return {};
    // Ten significant digits at most, without trailing zeros.
    QString text = QString::number(
        value, 'f',
        qMax(0, kMaxDigits - 1 - int(std::floor(std::log10(std::max(std::abs(value), 1.0))))));
    // Decimals are 9 minus the integer digits beyond the first, with values below 1 counted as 1.
    // For example, 123.456 gets 7 decimals, "123.4560000", trimmed here to "123.456", and 0.5 gets
    // 9 and ends as "0.5". Zeros are cut only after a point, so "100" stays.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A small negative result rounds to "-0", which is shown as "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

void ExamCalculator::setEntry(const QString& entry)
{
    // An empty text marks the error; the entry then holds "0", so later reads of it stay numeric.
    m_error = entry.isEmpty();
    m_entry = m_error ? QStringLiteral("0") : entry;
    m_screen->setText(m_error ? QStringLiteral("Error") : m_entry);
    Q_EMIT valueChanged(value());
}

void ExamCalculator::apply()
{
    // With no pending operation the result is the entry itself, so "=" only reformats it.
    const double operand = m_entry.toDouble();
    double result = operand;
    if (m_pending == QLatin1String("+"))
        result = m_stored + operand;
    else if (m_pending == QStringLiteral("−"))
        result = m_stored - operand;
    else if (m_pending == QStringLiteral("×"))
        result = m_stored * operand;
    else if (m_pending == QStringLiteral("÷"))
        result = operand == 0 ? NAN : m_stored / operand;
    m_pending.clear();
    setEntry(format(result));
    // The result becomes the left operand of a chained operation; after an error it is 0.
    m_stored = value();
}

void ExamCalculator::press(const QString& key)
{
    if (key == QLatin1String("C")) {
        m_stored = 0;
        m_pending.clear();
        m_fresh = true;
        setEntry(QStringLiteral("0"));
        return;
    }
    // After an error every other key is ignored until C clears it.
    if (m_error && key != QLatin1String("C"))
        return;
    if (key.size() == 1 && key[0].isDigit()) {
        // The first digit after an operator, "=" or C replaces the shown number instead of adding
        // to it.
        if (m_fresh) {
            m_fresh = false;
            setEntry(key);
        } else if (digitsOf(m_entry) < kMaxDigits) {
            // A lone "0" is replaced rather than extended, so leading zeros never build up; at ten
            // digits further digits are ignored.
            setEntry(m_entry == QLatin1String("0") ? key : m_entry + key);
        }
        return;
    }
    if (key == QLatin1String(".")) {
        if (m_fresh) {
            m_fresh = false;
            setEntry(QStringLiteral("0."));
        } else if (!m_entry.contains(QLatin1Char('.')) && digitsOf(m_entry) < kMaxDigits) {
            setEntry(m_entry + key);
        }
        return;
    }
    if (key == QStringLiteral("⌫")) {
        // Right after an operator or "=", the shown number is a result and not typing, so nothing
        // is deleted.
        if (m_fresh)
            return;
        QString shorter = m_entry.left(m_entry.size() - 1);
        // Deleting the digit of "-5" leaves "-", which falls back to "0" like an empty text.
        if (shorter.isEmpty() || shorter == QLatin1String("-") || shorter == QLatin1String("-0"))
            shorter = QStringLiteral("0");
        setEntry(shorter);
        return;
    }
    if (key == QStringLiteral("±")) {
        // The sign flips in the text, so that a number being typed ("12.", "0.0") goes on as typed.
        if (m_entry.startsWith(QLatin1Char('-')))
            setEntry(m_entry.mid(1));
        else if (m_entry != QLatin1String("0"))
            setEntry(QLatin1Char('-') + m_entry);
        return;
    }
    if (key == QLatin1String("=")) {
        if (!m_pending.isEmpty())
            apply();
        // A digit after "=" starts a new calculation; an operator after it takes the result as its
        // left operand, since nothing is pending.
        m_fresh = true;
        return;
    }
    // An operation: finish the pending one first, unless the operator is only being changed.
    if (!m_pending.isEmpty() && !m_fresh)
        apply();
    else if (m_pending.isEmpty())
        m_stored = value();
    m_pending = key;
    m_fresh = true;
}

CalculatorCard::CalculatorCard(double startValue, int columnWidth, int calculatorHeight,
                               QWidget* parent)
    : QWidget(parent), m_calculator(new ExamCalculator(startValue)),
      m_close(new QPushButton(QStringLiteral("✕")))
{
    setObjectName(QStringLiteral("calculatorCard"));
    setFixedWidth(columnWidth);
    auto* header = new QWidget;
    Theme::fillBackground(header, kIndigo);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 6, 6, 6);
    auto* title = new QLabel(QStringLiteral("Calculator"));
    title->setFont(Theme::font(18, QFont::Medium));
    Theme::setTextColour(title, Qt::white);
    m_close->setObjectName(QStringLiteral("closeCalculator"));
    m_close->setAccessibleName(QStringLiteral("Close calculator"));
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setFlat(true);
    m_close->setFixedSize(32, 32);
    m_close->setStyleSheet(
        QStringLiteral("QPushButton { color: white; border: none; font-size: 18px; }"));
    row->addWidget(title, 1);
    row->addWidget(m_close);
    // The card only reports the press; whoever shows the card decides what closing does.
    connect(m_close, &QPushButton::clicked, this, &CalculatorCard::closeRequested);

    // The fixed height goes to the display and the key grid, with the grid taking all the room
    // below the display.
    m_calculator->setFixedHeight(calculatorHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(m_calculator);
}
