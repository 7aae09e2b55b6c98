#include "MyApp.h"
#include "Provider/SharedState.h"
#include "Provider/StateRegistry.h"
#include "platform/Platform.h"
#include "platform/VideoEngine.h"
#include "Widgets/Theme.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Theme::apply(app);
    Platform platform;
    VideoEngine::initialise();
    StateRegistry registry;
    registerSharedState(registry);
    MyApp root;
    root.show();
    return app.exec();
}
