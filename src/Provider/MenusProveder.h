#pragma once

#include "Provider/ChangeNotifier.h"

#include <QString>

// Which item of the phone drawer shows highlighted. Nothing resets it, logout included.
class MenusProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    QString selectedMenu = QStringLiteral("Home");

    void showData(const QString& label)
    {
        selectedMenu = label;
        notifyListeners();
    }
};
