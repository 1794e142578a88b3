#include "app/DesktopFeatures.h"

#include "app/MainWindow.h"
#include "players/SetupPanel.h"
#include "results/BestResultsWindow.h"

#include <QPushButton>

void AddDesktopFeatures(MainWindow *form)
{
    if (form->findChild<QPushButton *>(QStringLiteral("HelpButton")))
        return; // already there: the first game came before the deferred call
    // The shared row of new buttons below the game; behind the set-up frame
    // like the rest of the game, so the start screen stays as it is.
    auto *best = new QPushButton(QStringLiteral("Best Results"), form);
    best->setObjectName(QStringLiteral("BestResultsButton"));
    best->setGeometry(370, 608, 95, 25);
    QObject::connect(best, &QPushButton::clicked, form, [form] { ShowBestResults(form); });
    auto *help = new QPushButton(QStringLiteral("?"), form);
    help->setObjectName(QStringLiteral("HelpButton"));
    help->setGeometry(471, 608, 30, 25);
    help->setToolTip(QStringLiteral("How to play (F1)"));
    help->setAccessibleName(QStringLiteral("How to play"));
    QObject::connect(help, &QPushButton::clicked, form, [form] { ShowHelp(form); });
    best->stackUnder(form->setupPanel);
    help->stackUnder(form->setupPanel);

    AddKeys(form);
    NameControls(form);
    KeepCoveredControlsOutOfFocus(form);
}

void AddSheetFeatures(MainWindow *form, QTableView *sheet)
{
    AddDesktopFeatures(form);
    AddSheetKeys(form, sheet);
    NameSheet(sheet);
}
