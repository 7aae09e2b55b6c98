// What the desktop test list costs by the number of tests: showing it (items per second gives the
// cost per test), the memory it takes above the same page with 5 tests, one step of a window
// resize, and a 10,000-row "/section-tests" reply from its arrival to the first rows on screen.
#include "DesktopScreen/DeskTopView/AllTestScreen.h"
#include "PageBench.h"
#include "platform/HttpTransport.h"
#include "Provider/AllTestListProveder.h"
#include "Screens/Catalogue/TestListBody.h"
#include "Session/Session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
QJsonObject testObject(int i)
{
    // Every third test finished (result boxes), every third begun, the rest not taken.
    const QJsonValue isEnd = i % 3 == 0   ? QJsonValue(1)
                             : i % 3 == 1 ? QJsonValue(0)
                                          : QJsonValue(QJsonValue::Null);
    return {{"id", 1000 + i},
            {"is_deleted", false},
            {"examcategory_id", 1},
            {"exam_master_id", 3},
            {"mock_title", QStringLiteral("Full Mock %1 - Quantitative Aptitude").arg(i + 1)},
            {"section_id", 0},
            {"sub_section_id", 0},
            {"mock_type", 5},
            {"mock_level", "Moderate"},
            {"mock_duration", "60"},
            {"negative_marks", "0.25"},
            {"question_ids", "1,2,3,4,5,6,7,8,9,10"},
            {"total_questions", 100},
            {"total_marks", 200},
            {"correct_marks", 2},
            {"wrong_marks", 0},
            {"test_date", "2024-01-05T10:00:00.000000Z"},
            {"is_accessible", 1},
            {"status", "active"},
            {"calculator", 0},
            {"created_at", "2023-12-01T10:00:00.000000Z"},
            {"updated_at", "2023-12-01T10:00:00.000000Z"},
            {"is_end", isEnd},
            {"marks", 142},
            {"marks_per_minute", 3.456},
            {"student_id", 1},
            {"percentile", 87.5},
            {"attempted_at", "2024-03-15T10:00:00.000000Z"},
            {"rank", 12}};
}

void fill(int tests)
{
    auto& list = ::state<AllTestListProveder>();
    list.testList.clear();
    for (int i = 0; i < tests; ++i)
        list.testList.append(*SectionTestList::fromJson(testObject(i)));
    list.listTitle = QStringLiteral("Full Mock");
    list.testType = 5;
    list.isLoading = false;
}

std::unique_ptr<AllTestScreen> showPage()
{
    auto page = std::make_unique<AllTestScreen>();
    page->resize(1366, 768);
    page->show();
    PageBench::settle();
    return page;
}

// Making the page and its first screen of cards, painted.
void showTestList(benchmark::State& state)
{
    fill(int(state.range(0)));
    for (auto _ : state) {
        auto page = showPage();
        benchmark::DoNotOptimize(page->body()->cards().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(showTestList)->Arg(5)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Drops the list and every page left from before, so that a measurement starts from nothing.
// The first call also shows and drops one page, so that what the process keeps from a page's
// first showing (fonts, styles) is not counted in the first measurement alone.
void startClean()
{
    static bool warm = false;
    if (!warm) {
        warm = true;
        fill(5);
        showPage();
    }
    ::state<AllTestListProveder>().testList = {};
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PageBench::settle();
}

// The heap the records and the shown page take, in MiB, beside the same for 5 tests. Each
// repetition starts from an empty list: one left from the repetition before would be freed by
// fill() and taken off this one's figure.
void listMemory(benchmark::State& state)
{
    for (auto _ : state) {
        startClean();
        const qint64 before = PageBench::heapInUse();
        fill(int(state.range(0)));
        auto page = showPage();
        state.counters["MiB"] = double(PageBench::heapInUse() - before) / (1024.0 * 1024.0);
        state.counters["cards"] = double(page->body()->cards().size());
    }
}
BENCHMARK(listMemory)->Arg(5)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One step of a window drag: the width changes by a pixel and the page lays out and paints.
void resizeStep(benchmark::State& state)
{
    fill(int(state.range(0)));
    auto page = showPage();
    int step = 0;
    for (auto _ : state) {
        page->resize(1366 - (++step % 40), 768);
        PageBench::settle();
    }
}
BENCHMARK(resizeStep)->Arg(1000)->Unit(benchmark::kMillisecond);

// Serves one prepared body to every request and notes when the last byte went out.
class OneReplyServer : public QTcpServer {
public:
    explicit OneReplyServer(QByteArray body) : m_body(std::move(body))
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                serve(socket);
        });
    }

    QElapsedTimer sent;

private:
    void serve(QTcpSocket* socket)
    {
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            *request += socket->readAll();
            const qsizetype headerEnd = request->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            const QByteArray lengthKey = "content-length:";
            const qsizetype at = request->toLower().indexOf(lengthKey);
            const qsizetype lineEnd = request->indexOf("\r\n", at);
            const int length = request->mid(at + lengthKey.size(), lineEnd - at - lengthKey.size())
                                   .trimmed()
                                   .toInt();
            if (request->size() < headerEnd + 4 + length)
                return;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                          QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n");
            socket->write(m_body);
            connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] {
                if (socket->bytesToWrite() == 0) {
                    sent.start();
                    socket->disconnectFromHost();
                }
            });
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QByteArray m_body;
};

// A 10,000-row reply, from the moment its last byte was sent to the first cards on screen.
void replyToFirstRows(benchmark::State& state)
{
    QJsonArray mocks;
    for (int i = 0; i < state.range(0); ++i)
        mocks.append(testObject(i));
    OneReplyServer server(
        QJsonDocument(QJsonObject{{"mocks", mocks}, {"subsections", QJsonArray()}}).toJson());
    Platform::current().http().setApiBaseUrl(
        QStringLiteral("http://127.0.0.1:%1/api").arg(server.serverPort()));
    fill(0);
    auto page = showPage();
    auto& list = ::state<AllTestListProveder>();
    for (auto _ : state) {
        list.loadSectionTestList(5, QStringLiteral("Full Mock"), 0, 1);
        while (list.isLoading)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        PageBench::settle();
        state.SetIterationTime(double(server.sent.nsecsElapsed()) / 1e9);
        if (page->body()->cards().isEmpty())
            state.SkipWithError("no rows on screen");
    }
}
BENCHMARK(replyToFirstRows)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return PageBench::run(argc, argv, QStringLiteral("Windows"));
}
