#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace QKeychain {
class Job;
}

// The protected credential store for the API token and the remembered password. Asynchronous:
// every operation reports through its callback on the event loop.
class ProtectedStore {
public:
    enum class ReadStatus { Found, Missing, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        QString value;
        QString error;
    };

    virtual ~ProtectedStore() = default;

    void write(const QString& key, const QString& value,
               std::function<void(bool ok, const QString& error)> done);
    void read(const QString& key, std::function<void(const ReadResult&)> done);
    void remove(const QString& key, std::function<void()> done = {});

    // Whether a read has failed (no secret service, its unlock declined) and no write has
    // succeeded since. A read that only fills a form in is then better not made: the store would
    // ask the student to unlock it once more.
    bool refusesReads() const { return *m_refusesReads; }

protected:
    virtual void writeEntry(const QString& key, const QString& value,
                            std::function<void(bool ok, const QString& error)> done) = 0;
    virtual void readEntry(const QString& key, std::function<void(const ReadResult&)> done) = 0;
    virtual void removeEntry(const QString& key, std::function<void()> done) = 0;

private:
    // Shared with the callbacks on their way, which may run after the store has gone.
    std::shared_ptr<bool> m_refusesReads = std::make_shared<bool>(false);
};

// QtKeychain on the system's secret service. Never falls back to writing secrets in clear.
class KeychainStore : public QObject, public ProtectedStore {
    Q_OBJECT
public:
    explicit KeychainStore(QString service, QObject* parent = nullptr);

    // Operations whose callback has not run yet. Zero means that nothing is being written or
    // removed, and that no callback is left to start another operation.
    int jobsInFlight() const { return m_jobsInFlight; }

protected:
    void writeEntry(const QString& key, const QString& value,
                    std::function<void(bool ok, const QString& error)> done) override;
    void readEntry(const QString& key, std::function<void(const ReadResult&)> done) override;
    void removeEntry(const QString& key, std::function<void()> done) override;

private:
    // Counts the job until its `done` has run.
    void track(QKeychain::Job* job, std::function<void(QKeychain::Job*)> done);

    QString m_service;
    int m_jobsInFlight = 0;
};
