#pragma once

#include <QColor>
#include <QIcon>

// The outline icons of the account pages and the phone drawer, drawn on a 24-unit grid.
enum class AccountIcon {
    Eye,
    EyeOff,
    Mail,
    Lock,
    Asterisk,
    CheckCircle,
    BackArrow,
    Home,
    Document,
    Analytics,
    List,
    Help,
    Logout,
    Delete,
    DropDown,
    Menu,
};

QIcon accountIcon(AccountIcon icon, const QColor& color, int size = 24);
