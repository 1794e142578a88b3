// Game creation and the score sheet's layout.
#include "app/MainWindow.h"

#include "app/SheetView.h"
#include "net/NetworkPanel.h"
#include "platform/ImageView.h"
#include "platform/Messages.h"
#include "platform/RadioGroup.h"
#include "players/SetupPanel.h"
#include "rules/Game.h"
#include "rules/GameEvents.h"
#include "rules/SheetModel.h"
#include "rules/CellText.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QTableView>

int SheetWidthAllowance(int seats)
{
    if (seats <= 2) return 7;
    if (seats == 3) return 8;
    if (seats <= 5) return 10;
    if (seats <= 7) return 12;
    if (seats <= 9) return 14;
    if (seats <= 11) return 16;
    if (seats <= 13) return 18;
    return 20;
}

void MainWindow::createGameClicked()
{
    NetworkSession *session = setupPanel->networkPanel->session();

    // Check the counts before anything changes, so a refused Create leaves the
    // previous game, the window and the network alone.
    int humans = 0;
    int computers = 0;
    if (!ReadWholeNumber(setupPanel->humansEdit->text(), &humans) || !ReadWholeNumber(setupPanel->computersEdit->text(), &computers)
        || humans < 0 || computers < 0) {
        ShowMessage(QStringLiteral("Please enter valid number of players!"), this);
        return;
    }
    const qint64 total = qint64(humans) + computers;
    if (total > 15) {
        ShowMessage(QStringLiteral("Maximal number of players is 15!"), this);
        return;
    }
    if (total == 0)
        return;
    const int n = int(total);

    if (!throwButton->isEnabled())
        throwButton->setEnabled(true);
    if (undoButton->isEnabled())
        undoButton->setEnabled(false);

    // A server asks its clients into the new game; the game itself starts
    // once the sheet stands.
    if (session->isServer())
        session->sendAskToAll();

    throwMeter->show();
    throwButton->show();
    // Whatever path creates it (Create, New Game, a server's count answer),
    // the first seat's turn starts with no throw made and no dice to enter.
    MoveMeter(-500);

    QStringList &seatNames = setupPanel->seatNames;
    seatNames = QStringList();
    for (int i = 0; i < n; ++i)
        seatNames << QString();
    SetWindowSizeForSeats(n);
    for (int i = 0; i < humans; ++i)
        seatNames[i] = CentreText(setupPanel->humanNames.value(i));
    for (int j = 0; j < computers; ++j)
        seatNames[humans + j] = CentreText(setupPanel->computerNames.value(j));

    EnsureSheetView();
    setupPanel->hide();
    gameHumans = humans;
    LayoutGame(); // the sheet's size and the Close button's place follow the seats
    sheetView->show();

    for (ImageView *die : diceViews)
        die->hide();

    QVector<Seat> seats;
    for (int i = 0; i < humans; ++i)
        seats.append(Seat{setupPanel->humanNames.value(i), SeatKind::Human});
    for (int j = 0; j < computers; ++j)
        seats.append(Seat{setupPanel->computerNames.value(j), SeatKind::Computer});
    const bool network = session->isServer() || session->networkGame() || setupPanel->playModeChoice->itemIndex() != 0;
    // The sheet model takes the new seats' empty columns from the game.
    theGame().start(seats, network);
    // The grid starts with its first seat's first category current, which
    // shows blue while the sheet does not have the focus.
    sheetView->selectionModel()->setCurrentIndex(sheetModel->index(1, 2), QItemSelectionModel::ClearAndSelect);
}
