/*
 * Hands out the one Game as its GameEvents base, for connecting to signals.
 */
#include "rules/GameEvents.h"

#include "rules/Game.h"

GameEvents &gameEvents()
{
    return theGame();
}
