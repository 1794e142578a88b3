#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the byte form of texts on the wire and in the score-board
// data file. A character with no byte there becomes '?'.
QByteArray toAnsi(const QString &text);
QString fromAnsi(const QByteArray &bytes);
