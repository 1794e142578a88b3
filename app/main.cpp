/*
 * Gives the command-line modes their chance to answer and exit first; otherwise configures the
 * application, centres the main window and runs the event loop.
 */
#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/InstallCheck.h"
#include "app/Language.h"
#include "app/MainWindow.h"
#include "testbed/DiceTestWindow.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--check-install") == 0)
        return RunInstallCheck(argc, argv);
    // Zero counts as an answer and ends the program; only a negative code lets start-up continue.
    if (const int code = AnswerCommandLine(argc, argv); code >= 0)
        return code;
    if (argc == 2 && qstrcmp(argv[1], "--dice-test") == 0)
        return RunDiceTest(argc, argv);
    QApplication app(argc, argv);
    ConfigureApplication();
    // Must precede the window: tr() looks a text up when called, so texts already set would stay
    // untranslated.
    InstallTranslations(ChosenLanguage());
    ApplyChosenLocale();
    MainWindow form;
    // Without a screen the window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    return app.exec();
}
