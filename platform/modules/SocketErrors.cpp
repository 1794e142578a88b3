/*
 * Turns a Qt socket error into a result of flag, event kind and Winsock number, through one switch
 * without stored state. The phase of the socket picks the kind for several errors, and the error
 * text picks the number for NetworkError alone.
 */
#include "platform/modules/SocketErrors.h"

SocketErrorInfo MapSocketError(QAbstractSocket::SocketError error, const QString &errorString, bool connecting)
{
    // Once a connection stood, a failure of it means it broke.
    const TErrorEvent brokeOrConnect = connecting ? eeConnect : eeDisconnect;
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
        // An orderly close by the peer is the sole case with a false flag and number 0.
        return {false, eeDisconnect, 0};
    case QAbstractSocket::ConnectionRefusedError:
        return {true, eeConnect, WSAECONNREFUSED};
    case QAbstractSocket::HostNotFoundError:
        return {true, eeLookup, WSAHOST_NOT_FOUND};
    case QAbstractSocket::SocketTimeoutError:
        return {true, brokeOrConnect, WSAETIMEDOUT};
    case QAbstractSocket::NetworkError: {
        // Qt folds several errno values into NetworkError; its text tells them apart.
        const QString t = errorString.toLower();
        // Stays when no phrase below matches. The first match wins: "Connection reset by peer" on
        // a standing connection gives eeDisconnect with WSAECONNRESET.
        int code = WSAENETDOWN;
        if (t.contains(QLatin1String("timed out")))
            code = WSAETIMEDOUT;
        else if (t.contains(QLatin1String("host unreachable")) || t.contains(QLatin1String("no route to host")))
            code = WSAEHOSTUNREACH;
        else if (t.contains(QLatin1String("host is down")))
            code = WSAEHOSTDOWN;
        else if (t.contains(QLatin1String("network unreachable")) || t.contains(QLatin1String("network is unreachable")))
            code = WSAENETUNREACH;
        else if (t.contains(QLatin1String("reset")))
            code = WSAECONNRESET;
        return {true, brokeOrConnect, code};
    }
    case QAbstractSocket::SocketAccessError:
        // After connecting, these count as eeGeneral, not as a broken connection.
        return {true, connecting ? eeConnect : eeGeneral, WSAEACCES};
    case QAbstractSocket::AddressInUseError:
        return {true, connecting ? eeConnect : eeGeneral, WSAEADDRINUSE};
    default:
        return {true, connecting ? eeConnect : eeGeneral, WSAENETDOWN};
    }
}
