#pragma once

#include "strategy/Advisor.h"

#include <QString>

// A move in the player's language: the dice to throw again by their place and
// face, or the row to enter in by the sheet's own label.
QString MoveText(const strategy::Action &a, const int dice[5]);
