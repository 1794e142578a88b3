// Opens the main window on one of its pages, in the language the environment
// (or the Language setting) asks for, to look at it under Xvfb.
//   page_preview title|setup|lan|internet|game
#include "app/Language.h"
#include "rules/Game.h"
#include "app/MainWindow.h"
#include "net/NetworkPanel.h"
#include "platform/Messages.h"
#include "platform/RadioGroup.h"
#include "players/SetupPanel.h"
#include "players/StartScreen.h"
#include "rules/GameState.h"
#include "rules/SheetModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <cstdio>

// Builds the real main window and drives it with simulated clicks to the page named by the first
// argument, then enters the event loop so it stays up for viewing. Every page but title starts
// with a click on Start; lan and internet then pick a play mode, while game and game-peer fill in
// the seats, create the game and play a few throws. An unknown name stops after Start, just as
// setup does.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Comes before the window is built, because tr() looks a text up at the moment it is called.
    InstallTranslations(ChosenLanguage());
    ApplyChosenLocale();
    const QString page = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("title");
    SetMessageHandler([](const QString &text) { std::printf("message: %s\n", qPrintable(text)); });

    MainWindow form;
    form.throwPauseMs = 0;
    form.show();
    QTest::qWaitForWindowExposed(&form);
    form.muteCheck->setChecked(true);
    SetupPanel *setup = form.setupPanel;
    if (page != QLatin1String("title"))
        QTest::mouseClick(setup->startScreen->startButton, Qt::LeftButton);
    if (page == QLatin1String("lan") || page == QLatin1String("internet"))
        QTest::mouseClick(setup->playModeChoice->item(page == QLatin1String("lan") ? 1 : 2), Qt::LeftButton);
    if (page == QLatin1String("game") || page == QLatin1String("game-peer")) {
        setup->humansEdit->setText(QStringLiteral("2"));
        setup->computersEdit->setText(QStringLiteral("1"));
        QTest::mouseClick(setup->createButton, Qt::LeftButton);
        auto press = [&](int col, int row) {
            // visualRect gives viewport coordinates, so the click goes to the viewport and not to
            // the view itself.
            const QPoint at = form.sheetView->visualRect(form.sheetModel->index(row, col)).center();
            QTest::mouseClick(form.sheetView->viewport(), Qt::LeftButton, {}, at);
        };
        int col = 2;
        // The column wraps from 4 back to 2, so the cells clicked are column 2 row 1, column 3 row
        // 13 and column 4 row 12, each after one throw.
        for (int row : {1, 13, 12}) {
            QTest::mousePress(form.throwButton, Qt::LeftButton);
            QTest::mouseRelease(form.throwButton, Qt::LeftButton);
            press(col, row);
            col = col == 4 ? 2 : col + 1;
        }
        // No cell is clicked after this fourth throw, so the preview stops between throw and
        // entry.
        QTest::mousePress(form.throwButton, Qt::LeftButton);
        QTest::mouseRelease(form.throwButton, Qt::LeftButton);
        if (page == QLatin1String("game-peer"))
            theGame().showPeerDice({6, 6, 6, 6, 6}); // as another machine's throw arrives
    }
    return app.exec();
}
