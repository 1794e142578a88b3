#pragma once

#include "platform/Sockets.h"

#include <QAbstractSocket>

// Maps a Qt socket error to its kind and Windows Sockets number. `connecting`
// says whether the socket had not yet been connected when it failed.
SocketErrorInfo MapSocketError(QAbstractSocket::SocketError error, const QString &errorString, bool connecting);
