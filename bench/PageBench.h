#pragma once

// What the page benchmarks share: a Qt application with the client's platform and shared state,
// and letting a shown page finish laying itself out and painting.
#include "ClientLookPages.h"
#include "platform/Platform.h"
#include "Provider/SharedState.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace PageBench {

inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The bytes of the heap in use, small blocks and large ones alike.
inline qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Runs the benchmarks named on the command line with the pages of `deviceType` (the client's
// default look when empty), off screen unless a display platform is asked for.
inline int run(int argc, char** argv, const QString& deviceType = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Platform platform;
    StateRegistry registry;
    registerSharedState(registry);
    installClientLookPages();
    if (!deviceType.isEmpty())
        Session::deviceType = deviceType;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace PageBench
