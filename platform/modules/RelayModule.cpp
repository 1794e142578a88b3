// Internet Play: the sockets of the panel over a relay broker (MQTT). A
// server and its clients meet on topics named by a hash of the invite code
// and exchange sealed messages (RelaySeal); each client is one connection of
// the server, as on a LAN, and the records of the game travel on it as a
// stream, unchanged. The components in the program own what is made here and
// hear from it through TSocketEvents only.
#include "platform/SocketBackend.h"
#include "platform/modules/RelayLink.h"
#include "platform/modules/RelaySeal.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <mosquitto.h>

#include <functional>

namespace {

using RelaySeal::Frame;
using RelaySeal::Id;

constexpr int RecordSize = 368;
// A client asks again every second until the server answers, for so long.
constexpr int HelloIntervalMs = 1000;
constexpr int JoinTimeoutMs = 15000;
// Most clients that said hello and have not joined yet.
constexpr int MaxPendingClients = 64;

// What both ends take from the options: the broker, the key and the topics.
struct RelayPlace {
    RelayLink::Config config;
    QByteArray root;
    bool valid = false;

    explicit RelayPlace(const TRelayOptions &options)
    {
        valid = RelayLink::ParseBroker(options.Broker, &config);
        config.caFile = options.CaFile.toLocal8Bit();
        config.user = options.User.toUtf8();
        config.password = options.Password.toUtf8();
        config.keepAliveSeconds = qBound(5, options.KeepAliveSeconds, 60);
        const QByteArray code = options.InviteCode.toUtf8();
        config.key = RelaySeal::DeriveKey(code);
        root = RelaySeal::TopicRoot(code);
    }

    QByteArray ServerTopic() const { return root + "/s"; }
    QByteArray AllClientsTopic() const { return root + "/a"; }
    QByteArray ClientTopic(const Id &client) const { return root + "/c/" + client.toHex(); }
};

// ---- connection -------------------------------------------------------------

// One peer's stream through the broker. Bytes to send gather and leave as
// messages of whole records; received records wait here for the panel.
class TRelayConnection final : public TSocketConnection {
public:
    using Publisher = std::function<int(const QByteArray &body, int *sealedSize)>;

    TRelayConnection(QObject *parent, Publisher publish, const RelayLink::Config &broker)
        : TSocketConnection(parent)
        , m_publish(std::move(publish))
        , m_host(QString::fromUtf8(broker.host))
        , m_port(broker.port)
    {
    }

    bool IsOpen = false;
    Id Peer;               // the client (on the server)
    Id Nonce;              // the client's nonce, which its will names
    quint64 LastSeqIn = 0; // the newest message taken from the peer
    quint64 SeqOut = 0;    // the last sequence number we sent it
    std::function<void()> Abort; // closes this connection, with its disconnect event
    QString Local;               // our end of the link to the broker
    int LocalPortNumber = 0;

    int SendBuf(const char *buffer, int count) override
    {
        const int n = QueueBuf(buffer, count);
        if (n > 0)
            Flush();
        return n;
    }

    int QueueBuf(const char *buffer, int count) override
    {
        if (!IsOpen || count <= 0)
            return 0;
        if (m_inFlight + m_out.size() + count > MaxQueuedBytes) {
            if (OnOverflow)
                OnOverflow(this);
            if (Abort)
                Abort();
            return 0;
        }
        m_out.append(buffer, count);
        if (!m_flushPosted) {
            m_flushPosted = true;
            QTimer::singleShot(0, this, [this] {
                m_flushPosted = false;
                Flush();
            });
        }
        return count;
    }

    void Flush() override
    {
        while (IsOpen && !m_out.isEmpty()) {
            const qsizetype take = qMin<qsizetype>(m_out.size(), RelaySeal::MaxBodyBytes);
            int sealed = 0;
            const int mid = m_publish(m_out.left(take), &sealed);
            m_out.remove(0, take);
            if (mid >= 0) {
                m_inFlight += sealed;
                m_midSizes.insert(mid, sealed);
            }
        }
    }

    // The broker took one of our messages.
    bool Acknowledged(int mid)
    {
        const auto it = m_midSizes.find(mid);
        if (it == m_midSizes.end())
            return false;
        m_inFlight -= it.value();
        m_midSizes.erase(it);
        return true;
    }

    // Takes a message's records; false (and nothing taken) for a body that is
    // no run of whole records or that would pass the receive bound.
    bool Deliver(const QByteArray &body)
    {
        if (body.isEmpty() || body.size() % RecordSize != 0 || ReceiveLength() + body.size() > MaxReceivedBytes)
            return false;
        if (m_readAt > 0) {
            m_in.remove(0, m_readAt);
            m_readAt = 0;
        }
        m_in.append(body);
        return true;
    }

    void Shut()
    {
        IsOpen = false;
        m_out.clear();
    }

    int ReceiveBuf(char *buffer, int count) override
    {
        const int n = int(qMin<qsizetype>(count, m_in.size() - m_readAt));
        if (n <= 0)
            return 0;
        memcpy(buffer, m_in.constData() + m_readAt, n);
        m_readAt += n;
        return n;
    }
    qint64 ReceiveLength() const override { return m_in.size() - m_readAt; }
    bool Connected() const override { return IsOpen; }
    // The peer is reached through the broker: its address is the one people can name.
    QString RemoteAddress() const override { return m_host; }
    int RemotePort() const override { return m_port; }
    QString LocalAddress() const override { return Local; }
    int LocalPort() const override { return LocalPortNumber; }

private:
    Publisher m_publish;
    QString m_host;
    int m_port;
    QByteArray m_out;
    QByteArray m_in;
    qsizetype m_readAt = 0;
    qint64 m_inFlight = 0;
    QHash<int, int> m_midSizes;
    bool m_flushPosted = false;
};

// ---- client -------------------------------------------------------------------

class TRelayClient final : public QObject, public TClientBackend {
public:
    TRelayClient(TSocketEvents &events, const TRelayOptions &options)
        : m_events(events)
        , m_place(options)
        , m_id(RelaySeal::RandomId())
        , m_nonce(RelaySeal::RandomId())
    {
        m_connection = new TRelayConnection(
            this, [this](const QByteArray &body, int *size) { return PublishData(body, size); }, m_place.config);
        m_connection->OnOverflow = [this](TSocketConnection *c) { m_events.SocketOverflow(c); };
        m_connection->Abort = [this] { Close(); };
        m_hello.setInterval(HelloIntervalMs);
        connect(&m_hello, &QTimer::timeout, this, [this] { SendHello(); });
        m_joinDeadline.setSingleShot(true);
        m_joinDeadline.setInterval(JoinTimeoutMs);
        connect(&m_joinDeadline, &QTimer::timeout, this, [this] { Failed(RELAY_NO_GAME); });
    }

    ~TRelayClient() override
    {
        // The owner is going away: no events into it any more.
        m_connection->OnOverflow = nullptr;
        m_connection->Abort = nullptr;
        delete m_link;
    }

    bool Active() const override { return m_state != Idle; }

    void Open(const QString &, int) override
    {
        if (Active())
            return;
        if (!m_place.valid) {
            m_state = Linking;
            QTimer::singleShot(0, this, [this] { Failed(RELAY_BAD_ADDRESS); });
            return;
        }
        RelayLink::Config config = m_place.config;
        config.subscriptions = {m_place.ClientTopic(m_id), m_place.AllClientsTopic()};
        // Our will tells the server we are gone, whether we leave or vanish.
        config.willTopic = m_place.ServerTopic();
        config.willPayload = RelaySeal::Seal(config.key, config.willTopic, Frame{RelaySeal::Gone, m_id, m_nonce, 0, {}});
        m_link = new RelayLink(config, this);
        m_link->OnUp = [this] {
            m_state = Joining;
            SendHello();
            m_hello.start();
            m_joinDeadline.start();
        };
        m_link->OnFailed = [this](int error) { Failed(error); };
        m_link->OnLost = [this] { Failed(RELAY_LOST); };
        m_link->OnPublished = [this](int mid) { m_connection->Acknowledged(mid); };
        m_link->OnMessage = [this](const RelayLink::Message &m) { Received(m); };
        m_state = Linking;
        m_link->Start();
    }

    void Close() override
    {
        if (!Active())
            return;
        const bool wasJoined = m_state == Joined;
        if (wasJoined)
            m_connection->Flush();
        EndLink();
        m_events.SocketDisconnected(m_connection);
    }

    TSocketConnection *Connection() const override { return m_connection; }

private:
    enum State { Idle, Linking, Joining, Joined };

    int PublishData(const QByteArray &body, int *size)
    {
        if (m_state != Joined || !m_link)
            return -1;
        return m_link->Publish(m_place.ServerTopic(), Frame{RelaySeal::Data, m_id, m_session, ++m_seqOut, body}, size);
    }

    void SendHello()
    {
        if (m_link)
            m_link->Publish(m_place.ServerTopic(), Frame{RelaySeal::Hello, m_id, m_nonce, ++m_seqOut, {}});
    }

    void Received(const RelayLink::Message &m)
    {
        const Frame &f = m.frame;
        if (m.topic == m_place.AllClientsTopic()) {
            // The server's will, or its orderly end.
            if (f.kind == RelaySeal::Gone && m_state == Joined && f.sender == m_session) {
                EndLink();
                m_events.SocketDisconnected(m_connection);
            }
            return;
        }
        if (f.kind == RelaySeal::Welcome) {
            if (m_state != Joining || f.session != m_nonce)
                return;
            m_session = f.sender;
            m_seqIn = f.seq;
            m_hello.stop();
            m_joinDeadline.stop();
            m_state = Joined;
            m_link->Publish(m_place.ServerTopic(), Frame{RelaySeal::Join, m_id, m_session, ++m_seqOut, f.body});
            m_connection->IsOpen = true;
            m_connection->Local = m_link->LocalAddress();
            m_connection->LocalPortNumber = m_link->LocalPort();
            m_events.SocketConnected(m_connection);
            return;
        }
        if (f.kind != RelaySeal::Data || m_state != Joined || f.sender != m_session || f.session != m_session)
            return;
        // Each message once and in order: an old or replayed one is dropped.
        if (f.seq <= m_seqIn)
            return;
        m_seqIn = f.seq;
        if (m_connection->Deliver(f.body))
            m_events.SocketRead(m_connection);
    }

    void Failed(int error)
    {
        if (!Active())
            return;
        const bool wasJoined = m_state == Joined;
        EndLink();
        m_events.SocketError(m_connection, wasJoined ? eeDisconnect : eeConnect, error);
        if (wasJoined)
            m_events.SocketDisconnected(m_connection);
    }

    void EndLink()
    {
        m_state = Idle;
        m_hello.stop();
        m_joinDeadline.stop();
        m_connection->Shut();
        if (m_link) {
            m_link->Stop();
            m_link->deleteLater();
            m_link = nullptr;
        }
    }

    TSocketEvents &m_events;
    RelayPlace m_place;
    Id m_id;
    Id m_nonce;
    Id m_session;
    quint64 m_seqOut = 0;
    quint64 m_seqIn = 0;
    State m_state = Idle;
    RelayLink *m_link = nullptr;
    TRelayConnection *m_connection;
    QTimer m_hello;
    QTimer m_joinDeadline;
};

// ---- server ---------------------------------------------------------------------

class TRelayServer final : public QObject, public TServerBackend {
public:
    TRelayServer(TSocketEvents &events, const TRelayOptions &options)
        : m_events(&events)
        , m_place(options)
        , m_session(RelaySeal::RandomId())
    {
        m_clock.start();
    }

    ~TRelayServer() override
    {
        // The owner is going away: every connection closes, but quietly.
        m_events = nullptr;
        Close();
    }

    bool Active() const override { return m_active; }

    bool Listen(int, QString *reason) override
    {
        if (!m_place.valid) {
            *reason = QStringLiteral("The relay broker address cannot be read.");
            return false;
        }
        RelayLink::Config config = m_place.config;
        config.subscriptions = {m_place.ServerTopic()};
        config.willTopic = m_place.AllClientsTopic();
        config.willPayload = RelaySeal::Seal(config.key, config.willTopic, Frame{RelaySeal::Gone, m_session, m_session, 0, {}});
        m_link = new RelayLink(config, this);
        m_link->OnFailed = [this](int error) { LinkEnded(eeConnect, error); };
        m_link->OnLost = [this] { LinkEnded(eeDisconnect, RELAY_LOST); };
        m_link->OnPublished = [this](int mid) {
            for (TRelayConnection *c : std::as_const(m_connections))
                if (c->Acknowledged(mid))
                    return;
        };
        m_link->OnMessage = [this](const RelayLink::Message &m) { Received(m.frame); };
        m_active = true;
        m_link->Start();
        return true;
    }

    void Close() override
    {
        m_active = false;
        m_pending.clear();
        while (!m_connections.isEmpty()) {
            TRelayConnection *last = m_connections.last();
            last->Flush();
            if (m_events)
                m_events->SocketDisconnected(last); // still counted, as in every disconnect event
            m_connections.removeOne(last);
            last->Shut();
            last->deleteLater();
        }
        if (m_link) {
            // Our will tells every client that the server has ended.
            m_link->Stop();
            m_link->deleteLater();
            m_link = nullptr;
        }
    }

    int ConnectionCount() const override { return int(m_connections.size()); }
    TSocketConnection *Connection(int index) const override { return m_connections.at(index); }

private:
    struct Pending {
        Id nonce;
        quint64 seqIn = 0;
        quint64 seqOut = 0;
        QByteArray challenge; // the Join must carry it back: a replayed Join cannot
        qint64 since = 0;     // when it first said hello (ms of the steady clock)
    };

    TRelayConnection *Find(const Id &client) const
    {
        for (TRelayConnection *c : m_connections)
            if (c->Peer == client)
                return c;
        return nullptr;
    }

    void Received(const Frame &f)
    {
        if (!m_active)
            return;
        switch (f.kind) {
        case RelaySeal::Hello: {
            // A client that left does not come back under the same name.
            if (Find(f.sender) || m_left.contains(f.sender))
                return;
            // Hellos that never became a Join make room after a while.
            const qint64 now = m_clock.elapsed();
            m_pending.removeIf([now](const auto &p) { return now - p.value().since > 2 * JoinTimeoutMs; });
            auto it = m_pending.find(f.sender);
            if (it == m_pending.end()) {
                if (m_pending.size() >= MaxPendingClients)
                    return;
                it = m_pending.insert(f.sender, Pending{f.session, f.seq, 0, RelaySeal::RandomId(), now});
            } else if (f.seq <= it->seqIn || f.session != it->nonce) {
                return;
            }
            it->seqIn = f.seq;
            m_link->Publish(m_place.ClientTopic(f.sender),
                            Frame{RelaySeal::Welcome, m_session, it->nonce, ++it->seqOut, it->challenge});
            return;
        }
        case RelaySeal::Join: {
            const auto it = m_pending.find(f.sender);
            if (it == m_pending.end() || f.session != m_session || f.seq <= it->seqIn || f.body != it->challenge)
                return;
            const Id client = f.sender;
            auto *c = new TRelayConnection(
                this,
                [this, client](const QByteArray &body, int *size) { return PublishData(client, body, size); },
                m_place.config);
            c->Peer = client;
            c->Nonce = it->nonce;
            c->LastSeqIn = f.seq;
            c->SeqOut = it->seqOut;
            c->IsOpen = true;
            c->Local = m_link->LocalAddress();
            c->LocalPortNumber = m_link->LocalPort();
            c->OnOverflow = [this](TSocketConnection *conn) {
                if (m_events)
                    m_events->SocketOverflow(conn);
            };
            c->Abort = [this, c] { Drop(c); };
            m_pending.erase(it);
            m_connections.append(c);
            m_events->SocketConnected(c);
            return;
        }
        case RelaySeal::Data: {
            TRelayConnection *c = Find(f.sender);
            // Each message once and in order: an old or replayed one is dropped.
            if (!c || f.session != m_session || f.seq <= c->LastSeqIn)
                return;
            c->LastSeqIn = f.seq;
            if (c->Deliver(f.body))
                m_events->SocketRead(c);
            return;
        }
        case RelaySeal::Gone: {
            if (TRelayConnection *c = Find(f.sender)) {
                if (f.session == c->Nonce)
                    Drop(c);
            } else if (m_pending.contains(f.sender) && m_pending[f.sender].nonce == f.session) {
                m_pending.remove(f.sender);
            }
            return;
        }
        default:
            return;
        }
    }

    int PublishData(const Id &client, const QByteArray &body, int *size)
    {
        TRelayConnection *c = Find(client);
        if (!c || !m_link)
            return -1;
        return m_link->Publish(m_place.ClientTopic(client), Frame{RelaySeal::Data, m_session, m_session, ++c->SeqOut, body}, size);
    }

    void Drop(TRelayConnection *c)
    {
        if (!m_connections.contains(c))
            return;
        if (m_events)
            m_events->SocketDisconnected(c); // the leaving one still counts here
        m_connections.removeOne(c);
        if (m_left.size() < 4096)
            m_left.insert(c->Peer);
        c->Shut();
        c->deleteLater();
    }

    void LinkEnded(TErrorEvent kind, int error)
    {
        if (!m_active)
            return;
        if (m_events)
            m_events->SocketError(nullptr, kind, error);
        Close();
    }

    TSocketEvents *m_events; // none while this closes down for good
    RelayPlace m_place;
    Id m_session;
    bool m_active = false;
    RelayLink *m_link = nullptr;
    QList<TRelayConnection *> m_connections;
    QHash<Id, Pending> m_pending;
    QSet<Id> m_left;
    QElapsedTimer m_clock;
};

class TRelaySocketFactory final : public TRelayFactory {
public:
    TClientBackend *NewClient(TSocketEvents &events, const TRelayOptions &options) override
    {
        Init();
        return new TRelayClient(events, options);
    }
    TServerBackend *NewServer(TSocketEvents &events, const TRelayOptions &options) override
    {
        Init();
        return new TRelayServer(events, options);
    }

private:
    static void Init()
    {
        static const bool done = [] {
            mosquitto_lib_init();
            return RelaySeal::Init();
        }();
        (void)done;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT TRelayFactory *dobrant_relay_factory()
{
    static TRelaySocketFactory factory;
    return &factory;
}
