#pragma once

#include <QCoreApplication>
#include <QString>

// Texts of the network session about the records it refuses.

// Shown when a count answer from the server cannot be read; no game is made.
inline QString CountAnswerRefusedText()
{
    return QCoreApplication::translate("NetworkPanel", "The numbers of players from the server could not be read!");
}

// Shown instead of sending a chat line that receivers would take for one of
// the game's own set-up words.
inline QString ChatWordRefusedText()
{
    return QCoreApplication::translate("NetworkPanel", "This chat line cannot be sent: \"ask:\", \"HowManyPlayers\" and lines "
                                                       "beginning with \"ThePlayersAre:\" are words of the game itself!");
}
