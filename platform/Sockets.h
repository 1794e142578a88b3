#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class TClientBackend;
class TServerBackend;

// Non-blocking TCP client and server components in the manner the network
// panel was written for: events arrive on the GUI thread as plain callbacks,
// errors carry a kind and a Windows Sockets error number, and a handler that
// sets that number to 0 has dealt with the error.
//
// The sockets themselves live in the module dobrant_net (Qt Network and the
// libraries it brings), loaded on the first Open; until then a component
// holds nothing but its settings and callbacks.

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

// Failures of the relay connection of Internet Play, beyond the Windows
// Sockets numbers: the panel names the setting to look at for each.
enum RelayError {
    RELAY_UNREACHABLE = 30001, // the broker did not answer or could not be found
    RELAY_REFUSED = 30002,     // the broker refused the log-in
    RELAY_CERTIFICATE = 30003, // the broker's certificate could not be checked
    RELAY_LOST = 30004,        // the broker went away during the game
    RELAY_NO_GAME = 30005,     // no server answers to the invite code
    RELAY_BAD_ADDRESS = 30006, // the broker address cannot be read
};

inline bool IsRelayError(int code) { return code >= RELAY_UNREACHABLE && code <= RELAY_BAD_ADDRESS; }

// Where and how a component reaches the relay broker of Internet Play, and the
// invite code (already in its canonical form) its game's topics and keys
// come from.
struct TRelayOptions {
    QString Broker;   // mqtt://host[:port] or mqtts://host[:port]
    QString CaFile;   // a certificate to trust besides the system's
    QString User;
    QString Password; // handed to the broker only, never shown or logged
    QString InviteCode;
    int KeepAliveSeconds = 20;
    // How long a lost broker is tried again before the game is given up.
    int ReconnectSeconds = 120;
};

struct SocketErrorInfo {
    bool isError;      // false for an orderly close by the peer
    TErrorEvent kind;
    int code;          // Windows Sockets number
};

// One open (or not yet open) stream: send, receive and both ends' addresses.
// Everything here is inline, and the class has no meta-object of its own, so
// that the network module can derive from it without a symbol of the program.
class TSocketConnection : public QObject {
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

// What the sockets of the module tell the component that owns them. The
// module calls into the program only through these.
class TSocketEvents {
public:
    virtual void SocketConnected(TSocketConnection *connection) = 0;
    virtual void SocketDisconnected(TSocketConnection *connection) = 0;
    virtual void SocketRead(TSocketConnection *connection) = 0;
    // A failure, already mapped; an orderly close by the peer is no error.
    virtual void SocketError(TSocketConnection *connection, TErrorEvent kind, int code) = 0;
    // The connection's queue overflowed; it closes next.
    virtual void SocketOverflow(TSocketConnection *connection) = 0;
    // A passing state worth a line in a status bar ("Reconnecting to the
    // relay..."); an empty text clears it. LAN sockets have none.
    virtual void SocketStatus(TSocketConnection *, const QString &) {}

protected:
    ~TSocketEvents() = default;
};

using TSocketNotifyEvent = std::function<void(TSocketConnection *connection)>;
using TSocketErrorEvent = std::function<void(TSocketConnection *connection, TErrorEvent kind, int &errorCode)>;

// The client side: connects to Address:Port, one connection at a time.
class TClientSocket : public QObject, private TSocketEvents {
    Q_OBJECT
public:
    explicit TClientSocket(QObject *parent = nullptr);
    ~TClientSocket() override;

    int Port = 1024;
    QString Address;   // dotted IPv4, IPv6 or a host name
    // Set: the next Open goes through a relay broker (module dobrant_relay)
    // with these options, and Port and Address are not used.
    std::optional<TRelayOptions> Relay;

    // True while connecting or connected.
    bool Active() const;
    // Starts a connect and returns at once: OnConnect or OnError follows.
    // Throws SocketOpenError when the network module cannot be loaded.
    void Open();
    // Ends the connection; OnDisconnect follows when there was one.
    void Close();
    // The connection, also while inactive (then it sends nothing).
    TSocketConnection *Socket() const;

    TSocketNotifyEvent OnConnect;
    TSocketNotifyEvent OnDisconnect;
    TSocketNotifyEvent OnRead;
    TSocketErrorEvent OnError;
    // The server did not read what we sent it; the connection closes next.
    TSocketNotifyEvent OnOverflow;
    // A passing state of the connection to show; empty to clear it.
    std::function<void(const QString &text)> OnStatus;

private:
    void SocketConnected(TSocketConnection *connection) override;
    void SocketDisconnected(TSocketConnection *connection) override;
    void SocketRead(TSocketConnection *connection) override;
    void SocketError(TSocketConnection *connection, TErrorEvent kind, int code) override;
    void SocketOverflow(TSocketConnection *connection) override;
    void SocketStatus(TSocketConnection *connection, const QString &text) override;

    TSocketConnection *m_unopened; // stands for the connection until the first Open
    std::unique_ptr<TClientBackend> m_backend;
    bool m_backendIsRelay = false;
};

// The server side: listens on every local address and keeps its connections
// in order of arrival, the newest last.
class TServerSocket : public QObject, private TSocketEvents {
    Q_OBJECT
public:
    explicit TServerSocket(QObject *parent = nullptr);
    ~TServerSocket() override;

    int Port = 1024;
    // Set: the next Open serves through a relay broker with these options;
    // Port is not used. Errors of the broker then come later, as client
    // errors without a connection.
    std::optional<TRelayOptions> Relay;

    bool Active() const;
    // Listens on Port; throws SocketOpenError when it cannot.
    void Open();
    // Ends the listener and every connection; OnClientDisconnect follows for each.
    void Close();

    int ActiveConnections() const;
    // The port it listens on: Port, or the one the system chose for port 0.
    int ListeningPort() const;
    TSocketConnection *Connections(int index) const;

    TSocketNotifyEvent OnClientConnect;
    TSocketNotifyEvent OnClientDisconnect;
    TSocketNotifyEvent OnClientRead;
    TSocketErrorEvent OnClientError;
    // A client did not read what we sent it; its connection closes next.
    TSocketNotifyEvent OnClientOverflow;
    // A passing state of the listener to show; empty to clear it.
    std::function<void(const QString &text)> OnStatus;

private:
    void SocketConnected(TSocketConnection *connection) override;
    void SocketDisconnected(TSocketConnection *connection) override;
    void SocketRead(TSocketConnection *connection) override;
    void SocketError(TSocketConnection *connection, TErrorEvent kind, int code) override;
    void SocketOverflow(TSocketConnection *connection) override;
    void SocketStatus(TSocketConnection *connection, const QString &text) override;

    std::unique_ptr<TServerBackend> m_backend;
    bool m_backendIsRelay = false;
};

class SocketOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a component does with an error no handler dealt with.
void ReportUnhandledSocketError(TErrorEvent kind, int code);
