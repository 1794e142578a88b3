#include "app/AppSetup.h"
#include "app/Fonts.h"
#include "app/InstallCheck.h"
#include "app/dobran2.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--check-install") == 0)
        return RunInstallCheck(argc, argv);
    std::thread fonts = WarmUpFontConfiguration();
    QApplication app(argc, argv);
    ConfigureApplication();
    TForm2 form;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    // Fonts are first needed by the first paint, which comes after the window
    // is mapped; registering them here keeps font loading out of the start.
    if (fonts.joinable())
        fonts.join();
    InstallGameFont();
    return app.exec();
}
