// make-sample-video OUTPUT WIDTH HEIGHT SECONDS FPS: writes a short sample lecture (a moving test
// picture with a quiet tone, H.264 and AAC in MP4) encoded by libmpv, so that the demo back end,
// the tests and the benchmarks can stream a real video without one being kept in the repository.
#include "platform/VideoEngine.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exactly five arguments after the program name are needed; anything else exits with status 2.
    if (args.size() != 6) {
        QTextStream(stderr) << "usage: make-sample-video OUTPUT WIDTH HEIGHT SECONDS FPS\n";
        return 2;
    }
    const QString output = args.at(1);
    const int width = args.at(2).toInt();
    const int height = args.at(3).toInt();
    const int seconds = args.at(4).toInt();
    const int fps = args.at(5).toInt();
    // Creates the output's folder so that mpv can write the file.
    QDir().mkpath(QFileInfo(output).absolutePath());

    VideoEngine::initialise();
    const VideoEngine::Api* api = VideoEngine::load();
    if (!api)
        return 1;
    mpv_handle* mpv = api->create();
    if (!mpv)
        return 1;
    // The sine filter makes the audio output at a fifth of full volume, and the null filter passes
    // the loaded test picture through unchanged as the video output.
    const QByteArray tone =
        QStringLiteral("sine=frequency=330:sample_rate=44100:duration=%1,volume=0.2[ao];"
                       "[vid1]null[vo]")
            .arg(seconds)
            .toUtf8();
    const QList<QPair<QByteArray, QByteArray>> options = {
        {"config", "no"},
        {"terminal", "yes"},
        {"msg-level", "all=error"},
        {"o", output.toUtf8()},
        {"of", "mp4"},
        {"ofopts", "movflags=+faststart"},
        {"ovc", "libx264"},
        {"ovcopts", "preset=veryfast,crf=30,g=" + QByteArray::number(fps * 2)},
        {"oac", "aac"},
        {"lavfi-complex", tone},
    };
    // mpv only reads these options if they are set before initialize.
    for (const auto& [name, value] : options)
        api->set_option_string(mpv, name.constData(), value.constData());
    if (api->initialize(mpv) < 0)
        return 1;
    const QByteArray source = QStringLiteral("av://lavfi:testsrc2=size=%1x%2:rate=%3:duration=%4")
                                  .arg(width)
                                  .arg(height)
                                  .arg(fps)
                                  .arg(seconds)
                                  .toUtf8();
    const char* load[] = {"loadfile", source.constData(), nullptr};
    api->command(mpv, load);
    int result = 1;
    // Waits without a timeout. Only an end of file that reached its end counts as success; a
    // shutdown first leaves the result at 1.
    for (;;) {
        const mpv_event* event = api->wait_event(mpv, -1);
        if (event->event_id == MPV_EVENT_END_FILE) {
            const auto* end = static_cast<const mpv_event_end_file*>(event->data);
            result = end->reason == MPV_END_FILE_REASON_EOF ? 0 : 1;
            break;
        }
        if (event->event_id == MPV_EVENT_SHUTDOWN)
            break;
    }
    api->terminate_destroy(mpv);
    // The output must also exist and be non-empty.
    return result == 0 && QFileInfo(output).size() > 0 ? 0 : 1;
}
