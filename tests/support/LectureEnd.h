#pragma once

#include "support/FakeBackend.h"

#include "platform/VideoPlayer.h"
#include "Widgets/LazyColumn.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaType>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Plays the lecture in `player` to its end: the engine then holds it paused on its last picture.
// Without a sound track to play out (set "aid" to "no") it pauses the moment the end is reached.
inline bool playToTheEnd(VideoPlayer& player)
{
    if (!QTest::qWaitFor([&player] { return player.isPlaying() && player.duration() > 1; },
                         kEngineWaitMs))
        return false;
    player.seek(player.duration() - 0.5);
    return QTest::qWaitFor([&player] { return player.engineValue("eof-reached") == "yes"; },
                           kEngineWaitMs);
}

// Whether the player started a newly opened lecture from its beginning and goes on playing it.
inline bool startsAndPlaysOn(VideoPlayer& player)
{
    return QTest::qWaitFor([&player] { return player.position() < 1; }, kEngineWaitMs) &&
           QTest::qWaitFor([&player] { return player.position() > 1.5; }, kEngineWaitMs) &&
           player.isPlaying();
}

// Clicks `target` as the student does: presses and releases the mouse at its centre as the
// window shows it, through the window's own event routing, with the events in between delivered
// as they are while a finger rests on the button. False, with nothing clicked, when something
// else is painted there (it is scrolled out of sight or covered).
[[nodiscard]] inline bool clickAsShown(QWidget* target)
{
    QWidget* top = target->window();
    const QPoint at = target->mapTo(top, target->rect().center());
    QWidget* shown = top->childAt(at);
    if (!shown || (shown != target && !target->isAncestorOf(shown)))
        return false;
    QWindow* window = top->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    for (int round = 0; round < 10; ++round)
        QCoreApplication::processEvents();
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    return true;
}

// How many requests for `other` reached the back end after the first request for `first`: a
// lecture opened in place of another leaves the other one alone.
inline int afterTheFirst(const FakeBackend& backend, const QString& first, const QString& other)
{
    int after = -1;
    for (const RecordedRequest& request : backend.requests()) {
        if (after < 0 && request.path == first)
            after = 0;
        else if (after >= 0 && request.path == other)
            ++after;
    }
    return after;
}

// Where a list's row is brought by scrolling the page that holds the list.
enum class RowPlace { AsOpened, AtTheTop, AtTheFoot };
Q_DECLARE_METATYPE(RowPlace)

// Scrolls the page around `list` so that row `index` stands at the top or the foot of the
// page's visible part; for AsOpened the page stays as it opened, scrolled to its top. False when
// the page cannot scroll there.
[[nodiscard]] inline bool scrollRowTo(LazyColumn* list, int index, RowPlace place)
{
    QScrollArea* area = nullptr;
    for (QWidget* w = list->parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    if (place == RowPlace::AsOpened)
        return area && area->verticalScrollBar()->value() == 0;
    QWidget* row = list->scrollToRow(index);
    if (!area || !row)
        return false;
    const int top = list->mapTo(area->widget(), QPoint(0, list->rowTop(index))).y();
    QScrollBar* bar = area->verticalScrollBar();
    const int wanted =
        place == RowPlace::AtTheTop ? top : top + row->height() - area->viewport()->height();
    bar->setValue(wanted);
    return bar->value() == wanted && wanted > 0;
}

// A subject's lectures as "/video_lectures" answers them: "Short Twelve" and "Long Forty", each
// with a video of its own, and `more` lectures after them, so that the page has room to scroll.
inline QByteArray twoVideosReply(const QString& shortTwelve, const QString& longForty, int more)
{
    QJsonArray data;
    const QStringList titles{QStringLiteral("Short Twelve"), QStringLiteral("Long Forty")};
    for (int i = 0; i < 2 + more; ++i) {
        data.append(
            QJsonObject{{"id", 200 + i},
                        {"title", i < 2 ? titles.at(i) : QStringLiteral("Lecture %1").arg(i + 1)},
                        {"videos", i == 1 ? longForty : shortTwelve},
                        {"lacture_date", "2024-01-05"},
                        {"start_time", "15:30:00"}});
    }
    return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact);
}
