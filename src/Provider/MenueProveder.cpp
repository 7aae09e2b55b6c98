#include "Provider/MenueProveder.h"

#include "platform/Console.h"
#include "platform/VideoPlayer.h"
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
    // The first page change of the process makes the player; pausing one that plays nothing is
    // harmless.
    state<LectureProveder>().player().pause();
    notifyListeners();
    isTestMenuExpanded = false;
    screenName = name;
    Console::write(QStringLiteral("CatelougeBool:  ") + flagText(isTestMenuExpanded));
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
