// Run by the settings test inside a D-Bus session of its own with a fresh
// gnome-keyring: stores, reads and moves passwords through the real
// keyring module, and prints what it saw, a line each.
#include "platform/Keyring.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace {
const char *PlaceName(Passwords::Place place)
{
    return place == Passwords::Place::Keyring ? "keyring" : place == Passwords::Place::File ? "file" : "unknown";
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Settings::SetSettingsFile(QString::fromLocal8Bit(argv[1]));
    QTimer::singleShot(20000, &app, [] { std::puts("timed out"); QCoreApplication::exit(1); });
    // A password in the file is moved into the keyring on its first read.
    Passwords::Read(QStringLiteral("RelayPassword"), &app, [&app](const QString &moved) {
        std::printf("read %s from %s\n", qPrintable(moved), PlaceName(Passwords::LastPlace()));
        Passwords::Store(QStringLiteral("FtpPassword"), QStringLiteral("ftp-real"), &app,
                         [&app](Passwords::Place place, const QString &error) {
                             std::printf("stored in %s%s\n", PlaceName(place), qPrintable(error));
                             Passwords::Read(QStringLiteral("FtpPassword"), &app, [](const QString &back) {
                                 std::printf("read back %s\n", qPrintable(back));
                                 // The move out of the file follows the keyring's answer.
                                 QTimer::singleShot(500, [] {
                                     QFile file(Settings::filePath());
                                     file.open(QIODevice::ReadOnly);
                                     std::printf("file %s\n", file.readAll().replace('\n', '|').constData());
                                     QCoreApplication::exit(0);
                                 });
                             });
                         });
    });
    return app.exec();
}
