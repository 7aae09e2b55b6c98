/*
 * Both helpers ask Session::isDesktopLook at the moment of the call and push a new page of the
 * matching look onto the current navigator.
 */
#include "LookPages.h"

#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "Screens/Home.h"
#include "Session.h"
#include "Widgets/Navigator.h"

void pushLoginPageOfLook()
{
    if (Session::isDesktopLook())
        Navigator::current().push(new NewLoginScreen);
    else
        Navigator::current().push(new LoginScreen);
}

void pushHomePageOfLook()
{
    if (Session::isDesktopLook())
        Navigator::current().push(new LayoutScreen);
    else
        Navigator::current().push(new Home);
}
