/*
 * Runs the vocabulary drill on the shared drill page: the prompt is the current record's meaning,
 * and phones capitalise the shown text.
 */
#include "Screens/VocabularyTestScreen.h"

#include "Provider/StateRegistry.h"
#include "Provider/VocabularyTestProvider.h"
#include "Screens/Drills/DrillParts.h"
#include "Session/Session.h"

namespace {
QString asShown(const QString& text)
{
    return Session::isDesktopLook() ? text : Drills::capitalised(text);
}

QString meaningPrompt()
{
    const RandomRecord* record = state<VocabularyTestProvider>().record();
    // With no record or no meaning, the prompt is empty.
    return asShown(record ? record->meaning.value_or(QString()) : QString());
}
} // namespace

VocabularyTestScreen::VocabularyTestScreen()
    : DrillQuestionPage(state<VocabularyTestProvider>(), meaningPrompt, asShown)
{
}
