// The demo's lectures: each subject's recorded lectures, all streaming the sample lecture from the
// demo's own media server, and joining the upcoming live lectures (the first may be joined, the
// second has not opened yet).
#include "DemoServer.h"

#include <QJsonArray>
#include <QJsonObject>

static DemoHandlers lectures([](DemoServer& s) {
    s.media(QStringLiteral("lectures/sample-lecture.mp4"), QStringLiteral(SAMPLE_VIDEO_FILE),
            "video/mp4");

    s.handle("/video_lectures", [&s](const DemoRequest& r) -> DemoReply {
        const QJsonObject bySubject = s.fileJson(QStringLiteral("video_lectures")).object();
        QJsonArray rows = bySubject.value(r.field("subject_id")).toArray();
        for (QJsonValueRef row : rows) {
            QJsonObject lecture = row.toObject();
            if (lecture.value("videos").isString())
                lecture.insert("videos", s.mediaUrl(lecture.value("videos").toString()));
            row = lecture;
        }
        return json(QJsonObject{{"success", true}, {"data", rows}});
    });

    s.handle("/join_lecture", [](const DemoRequest& r) -> DemoReply {
        if (r.field("lecture_id") == QLatin1String("31"))
            return {200, R"({"success":true,"data":"You have joined the lecture."})"};
        return {200, R"({"success":false,"data":"This lecture has not started yet."})"};
    });
});
