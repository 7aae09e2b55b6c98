#include "DesktopScreen/DeskTopView/StudyMateralsDesktopPage.h"

#include "Provider/StateRegistry.h"
#include "Provider/StudyMateralsProveder.h"

StudyMateralsDesktopPage::StudyMateralsDesktopPage()
    : PlaceholderPage(QStringLiteral("Study Materials"))
{
    auto& object = state<StudyMateralsProveder>();
    showBusyOf(object, [&object] { return object.isLoading; });
}
