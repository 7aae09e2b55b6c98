/*
 * Changes the desktop navigation state, writes each change to the console and tells listeners
 * after it; updateScreen also reaches the lecture state and both drill states through state<>() to
 * pause the player and stop their question timers.
 */
#include "Provider/MenueProveder.h"

#include "platform/Console.h"
#include "Provider/LectureProveder.h"
#include "Provider/SpeedMathTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Provider/VocabularyTestProvider.h"

namespace {
QString flagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

void MenueProveder::updateScreen(const QString& name)
{
    Console::write(QStringLiteral("newChek2"));
    isFullScreen = false;
    state<LectureProveder>().pausePlayer();
    // Listeners hear of a page change twice: here, with full-screen off but the old page and Test
    // group still set, and again at the end with the new page in place.
    notifyListeners();
    isTestMenuExpanded = false;
    screenName = name;
    Console::write(QStringLiteral("CatelougeBool:  ") + flagText(isTestMenuExpanded));
    // Cleared on every page change, so right after updateScreen(PageName::Learn) subPageName() is
    // empty until videoTypeData names a sub-page.
    videoScreenName.clear();
    state<VocabularyTestProvider>().closeTimer();
    state<SpeedMathTestProvider>().closeTimer();
    notifyListeners();
}

void MenueProveder::testTypeData(const QString& name)
{
    testScreenName = name;
    Console::write(QStringLiteral("testType: ") + testScreenName);
    notifyListeners();
}

void MenueProveder::testTypeData2(const QString& label)
{
    selectedTestMenu = label;
    Console::write(QStringLiteral("testType2: ") + selectedTestMenu);
    notifyListeners();
}

void MenueProveder::videoTypeData(const QString& name)
{
    videoScreenName = name;
    Console::write(QStringLiteral("testType: ") + videoScreenName);
    notifyListeners();
}

void MenueProveder::updateData()
{
    isTestMenuExpanded = !isTestMenuExpanded;
    Console::write(QStringLiteral("CatelougeBool:  ") + flagText(isTestMenuExpanded));
    notifyListeners();
}

void MenueProveder::showFullScreen()
{
    isFullScreen = !isFullScreen;
    notifyListeners();
    Console::write(QStringLiteral("fullScreen: ") + flagText(isFullScreen));
}

QString MenueProveder::subPageName() const
{
    if (screenName == PageName::Test)
        return testScreenName;
    if (screenName == PageName::Learn)
        return videoScreenName;
    return QString();
}
