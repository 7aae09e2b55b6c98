/*
 * Builds a fresh client for each test and takes it down in order. It also provides waits that tell
 * when back-end calls, web fetches, keychain jobs and layouts have come to rest, and a console
 * capture that passes each line on to the handler it replaced. A protected store is included whose
 * calls always fail, queued on the application object, along with helpers that make test payloads.
 */
#include "support/TestApp.h"

#include "ClientLookPages.h"
#include "MyApp.h"
#include "platform/HttpTransport.h"
#include "platform/Platform.h"
#include "platform/WebFetcher.h"
#include "Provider/SharedState.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTest>
#include <QUuid>

void UnavailableProtectedStore::writeEntry(const QString&, const QString&,
                                           std::function<void(bool, const QString&)> done)
{
    // Queued on qApp, so done never runs before writeEntry returns; the failure arrives only when
    // the event loop turns.
    QMetaObject::invokeMethod(
        qApp, [done] { done(false, QStringLiteral("No secret service")); }, Qt::QueuedConnection);
}

void UnavailableProtectedStore::readEntry(const QString&,
                                          std::function<void(const ReadResult&)> done)
{
    // Counted at the call, not when the queued failure is delivered, so a test sees the count at
    // once.
    ++reads;
    QMetaObject::invokeMethod(
        qApp,
        [done] {
            ReadResult r;
            r.status = ReadStatus::Failed;
            r.error = QStringLiteral("No secret service");
            done(r);
        },
        Qt::QueuedConnection);
}

void UnavailableProtectedStore::removeEntry(const QString&, std::function<void()> done)
{
    // A null callback is skipped; otherwise it is queued like the other two.
    if (done)
        QMetaObject::invokeMethod(qApp, done, Qt::QueuedConnection);
}

namespace {
// One list shared by every capture: nested captures see the same lines, and each new capture
// clears them.
QMutex g_linesLock;
QStringList g_lines;
QtMessageHandler g_previous = nullptr;
int g_captures = 0;

void captureHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker lock(&g_linesLock);
        // The lock covers only the append; the previous handler runs after it is released.
        g_lines << message;
    }
    if (g_previous)
        g_previous(type, context, message);
}
} // namespace

ConsoleCapture::ConsoleCapture()
{
    QMutexLocker lock(&g_linesLock);
    g_lines.clear();
    // Only the first live capture installs the handler and keeps the one it replaced; the last one
    // destroyed puts that one back.
    if (g_captures++ == 0)
        g_previous = qInstallMessageHandler(captureHandler);
}

ConsoleCapture::~ConsoleCapture()
{
    QMutexLocker lock(&g_linesLock);
    if (--g_captures == 0)
        qInstallMessageHandler(g_previous);
}

QStringList ConsoleCapture::lines() const
{
    QMutexLocker lock(&g_linesLock);
    return g_lines;
}

// A random UUID in the service name keeps each fixture's keychain entries apart, so one test never
// reads another's secrets.
TestApp::TestApp()
    : m_keychainService(QStringLiteral("zentrova-test-%1-%2")
                            .arg(QCoreApplication::applicationName(),
                                 QUuid::createUuid().toString(QUuid::WithoutBraces))),
      m_backend(std::make_unique<FakeBackend>()), m_platform(std::make_unique<Platform>())
{
    m_platform->setPreferences(
        std::make_unique<PreferenceStore>(m_folder.filePath(QStringLiteral("preferences.ini"))));
    m_platform->setSecrets(std::make_unique<KeychainStore>(m_keychainService));
    auto links = std::make_unique<RecordingLinkOpener>();
    m_links = links.get();
    m_platform->setLinks(std::move(links));
    Session::maskSecretsInConsole();
    // Comes after the platform is set up, since it points the platform's HTTP transport at the
    // fake back end.
    resetSession();

    m_registry = std::make_unique<StateRegistry>();
    registerSharedState(*m_registry);
    installClientLookPages();
    m_root = std::make_unique<MyApp>();
    m_root->resize(1280, 800);
    m_root->show();
    m_root->activateWindow();
    // A window that never becomes active only warns; the fixture carries on.
    if (!QTest::qWaitForWindowActive(m_root.get()))
        qWarning("test window did not become active");
}

TestApp::~TestApp()
{
    m_root.reset();
    // Pages popped during the test are deleted later; let that happen while the state objects
    // they listen to still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Registry before platform: the reverse of the order they were made in.
    m_registry.reset();
    m_platform.reset();
}

Navigator& TestApp::navigator()
{
    return m_root->navigator();
}

PreferenceStore& TestApp::preferences()
{
    return m_platform->preferences();
}

ProtectedStore& TestApp::secrets()
{
    return m_platform->secrets();
}

void TestApp::resetSession()
{
    m_platform->http().setApiBaseUrl(m_backend->apiBaseUrl());
    Session::mediaBaseUrl = m_backend->url(QStringLiteral("/media"));
    Session::studentId = 0;
    Session::customerId = 0;
    Session::apiToken.clear();
    Session::typedPassword.clear();
    Session::newPassword.clear();
    Session::oneTimeCode.clear();
    Session::userEmail.clear();
    Session::userName.clear();
    Session::userMobile.clear();
    Session::examCategoryId = 0;
    Session::deviceType = QStringLiteral("Windows");
    Session::deviceId.clear();
    Session::deviceName.clear();
    Session::deviceIp.clear();
    Session::deviceToken.clear();
    Session::appVersion.clear();
    Session::appBuildNumber.clear();
    Session::currentTestType = 0;
    Session::selectedTestTitle.clear();
    Session::learnInitialTab = 0;
}

QString TestApp::readSecret(const QString& key)
{
    bool done = false;
    QString value;
    secrets().read(key, [&](const ProtectedStore::ReadResult& r) {
        value = r.value;
        done = true;
    });
    // The wait spins the event loop so the callback can arrive; after 10 s it gives up and returns
    // whatever value holds, empty if none came.
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("keychain read timed out");
    return value;
}

bool TestApp::settle(int timeoutMs)
{
    // Runs posted events first, so requests they start are counted before the comparison.
    QCoreApplication::processEvents();
    return QTest::qWaitFor(
        [this] {
            const auto* keychain = dynamic_cast<const KeychainStore*>(&m_platform->secrets());
            // Held calls stay open until the test releases them, so they are allowed for. With 2
            // HTTP calls and 1 fetch in flight and 3 held, 2 + 1 == 3 counts as settled. A secrets
            // store that is not a KeychainStore skips the job check.
            return m_platform->http().callsInFlight() + m_platform->fetcher().fetchesInFlight() ==
                       m_backend->heldCount() &&
                   (!keychain || keychain->jobsInFlight() == 0);
        },
        timeoutMs);
}

bool TestApp::waitForRest(int timeoutMs)
{
    // settleLayouts runs only once the navigator has settled in time.
    return QTest::qWaitFor([this] { return navigator().isSettled(); }, timeoutMs) &&
           settleLayouts();
}

namespace {
// Counts the layout requests delivered while it lives.
class LayoutRequestCounter : public QObject {
public:
    LayoutRequestCounter() { qApp->installEventFilter(this); }
    ~LayoutRequestCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        // Returning false lets every event through; the filter only counts.
        return false;
    }
};
} // namespace

bool settleLayouts()
{
    LayoutRequestCounter layouts;
    // A layout that runs may ask its parent's to run again in the next round; a hundred rounds
    // without rest is a layout that never settles.
    for (int round = 0; round < 100; ++round) {
        layouts.count = 0;
        QCoreApplication::processEvents();
        if (layouts.count == 0)
            return true;
    }
    return false;
}

QString TestApp::serveSampleVideo(const QString& path)
{
    // Read once per process and shared by every fixture that serves it.
    static const QByteArray video = sampleVideo();
    m_backend->serveFile(path, video, "video/mp4");
    return m_backend->url(path);
}

QByteArray testData(const QString& name)
{
    // TEST_DATA_DIR is pasted in as a string literal; a missing file ends the run through qFatal.
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(name));
    return file.readAll();
}

QByteArray abcTopicsUpToTheUnsorted()
{
    QJsonObject topics = QJsonDocument::fromJson(testData("abc-analysis.json")).object();
    QJsonArray rows = topics.value("topic_statistics").toArray();
    // Keeps only the first four rows; a shorter list is left as it is.
    while (rows.size() > 4)
        rows.removeLast();
    topics.insert("topic_statistics", rows);
    return QJsonDocument(topics).toJson();
}

namespace {
QByteArray encoded(int width, int height, const QColor& colour, QImage::Format format,
                   const char* kind)
{
    QImage image(width, height, format);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, kind);
    return bytes;
}
} // namespace

QByteArray png(int width, int height, const QColor& colour)
{
    // ARGB32 keeps the alpha channel, which PNG can store.
    return encoded(width, height, colour, QImage::Format_ARGB32, "PNG");
}

QByteArray jpeg(int width, int height, const QColor& colour)
{
    // RGB32 because JPEG has no alpha channel.
    return encoded(width, height, colour, QImage::Format_RGB32, "JPEG");
}

QByteArray sampleVideo()
{
    QFile file(QStringLiteral(SAMPLE_VIDEO_FILE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing sample video %s", SAMPLE_VIDEO_FILE);
    return file.readAll();
}
