// The yardstick of the start-up benchmark: the smallest Qt Widgets window, of the client's size
// and with its title, and nothing else. "frame" quits after the first frame; "memory" also
// reports the memory once settled; "idle" stays open after its first frame until it is ended (a
// neighbour of the measured pair).
#include "ProbeReport.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("frame");
    const bool memory = mode == "memory";
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zentrova Student"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Zentrova Student")), 0, Qt::AlignCenter);
    window.resize(1280, 800);
    ProbeReport::FirstFrame frame([mode, memory] {
        if (mode == "idle")
            return;
        if (!memory) {
            QApplication::quit();
            return;
        }
        QTimer::singleShot(ProbeReport::kSettleMs, [] {
            ProbeReport::memory();
            QApplication::quit();
        });
    });
    window.show();
    return app.exec();
}
