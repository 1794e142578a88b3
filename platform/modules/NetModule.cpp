// The sockets over Qt Network, kept in a module of their own so that Qt
// Network and the libraries it brings (Kerberos, libproxy) load with the
// first network game and not at start-up. The components in the program own
// what is made here and hear from it through TSocketEvents only.
#include "platform/SocketBackend.h"
#include "platform/modules/SocketErrors.h"

#include <QHostAddress>
#include <QList>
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

// ---- connection ---------------------------------------------------------

// A connection over a QTcpSocket it uses (the client's) or owns (the server's).
class TTcpConnection final : public TSocketConnection {
public:
    TTcpConnection(QTcpSocket *socket, QObject *parent)
        : TSocketConnection(parent)
        , m_socket(socket)
    {
    }

    int SendBuf(const char *buffer, int count) override
    {
        const int n = QueueBuf(buffer, count);
        // Hand the bytes to the system now rather than on the next loop turn:
        // dice should reach the other machines without waiting for us.
        if (n > 0)
            m_socket->flush();
        return n;
    }

    int QueueBuf(const char *buffer, int count) override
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

    void Flush() override
    {
        if (m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->flush();
    }

    int ReceiveBuf(char *buffer, int count) override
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

    qint64 ReceiveLength() const override { return m_socket->bytesAvailable(); }
    bool Connected() const override { return m_socket->state() == QAbstractSocket::ConnectedState; }
    QString RemoteAddress() const override { return AddressText(m_socket->peerAddress()); }
    int RemotePort() const override { return m_socket->peerPort(); }
    QString LocalAddress() const override { return AddressText(m_socket->localAddress()); }
    int LocalPort() const override { return m_socket->localPort(); }

    QTcpSocket *Socket() const { return m_socket; }

private:
    QTcpSocket *m_socket;
};

// ---- client ---------------------------------------------------------------

class TTcpClient final : public QObject, public TClientBackend {
public:
    explicit TTcpClient(TSocketEvents &events)
        : m_events(events)
        , m_socket(new QTcpSocket(this))
        , m_connection(new TTcpConnection(m_socket, this))
    {
        m_socket->setReadBufferSize(TSocketConnection::MaxReceivedBytes);
        m_connection->OnOverflow = [this](TSocketConnection *c) { m_events.SocketOverflow(c); };
        connect(m_socket, &QTcpSocket::connected, this, [this] {
            m_connected = true;
            m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_events.SocketConnected(m_connection);
        });
        connect(m_socket, &QTcpSocket::disconnected, this, [this] { HandleDisconnected(); });
        connect(m_socket, &QTcpSocket::readyRead, this, [this] { m_events.SocketRead(m_connection); });
        connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) { HandleError(e); });
    }

    ~TTcpClient() override
    {
        // The owner is going away: no events into it any more.
        m_socket->disconnect(this);
        m_connection->OnOverflow = nullptr;
        m_socket->abort();
    }

    bool Active() const override { return m_socket->state() != QAbstractSocket::UnconnectedState; }

    void Open(const QString &address, int port) override
    {
        if (Active())
            return;
        m_connected = false;
        m_socket->connectToHost(address, quint16(port));
    }

    void Close() override
    {
        if (!Active())
            return;
        m_closing = true;
        if (m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->flush();
        m_socket->abort();
        m_closing = false;
        m_connected = false;
        m_events.SocketDisconnected(m_connection);
    }

    TSocketConnection *Connection() const override { return m_connection; }

private:
    void HandleDisconnected()
    {
        if (m_closing)
            return;
        m_connected = false;
        m_events.SocketDisconnected(m_connection);
    }

    void HandleError(QAbstractSocket::SocketError error)
    {
        if (m_closing)
            return;
        const SocketErrorInfo info = MapSocketError(error, m_socket->errorString(), !m_connected);
        if (info.isError)
            m_events.SocketError(m_connection, info.kind, info.code);
    }

    TSocketEvents &m_events;
    QTcpSocket *m_socket;
    TTcpConnection *m_connection;
    bool m_connected = false;
    bool m_closing = false;
};

// ---- server ---------------------------------------------------------------

class TTcpServer final : public QObject, public TServerBackend {
public:
    explicit TTcpServer(TSocketEvents &events)
        : m_events(&events)
        , m_server(new QTcpServer(this))
    {
        connect(m_server, &QTcpServer::newConnection, this, [this] { Accept(); });
    }

    ~TTcpServer() override
    {
        // The owner is going away: every connection closes, but quietly.
        m_events = nullptr;
        Close();
    }

    bool Active() const override { return m_server->isListening(); }
    int ListeningPort() const override { return m_server->serverPort(); }

    bool Listen(int port, QString *reason) override
    {
        if (m_server->listen(QHostAddress::Any, quint16(port)))
            return true;
        *reason = m_server->errorString();
        return false;
    }

    void Close() override
    {
        m_server->close();
        while (!m_connections.isEmpty()) {
            TTcpConnection *last = m_connections.last();
            QTcpSocket *socket = last->Socket();
            QObject::disconnect(socket, nullptr, last, nullptr);
            if (m_events)
                m_events->SocketDisconnected(last); // still counted, as in every disconnect event
            m_connections.removeOne(last);
            if (socket->state() == QAbstractSocket::ConnectedState)
                socket->flush();
            socket->abort();
            last->deleteLater();
        }
    }

    int ConnectionCount() const override { return int(m_connections.size()); }
    TSocketConnection *Connection(int index) const override { return m_connections.at(index); }

private:
    void Accept()
    {
        while (m_server->hasPendingConnections()) {
            QTcpSocket *socket = m_server->nextPendingConnection();
            auto *connection = new TTcpConnection(socket, this);
            socket->setParent(connection);
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            socket->setReadBufferSize(TSocketConnection::MaxReceivedBytes);
            connection->OnOverflow = [this](TSocketConnection *c) { m_events->SocketOverflow(c); };
            connect(socket, &QTcpSocket::readyRead, connection, [this, connection] { m_events->SocketRead(connection); });
            connect(socket, &QTcpSocket::disconnected, connection, [this, connection] { Drop(connection); });
            connect(socket, &QTcpSocket::errorOccurred, connection,
                    [this, connection, socket](QAbstractSocket::SocketError e) {
                        const SocketErrorInfo info = MapSocketError(e, socket->errorString(), false);
                        if (info.isError)
                            m_events->SocketError(connection, info.kind, info.code);
                    });
            m_connections.append(connection);
            m_events->SocketConnected(connection);
        }
    }

    void Drop(TTcpConnection *connection)
    {
        if (!m_connections.contains(connection))
            return;
        m_events->SocketDisconnected(connection); // the leaving one still counts here
        m_connections.removeOne(connection);
        connection->deleteLater();
    }

    TSocketEvents *m_events; // none while this closes down for good
    QTcpServer *m_server;
    QList<TTcpConnection *> m_connections;
};

class TTcpSocketFactory final : public TSocketFactory {
public:
    TClientBackend *NewClient(TSocketEvents &events) override { return new TTcpClient(events); }
    TServerBackend *NewServer(TSocketEvents &events) override { return new TTcpServer(events); }
};

} // namespace

extern "C" Q_DECL_EXPORT TSocketFactory *dobrant_socket_factory()
{
    static TTcpSocketFactory factory;
    return &factory;
}
