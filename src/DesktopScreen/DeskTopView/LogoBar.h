#pragma once

#include "Widgets/NotificationBell.h"

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>

#include <functional>

class QPushButton;

// The round profile avatar that opens the profile menu.
class ProfileAvatar : public QAbstractButton {
    Q_OBJECT
public:
    explicit ProfileAvatar(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The profile menu: "Change Password", "Delete Account" and "Close". A click outside closes it
// without a choice.
class ProfileMenu : public QFrame {
    Q_OBJECT
public:
    explicit ProfileMenu(QWidget* parent);

    QPushButton* button(const QString& text) const;

private:
    void addEntry(const QString& text, const QColor& color, std::function<void()> onChosen);
};

// The frame's logo bar: the logo at the left; the bell, the avatar and a margin at the right.
class LogoBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 90;

    explicit LogoBar(QWidget* parent = nullptr);

    NotificationBell* bell() const { return m_bell; }
    ProfileAvatar* avatar() const { return m_avatar; }
    // The menu while it is open.
    ProfileMenu* profileMenu() const;
    void openProfileMenu();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NotificationBell* m_bell;
    ProfileAvatar* m_avatar;
    QPointer<ProfileMenu> m_menu;
};
