#include "platform/Sockets.h"

#include "platform/Messages.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Peers of an IPv4 client on our dual-stack listener appear as ::ffff:a.b.c.d;
// people know them by the dotted form.
QString AddressText(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4)
        return QHostAddress(v4).toString();
    return address.toString();
}

} // namespace

SocketErrorInfo MapSocketError(QAbstractSocket::SocketError error, const QString &errorString, bool connecting)
{
    // Once a connection stood, a failure of it means it broke.
    const TErrorEvent brokeOrConnect = connecting ? eeConnect : eeDisconnect;
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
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
        return {true, connecting ? eeConnect : eeGeneral, WSAEACCES};
    case QAbstractSocket::AddressInUseError:
        return {true, connecting ? eeConnect : eeGeneral, WSAEADDRINUSE};
    default:
        return {true, connecting ? eeConnect : eeGeneral, WSAENETDOWN};
    }
}

void ReportUnhandledSocketError(TErrorEvent kind, int code)
{
    ShowMessage(QStringLiteral("Socket error %1 (kind %2)").arg(code).arg(int(kind)));
}

// ---- connection ---------------------------------------------------------

TTcpConnection::TTcpConnection(QTcpSocket *socket, QObject *parent)
    : TSocketConnection(parent)
    , m_socket(socket)
{
}

int TTcpConnection::SendBuf(const char *buffer, int count)
{
    const int n = QueueBuf(buffer, count);
    // Hand the bytes to the system now rather than on the next loop turn:
    // dice should reach the other machines without waiting for us.
    if (n > 0)
        m_socket->flush();
    return n;
}

void TTcpConnection::Flush()
{
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->flush();
}

int TTcpConnection::QueueBuf(const char *buffer, int count)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return 0;
    if (m_socket->bytesToWrite() + count > MaxQueuedBytes) {
        // Told before the close, while both ends can still be named; the
        // abort leaves the socket unconnected, so this comes once.
        if (OnOverflow)
            OnOverflow(this);
        m_socket->abort();
        return 0;
    }
    const qint64 n = m_socket->write(buffer, count);
    return n < 0 ? 0 : int(n);
}

int TTcpConnection::ReceiveBuf(char *buffer, int count)
{
    const qint64 n = m_socket->read(buffer, count);
    if (m_socket->bytesAvailable() == 0) {
        // A socket whose bounded buffer filled up stops reading until a read
        // asks it for more than it holds: ask, so that the rest comes in.
        char next;
        if (m_socket->read(&next, 1) == 1)
            m_socket->ungetChar(next);
    }
    return n < 0 ? 0 : int(n);
}

qint64 TTcpConnection::ReceiveLength() const { return m_socket->bytesAvailable(); }
bool TTcpConnection::Connected() const { return m_socket->state() == QAbstractSocket::ConnectedState; }
QString TTcpConnection::RemoteAddress() const { return AddressText(m_socket->peerAddress()); }
int TTcpConnection::RemotePort() const { return m_socket->peerPort(); }
QString TTcpConnection::LocalAddress() const { return AddressText(m_socket->localAddress()); }
int TTcpConnection::LocalPort() const { return m_socket->localPort(); }

// ---- client ---------------------------------------------------------------

TClientSocket::TClientSocket(QObject *parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
    , m_connection(new TTcpConnection(m_socket, this))
{
    m_socket->setReadBufferSize(TSocketConnection::MaxReceivedBytes);
    m_connection->OnOverflow = [this](TSocketConnection *c) {
        if (OnOverflow)
            OnOverflow(c);
    };
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_connected = true;
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (OnConnect)
            OnConnect(m_connection);
    });
    connect(m_socket, &QTcpSocket::disconnected, this, &TClientSocket::HandleDisconnected);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] {
        if (OnRead)
            OnRead(m_connection);
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TClientSocket::HandleError);
}

TClientSocket::~TClientSocket()
{
    // The owner is going away: no events into it any more.
    m_socket->disconnect(this);
    m_socket->abort();
}

bool TClientSocket::Active() const
{
    return m_socket->state() != QAbstractSocket::UnconnectedState;
}

void TClientSocket::Open()
{
    if (Active())
        return;
    m_connected = false;
    m_socket->connectToHost(Address, quint16(Port));
}

void TClientSocket::Close()
{
    if (!Active())
        return;
    m_closing = true;
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->flush();
    m_socket->abort();
    m_closing = false;
    m_connected = false;
    if (OnDisconnect)
        OnDisconnect(m_connection);
}

void TClientSocket::HandleDisconnected()
{
    if (m_closing)
        return;
    m_connected = false;
    if (OnDisconnect)
        OnDisconnect(m_connection);
}

void TClientSocket::HandleError(QAbstractSocket::SocketError error)
{
    if (m_closing)
        return;
    const SocketErrorInfo info = MapSocketError(error, m_socket->errorString(), !m_connected);
    if (!info.isError)
        return;
    int code = info.code;
    if (OnError)
        OnError(m_connection, info.kind, code);
    if (code != 0)
        ReportUnhandledSocketError(info.kind, code);
}

// ---- server ---------------------------------------------------------------

TServerSocket::TServerSocket(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TServerSocket::Accept);
}

TServerSocket::~TServerSocket()
{
    OnClientConnect = nullptr;
    OnClientDisconnect = nullptr;
    OnClientRead = nullptr;
    OnClientError = nullptr;
    OnClientOverflow = nullptr;
    Close();
}

bool TServerSocket::Active() const
{
    return m_server->isListening();
}

void TServerSocket::Open()
{
    if (Active())
        return;
    if (!m_server->listen(QHostAddress::Any, quint16(Port))) {
        const QString text = QStringLiteral("Cannot listen on port %1: %2").arg(Port).arg(m_server->errorString());
        throw SocketOpenError(text.toLocal8Bit().toStdString());
    }
}

void TServerSocket::Close()
{
    m_server->close();
    while (!m_connections.isEmpty()) {
        TTcpConnection *last = m_connections.last();
        QTcpSocket *socket = last->Socket();
        QObject::disconnect(socket, nullptr, last, nullptr);
        if (OnClientDisconnect)
            OnClientDisconnect(last); // still counted, as in every disconnect event
        m_connections.removeOne(last);
        if (socket->state() == QAbstractSocket::ConnectedState)
            socket->flush();
        socket->abort();
        last->deleteLater();
    }
}

void TServerSocket::Accept()
{
    while (m_server->hasPendingConnections()) {
        QTcpSocket *socket = m_server->nextPendingConnection();
        auto *connection = new TTcpConnection(socket, this);
        socket->setParent(connection);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->setReadBufferSize(TSocketConnection::MaxReceivedBytes);
        connection->OnOverflow = [this](TSocketConnection *c) {
            if (OnClientOverflow)
                OnClientOverflow(c);
        };
        connect(socket, &QTcpSocket::readyRead, connection, [this, connection] {
            if (OnClientRead)
                OnClientRead(connection);
        });
        connect(socket, &QTcpSocket::disconnected, connection, [this, connection] { Drop(connection); });
        connect(socket, &QTcpSocket::errorOccurred, connection, [this, connection, socket](QAbstractSocket::SocketError e) {
            const SocketErrorInfo info = MapSocketError(e, socket->errorString(), false);
            if (!info.isError)
                return;
            int code = info.code;
            if (OnClientError)
                OnClientError(connection, info.kind, code);
            if (code != 0)
                ReportUnhandledSocketError(info.kind, code);
        });
        m_connections.append(connection);
        if (OnClientConnect)
            OnClientConnect(connection);
    }
}

void TServerSocket::Drop(TTcpConnection *connection)
{
    if (!m_connections.contains(connection))
        return;
    if (OnClientDisconnect)
        OnClientDisconnect(connection); // the leaving one still counts here
    m_connections.removeOne(connection);
    connection->deleteLater();
}
