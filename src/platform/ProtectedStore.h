#pragma once

#include <QObject>
#include <QString>

#include <functional>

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

    virtual void write(const QString& key, const QString& value,
                       std::function<void(bool ok, const QString& error)> done) = 0;
    virtual void read(const QString& key, std::function<void(const ReadResult&)> done) = 0;
    virtual void remove(const QString& key, std::function<void()> done = {}) = 0;
};

// QtKeychain on the system's secret service. Never falls back to writing secrets in clear.
class KeychainStore : public QObject, public ProtectedStore {
    Q_OBJECT
public:
    explicit KeychainStore(QString service, QObject* parent = nullptr);

    void write(const QString& key, const QString& value,
               std::function<void(bool ok, const QString& error)> done) override;
    void read(const QString& key, std::function<void(const ReadResult&)> done) override;
    void remove(const QString& key, std::function<void()> done = {}) override;

    // Operations whose callback has not run yet. Zero means that nothing is being written or
    // removed, and that no callback is left to start another operation.
    int jobsInFlight() const { return m_jobsInFlight; }

private:
    // Counts the job until its `done` has run.
    void track(QKeychain::Job* job, std::function<void(QKeychain::Job*)> done);

    QString m_service;
    int m_jobsInFlight = 0;
};
