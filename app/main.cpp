#include "app/AppSetup.h"
#include "app/Fonts.h"
#include "app/dobran2.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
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
