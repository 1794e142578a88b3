/*
 * Chooses one translated line from the game's state. The first test that fits wins, so their order
 * matters: no game, game over, computer playing, entry undone, dice from a peer, and last the
 * number of throws made.
 */
#include "rules/TurnPrompt.h"

#include "rules/Game.h"

#include <QCoreApplication>

QString TurnPrompt(const Game &game, bool computerPlaying)
{
    if (!game.running())
        return QString();
    if (game.isOver())
        return QCoreApplication::translate("TurnPrompt", "Game over");
    const QString name = game.seat(game.currentSeat()).name.trimmed();
    if (computerPlaying)
        return QCoreApplication::translate("TurnPrompt", "%1 is playing\u2026").arg(name);
    // Tested ahead of the dice, so a player who took an entry back is asked for the score whatever
    // the throw count.
    if (game.isEntryUndone())
        return QCoreApplication::translate("TurnPrompt", "%1: enter your score again").arg(name);
    if (game.diceFromPeer()) {
        if (game.throwsMade() == 0)
            return QCoreApplication::translate("TurnPrompt", "%1: these dice came from another machine. Press Throw to throw your own.")
                .arg(name);
        return QCoreApplication::translate("TurnPrompt", "%1: these dice came from another machine; a cell scores them.").arg(name);
    }
    switch (game.throwsMade()) {
    case 0:
        return QCoreApplication::translate("TurnPrompt", "%1: throw 1 of 3. Press Throw to throw the dice.").arg(name);
    case 1:
    case 2:
        return QCoreApplication::translate("TurnPrompt", "%1: throw %2 of 3. Click the dice to throw again, or a cell to score.")
            .arg(name)
            .arg(game.throwsMade());
    // Reached after the third throw, when no throw is left to offer.
    default:
        return QCoreApplication::translate("TurnPrompt", "%1: throw 3 of 3. Click a cell to score.").arg(name);
    }
}
