// The yardstick of the start-up benchmark: the smallest Qt Widgets window, of the client's size
// and with its title, and nothing else. "frame" quits after the first frame; "memory" also
// reports the memory once settled.
#include "ProbeReport.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool memory = argc > 1 && QByteArray(argv[1]) == "memory";
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zentrova Student"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Zentrova Student")), 0, Qt::AlignCenter);
    window.resize(1280, 800);
    ProbeReport::FirstFrame frame([memory] {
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
