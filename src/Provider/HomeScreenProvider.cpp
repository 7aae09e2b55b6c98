#include "Provider/HomeScreenProvider.h"

void HomeScreenProvider::loadHomeScreenDetails()
{
}

void HomeScreenProvider::deleteAccountDetails()
{
}
