/*
 * Builds four rows of keys from kRows, with Shift and Backspace around the last, and a bottom row
 * with the language key, space and Return. Each button reports itself through keyPressed with its
 * Key kind and a text. Only Shift changes the keyboard's own state, by flipping the case of the
 * letter buttons.
 */
#include "Screens/Exam/OnScreenKeyboard.h"

#include "Widgets/Theme.h"

#include <QHash>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QStringList kRows = {QStringLiteral("1234567890"), QStringLiteral("qwertyuiop"),
                           QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm")};
} // namespace

OnScreenKeyboard::OnScreenKeyboard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("onScreenKeyboard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);

    // The stretch sets each key's share of its row: letters and digits 2; Shift, Backspace and
    // Return 3; space 10.
    auto makeKey = [this](const QString& label, Key kind, const QString& text, int stretch,
                          QHBoxLayout* row) {
        auto* button = new QPushButton(label);
        button->setObjectName(QStringLiteral("key ") + label);
        // Keys that show a symbol are named for what they do.
        static const QHash<QString, QString> names = {
            {QStringLiteral("⇧"), QStringLiteral("Shift")},
            {QStringLiteral("⌫"), QStringLiteral("Backspace")},
            {QStringLiteral("⏎"), QStringLiteral("Return")},
            {QStringLiteral("EN"), QStringLiteral("Language")},
            {QStringLiteral("space"), QStringLiteral("Space")}};
        button->setAccessibleName(names.value(label));
        // Clicking a key never takes focus from the widget that has it.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setFont(Theme::font(20));
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: white; color: black; border: none;"
                           " border-radius: 4px; }"
                           "QPushButton:pressed { background: %1; }")
                .arg(Theme::grey400.name()));
        connect(button, &QPushButton::clicked, this, [this, button, kind, text] {
            // Letters type what they show, so Shift decides their case.
            Q_EMIT keyPressed(kind, kind == Key::Character ? button->text() : text);
            // Shift is reported, with an empty text, before the letters switch case.
            if (kind == Key::Shift)
                setUpperCase(!m_upper);
        });
        row->addWidget(button, stretch);
        return button;
    };

    for (int r = 0; r < kRows.size(); ++r) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        if (r == 3)
            makeKey(QStringLiteral("⇧"), Key::Shift, {}, 3, row);
        for (const QChar c : kRows[r]) {
            QPushButton* b = makeKey(QString(c), Key::Character, QString(c), 2, row);
            // Only letters go into m_letters, so Shift leaves the digit row as it is.
            if (c.isLetter())
                m_letters << b;
        }
        if (r == 3)
            makeKey(QStringLiteral("⌫"), Key::Backspace, {}, 3, row);
        column->addLayout(row);
    }
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    makeKey(QStringLiteral("EN"), Key::Language, {}, 2, bottom);
    // Space and Return send the character they stand for; the other control keys send an empty
    // text.
    makeKey(QStringLiteral("space"), Key::Space, QStringLiteral(" "), 10, bottom);
    makeKey(QStringLiteral("⏎"), Key::Return, QStringLiteral("\n"), 3, bottom);
    column->addLayout(bottom);
}

QPushButton* OnScreenKeyboard::key(const QString& label) const
{
    return findChild<QPushButton*>(QStringLiteral("key ") + label);
}

void OnScreenKeyboard::setUpperCase(bool upper)
{
    m_upper = upper;
    // Each letter's current label is converted, so a repeated call with the same value changes
    // nothing.
    for (QPushButton* b : std::as_const(m_letters))
        b->setText(upper ? b->text().toUpper() : b->text().toLower());
}

void OnScreenKeyboard::paintEvent(QPaintEvent*)
{
    // The grey fills the six-pixel gaps and margins around the white keys.
    QPainter(this).fillRect(rect(), Theme::grey300);
}
