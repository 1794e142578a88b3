#pragma once

#include <QString>

class Game;

// The line that tells whose turn it is and what they may do, from the game
// alone; computerPlaying: the seat to play is played by the computer now.
QString TurnPrompt(const Game &game, bool computerPlaying);
