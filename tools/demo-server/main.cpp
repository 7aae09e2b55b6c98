#include "DemoServer.h"

#include <QGuiApplication>
#include <QHostAddress>
#include <QTextStream>

// demo-server [port]: serves the sample back end on 127.0.0.1 (port 8765 unless given).
int main(int argc, char* argv[])
{
    // The sample documents and pictures are drawn with Qt's painter, which needs a GUI application
    // but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const quint16 wanted = argc > 1 ? quint16(QString::fromLocal8Bit(argv[1]).toUInt()) : 8765;
    DemoServer server(QDir(QStringLiteral(DEMO_DATA_DIR)));
    DemoHandlers::addAll(server);
    const quint16 port = server.listen(QHostAddress::LocalHost, wanted);
    if (port == 0) {
        QTextStream(stderr) << "demo-server: cannot listen on 127.0.0.1:" << wanted << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "demo back end on http://127.0.0.1:" << port << "/api" << Qt::endl;
    return app.exec();
}
