/*
 * Tries each picture and each module in turn and prints a line for it. A failure clears one shared
 * flag and the loops go on, so a single run lists everything that is missing; the flag then
 * decides the closing line and the exit code.
 */
#include "app/InstallCheck.h"

#include "platform/InstallPaths.h"
#include "platform/Pictures.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>
#include <exception>

int RunInstallCheck(int argc, char *argv[])
{
    // No window system is needed: QImage works under a plain core application.
    QCoreApplication app(argc, argv);
    bool ok = true;
    const char *pictures[] = {"images/1.bmp", "images/2.bmp", "images/3.bmp", "images/4.bmp",
                              "images/5.bmp", "images/6.bmp", "images/question.bmp"};
    for (const char *picture : pictures) {
        const QString name = QString::fromLatin1(picture);
        try {
            const QImage image = LoadPictureFile(name);
            std::printf("picture %s: %s (%dx%d)\n", picture, qPrintable(FindPictureFile(name)), image.width(),
                        image.height());
        } catch (const std::exception &e) {
            // Caught inside the loop, so one missing picture does not keep the rest from being
            // tried.
            std::printf("picture %s: MISSING: %s\n", picture, e.what());
            ok = false;
        }
    }
    // The factories are only looked up, not run: that needs no sound device or network.
    const struct {
        const char *module;
        const char *factory;
    } modules[] = {{"dobrant_sound", "dobrant_create_sound_output"},
                   {"dobrant_ftp", "dobrant_create_ftp_session"},
                   {"dobrant_keyring", "dobrant_create_keyring"},
                   {"dobrant_net", "dobrant_socket_factory"},
                   {"dobrant_relay", "dobrant_relay_factory"},
                   {"dobrant_statswindow", "dobrant_create_statistics_window"}};
    for (const auto &m : modules) {
        QLibrary library(ModulePath(QString::fromLatin1(m.module)));
        // resolve() loads the library first, so a null result covers both a file that will not
        // load and one without the factory; errorString() tells which.
        if (library.resolve(m.factory)) {
            std::printf("module %s: %s\n", m.module, qPrintable(library.fileName()));
        } else {
            std::printf("module %s: MISSING: %s\n", m.module, qPrintable(library.errorString()));
            ok = false;
        }
    }
    std::printf("%s\n", ok ? "install check passed" : "install check FAILED");
    return ok ? 0 : 1;
}
