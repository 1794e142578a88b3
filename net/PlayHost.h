#pragma once

#include <QString>

// What the network session needs from the game window: the seat counts a
// server tells its clients, and game creation from the counts a server sent.
// The main window implements it; tests use a fake.
class PlayHost {
public:
    virtual ~PlayHost() = default;
    // The set-up's counts as typed: a count that cannot be read travels as
    // such, and the client refuses it.
    virtual QString HumansText() const = 0;
    virtual QString ComputersText() const = 0;
    // A game of these seats, as the server set it up.
    virtual void CreateNetworkGame(int humans, int computers) = 0;
    // Creation for a connection's first game: a machine that joins a running
    // game may take back its own unfinished sheet of the same seats.
    virtual void JoinGame(int humans, int computers) { CreateNetworkGame(humans, computers); }
    // A game stands on the sheet and is not over.
    virtual bool GameRunning() const { return false; }
    // A peer left while a game runs: told in the game itself.
    virtual void PeerLeft(const QString &line) { (void)line; }
    // That peer came back: the line about its leaving goes.
    virtual void PeerBack(const QString &leftLine) { (void)leftLine; }
};
