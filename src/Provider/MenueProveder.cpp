#include "Provider/MenueProveder.h"

void MenueProveder::updateScreen(const QString& name)
{
    isFullScreen = false;
    isTestMenuExpanded = false;
    screenName = name;
    videoScreenName.clear();
    notifyListeners();
}

void MenueProveder::testTypeData(const QString& name)
{
    testScreenName = name;
    notifyListeners();
}

void MenueProveder::testTypeData2(const QString& label)
{
    selectedTestMenu = label;
    notifyListeners();
}

void MenueProveder::videoTypeData(const QString& name)
{
    videoScreenName = name;
    notifyListeners();
}

void MenueProveder::updateData()
{
    isTestMenuExpanded = !isTestMenuExpanded;
    notifyListeners();
}

void MenueProveder::showFullScreen()
{
    isFullScreen = !isFullScreen;
    notifyListeners();
}
