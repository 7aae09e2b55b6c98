// What the student waits for in the PDF viewer, on a 300-page text document held in memory:
// opening it (reading the document, laying out every page and drawing the first one), the first
// match of a search, and the whole search.
#include "platform/PdfFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kPages = 300;
constexpr int kLines = 44;
// The searched word first shows on this page, then on every 25th.
constexpr int kFirstPageWithMatch = 4;

const QByteArray& document()
{
    static const QByteArray bytes = [] {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72);
        QPainter p(&writer);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        p.setFont(font);
        for (int page = 0; page < kPages; ++page) {
            if (page > 0)
                writer.newPage();
            for (int line = 0; line < kLines; ++line) {
                QString text = QStringLiteral("Set %1, line %2: the sales of five companies over "
                                              "three years, in crore rupees")
                                   .arg(page + 1)
                                   .arg(line + 1);
                if (line == 20 && page >= kFirstPageWithMatch &&
                    (page - kFirstPageWithMatch) % 25 == 0)
                    text += QStringLiteral(" - Proportion");
                p.drawText(QPointF(40, 50 + line * 17), text);
            }
        }
        p.end();
        return out;
    }();
    return bytes;
}

// Reading the document, the size of every page for the layout, and the first page drawn at the
// width of a viewer.
void openDocument(benchmark::State& state)
{
    for (auto _ : state) {
        PdfFile file;
        file.load(document());
        double height = 0;
        for (int page = 0; page < file.pageCount(); ++page)
            height += file.pagePointSize(page).height();
        const QSizeF first = file.pagePointSize(0);
        const QImage image =
            file.document()->render(0, QSize(1000, int(1000 * first.height() / first.width())));
        benchmark::DoNotOptimize(height);
        benchmark::DoNotOptimize(image.constBits());
        if (file.status() != PdfFile::Status::Ready || image.isNull())
            state.SkipWithError("the document did not open");
    }
}
BENCHMARK(openDocument)->Unit(benchmark::kMillisecond);

// From the search until its first match is there, the event loop running as in the viewer.
void firstMatch(benchmark::State& state)
{
    PdfFile file;
    file.load(document());
    for (auto _ : state) {
        file.search(QStringLiteral("proportion"));
        while (file.matches().isEmpty() && file.isSearching())
            QCoreApplication::processEvents();
        if (file.matches().isEmpty())
            state.SkipWithError("no match");
        state.PauseTiming();
        file.clearSearch();
        state.ResumeTiming();
    }
}
BENCHMARK(firstMatch)->Unit(benchmark::kMillisecond);

void wholeSearch(benchmark::State& state)
{
    PdfFile file;
    file.load(document());
    for (auto _ : state) {
        file.search(QStringLiteral("proportion"));
        while (file.isSearching())
            QCoreApplication::processEvents();
        benchmark::DoNotOptimize(file.matches().size());
        state.PauseTiming();
        file.clearSearch();
        state.ResumeTiming();
    }
}
BENCHMARK(wholeSearch)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    document();
    // The first document a process opens also starts the PDF engine and loads its fonts, once;
    // that first opening is timed on its own, the runs below are the ones after it.
    QElapsedTimer cold;
    cold.start();
    {
        PdfFile first;
        first.load(document());
        first.document()->render(0, QSize(1000, 1414));
        const qint64 opened = cold.elapsed();
        first.search(QStringLiteral("proportion"));
        while (first.matches().isEmpty() && first.isSearching())
            QCoreApplication::processEvents();
        std::printf("first opening in this process: %lld ms, its first match %lld ms later\n",
                    static_cast<long long>(opened),
                    static_cast<long long>(cold.elapsed() - opened));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
