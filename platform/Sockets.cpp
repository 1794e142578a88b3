/*
 * Lets the program use TCP or relay connections without linking their modules, by loading the
 * matching module on an Open and handing the work to a backend it makes. Control goes down from
 * Open and Close to the backend; events come back up through the private TSocketEvents overrides,
 * which pass them to whichever callbacks are set. Client and server each own one backend at a time
 * and remember whether it came from the relay module, because a relay backend is not reused for a
 * later connect or listen. Failures to load or listen are thrown as SocketOpenError, while later
 * errors arrive as events.
 */
#include "platform/Sockets.h"

#include "platform/InstallPaths.h"
#include "platform/Messages.h"
#include "platform/SocketBackend.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// The client's connection before its first Open: never connected, sends nothing.
class UnopenedConnection final : public TSocketConnection {
public:
    using TSocketConnection::TSocketConnection;
    int SendBuf(const char *, int) override { return 0; }
    int ReceiveBuf(char *, int) override { return 0; }
    qint64 ReceiveLength() const override { return 0; }
    bool Connected() const override { return false; }
};

// Loads the network module (it stays loaded for the rest of the run) and
// returns its factory; throws SocketOpenError with the reason when it cannot.
TSocketFactory &Factory()
{
    // The QLibrary object is only a handle: its destructor does not unload the module, so the
    // factory and the code behind it outlive this function.
    QLibrary module(ModulePath(QStringLiteral("dobrant_net")));
    auto factory = reinterpret_cast<TSocketFactoryFunction>(module.resolve(SocketFactoryFunctionName));
    // Null covers both a module that did not load and one that lacks the exported function;
    // errorString tells them apart.
    if (!factory) {
        const QString text = QCoreApplication::translate("Sockets", "The network part of Dobrant could not be loaded: %1").arg(module.errorString());
        // The exception text is in the local 8-bit encoding, so whoever shows what() has to decode
        // it as such.
        throw SocketOpenError(text.toLocal8Bit().toStdString());
    }
    return *factory();
}

// Likewise the relay module, for Internet Play.
TRelayFactory &RelayFactory()
{
    QLibrary module(ModulePath(QStringLiteral("dobrant_relay")));
    auto factory = reinterpret_cast<TRelayFactoryFunction>(module.resolve(RelayFactoryFunctionName));
    if (!factory) {
        const QString text = QCoreApplication::translate("Sockets", "The Internet Play part of Dobrant could not be loaded: %1").arg(module.errorString());
        throw SocketOpenError(text.toLocal8Bit().toStdString());
    }
    return *factory();
}

// The handler may deal with the error by setting its number to 0; what is
// left is reported.
void RaiseError(const TSocketErrorEvent &handler, TSocketConnection *connection, TErrorEvent kind, int code)
{
    // The handler gets this function's own copy of code by reference, so setting it to 0 affects
    // just the check below. With 10061 and kind eeConnect, a handler that leaves the number alone
    // leads to "Socket error 10061 (kind 3)"; one that zeroes it leads to no message.
    if (handler)
        handler(connection, kind, code);
    if (code != 0)
        ReportUnhandledSocketError(kind, code);
}

} // namespace

void ReportUnhandledSocketError(TErrorEvent kind, int code)
{
    ShowMessage(QCoreApplication::translate("Sockets", "Socket error %1 (kind %2)").arg(code).arg(int(kind)));
}

// ---- client ---------------------------------------------------------------

TClientSocket::TClientSocket(QObject *parent)
    : QObject(parent)
    , m_unopened(new UnopenedConnection(this))
{
}

// The body runs before members and bases are destroyed, so the backend's reference to this
// object's events is still valid while it closes.
TClientSocket::~TClientSocket()
{
    // The owner is going away: the connection closes without events into it.
    m_backend.reset();
}

bool TClientSocket::Active() const
{
    return m_backend && m_backend->Active();
}

// The result can change when Open makes or replaces the backend, so ask again after an Open rather
// than keeping the pointer. After a Close it is still the backend's connection, not the unopened
// one.
TSocketConnection *TClientSocket::Socket() const
{
    return m_backend ? m_backend->Connection() : m_unopened;
}

void TClientSocket::Open()
{
    if (Relay) {
        // A relay backend serves one Open: its options (the code above all)
        // may differ from the last time.
        if (Active())
            return;
        // Made before the old backend is released: if loading throws, the previous backend and its
        // flag stay as they were.
        TClientBackend *backend = RelayFactory().NewClient(*this, *Relay);
        m_backend.reset(backend);
        m_backendIsRelay = true;
        m_backend->Open(Address, Port);
        return;
    }
    // An idle relay backend cannot serve a plain TCP connect, so it makes way for a network one.
    // One still active is kept, and the Open below then does nothing.
    if (m_backendIsRelay && !Active()) {
        m_backend.reset();
        m_backendIsRelay = false;
    }
    // A network backend is made once and serves later connects too.
    if (!m_backend)
        m_backend.reset(Factory().NewClient(*this));
    m_backend->Open(Address, Port);
}

void TClientSocket::Close()
{
    if (m_backend)
        m_backend->Close();
}

void TClientSocket::SocketConnected(TSocketConnection *connection)
{
    if (OnConnect)
        OnConnect(connection);
}

void TClientSocket::SocketDisconnected(TSocketConnection *connection)
{
    if (OnDisconnect)
        OnDisconnect(connection);
}

void TClientSocket::SocketRead(TSocketConnection *connection)
{
    if (OnRead)
        OnRead(connection);
}

void TClientSocket::SocketError(TSocketConnection *connection, TErrorEvent kind, int code)
{
    RaiseError(OnError, connection, kind, code);
}

void TClientSocket::SocketOverflow(TSocketConnection *connection)
{
    if (OnOverflow)
        OnOverflow(connection);
}

void TClientSocket::SocketStatus(TSocketConnection *, const QString &text)
{
    if (OnStatus)
        OnStatus(text);
}

// ---- server ---------------------------------------------------------------

TServerSocket::TServerSocket(QObject *parent)
    : QObject(parent)
{
}

TServerSocket::~TServerSocket()
{
    // The listener and every connection close without events into the owner.
    m_backend.reset();
}

bool TServerSocket::Active() const
{
    return m_backend && m_backend->Active();
}

void TServerSocket::Open()
{
    if (Active())
        return;
    if (Relay) {
        // Reached only while inactive, so the backend replaced here has no running listener.
        m_backend.reset(RelayFactory().NewServer(*this, *Relay));
        m_backendIsRelay = true;
    } else if (m_backendIsRelay) {
        m_backend.reset();
        m_backendIsRelay = false;
    }
    if (!m_backend)
        m_backend.reset(Factory().NewServer(*this));
    QString reason;
    // On failure the backend is kept; a later Open without Relay can listen with it again.
    if (!m_backend->Listen(Port, &reason)) {
        // A relay has no local port to name, so its reason stands alone.
        const QString text = m_backendIsRelay ? reason : QCoreApplication::translate("Sockets", "Cannot listen on port %1: %2").arg(Port).arg(reason);
        throw SocketOpenError(text.toLocal8Bit().toStdString());
    }
}

void TServerSocket::Close()
{
    if (m_backend)
        m_backend->Close();
}

int TServerSocket::ListeningPort() const
{
    // Asked only while active, so a closed listener reports 0.
    return m_backend && m_backend->Active() ? m_backend->ListeningPort() : 0;
}

int TServerSocket::ActiveConnections() const
{
    return m_backend ? m_backend->ConnectionCount() : 0;
}

TSocketConnection *TServerSocket::Connections(int index) const
{
    return m_backend ? m_backend->Connection(index) : nullptr;
}

void TServerSocket::SocketConnected(TSocketConnection *connection)
{
    if (OnClientConnect)
        OnClientConnect(connection);
}

void TServerSocket::SocketDisconnected(TSocketConnection *connection)
{
    if (OnClientDisconnect)
        OnClientDisconnect(connection); // the leaving one still counts here
}

void TServerSocket::SocketRead(TSocketConnection *connection)
{
    if (OnClientRead)
        OnClientRead(connection);
}

// The connection can be null for errors of the relay broker itself, so an OnClientError handler
// must allow for that.
void TServerSocket::SocketError(TSocketConnection *connection, TErrorEvent kind, int code)
{
    RaiseError(OnClientError, connection, kind, code);
}

void TServerSocket::SocketOverflow(TSocketConnection *connection)
{
    if (OnClientOverflow)
        OnClientOverflow(connection);
}

void TServerSocket::SocketStatus(TSocketConnection *, const QString &text)
{
    if (OnStatus)
        OnStatus(text);
}
