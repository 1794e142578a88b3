// Puts a position on the program's game, as a test sets one up.
#pragma once

#include "rules/Game.h"
#include "rules/GameSnapshot.h"

#include <QtTest>
#include <functional>

// The game as it stands, changed by change, put back in its place (the
// position must be one a game can be in: the test fails otherwise).
inline bool PutPosition(const std::function<void(GameSnapshot &)> &change)
{
    GameSnapshot position = theGame().snapshot();
    change(position);
    if (theGame().restore(position))
        return true;
    QTest::qFail(qPrintable(QStringLiteral("no position a game can be in: ") + position.fault()), __FILE__, __LINE__);
    return false;
}
