// The window's side of the saved game: what the keeper asks of the window,
// and a restored game shown from the model.
#include "app/MainWindow.h"

#include "app/ComputerSeat.h"
#include "app/GameKeeper.h"
#include "net/NetworkPanel.h"
#include "platform/ImageView.h"
#include "platform/RadioGroup.h"
#include "players/ComputerSeatOptions.h"
#include "players/SetupPanel.h"
#include "players/StartScreen.h"
#include "rules/Game.h"
#include "rules/SheetModel.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace {

// The set-up as the game's seats were, so that New Game with the same players makes the same seats.
void ShowSeatNames(SetupPanel *setUp, const QVector<Seat> &seats)
{
    setUp->humanNames.clear();
    setUp->computerNames.clear();
    for (const Seat &seat : seats)
        (seat.kind == SeatKind::Computer ? setUp->computerNames : setUp->humanNames) << seat.name;
    for (int i = 0; i < setUp->humanNames.size(); ++i)
        if (QTableWidgetItem *item = setUp->humanNamesTable->item(i + 1, 0))
            item->setText(setUp->humanNames[i].trimmed());
    for (int j = 0; j < setUp->computerNames.size(); ++j)
        if (QTableWidgetItem *item = setUp->computerNamesTable->item(j + 1, 0))
            item->setText(setUp->computerNames[j].trimmed());
}

void SetPlayMode(SetupPanel *setUp, int mode)
{
    if (setUp->playModeChoice->itemIndex() != mode) {
        setUp->playModeChoice->setItemIndex(mode);
        setUp->playModeClicked();
    }
}

} // namespace

GameKeeperLink MainWindow::KeeperLink()
{
    GameKeeperLink link;
    link.window = this;
    link.start = setupPanel->startScreen;
    link.computerOptions = [this] { return computerSeat->Options.get(); };
    link.networkPlace = [this] {
        NetworkPlace place;
        if (setupPanel->Built()) {
            place.playMode = setupPanel->playModeChoice->itemIndex() == 2 ? 2 : 1;
            place.role = setupPanel->roleChoice->itemIndex();
            place.inviteCode = setupPanel->networkPanel->inviteCodeEdit->text();
        }
        return place;
    };
    link.joining = [this] { return joiningGame; };
    link.createGame = [this](const QVector<Seat> &seats) {
        setupPanel->EnsureBuilt();
        SetPlayMode(setupPanel, 0);
        int humans = 0;
        for (const Seat &seat : seats)
            humans += seat.kind != SeatKind::Computer ? 1 : 0;
        setupPanel->humansEdit->setText(QString::number(humans));
        setupPanel->computersEdit->setText(QString::number(seats.size() - humans));
        ShowSeatNames(setupPanel, seats);
        createGameClicked();
    };
    link.offerNetworkGame = [this](const SavedGame &saved) {
        // The mode and role it was played in, and on a server its seats, so
        // that Create serves the same game.
        setupPanel->EnsureBuilt();
        const int mode = saved.playMode == 2 ? 2 : 1;
        SetPlayMode(setupPanel, mode);
        if (saved.role >= 0 && setupPanel->roleChoice->itemIndex() != saved.role) {
            setupPanel->roleChoice->setItemIndex(saved.role);
            setupPanel->roleClicked();
        }
        if (saved.role == 0) {
            const int humans = saved.game.humanCount();
            setupPanel->humansEdit->setText(QString::number(humans));
            setupPanel->computersEdit->setText(QString::number(saved.seats() - humans));
        }
        if (mode == 2 && !saved.inviteCode.isEmpty())
            setupPanel->networkPanel->UseInviteCode(saved.inviteCode);
    };
    return link;
}

// Everything the turn's steps leave on the window, as they would have left it
// (ShowThrow, ShowEntry, ShowUndo and the presses that lead to them).
void MainWindow::ShowRestoredGame()
{
    const Game &game = theGame();
    if (!game.running())
        return;
    ShowSeatNames(setupPanel, [&] {
        QVector<Seat> seats;
        for (int s = 0; s < game.seatCount(); ++s)
            seats << game.seat(s);
        return seats;
    }());
    setupPanel->seatNames.clear();
    for (int s = 0; s < game.seatCount(); ++s)
        setupPanel->seatNames << sheetModel->text(s + 2, 0);

    // A throw moves the meter a step, an entry empties it, Undo fills it.
    throwMeter->setValue(qBound(0, game.isEntryUndone() ? 300 : 100 * game.throwsMade(), 301));
    // Throw names the seat to play once the game has had its first throw.
    const bool thrown = game.throwsMade() > 0 || game.entriesMade() > 0;
    throwButton->setText(thrown ? sheetModel->text(game.currentSeat() + 2, 0) : tr("Throw"));
    // No throw while an entry taken back waits to be made again.
    throwButton->setEnabled(game.throwAllowed());
    // Undo is offered right after a person's entry; a computer seat's offers none.
    const int last = game.lastEntrySeat();
    const bool computersEntry = !game.isNetworkGame() && computerSeat->Options->computersPlay() && last >= 0
                                && last < game.seatCount() && game.seat(last).kind == SeatKind::Computer;
    undoButton->setEnabled(game.throwsMade() == 0 && game.entriesMade() > 0 && !game.isEntryUndone() && !game.isOver()
                           && !computersEntry);
    // The sheet takes presses once the turn has a throw to enter.
    SetTablesEnabled(game.throwsMade() > 0);

    bool diceThrown = true;
    for (int i = 0; i < Game::DiceCount; ++i)
        diceThrown = diceThrown && game.die(i) >= 1 && game.die(i) <= 6;
    if (!diceThrown) {
        for (ImageView *die : diceViews)
            die->hide();
        return;
    }
    showDicePictures();
    for (int i = 0; i < Game::DiceCount; ++i)
        if (game.isMarked(i))
            StampMark(i);
}
