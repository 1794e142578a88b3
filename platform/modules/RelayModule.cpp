// Internet Play: the sockets of the panel over a relay broker (MQTT). A
// server and its clients meet on topics named by a hash of the invite code
// and exchange sealed messages (RelaySeal); each client is one connection of
// the server, as on a LAN, and the records of the game travel on it as a
// reliable stream (RelayStream), unchanged. The components in the program own
// what is made here and hear from it through TSocketEvents only.
//
// Topics below the code's root: "/s" the server's door (Hello, Join and the
// clients' wills, under the code's key), "/c/<client>" the answers at the door,
// "/u/<client>" and "/d/<client>" the link up to the server and down to the
// client (under the link's own key), "/a" the server's will.
#include "platform/SocketBackend.h"
#include "platform/modules/RelayLink.h"
#include "platform/modules/RelaySeal.h"
#include "platform/modules/RelayStream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTimer>

#include <mosquitto.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

using RelaySeal::Frame;
using RelaySeal::Id;
using RelaySeal::Key;

// A client asks again every second until the server answers, for so long.
constexpr int HelloIntervalMs = 1000;
constexpr int JoinTimeoutMs = 15000;
// How long a challenge handed out at the door stays good.
constexpr qint64 ChallengeLifeMs = 60000;
// Most answers at the door a second: a flood of Hellos costs the server a
// little sending, and a real joiner, who asks every second, still gets in.
constexpr int DoorAnswersPerSecond = 200;
QString ReconnectingText()
{
    return QCoreApplication::translate("RelayModule", "Reconnecting to the relay\u2026");
}

QByteArray Upstream(const Id &client) { return "/u/" + client.toHex(); }
QByteArray Downstream(const Id &client) { return "/d/" + client.toHex(); }
QByteArray Door(const Id &client) { return "/c/" + client.toHex(); }

RelayLink::Config BrokerConfig(const TRelayOptions &options, bool *valid)
{
    RelayLink::Config config;
    *valid = RelayLink::ParseBroker(options.Broker, &config);
    config.caFile = options.CaFile.toLocal8Bit();
    config.user = options.User.toUtf8();
    config.password = options.Password.toUtf8();
    config.keepAliveSeconds = qBound(5, options.KeepAliveSeconds, 60);
    config.code = options.InviteCode.toUtf8();
    config.reconnectGiveUpMs = qBound(1, options.ReconnectSeconds, 600) * 1000;
    return config;
}

QByteArray Int64(quint64 value)
{
    QByteArray out;
    for (int i = 0; i < 8; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

quint64 ReadInt64(const QByteArray &in)
{
    quint64 value = 0;
    for (int i = 0; i < 8 && i < in.size(); ++i)
        value |= quint64(quint8(in[i])) << (8 * i);
    return value;
}

// The proof in a Join that the joiner holds the link's key.
QByteArray JoinProof(const Key &linkKey, const Id &client, const Id &session)
{
    return RelaySeal::Mac(linkKey, "join" + client + session);
}

// ---- client -------------------------------------------------------------------

class TRelayClient final : public QObject, public TClientBackend {
public:
    TRelayClient(TSocketEvents &events, const TRelayOptions &options)
        : m_events(events)
        , m_config(BrokerConfig(options, &m_valid))
        , m_id(RelaySeal::RandomId())
        , m_nonce(RelaySeal::RandomId())
        , m_keys(RelaySeal::NewKeyPair())
    {
        m_connection = new TRelayConnection(this, QString::fromUtf8(m_config.host), m_config.port,
                                            m_config.keepAliveSeconds);
        m_connection->OnOverflow = [this](TSocketConnection *c) { m_events.SocketOverflow(c); };
        m_connection->Abort = [this] { Close(); };
        m_connection->PeerGone = [this] { PeerEnded(); };
        m_connection->Send = [this](Frame &f) {
            f.sender = m_id;
            f.session = m_session;
            return m_link && m_link->Publish(m_link->Root() + Upstream(m_id), m_linkKey, f);
        };
        m_ask.setInterval(HelloIntervalMs);
        connect(&m_ask, &QTimer::timeout, this, [this] { Ask(); });
        m_joinDeadline.setSingleShot(true);
        m_joinDeadline.setInterval(JoinTimeoutMs);
        connect(&m_joinDeadline, &QTimer::timeout, this, [this] { Failed(RELAY_NO_GAME); });
    }

    ~TRelayClient() override
    {
        // The owner is going away: no events into it any more.
        m_connection->OnOverflow = nullptr;
        m_connection->Abort = nullptr;
        m_connection->PeerGone = nullptr;
        if (m_state == Joined)
            m_connection->SendGone();
        delete m_link;
    }

    bool Active() const override { return m_state != Idle; }

    void Open(const QString &, int) override
    {
        if (Active())
            return;
        if (!m_valid) {
            m_state = Linking;
            QTimer::singleShot(0, this, [this] { Failed(RELAY_BAD_ADDRESS); });
            return;
        }
        RelayLink::Config config = m_config;
        config.subscriptions = {Door(m_id), Downstream(m_id), "/a"};
        // Our will asks the server to check on us, should we vanish.
        config.willSuffix = "/s";
        config.will = Frame{RelaySeal::Gone, m_id, m_nonce, 0, {}};
        m_link = new RelayLink(config, this);
        m_link->OnUp = [this] { LinkUp(); };
        m_link->OnDown = [this] {
            m_connection->LinkDown();
            m_joinDeadline.stop();
            m_reconnecting = true;
            m_events.SocketStatus(m_connection, ReconnectingText());
        };
        m_link->OnFailed = [this](int error) { Failed(error); };
        m_link->OnLost = [this] { Failed(RELAY_LOST); };
        m_link->OnMessage = [this](const RelayLink::Message &m) { Received(m); };
        m_state = Linking;
        m_link->Start();
    }

    void Close() override
    {
        if (!Active())
            return;
        if (m_state == Joined)
            m_connection->SendGone();
        EndLink();
        m_events.SocketDisconnected(m_connection);
    }

    TSocketConnection *Connection() const override { return m_connection; }

private:
    enum State { Idle, Linking, Hello, Joining, Joined };

    void LinkUp()
    {
        if (m_state == Linking) {
            m_state = Hello;
        } else {
            m_reconnecting = false;
            m_events.SocketStatus(m_connection, QString());
            m_connection->LinkUp();
        }
        if (m_state != Joined) {
            Ask();
            m_ask.start();
            m_joinDeadline.start();
        }
    }

    // Knocks at the door until the server lets us in.
    void Ask()
    {
        if (!m_link)
            return;
        const QByteArray door = m_link->Root() + "/s";
        if (m_state == Hello) {
            m_link->Publish(door, m_link->CodeKey(), Frame{RelaySeal::Hello, m_id, m_nonce, 0, m_keys.publicKey});
        } else if (m_state == Joining) {
            const QByteArray body = m_keys.publicKey + m_nonce + m_challenge + JoinProof(m_linkKey, m_id, m_session);
            m_link->Publish(door, m_link->CodeKey(), Frame{RelaySeal::Join, m_id, m_session, 0, body});
        }
    }

    void Received(const RelayLink::Message &m)
    {
        const Frame &f = m.frame;
        const QByteArray root = m_link->Root();
        if (m.topic == root + "/a") {
            // The server's will: ask it whether it is still there.
            if (f.kind == RelaySeal::Gone && m_state == Joined && f.sender == m_session)
                m_connection->Suspect();
            return;
        }
        if (m.topic == root + Door(m_id)) {
            if (f.kind != RelaySeal::Welcome || m_state != Hello || f.session != m_nonce
                || f.body.size() != RelaySeal::PublicKeyBytes + 24)
                return;
            const auto key = RelaySeal::LinkKey(m_keys.secretKey, m_keys.publicKey, f.body.left(RelaySeal::PublicKeyBytes),
                                                false);
            if (!key)
                return;
            m_session = f.sender;
            m_linkKey = *key;
            m_challenge = f.body.mid(RelaySeal::PublicKeyBytes);
            m_link->SetTopicKey(root + Downstream(m_id), m_linkKey);
            m_state = Joining;
            Ask();
            return;
        }
        // The link down from the server, under its own key.
        if (f.sender != m_session || f.session != m_session)
            return;
        if (m_state == Joining) {
            // The server's first word on the link confirms the join.
            m_state = Joined;
            m_ask.stop();
            m_joinDeadline.stop();
            m_connection->Local = m_link->LocalAddress();
            m_connection->LocalPortNumber = m_link->LocalPort();
            m_connection->Open();
            m_events.SocketConnected(m_connection);
            if (m_state != Joined)
                return;
        }
        if (m_state != Joined)
            return;
        if (f.kind == RelaySeal::Gone) {
            PeerEnded(false);
            return;
        }
        if (m_connection->Take(f))
            m_events.SocketRead(m_connection);
    }

    // The server ended, or fell silent: as a TCP peer's close.
    void PeerEnded(bool tell = true)
    {
        if (m_state != Joined)
            return;
        if (tell)
            m_connection->SendGone(); // should it still be there after all
        EndLink();
        m_events.SocketDisconnected(m_connection);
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
        if (m_reconnecting) {
            m_reconnecting = false;
            m_events.SocketStatus(m_connection, QString());
        }
        m_state = Idle;
        m_ask.stop();
        m_joinDeadline.stop();
        m_connection->Shut();
        if (m_link) {
            m_link->Stop();
            m_link->deleteLater();
            m_link = nullptr;
        }
    }

    TSocketEvents &m_events;
    bool m_valid = false;
    RelayLink::Config m_config;
    Id m_id;
    Id m_nonce;
    RelaySeal::KeyPair m_keys;
    Id m_session;
    Key m_linkKey{};
    QByteArray m_challenge;
    State m_state = Idle;
    bool m_reconnecting = false;
    RelayLink *m_link = nullptr;
    TRelayConnection *m_connection;
    QTimer m_ask;
    QTimer m_joinDeadline;
};

// ---- server ---------------------------------------------------------------------

class TRelayServer final : public QObject, public TServerBackend {
public:
    TRelayServer(TSocketEvents &events, const TRelayOptions &options)
        : m_events(&events)
        , m_config(BrokerConfig(options, &m_valid))
        , m_session(RelaySeal::RandomId())
        , m_keys(RelaySeal::NewKeyPair())
        , m_doorSecret(RelaySeal::RandomKey())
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
        if (!m_valid) {
            *reason = QCoreApplication::translate("RelayModule", "The relay broker address cannot be read.");
            return false;
        }
        RelayLink::Config config = m_config;
        config.subscriptions = {"/s", "/u/+"};
        config.willSuffix = "/a";
        config.will = Frame{RelaySeal::Gone, m_session, m_session, 0, {}};
        m_link = new RelayLink(config, this);
        m_link->OnUp = [this] {
            if (m_reconnecting && m_events)
                m_events->SocketStatus(nullptr, QString());
            m_reconnecting = false;
            for (TRelayConnection *c : std::as_const(m_connections))
                c->LinkUp();
        };
        m_link->OnDown = [this] {
            for (TRelayConnection *c : std::as_const(m_connections))
                c->LinkDown();
            m_reconnecting = true;
            if (m_events)
                m_events->SocketStatus(nullptr, ReconnectingText());
        };
        m_link->OnFailed = [this](int error) { LinkEnded(eeConnect, error); };
        m_link->OnLost = [this] { LinkEnded(eeDisconnect, RELAY_LOST); };
        m_link->OnMessage = [this](const RelayLink::Message &m) { Received(m); };
        m_active = true;
        m_link->Start();
        return true;
    }

    void Close() override
    {
        m_active = false;
        if (m_reconnecting) {
            m_reconnecting = false;
            if (m_events)
                m_events->SocketStatus(nullptr, QString());
        }
        while (!m_connections.isEmpty()) {
            TRelayConnection *last = m_connections.last();
            last->SendGone();
            if (m_events)
                m_events->SocketDisconnected(last); // still counted, as in every disconnect event
            m_connections.removeOne(last);
            last->Shut();
            last->deleteLater();
        }
        if (m_link) {
            m_link->Stop();
            m_link->deleteLater();
            m_link = nullptr;
        }
    }

    int ConnectionCount() const override { return int(m_connections.size()); }
    TSocketConnection *Connection(int index) const override { return m_connections.at(index); }

private:
    TRelayConnection *Find(const Id &client) const
    {
        for (TRelayConnection *c : m_connections)
            if (c->Peer == client)
                return c;
        return nullptr;
    }

    // The challenge of the door: when it was made and a keyed hash of who
    // asked, so the server keeps nothing for a Hello and a flood of them
    // fills nothing up.
    QByteArray Challenge(const Id &client, const Id &nonce, const QByteArray &publicKey, quint64 when) const
    {
        const QByteArray stamp = Int64(when);
        return stamp + RelaySeal::Mac(m_doorSecret, client + nonce + publicKey + stamp);
    }

    bool MayAnswer()
    {
        const qint64 second = m_clock.elapsed() / 1000;
        if (second != m_answerSecond) {
            m_answerSecond = second;
            m_answers = 0;
        }
        return ++m_answers <= DoorAnswersPerSecond;
    }

    void Received(const RelayLink::Message &m)
    {
        if (!m_active)
            return;
        const Frame &f = m.frame;
        const QByteArray root = m_link->Root();
        if (m.topic == root + "/s")
            AtTheDoor(f);
        else if (m.topic == root + Upstream(f.sender))
            OnTheLink(f);
    }

    void AtTheDoor(const Frame &f)
    {
        switch (f.kind) {
        case RelaySeal::Hello: {
            // A client that left does not come back under the same name.
            if (f.body.size() != RelaySeal::PublicKeyBytes || Find(f.sender) || m_left.contains(f.sender) || !MayAnswer())
                return;
            const QByteArray challenge = Challenge(f.sender, f.session, f.body, quint64(m_clock.elapsed()));
            m_link->Publish(m_link->Root() + Door(f.sender), m_link->CodeKey(),
                            Frame{RelaySeal::Welcome, m_session, f.session, 0, m_keys.publicKey + challenge});
            return;
        }
        case RelaySeal::Join: {
            constexpr int Pk = RelaySeal::PublicKeyBytes;
            if (f.session != m_session || f.body.size() != Pk + RelaySeal::IdBytes + 24 + 16)
                return;
            const QByteArray publicKey = f.body.left(Pk);
            const Id nonce = f.body.mid(Pk, RelaySeal::IdBytes);
            const QByteArray challenge = f.body.mid(Pk + RelaySeal::IdBytes, 24);
            const QByteArray proof = f.body.right(16);
            if (TRelayConnection *c = Find(f.sender)) {
                // Our confirmation went astray: say it again.
                if (c->Nonce == nonce)
                    c->Ping();
                return;
            }
            const quint64 when = ReadInt64(challenge);
            const quint64 now = quint64(m_clock.elapsed());
            if (m_left.contains(f.sender) || when > now || now - when > quint64(ChallengeLifeMs)
                || Challenge(f.sender, nonce, publicKey, when) != challenge)
                return;
            const auto key = RelaySeal::LinkKey(m_keys.secretKey, m_keys.publicKey, publicKey, true);
            if (!key || JoinProof(*key, f.sender, m_session) != proof)
                return;
            Admit(f.sender, nonce, *key);
            return;
        }
        case RelaySeal::Gone:
            // A will: the client is asked, and is gone only if it does not answer.
            if (TRelayConnection *c = Find(f.sender); c && c->Nonce == f.session)
                c->Suspect();
            return;
        default:
            return;
        }
    }

    void Admit(const Id &client, const Id &nonce, const Key &key)
    {
        auto *c = new TRelayConnection(this, QString::fromUtf8(m_config.host), m_config.port, m_config.keepAliveSeconds);
        c->Peer = client;
        c->Nonce = nonce;
        c->Local = m_link->LocalAddress();
        c->LocalPortNumber = m_link->LocalPort();
        const QByteArray down = m_link->Root() + Downstream(client);
        c->Send = [this, down, key](Frame &f) {
            f.sender = m_session;
            f.session = m_session;
            return m_link && m_link->Publish(down, key, f);
        };
        c->OnOverflow = [this](TSocketConnection *conn) {
            if (m_events)
                m_events->SocketOverflow(conn);
        };
        c->Abort = [this, c] { Drop(c); };
        c->PeerGone = [this, c] { Drop(c); };
        m_link->SetTopicKey(m_link->Root() + Upstream(client), key);
        m_connections.append(c);
        c->Open();
        // The first word on the link tells the client it is in.
        c->Ping();
        if (m_events)
            m_events->SocketConnected(c);
    }

    void OnTheLink(const Frame &f)
    {
        TRelayConnection *c = Find(f.sender);
        if (!c || f.session != m_session)
            return;
        if (f.kind == RelaySeal::Gone) {
            Drop(c, false);
            return;
        }
        if (c->Take(f) && m_events)
            m_events->SocketRead(c);
    }

    // Ends a client's connection; unless it said it was leaving, it is told,
    // as a TCP peer would be by the close.
    void Drop(TRelayConnection *c, bool tell = true)
    {
        if (!m_connections.contains(c))
            return;
        if (tell)
            c->SendGone();
        if (m_events)
            m_events->SocketDisconnected(c); // the leaving one still counts here
        m_connections.removeOne(c);
        if (m_left.size() < 4096)
            m_left.insert(c->Peer);
        if (m_link)
            m_link->RemoveTopicKey(m_link->Root() + Upstream(c->Peer));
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
    bool m_valid = false;
    RelayLink::Config m_config;
    Id m_session;
    RelaySeal::KeyPair m_keys;
    Key m_doorSecret;
    bool m_active = false;
    bool m_reconnecting = false;
    RelayLink *m_link = nullptr;
    QList<TRelayConnection *> m_connections;
    QSet<Id> m_left;
    QElapsedTimer m_clock;
    qint64 m_answerSecond = -1;
    int m_answers = 0;
};

// The Settings window's "Test relay": the broker's log-in and one
// subscription under a fresh random code, so nothing of a game is touched.
class TRelayBrokerProbe final : public TRelayProbe {
public:
    TRelayBrokerProbe(const TRelayOptions &options, bool ready, std::function<void(int)> done)
        : m_done(std::move(done))
    {
        TRelayOptions o = options;
        o.InviteCode = QString::fromLatin1(RelaySeal::RandomId().toHex());
        bool valid = false;
        RelayLink::Config config = BrokerConfig(o, &valid);
        if (!ready || !valid) {
            QTimer::singleShot(0, &m_guard, [this] { Finish(RELAY_BAD_ADDRESS); });
            return;
        }
        config.subscriptions = {QByteArrayLiteral("/s")};
        m_link = std::make_unique<RelayLink>(std::move(config));
        m_link->OnUp = [this] { QTimer::singleShot(0, &m_guard, [this] { Finish(0); }); };
        m_link->OnFailed = [this](int error) { QTimer::singleShot(0, &m_guard, [this, error] { Finish(error); }); };
        m_link->OnLost = [this] { QTimer::singleShot(0, &m_guard, [this] { Finish(RELAY_UNREACHABLE); }); };
        m_link->Start();
    }

private:
    void Finish(int result)
    {
        if (m_link)
            m_link->Stop();
        if (auto done = std::exchange(m_done, nullptr))
            done(result);
    }

    QObject m_guard; // its timers die with the probe
    std::unique_ptr<RelayLink> m_link;
    std::function<void(int)> m_done;
};

class TRelaySocketFactory final : public TRelayFactory {
public:
    TClientBackend *NewClient(TSocketEvents &events, const TRelayOptions &options) override
    {
        TRelayOptions o = options;
        if (!Init())
            o.Broker.clear(); // nothing can be sealed: fail as an unreadable broker would, and send nothing
        return new TRelayClient(events, o);
    }
    TServerBackend *NewServer(TSocketEvents &events, const TRelayOptions &options) override
    {
        TRelayOptions o = options;
        if (!Init())
            o.Broker.clear();
        return new TRelayServer(events, o);
    }

    TRelayProbe *NewProbe(const TRelayOptions &options, std::function<void(int result)> done) override
    {
        return new TRelayBrokerProbe(options, Init(), std::move(done));
    }

private:
    static bool Init()
    {
        static const bool ready = [] {
            if (!RelaySeal::Init())
                return false;
            return mosquitto_lib_init() == MOSQ_ERR_SUCCESS;
        }();
        return ready;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT TRelayFactory *dobrant_relay_factory()
{
    static TRelaySocketFactory factory;
    return &factory;
}
