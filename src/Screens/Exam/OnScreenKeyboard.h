#pragma once

#include <QWidget>

class QPushButton;

// An English alphanumeric keyboard for the one-line answers of the "Windows" runner. It changes
// no text itself: it reports each key, and Shift only switches the letters it offers.
class OnScreenKeyboard : public QWidget {
    Q_OBJECT
public:
    enum class Key { Character, Backspace, Return, Space, Shift, Language };

    explicit OnScreenKeyboard(QWidget* parent = nullptr);

    // The key whose label this is: "a".."z", "0".."9", "⌫", "⏎", "space", "⇧", "EN".
    QPushButton* key(const QString& label) const;

Q_SIGNALS:
    void keyPressed(OnScreenKeyboard::Key key, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setUpperCase(bool upper);

    QList<QPushButton*> m_letters;
    bool m_upper = false;
};
