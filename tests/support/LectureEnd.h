#pragma once

#include "platform/VideoPlayer.h"

#include <QString>
#include <QTest>

// The engine's own threads answer late on a busy machine under the sanitizers.
constexpr int kEngineWaitMs = 20000;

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
