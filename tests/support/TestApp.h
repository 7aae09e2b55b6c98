#pragma once

#include "support/FakeBackend.h"
#include "support/Waits.h"

#include "platform/LinkOpener.h"
#include "platform/ProtectedStore.h"

#include <QColor>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class MyApp;
class Navigator;
class Platform;
class StateRegistry;
class PreferenceStore;

// Records the addresses it is asked to open instead of handing them to the desktop.
class RecordingLinkOpener : public LinkOpener {
public:
    QList<QUrl> opened;
    bool succeed = true;

protected:
    bool open(const QUrl& url) override
    {
        opened << url;
        return succeed;
    }
};

// A protected store without a secret service behind it: every write and read fails.
class UnavailableProtectedStore : public ProtectedStore {
public:
    // How often it was asked to read: each read of a real store may ask to unlock it.
    int reads = 0;

protected:
    void writeEntry(const QString&, const QString&,
                    std::function<void(bool, const QString&)> done) override;
    void readEntry(const QString&, std::function<void(const ReadResult&)> done) override;
    void removeEntry(const QString&, std::function<void()> done) override;
};

// Collects every console line written while it lives.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    QStringList lines() const;
    QString text() const { return lines().join(QLatin1Char('\n')); }
    bool contains(const QString& part) const { return text().contains(part); }
};

// A fresh client for one test: its own preference file in a temporary folder, its own entries in
// the real keychain, a recording link opener, the 22 shared state objects (none made yet), the
// client's page choices, a shown window with an empty navigation stack and the session values at
// their starting values, pointed at a fake back end.
class TestApp {
public:
    TestApp();
    ~TestApp();

    FakeBackend& backend() { return *m_backend; }
    Platform& platform() { return *m_platform; }
    StateRegistry& registry() { return *m_registry; }
    MyApp& root() { return *m_root; }
    Navigator& navigator();
    PreferenceStore& preferences();
    ProtectedStore& secrets();
    RecordingLinkOpener& links() { return *m_links; }
    const QTemporaryDir& folder() const { return m_folder; }
    QString keychainService() const { return m_keychainService; }

    // Session values back to what a new process starts with; the API base points at the backend.
    void resetSession();

    // Reads a protected entry of this test's keychain service; empty when missing.
    QString readSecret(const QString& key);

    // Serves the sample lecture from the fake back end and returns its address.
    QString serveSampleVideo(const QString& path = QStringLiteral("/media/sample-lecture.mp4"));
    // Runs the events already posted, then waits until the client has nothing on its way but
    // the calls whose answers the back end holds: no other back-end call, no web fetch, no
    // keychain operation. By then every other reply that was asked for has been handled, and
    // every request and keychain write that the steps so far caused has been made. What a test
    // waits for before it checks that a late reply changed nothing, or that nothing was sent or
    // saved.
    [[nodiscard]] bool settle(int timeoutMs = kRestMs);
    // Waits until nothing on the navigation stack slides (a page pushed, a sheet opening or
    // closing) and the layouts that asked to run have run: what a check of where things stand on
    // the window, or of what is painted there, waits for.
    [[nodiscard]] bool waitForRest(int timeoutMs = kRestMs);

private:
    QTemporaryDir m_folder;
    QString m_keychainService;
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<Platform> m_platform;
    RecordingLinkOpener* m_links = nullptr;
    std::unique_ptr<StateRegistry> m_registry;
    std::unique_ptr<MyApp> m_root;
};

// Delivers posted events, round after round, until a round runs no layout: every layout that
// the steps so far asked for has run, and the widgets stand where those layouts put them. False
// when the layouts never come to rest.
[[nodiscard]] bool settleLayouts();

// Reads a file under tests/data.
QByteArray testData(const QString& name);

// The fixture's topic analysis up to the topic whose missing limit ends the sorting.
QByteArray abcTopicsUpToTheUnsorted();

// A picture of one colour as the PNG bytes the back end serves.
QByteArray png(int width, int height, const QColor& colour);
// A photograph's worth of one colour as the JPEG bytes the back end serves.
QByteArray jpeg(int width, int height, const QColor& colour = Qt::darkGreen);

// The sample lecture made at build time: 12 seconds of a moving 480x270 picture with a tone.
QByteArray sampleVideo();
