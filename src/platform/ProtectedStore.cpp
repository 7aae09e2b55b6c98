/*
 * Turns each store operation into an asynchronous job whose result comes back through the caller's
 * callback. ProtectedStore::write and read wrap that callback so they can keep the shared
 * refuses-reads flag current, then hand the work to the subclass's entry functions. KeychainStore
 * makes one QtKeychain job per call, set to delete itself and with no insecure fallback. It counts
 * the job as in flight from its start until its callback has run.
 */
#include "platform/ProtectedStore.h"

#include <qt6keychain/keychain.h>

namespace {
// Every job is made the same way, so no operation can store a secret in clear.
template <class JobT> JobT* makeJob(const QString& service, const QString& key)
{
    auto* job = new JobT(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}
} // namespace

void ProtectedStore::write(const QString& key, const QString& value,
                           std::function<void(bool, const QString&)> done)
{
    // Only a successful write clears the flag; a failed write leaves it as it was.
    writeEntry(key, value,
               [refuses = m_refusesReads, done = std::move(done)](bool ok, const QString& error) {
                   // A store that took a write has been opened since it refused.
                   if (ok)
                       *refuses = false;
                   if (done)
                       done(ok, error);
               });
}

void ProtectedStore::read(const QString& key, std::function<void(const ReadResult&)> done)
{
    readEntry(key, [refuses = m_refusesReads, done = std::move(done)](const ReadResult& result) {
        // An absent entry (Missing) is not a refusal, and a Found read does not clear the flag;
        // only a write does.
        if (result.status == ReadStatus::Failed)
            *refuses = true;
        if (done)
            done(result);
    });
}

void ProtectedStore::remove(const QString& key, std::function<void()> done)
{
    // Removing neither sets nor clears the flag.
    removeEntry(key, std::move(done));
}

KeychainStore::KeychainStore(QString service, QObject* parent)
    : QObject(parent), m_service(std::move(service))
{
}

void KeychainStore::writeEntry(const QString& key, const QString& value,
                               std::function<void(bool, const QString&)> done)
{
    auto* job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    track(job, [done = std::move(done)](QKeychain::Job* j) {
        if (done)
            done(j->error() == QKeychain::NoError, j->errorString());
    });
}

void KeychainStore::readEntry(const QString& key, std::function<void(const ReadResult&)> done)
{
    auto* job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    track(job, [done = std::move(done)](QKeychain::Job* j) {
        // The job here is the ReadPasswordJob made above.
        auto* readJob = static_cast<QKeychain::ReadPasswordJob*>(j);
        ReadResult result;
        // A missing entry gives Missing with empty value and error; any other error gives Failed
        // with the job's message.
        if (j->error() == QKeychain::NoError) {
            result.status = ReadStatus::Found;
            result.value = readJob->textData();
        } else if (j->error() == QKeychain::EntryNotFound) {
            result.status = ReadStatus::Missing;
        } else {
            result.status = ReadStatus::Failed;
            result.error = j->errorString();
        }
        done(result);
    });
}

void KeychainStore::removeEntry(const QString& key, std::function<void()> done)
{
    auto* job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    track(job, [done = std::move(done)](QKeychain::Job*) {
        if (done)
            done();
    });
}

void KeychainStore::track(QKeychain::Job* job, std::function<void(QKeychain::Job*)> done)
{
    // The counter drops only after `done` has run. An operation started from inside `done` is
    // therefore counted before this one is uncounted, so zero is never seen while a callback could
    // still start work.
    ++m_jobsInFlight;
    // With `this` as context the connection goes with the store, so a job finishing after it is
    // destroyed runs no callback.
    connect(job, &QKeychain::Job::finished, this,
            [this, done = std::move(done)](QKeychain::Job* j) {
                done(j);
                --m_jobsInFlight;
            });
    // Started only after the connection is made, so its finished signal cannot be missed.
    job->start();
}
