// The client as it starts for a student, run by the start-up benchmark: the same start-up steps,
// state objects and root window, with the IP lookup answered by a local service so that the
// figures do not depend on the network. Modes:
//   frame   quits after the first frame (the splash screen);
//   login   reports the memory once the login page shows;
//   test200 then opens the runner of a running test of 200 questions and reports the memory.
#include "../ExamFixture.h"
#include "MyApp.h"
#include "ProbeReport.h"
#include "Provider/LookPages.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Widgets/Navigator.h"

#include <QApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
// Answers every request with the address the IP-lookup service would give.
class LookupService : public QTcpServer {
public:
    LookupService()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* client = nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, client, [client] {
                client->readAll();
                const QByteArray body = R"({"ip":"203.0.113.7"})";
                client->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Content-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
                              body);
                client->disconnectFromHost();
            });
        });
    }
};

bool loginPageShows()
{
    const Page* top = Navigator::current().top();
    return top && QByteArray(top->metaObject()->className()).contains("Login");
}

// Runs `then` once the login page is on top and has settled.
void afterLoginPage(std::function<void()> then)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, then] {
        if (!loginPageShows())
            return;
        poll->deleteLater();
        QTimer::singleShot(ProbeReport::kSettleMs, then);
    });
    poll->start(20);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("frame");
    LookupService lookup;
    StartUp::Settings settings = StartUp::buildSettings();
    settings.ipLookupUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(lookup.serverPort()));
    std::unique_ptr<ProbeReport::FirstFrame> frame;

    return runClient(app, settings, [&](MyApp&) {
        frame = std::make_unique<ProbeReport::FirstFrame>([mode] {
            if (mode == "frame") {
                QApplication::quit();
                return;
            }
            afterLoginPage([mode] {
                if (mode == "login") {
                    ProbeReport::memory();
                    QApplication::quit();
                    return;
                }
                ExamFixture::fillRunningTest(state<StartTestProveder>(), 200);
                LookPages::current().pushExamRunner();
                QTimer::singleShot(ProbeReport::kSettleMs, [] {
                    ProbeReport::memory();
                    QApplication::quit();
                });
            });
        });
    });
}
