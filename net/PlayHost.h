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
};
