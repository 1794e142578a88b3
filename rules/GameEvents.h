#pragma once

#include <QObject>
#include <QStringList>


// What just happened in the game, told by the turn flow, creation, Undo and
// the end of the game at the moment they act. Features that follow the game
// (computer seats, Hint, Review, best results, the saved game) listen here
// instead of guessing from the widgets. Each signal comes after the game
// state it speaks of has been written.
class GameEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A new game of humans + computers seats stands on the sheet; names are
    // the seats' names as set up, humans first.
    void gameCreated(int humans, int computers, const QStringList &names, bool network);
    // A throw was made: the dice now show, throwNumber is the turn's count
    // (1..3), rethrown has bit i set for each die that went again.
    void throwMade(const QList<int> &dice, int throwNumber, unsigned rethrown);
    void dieMarked(int die, bool marked);
    // Another machine of a network game threw: its dice now show here.
    void peerDiceShown(const QList<int> &dice);
    // A press on the sheet that entered nothing took every mark away.
    void marksCleared();
    // The seat entered score at row (its column is seat + 2).
    void entryMade(int seat, int row, int score);
    // Undo took the seat's entry at row back.
    void entryUndone(int seat, int row);
    // The turn went to seat, after an entry or back by Undo.
    void turnPassed(int seat);
    // New Game with no choice made: the current turn starts again.
    void turnRestarted();
    // New Game with new players: the game is given up, the set-up is back.
    void gameAbandoned();
    // A saved game was put back in place of the one just created: every
    // field of the game may have changed.
    void gameRestored();
    // The last entry was made: every total is final and the seats are
    // ranked (the game's ranking(), and the result lines in the state).
    void gameOver();
};

// The game's one event source: the signals of theGame().
GameEvents &gameEvents();
