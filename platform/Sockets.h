#pragma once

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <stdexcept>

class QTcpServer;
class QTcpSocket;

// Non-blocking TCP client and server components in the manner the network
// panel was written for: events arrive on the GUI thread as plain callbacks,
// errors carry a kind and a Windows Sockets error number, and a handler that
// sets that number to 0 has dealt with the error.

enum TErrorEvent { eeGeneral = 0, eeSend, eeReceive, eeConnect, eeDisconnect, eeAccept, eeLookup };

// The Windows Sockets numbers the panel tells apart, and a few more.
enum WinsockError {
    WSAEACCES = 10013,
    WSAEADDRINUSE = 10048,
    WSAENETDOWN = 10050,
    WSAENETUNREACH = 10051,
    WSAECONNRESET = 10054,
    WSAETIMEDOUT = 10060,
    WSAECONNREFUSED = 10061,
    WSAEHOSTDOWN = 10064,
    WSAEHOSTUNREACH = 10065,
    WSAHOST_NOT_FOUND = 11001,
};

struct SocketErrorInfo {
    bool isError;      // false for an orderly close by the peer
    TErrorEvent kind;
    int code;          // Windows Sockets number
};

// Maps a Qt socket error to its kind and Windows Sockets number. `connecting`
// says whether the socket had not yet been connected when it failed.
SocketErrorInfo MapSocketError(QAbstractSocket::SocketError error, const QString &errorString, bool connecting);

// One open (or not yet open) stream: send, receive and both ends' addresses.
class TSocketConnection : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Most bytes that may wait for a peer to read them: a peer that does not
    // read cannot make us keep its traffic without end.
    static constexpr qint64 MaxQueuedBytes = 1024 * 1024;
    // Most received bytes held in memory for one connection; past them the
    // socket is not read and TCP holds the sender back. A whole number of
    // records, so that a full buffer empties completely.
    static constexpr qint64 MaxReceivedBytes = 178 * 368;

    // Queues count bytes; sends nothing on a connection that is not open.
    // Returns the number of bytes taken. Bytes that would take the queue past
    // MaxQueuedBytes close the connection instead (OnOverflow, then the
    // disconnect event) and 0 is returned.
    virtual int SendBuf(const char *buffer, int count) = 0;
    // As SendBuf, but the bytes may wait in the queue until Flush or the next
    // turn of the event loop: many records then leave in one write.
    virtual int QueueBuf(const char *buffer, int count) { return SendBuf(buffer, count); }
    virtual void Flush() {}
    // Takes at most count waiting bytes; returns how many (0 when none wait).
    virtual int ReceiveBuf(char *buffer, int count) = 0;
    virtual qint64 ReceiveLength() const = 0;
    virtual bool Connected() const = 0;

    virtual QString RemoteAddress() const { return QString(); }
    virtual int RemotePort() const { return 0; }
    virtual QString LocalAddress() const { return QString(); }
    virtual int LocalPort() const { return 0; }

    // Called once, before the close, when this connection's queue overflows.
    std::function<void(TSocketConnection *connection)> OnOverflow;
};

// A connection over a QTcpSocket it owns.
class TTcpConnection : public TSocketConnection {
    Q_OBJECT
public:
    explicit TTcpConnection(QTcpSocket *socket, QObject *parent = nullptr);

    int SendBuf(const char *buffer, int count) override;
    int QueueBuf(const char *buffer, int count) override;
    void Flush() override;
    int ReceiveBuf(char *buffer, int count) override;
    qint64 ReceiveLength() const override;
    bool Connected() const override;
    QString RemoteAddress() const override;
    int RemotePort() const override;
    QString LocalAddress() const override;
    int LocalPort() const override;

    QTcpSocket *Socket() const { return m_socket; }

private:
    QTcpSocket *m_socket;
};

using TSocketNotifyEvent = std::function<void(TSocketConnection *connection)>;
using TSocketErrorEvent = std::function<void(TSocketConnection *connection, TErrorEvent kind, int &errorCode)>;

// The client side: connects to Address:Port, one connection at a time.
class TClientSocket : public QObject {
    Q_OBJECT
public:
    explicit TClientSocket(QObject *parent = nullptr);
    ~TClientSocket() override;

    int Port = 1024;
    QString Address;   // dotted IPv4, IPv6 or a host name

    // True while connecting or connected.
    bool Active() const;
    // Starts a connect and returns at once: OnConnect or OnError follows.
    void Open();
    // Ends the connection; OnDisconnect follows when there was one.
    void Close();
    // The connection, also while inactive (then it sends nothing).
    TSocketConnection *Socket() const { return m_connection; }

    TSocketNotifyEvent OnConnect;
    TSocketNotifyEvent OnDisconnect;
    TSocketNotifyEvent OnRead;
    TSocketErrorEvent OnError;
    // The server did not read what we sent it; the connection closes next.
    TSocketNotifyEvent OnOverflow;

private:
    void HandleError(QAbstractSocket::SocketError error);
    void HandleDisconnected();

    QTcpSocket *m_socket;
    TTcpConnection *m_connection;
    bool m_connected = false;
    bool m_closing = false;
};

// The server side: listens on every local address and keeps its connections
// in order of arrival, the newest last.
class TServerSocket : public QObject {
    Q_OBJECT
public:
    explicit TServerSocket(QObject *parent = nullptr);
    ~TServerSocket() override;

    int Port = 1024;

    bool Active() const;
    // Listens on Port; throws SocketOpenError when it cannot.
    void Open();
    // Ends the listener and every connection; OnClientDisconnect follows for each.
    void Close();

    int ActiveConnections() const { return int(m_connections.size()); }
    TSocketConnection *Connections(int index) const { return m_connections.at(index); }

    TSocketNotifyEvent OnClientConnect;
    TSocketNotifyEvent OnClientDisconnect;
    TSocketNotifyEvent OnClientRead;
    TSocketErrorEvent OnClientError;
    // A client did not read what we sent it; its connection closes next.
    TSocketNotifyEvent OnClientOverflow;

private:
    void Accept();
    void Drop(TTcpConnection *connection);

    QTcpServer *m_server;
    QList<TTcpConnection *> m_connections;
};

class SocketOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a component does with an error no handler dealt with.
void ReportUnhandledSocketError(TErrorEvent kind, int code);
