#include "Provider/VocabularyTestProvider.h"

void VocabularyTestProvider::closeTimer()
{
}
