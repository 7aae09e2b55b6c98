#include "Screens/TextCategoryScreen.h"

TextCategoryScreen::TextCategoryScreen(int backToHome) : PlaceholderPage(QStringLiteral("Choose Test"))
{
    Q_UNUSED(backToHome);
}
