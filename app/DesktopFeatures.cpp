#include "app/DesktopFeatures.h"

#include "app/MainWindow.h"
#include "app/SettingsWindow.h"
#include "platform/Sound.h"
#include "players/ComputerSeatOptions.h"
#include "players/SetupPanel.h"
#include "players/StartScreen.h"
#include "results/BestResultsWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

void AddDesktopFeatures(MainWindow *form)
{
    if (form->findChild<QPushButton *>(QStringLiteral("HelpButton")))
        return; // already there: the first game came before the deferred call
    // The shared row of new buttons below the game, on the game's page.
    auto *best = new QPushButton(QCoreApplication::translate("DesktopFeatures", "Best Results"), form->gamePage);
    best->setObjectName(QStringLiteral("BestResultsButton"));
    best->setGeometry(370, 608, 95, 25);
    QObject::connect(best, &QPushButton::clicked, form, [form] { ShowBestResults(form); });
    auto *help = new QPushButton(QStringLiteral("?"), form->gamePage);
    help->setObjectName(QStringLiteral("HelpButton"));
    help->setGeometry(471, 608, 30, 25);
    help->setToolTip(QCoreApplication::translate("DesktopFeatures", "How to play (F1)"));
    help->setAccessibleName(QCoreApplication::translate("DesktopFeatures", "How to play"));
    QObject::connect(help, &QPushButton::clicked, form, [form] { ShowHelp(form); });

    auto *settings = new QPushButton(QObject::tr("Settings"), form->gamePage);
    settings->setObjectName(QStringLiteral("SettingsButton"));
    settings->setGeometry(507, 608, 70, 25);
    QObject::connect(settings, &QPushButton::clicked, form, [form] { OpenSettings(form); });
    QObject::connect(form->setupPanel->startScreen, &StartScreen::SettingsRequested, form, [form] { OpenSettings(form); });

    AddKeys(form);
    NameControls(form);
    form->LayoutGame(); // the row follows the window's size
}

void OpenSettings(MainWindow *form)
{
    ShowSettings(form, [form] {
        // What the window changed that the game shows now; the rest is read when used.
        form->muteCheck->setChecked(SoundOffInSettings());
        for (auto *seats : form->findChildren<ComputerSeatOptions *>())
            seats->load();
    });
}

void AddSheetFeatures(MainWindow *form, QTableView *sheet)
{
    AddDesktopFeatures(form);
    AddSheetKeys(form, sheet);
    NameSheet(sheet);
}
