#include "rules/GameEvents.h"

GameEvents &gameEvents()
{
    static GameEvents *events = new GameEvents; // lives as long as the process, like the game state
    return *events;
}
