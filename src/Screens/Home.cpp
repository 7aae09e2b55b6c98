#include "Screens/Home.h"

Home::Home() : PlaceholderPage(QStringLiteral("Home"))
{
}
