// Start-up and memory of the client, each set against the smallest Qt Widgets window measured in
// the same run. Both run as processes of their own (the probes beside this program), so that
// the time counts everything from the process start: loading the libraries, the start-up steps
// and the first frame. Run it under the display the figures are for (X11 when DISPLAY is set,
// the offscreen platform otherwise).
//
//   start-up to the first frame: the client's splash screen against the minimal window;
//   memory on the login page, and with a running test of 200 questions open, against the
//   minimal window's once settled.
//
// The counters give both figures and their ratio ("times_minimal"); for start-up also the
// processor time each process took up to its first frame and its ratio ("cpu_times_minimal"),
// which stays meaningful on a machine busy with other work. Memory is the resident set
// (and, as "pss_times_minimal", the ratio of the proportional set, which counts shared libraries
// by their share), alone on the machine and with six other Qt windows open ("neighbours:6"):
// what the proportional sets show depends on who else maps Qt's libraries, so both are given,
// each the median of five pairs. Run it from a Release build:
//
//   tests/support/own-display build/bench/bench/bench_startup
#include "ProbeRunner.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

namespace {
struct ProbeRun {
    double frameMs = 0;
    double cpuMs = 0;
    double rssMiB = 0;
    double pssMiB = 0;
};

// Runs a probe in `mode` with a fresh, empty configuration folder (no saved session).
std::optional<ProbeRun> runProbe(const QString& program, const QString& mode)
{
    const auto report = ProbeRunner::run(program, {mode}, 30000);
    if (!report)
        return std::nullopt;
    return ProbeRun{report->frameMs, report->value("cpu_us") / 1000,
                    report->value("rss_kib") / 1024, report->value("pss_kib") / 1024};
}

void startUpToFirstFrame(benchmark::State& state)
{
    double minimal = 0;
    double client = 0;
    double minimalCpu = 0;
    double clientCpu = 0;
    for (auto _ : state) {
        const auto yardstick = runProbe(QStringLiteral(MINIMAL_WINDOW_PROBE), "frame");
        const auto started = runProbe(QStringLiteral(CLIENT_PROBE), "frame");
        if (!yardstick || !started) {
            state.SkipWithError("a probe did not show its first frame");
            return;
        }
        minimal += yardstick->frameMs;
        client += started->frameMs;
        minimalCpu += yardstick->cpuMs;
        clientCpu += started->cpuMs;
        state.SetIterationTime(started->frameMs / 1e3);
    }
    const double n = double(state.iterations());
    state.counters["minimal_ms"] = minimal / n;
    state.counters["client_ms"] = client / n;
    state.counters["times_minimal"] = client / minimal;
    state.counters["minimal_cpu_ms"] = minimalCpu / n;
    state.counters["client_cpu_ms"] = clientCpu / n;
    state.counters["cpu_times_minimal"] = minimalCpu > 0 ? clientCpu / minimalCpu : 0;
}
BENCHMARK(startUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Plain Qt Widgets windows left running beside the measured pair, as on a desktop where other Qt
// programs are open: they share Qt's own libraries, so the proportional sets count those by their
// share and what the client alone adds stands out.
class Neighbours {
public:
    explicit Neighbours(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto process = std::make_unique<QProcess>();
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(QStringLiteral(MINIMAL_WINDOW_PROBE), {QStringLiteral("idle")});
            // It writes a line once its first frame is on screen.
            if (process->waitForReadyRead(30000))
                ++m_shown;
            m_processes.push_back(std::move(process));
        }
    }
    ~Neighbours()
    {
        for (auto& process : m_processes) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    // How many came to show their window.
    int shown() const { return m_shown; }

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
    int m_shown = 0;
};

// One run of the minimal window and the client, in turn, with `state.range(0)` neighbours
// running. Each repetition is one such pair; the aggregates give the medians.
void memory(benchmark::State& state, const char* clientMode)
{
    const Neighbours neighbours(int(state.range(0)));
    if (neighbours.shown() != state.range(0)) {
        state.SkipWithError("a neighbouring window did not show");
        return;
    }
    for (auto _ : state) {
        const auto yardstick = runProbe(QStringLiteral(MINIMAL_WINDOW_PROBE), "memory");
        const auto started = runProbe(QStringLiteral(CLIENT_PROBE), clientMode);
        if (!yardstick || !started || yardstick->rssMiB <= 0 || started->rssMiB <= 0) {
            state.SkipWithError("a probe did not report its memory");
            return;
        }
        state.counters["minimal_MiB"] = yardstick->rssMiB;
        state.counters["client_MiB"] = started->rssMiB;
        state.counters["times_minimal"] = started->rssMiB / yardstick->rssMiB;
        state.counters["minimal_pss_MiB"] = yardstick->pssMiB;
        state.counters["client_pss_MiB"] = started->pssMiB;
        state.counters["pss_times_minimal"] =
            yardstick->pssMiB > 0 ? started->pssMiB / yardstick->pssMiB : 0;
    }
}
// The time of these is that of running both probes to their end.
BENCHMARK_CAPTURE(memory, onTheLoginPage, "login")
    ->ArgName("neighbours")
    ->Arg(0)
    ->Arg(6)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(memory, withA200QuestionTestOpen, "test200")
    ->ArgName("neighbours")
    ->Arg(0)
    ->Arg(6)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
