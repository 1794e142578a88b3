#include "rules/GameState.h"

GameState &gameState()
{
    static GameState state;
    return state;
}

void resetGameState()
{
    gameState() = GameState{};
}
