#include "platform/Keyring.h"

#include "platform/InstallPaths.h"
#include "platform/Settings.h"
#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QObject>
#include <QPointer>

namespace {

KeyringBackend *&replaced()
{
    static KeyringBackend *backend = nullptr;
    return backend;
}

Passwords::Place &lastPlace()
{
    static Passwords::Place place = Passwords::Place::Unknown;
    return place;
}

// Once the keyring has said it is not there, it is not asked again this run.
bool &keyringAbsent()
{
    static bool absent = false;
    return absent;
}

// No session bus, no Secret Service: asking would only wait for a time-out
// or start a bus of its own.
bool SessionBusThere()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFile::exists(runtime + QStringLiteral("/bus"));
}

KeyringBackend *Backend()
{
    if (replaced())
        return keyringAbsent() ? nullptr : replaced();
    // DOBRANT_KEYRING=off keeps the passwords in the settings file (the tests
    // set it, so that no test ever touches a developer's own keyring).
    if (keyringAbsent() || !SessionBusThere() || qEnvironmentVariable("DOBRANT_KEYRING") == QLatin1String("off"))
        return nullptr;
    static KeyringBackend *real = [] () -> KeyringBackend * {
        QLibrary module(ModulePath(QStringLiteral("dobrant_keyring")));
        using Factory = KeyringBackend *(*)();
        auto create = reinterpret_cast<Factory>(module.resolve("dobrant_create_keyring"));
        return create ? create() : nullptr; // the module stays loaded for the rest of the run
    }();
    return real;
}

bool Absent(KeyringBackend::Result result)
{
    return result == KeyringBackend::Result::NoKeyring || result == KeyringBackend::Result::Failed;
}

QString FileValue(const QString &key)
{
    return Settings::value(key).toString();
}

bool WriteFile(const QString &key, const QString &password, QString *error)
{
    SettingsFile::Change change{key, password, password.isEmpty()};
    const bool inFile = !FileValue(key).isEmpty();
    if (password.isEmpty() && !inFile)
        return true;
    return SettingsFile::Update(Settings::filePath(), {change}, !password.isEmpty(), error);
}

} // namespace

void SetKeyringBackend(KeyringBackend *backend)
{
    replaced() = backend;
    keyringAbsent() = false;
    lastPlace() = Passwords::Place::Unknown;
}

namespace Passwords {

Place LastPlace()
{
    return lastPlace();
}

void Read(const QString &key, QObject *context, std::function<void(const QString &password)> done)
{
    const QString inFile = FileValue(key);
    KeyringBackend *keyring = Backend();
    if (!keyring) {
        lastPlace() = Place::File;
        done(inFile);
        return;
    }
    QPointer<QObject> guard(context);
    const bool bound = context != nullptr;
    keyring->read(key, [guard, bound, key, inFile, keyring, done](KeyringBackend::Result result, const QString &secret) {
        if (Absent(result)) {
            keyringAbsent() = result == KeyringBackend::Result::NoKeyring;
            lastPlace() = Place::File;
        } else {
            lastPlace() = Place::Keyring;
        }
        // A password in the file was put there by hand after any in the
        // keyring (the game takes it out of the file once it is moved), so it
        // is the one that counts.
        const QString password = !inFile.isEmpty() || result != KeyringBackend::Result::Ok ? inFile : secret;
        if (!inFile.isEmpty() && !Absent(result)) {
            const auto outOfFile = [key](KeyringBackend::Result written) {
                if (written == KeyringBackend::Result::Ok)
                    WriteFile(key, QString(), nullptr);
            };
            // Moved: into the keyring first, and out of the file only once it is there.
            if (result == KeyringBackend::Result::Ok && secret == inFile)
                outOfFile(KeyringBackend::Result::Ok);
            else
                keyring->write(key, inFile, outOfFile);
        }
        if (done && (guard || !bound))
            done(password);
    });
}

void Store(const QString &key, const QString &password, QObject *context,
           std::function<void(Place place, const QString &error)> done)
{
    QPointer<QObject> guard(context);
    const bool bound = context != nullptr;
    const auto toFile = [key, password, guard, bound, done] {
        lastPlace() = Place::File;
        QString error;
        const bool ok = WriteFile(key, password, &error);
        if (done && (guard || !bound))
            done(Place::File, ok ? QString() : error);
    };
    KeyringBackend *keyring = Backend();
    if (!keyring) {
        toFile();
        return;
    }
    const auto written = [key, guard, bound, done, toFile](KeyringBackend::Result result) {
        if (Absent(result)) {
            keyringAbsent() = result == KeyringBackend::Result::NoKeyring;
            toFile();
            return;
        }
        lastPlace() = Place::Keyring;
        QString error;
        const bool ok = WriteFile(key, QString(), &error); // nothing of it stays in the file
        if (done && (guard || !bound))
            done(Place::Keyring, ok ? QString() : error);
    };
    if (password.isEmpty())
        keyring->remove(key, [written](KeyringBackend::Result result) {
            written(result == KeyringBackend::Result::NotFound ? KeyringBackend::Result::Ok : result);
        });
    else
        keyring->write(key, password, written);
}

} // namespace Passwords
