#pragma once

#include "Widgets/PlaceholderPage.h"

#include <QPointer>

class MainDrawer;

class Home : public PlaceholderPage {
    Q_OBJECT
public:
    Home();

    // Back closes an open drawer first; otherwise it asks whether to end the application. The
    // page itself never leaves.
    bool canPop() override;

private:
    QPointer<MainDrawer> m_drawer;
};
