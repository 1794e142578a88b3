#pragma once

#include "platform/Sockets.h"

#include <functional>

// The line between the socket components of the program and the modules that
// hold the sockets themselves: dobrant_net (TCP over Qt Network, LAN Play) and
// dobrant_relay (a relay broker, Internet Play). A module needs no symbol of
// the program: it calls back only through the virtual functions of TSocketEvents, and it reports failures as text rather than by
// exceptions. Each backend belongs to one component, which deletes it; a
// backend that is being deleted raises no more events.

// A client's connection, made once and used for every connect after.
class TClientBackend {
public:
    virtual ~TClientBackend() = default;
    virtual bool Active() const = 0;
    // Starts a connect; events follow. Does nothing while active.
    virtual void Open(const QString &address, int port) = 0;
    // Ends the connection and raises the disconnect event when there was one.
    virtual void Close() = 0;
    virtual TSocketConnection *Connection() const = 0;
};

// A listener and its connections, the newest last.
class TServerBackend {
public:
    virtual ~TServerBackend() = default;
    virtual bool Active() const = 0;
    // Listens on every local address; false, with the reason, when it cannot.
    virtual bool Listen(int port, QString *reason) = 0;
    // Ends the listener and every connection, raising the disconnect event
    // for each while it is still counted.
    virtual void Close() = 0;
    virtual int ConnectionCount() const = 0;
    virtual TSocketConnection *Connection(int index) const = 0;
    // The port it listens on (the one the system chose for port 0); 0 when unknown.
    virtual int ListeningPort() const { return 0; }
};

// What the module hands out.
class TSocketFactory {
public:
    virtual TClientBackend *NewClient(TSocketEvents &events) = 0;
    virtual TServerBackend *NewServer(TSocketEvents &events) = 0;

protected:
    ~TSocketFactory() = default;
};

// The module's one exported function: extern "C" TSocketFactory *dobrant_socket_factory().
using TSocketFactoryFunction = TSocketFactory *(*)();
inline constexpr char SocketFactoryFunctionName[] = "dobrant_socket_factory";

// A try of the broker's log-in; deleting it ends the try without a call.
class TRelayProbe {
public:
    virtual ~TRelayProbe() = default;
};

// The relay module (dobrant_relay) hands out backends over a broker, made for
// one Open each: the options carry the broker and the invite code.
class TRelayFactory {
public:
    virtual TClientBackend *NewClient(TSocketEvents &events, const TRelayOptions &options) = 0;
    virtual TServerBackend *NewServer(TSocketEvents &events, const TRelayOptions &options) = 0;
    // Logs in to the broker and subscribes to a topic of a code nobody uses,
    // then leaves: done(0) when all went through, else done(a RELAY_ error).
    // done is called once, on the GUI thread, within the connect time limit.
    virtual TRelayProbe *NewProbe(const TRelayOptions &options, std::function<void(int result)> done) = 0;

protected:
    ~TRelayFactory() = default;
};

// extern "C" TRelayFactory *dobrant_relay_factory().
using TRelayFactoryFunction = TRelayFactory *(*)();
inline constexpr char RelayFactoryFunctionName[] = "dobrant_relay_factory";
