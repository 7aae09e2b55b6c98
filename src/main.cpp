#include "MyApp.h"
#include "platform/Platform.h"
#include "Provider/SharedState.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"
#include "StartUp.h"
#include "Widgets/Theme.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Ties the window to the installed desktop entry, and so to its icon, on Wayland too.
    QGuiApplication::setDesktopFileName(QStringLiteral("zentrova-student"));
    Theme::apply(app);
    Platform platform;
    Session::maskTokenInConsole();
    StateRegistry registry;
    std::unique_ptr<MyApp> root;

    // Nothing of the interface exists until every start-up step has finished.
    StartUp startUp(runningSystem());
    startUp.run([&] {
        registerSharedState(registry);
        root = std::make_unique<MyApp>();
        root->showFirstPage();
        root->showFirstWindow();
    });
    return app.exec();
}
