#include "Screens/VocabularyTestScreen.h"

#include "Provider/StateRegistry.h"
#include "Provider/VocabularyTestProvider.h"

VocabularyTestScreen::VocabularyTestScreen() : PlaceholderPage(QStringLiteral("Vocabulary"))
{
    auto& object = state<VocabularyTestProvider>();
    showBusyOf(object, [&object] { return object.isLoading; });
}
