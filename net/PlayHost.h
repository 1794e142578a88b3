#pragma once

#include <QString>

// What the network panel needs from the game window: the seat counts of the
// set-up, game creation and the dice pictures. The main
// window implements it; tests use a fake.
class PlayHost {
public:
    virtual ~PlayHost() = default;
    virtual QString HumansText() const = 0;
    virtual QString ComputersText() const = 0;
    virtual void SetHumansText(const QString &text) = 0;    // runs the count handler
    virtual void SetComputersText(const QString &text) = 0; // runs the count handler
    virtual void CreateGame() = 0;                          // as if Create was pressed
    virtual void LoadBitmaps() = 0;                         // shows gameState().Dice
    // Creation for a connection's first game: a machine that joins a running
    // game may take back its own unfinished sheet of the same seats.
    virtual void JoinGame() { CreateGame(); }
    // The network role chosen on the set-up: 0 Server, 1 Client, 2 Watch; -1 none.
    virtual int Role() const { return -1; }
    // A game stands on the sheet and is not over.
    virtual bool GameRunning() const { return false; }
    // A peer left while a game runs: told in the game itself.
    virtual void PeerLeft(const QString &line) { (void)line; }
    // That peer came back: the line about its leaving goes.
    virtual void PeerBack(const QString &leftLine) { (void)leftLine; }
};
