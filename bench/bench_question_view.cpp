// What showing a question costs the "Windows" runner: a question holding a 50 KB table (set
// against laying that HTML out once in a QTextDocument of the same width and font, measured in
// the same run), moving on to the next ordinary question, and questions of realistic and of
// hostile size, nesting and format values, whose showing holds the window for as long as it takes.
#include "ExamFixture.h"
#include "HostileTexts.h"
#include "PageBench.h"
#include "probes/ProbeReport.h"
#include "Provider/StartTestProvider.h"
#include "Screens/Exam/QuestionView.h"
#include "Screens/StartTest.h"
#include "Widgets/HtmlView.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextDocument>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {
constexpr int kQuestions = 50;
constexpr int kTableAt = 1;

struct OpenRunner {
    StartTestProveder& session = ::state<StartTestProveder>();
    std::unique_ptr<StartExamScreen> page;

    OpenRunner()
    {
        ExamFixture::fillRunningTest(session, kQuestions, kTableAt);
        page = std::make_unique<StartExamScreen>();
        page->resize(1280, 800);
        page->show();
        PageBench::settle();
    }

    // Shows question `index` the way a palette tap or a save does: the session changes and
    // notifies, and the page is laid out and painted.
    void show(int index)
    {
        session.currentIndex = index;
        session.notifyListeners();
        QApplication::processEvents();
    }
};

// Parsing the HTML and laying it out once at the width and in the font the runner shows it.
double layOutOnce(const QString& html, const QFont& font, int width)
{
    QElapsedTimer clock;
    clock.start();
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setTextWidth(width);
    document.setHtml(html);
    benchmark::DoNotOptimize(document.size());
    return double(clock.nsecsElapsed());
}

void tableQuestion(benchmark::State& state)
{
    OpenRunner runner;
    runner.show(kTableAt);
    PageBench::settle();
    const HtmlView* shown = runner.page->questionView()->question();
    const QString html = runner.session.questionList[kTableAt].question.value_or(QString());
    const QFont font = shown->font();
    const int width = shown->width();

    double showNs = 0;
    double layoutNs = 0;
    for (auto _ : state) {
        runner.show(kTableAt + 1);
        PageBench::settle();
        QElapsedTimer clock;
        clock.start();
        runner.show(kTableAt);
        PageBench::settle();
        const double ns = double(clock.nsecsElapsed());
        state.SetIterationTime(ns / 1e9);
        showNs += ns;
        layoutNs += layOutOnce(html, font, width);
    }
    state.counters["one_layout_ms"] = layoutNs / double(state.iterations()) / 1e6;
    state.counters["times_one_layout"] = showNs / layoutNs;
}
BENCHMARK(tableQuestion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Shows `html` as the text of a question, coming from an ordinary one.
void longQuestion(benchmark::State& state, const QString& html)
{
    OpenRunner runner;
    runner.session.questionList[kTableAt].question = html;
    for (auto _ : state) {
        runner.show(kTableAt + 1);
        PageBench::settle();
        QElapsedTimer clock;
        clock.start();
        runner.show(kTableAt);
        PageBench::settle();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

const int kTables = 3000;
const QString kTable = QStringLiteral("<table><tr><td>");
const QString kTableEnd = QStringLiteral("</td></tr></table>");

BENCHMARK_CAPTURE(longQuestion, table_50kb, ExamFixture::tableQuestion(50 * 1024))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(longQuestion, passage_200kb, ExamFixture::passage(200 * 1024))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(longQuestion, text_5mb,
                  "<p>" + QString(5 * 1024 * 1024, QLatin1Char('x')) + "</p>")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(longQuestion, tables_after_a_quote_in_a_comment,
                  "<!-- ' -->" + kTable.repeated(kTables) + "deep" + kTableEnd.repeated(kTables))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(longQuestion, tables_with_blanks_after_lt,
                  QStringLiteral("< table>< tr>< td>").repeated(kTables) + "deep")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(longQuestion, tables_closed_by_another_name,
                  QStringLiteral("<table><tr><td></table->").repeated(kTables) + "deep")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Format values and characters no real text has.
#define HOSTILE_QUESTION(name, html)                                                               \
    BENCHMARK_CAPTURE(longQuestion, name, html)                                                    \
        ->UseManualTime()                                                                          \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(3)
HOSTILE_QUESTION(huge_margins, HostileTexts::hugeMargins());
HOSTILE_QUESTION(huge_line_height, HostileTexts::hugeLineHeight());
HOSTILE_QUESTION(tall_pictures, HostileTexts::tallPictures());
HOSTILE_QUESTION(font_families_5000, HostileTexts::fontFamilies(5000));
HOSTILE_QUESTION(font_families_20000, HostileTexts::fontFamilies(20000));
HOSTILE_QUESTION(pixel_sizes_3000, HostileTexts::pixelSizes(3000));
HOSTILE_QUESTION(combining_marks_20000, HostileTexts::combiningMarks(20000));
HOSTILE_QUESTION(tabs_100000, HostileTexts::tabs(100000));
HOSTILE_QUESTION(spaced_links_50000, HostileTexts::spacedLinks(50000));
HOSTILE_QUESTION(bold_words_50000, HostileTexts::boldWords(50000));
HOSTILE_QUESTION(pre_wrap_lines_100000, HostileTexts::keptLines("pre-wrap", 100000));
HOSTILE_QUESTION(pre_wrap_lines_200000, HostileTexts::keptLines("pre-wrap", 200000));
HOSTILE_QUESTION(white_space_pre_lines_100000, HostileTexts::keptLines("pre", 100000));
HOSTILE_QUESTION(pre_line_lines_100000, HostileTexts::keptLines("pre-line", 100000));
HOSTILE_QUESTION(pre_element_lines_200000, HostileTexts::preLines(200000));
HOSTILE_QUESTION(paragraph_separators_200000, HostileTexts::paragraphSeparators(200000));
HOSTILE_QUESTION(thai_without_blanks_307500, HostileTexts::thaiWithoutBlanks(307500));
HOSTILE_QUESTION(thai_paragraphs_300000, HostileTexts::thaiParagraphs(300000));
HOSTILE_QUESTION(letters_without_font_300000, HostileTexts::lettersWithoutFont(300000));

BENCHMARK_CAPTURE(longQuestion, table_60kb, ExamFixture::tableQuestion(60 * 1024))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(longQuestion, passage_300kb, ExamFixture::passage(300 * 1024))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(longQuestion, thai_passage_30kb, ExamFixture::thaiPassage(30 * 1024))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(longQuestion, hindi_passage_30kb, ExamFixture::hindiPassage(30 * 1024))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Answers every request with the same small picture, on connections kept open, as a media server
// does.
class PictureServer : public QTcpServer {
public:
    explicit PictureServer(const QSize& size = QSize(40, 30))
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QBuffer png(&m_picture);
        png.open(QIODevice::WriteOnly);
        picture.save(&png, "PNG");
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                serve(socket);
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    qsizetype pictureBytes() const { return m_picture.size(); }
    int requests = 0;

private:
    void serve(QTcpSocket* socket)
    {
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            *request += socket->readAll();
            for (qsizetype end = request->indexOf("\r\n\r\n"); end >= 0;
                 end = request->indexOf("\r\n\r\n")) {
                request->remove(0, end + 4);
                ++requests;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                              QByteArray::number(m_picture.size()) + "\r\n\r\n" + m_picture);
            }
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QByteArray m_picture;
};

// Runs the event loop for `ms` without spinning: the thread's processor time counts only what
// the events cost.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Shows a question whose pictures come from a server, and lets them all arrive: the time is what
// the window's thread worked from the showing until the last picture is in and laid out. Each
// round asks for addresses of its own, so that no picture comes from memory.
void questionWithServedPictures(benchmark::State& state, QString (*text)(const QString& server))
{
    PictureServer server;
    OpenRunner runner;
    int round = 0;
    for (auto _ : state) {
        runner.session.questionList[kTableAt].question =
            text(server.address() + QStringLiteral("/round%1").arg(++round));
        runner.show(kTableAt + 1);
        PageBench::settle();
        int layouts = 0;
        const QMetaObject::Connection counting =
            QObject::connect(runner.page->questionView()->question()->document().documentLayout(),
                             &QAbstractTextDocumentLayout::documentSizeChanged, [&] { ++layouts; });
        QElapsedTimer wall;
        wall.start();
        const double start = threadCpuSeconds();
        runner.show(kTableAt);
        PageBench::settle();
        while (Platform::current().fetcher().fetchesInFlight() > 0)
            idle(50);
        // A layout for the last pictures may still be due.
        idle(1000);
        state.SetIterationTime(threadCpuSeconds() - start);
        QObject::disconnect(counting);
        state.counters["wall_s"] = double(wall.elapsed()) / 1000;
        state.counters["layouts"] = layouts;
    }
    state.counters["requests"] = server.requests;
}

QString arrivingPictures(const QString& server)
{
    return HostileTexts::arrivingPictures(server, 800, 20000);
}
QString backgrounds(const QString& server)
{
    return HostileTexts::backgrounds(server, 3000);
}
BENCHMARK_CAPTURE(questionWithServedPictures, arriving_pictures_800, arrivingPictures)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(questionWithServedPictures, backgrounds_3000, backgrounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// 12 pictures shown 40 wide of one PNG stored at 5790x5790, each from an address of its own,
// as a question may hold them: the process's peak memory from the showing until the last picture
// is in and laid out (the kernel's high-water mark, reset before the showing), and the longest
// the window's thread worked without a turn of its event loop meanwhile (its processor time
// between two runs of a timer that asks every 5 ms).
void largePictures(benchmark::State& state)
{
    PictureServer server(QSize(5790, 5790));
    OpenRunner runner;
    int round = 0;
    for (auto _ : state) {
        QString html = QStringLiteral("<p>Which of these is the largest?</p>");
        ++round;
        for (int i = 0; i < 12; ++i)
            html += QStringLiteral("<img width=40 src=\"%1/round%2/picture%3.png\"> ")
                        .arg(server.address())
                        .arg(round)
                        .arg(i);
        runner.session.questionList[kTableAt].question = html;
        runner.show(kTableAt + 1);
        PageBench::settle();
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
        reset.close();
        const qint64 before = ProbeReport::kib("/proc/self/status", "VmRSS:");
        double longest = 0;
        double last = threadCpuSeconds();
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const double now = threadCpuSeconds();
            longest = std::max(longest, now - last);
            last = now;
        });
        watch.start();
        QElapsedTimer wall;
        wall.start();
        runner.show(kTableAt);
        PageBench::settle();
        while (Platform::current().fetcher().fetchesInFlight() > 0)
            idle(50);
        // The layout for the last pictures.
        idle(1000);
        watch.stop();
        state.SetIterationTime(double(wall.elapsed()) / 1000);
        state.counters["peak_MB"] = double(ProbeReport::kib("/proc/self/status", "VmHWM:")) / 1024;
        state.counters["rss_before_MB"] = double(before) / 1024;
        state.counters["longest_stall_ms"] = longest * 1000;
    }
    state.counters["picture_KB"] = double(server.pictureBytes()) / 1024;
    state.counters["requests"] = server.requests;
}
BENCHMARK(largePictures)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void nextQuestion(benchmark::State& state)
{
    OpenRunner runner;
    int index = kTableAt + 1;
    for (auto _ : state) {
        index = index + 1 < kQuestions ? index + 1 : kTableAt + 1;
        runner.show(index);
    }
}
BENCHMARK(nextQuestion)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return PageBench::run(argc, argv);
}
