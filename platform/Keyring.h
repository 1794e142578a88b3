#pragma once

#include <QString>
#include <functional>

class QObject;

// The desktop's keyring (the Secret Service on GNOME and KDE), reached
// through a module loaded on first use, so that D-Bus stays out of start-up.
// Every call answers later, on the GUI thread: the GUI never waits on it.
class KeyringBackend {
public:
    enum class Result { Ok, NotFound, NoKeyring, Failed };
    virtual ~KeyringBackend() = default;
    virtual void read(const QString &key, std::function<void(Result result, const QString &secret)> done) = 0;
    virtual void write(const QString &key, const QString &secret, std::function<void(Result result)> done) = 0;
    virtual void remove(const QString &key, std::function<void(Result result)> done) = 0;
};

// Replaces the keyring (not owned; tests); nullptr goes back to the real one.
void SetKeyringBackend(KeyringBackend *backend);

// The passwords of the settings (FtpPassword, RelayPassword). They live in
// the keyring when one answers; otherwise in the settings file, which is then
// kept readable by its owner only. A password still in the file while a
// keyring answers is moved into the keyring and taken out of the file.
namespace Passwords {

// Where the passwords went last (and go next) this run.
enum class Place { Unknown, Keyring, File };
Place LastPlace();

// Reads the password for key and calls done with it (empty when there is
// none). Without any keyring to ask, done is called before Read returns;
// otherwise later, unless context is gone by then.
void Read(const QString &key, QObject *context, std::function<void(const QString &password)> done);

// Stores the password (empty: forgets it) and calls done with where it went,
// or with a readable error when it could not be kept at all.
void Store(const QString &key, const QString &password, QObject *context,
           std::function<void(Place place, const QString &error)> done);

} // namespace Passwords
