// The desktop's keyring through QtKeychain, kept in a module of its own so
// that D-Bus loads when a password is first needed and not at start-up.
#include "platform/Keyring.h"

#include <qt6keychain/keychain.h>

namespace {

// Reading, writing and deleting must share this name; a changed one would no longer find passwords
// stored before.
const QString Service = QStringLiteral("Dobrant");

// A missing backend and an unimplemented one both become NoKeyring, so a caller can tell a machine
// without a keyring from a keyring that failed. Everything else, a refusal by the user included,
// ends as Failed.
KeyringBackend::Result ResultOf(const QKeychain::Job *job)
{
    switch (job->error()) {
    case QKeychain::NoError:
        return KeyringBackend::Result::Ok;
    case QKeychain::EntryNotFound:
        return KeyringBackend::Result::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return KeyringBackend::Result::NoKeyring;
    default:
        return KeyringBackend::Result::Failed;
    }
}

// Each call sets up one job and returns; the answer comes later through done, and the job then
// deletes itself. The object keeps no state between calls.
class QtKeychainBackend final : public KeyringBackend {
public:
    void read(const QString &key, std::function<void(Result, const QString &)> done) override
    {
        auto *job = new QKeychain::ReadPasswordJob(Service);
        job->setAutoDelete(true);
        job->setInsecureFallback(false); // never a plain file of its own
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, job, [done](QKeychain::Job *finished) {
            // The text is taken here, while the job still exists; after a failure, go by the
            // result and not the text.
            const auto *read = static_cast<QKeychain::ReadPasswordJob *>(finished);
            done(ResultOf(read), read->textData());
        });
        job->start();
    }

    void write(const QString &key, const QString &secret, std::function<void(Result)> done) override
    {
        auto *job = new QKeychain::WritePasswordJob(Service);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        job->setTextData(secret);
        // The lambda holds its own copy of done, because the job finishes after this call has
        // returned.
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [done](QKeychain::Job *finished) { done(ResultOf(finished)); });
        job->start();
    }

    void remove(const QString &key, std::function<void(Result)> done) override
    {
        auto *job = new QKeychain::DeletePasswordJob(Service);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [done](QKeychain::Job *finished) { done(ResultOf(finished)); });
        job->start();
    }
};

} // namespace

extern "C" Q_DECL_EXPORT KeyringBackend *dobrant_create_keyring()
{
    // Each call makes a new object, and nothing in this module keeps or deletes it.
    return new QtKeychainBackend();
}
