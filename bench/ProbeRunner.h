#pragma once

// Runs a probe (bench/probes) as a process of its own and collects what it reports on its
// standard output: "frame" once its first frame is on screen, then lines of a name and a number
// ("rss_kib 51234"). The event loop of this process goes on meanwhile, so a back end served from
// here (the video streams) answers the probe.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

namespace ProbeRunner {

struct Report {
    // From the start of the process to its first frame.
    double frameMs = 0;
    QHash<QByteArray, double> values;

    double value(const QByteArray& name) const { return values.value(name, 0); }
};

// Runs `program` with `arguments` and a fresh, empty configuration folder (no saved session).
// Nothing when the probe did not show a frame, failed, or took longer than `timeoutMs`.
inline std::optional<Report> run(const QString& program, const QStringList& arguments,
                                 int timeoutMs = 120000)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    if (!environment.contains(QStringLiteral("DISPLAY")) &&
        !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Report report;
    bool framed = false;
    QElapsedTimer clock;
    QEventLoop loop;
    const auto readLines = [&] {
        while (probe.canReadLine()) {
            const QByteArray line = probe.readLine().trimmed();
            if (line == "frame") {
                report.frameMs = double(clock.nsecsElapsed()) / 1e6;
                framed = true;
                continue;
            }
            const qsizetype space = line.indexOf(' ');
            if (space > 0)
                report.values.insert(line.left(space), line.mid(space + 1).toDouble());
        }
    };
    QObject::connect(&probe, &QProcess::readyReadStandardOutput, &loop, readLines);
    QObject::connect(&probe, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&probe, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    clock.start();
    probe.start(program, arguments);
    if (probe.state() != QProcess::NotRunning)
        loop.exec();
    readLines();
    if (probe.state() != QProcess::NotRunning) {
        probe.kill();
        probe.waitForFinished(5000);
        return std::nullopt;
    }
    if (!framed || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return std::nullopt;
    return report;
}

} // namespace ProbeRunner
