#pragma once

#include "platform/Sockets.h"
#include "platform/modules/RelaySeal.h"

#include <QElapsedTimer>
#include <QTimer>
#include <deque>
#include <functional>

// One peer's stream through the broker, as reliable as TCP on a LAN: bytes
// leave numbered; the peer takes only the next number, so nothing is skipped,
// doubled or reordered; it acknowledges what it took and says how much room
// it has left, and we send no more than that (a peer that does not read holds
// us back instead of dropping); what is not acknowledged in time goes again.
// Each side hears from the other at least every half keep-alive; a peer
// silent for twice the keep-alive is gone. While the broker is away the
// stream pauses and the silence does not count.
class TRelayConnection final : public TSocketConnection {
public:
    TRelayConnection(QObject *parent, const QString &brokerHost, int brokerPort, int keepAliveSeconds);

    // Publishes a frame of ours (kind, sequence and body filled in; the owner
    // adds the names and the seal); false while the broker is away.
    std::function<bool(RelaySeal::Frame &frame)> Send;
    std::function<void()> Abort;    // closes this connection, with its disconnect event
    std::function<void()> PeerGone; // the peer fell silent

    bool IsOpen = false;
    RelaySeal::Id Peer;  // the client (on the server)
    RelaySeal::Id Nonce; // the client's nonce, which its will names
    QString Local;       // our end of the link to the broker
    int LocalPortNumber = 0;

    // Opens the stream: the peer is heard from now on.
    void Open();
    // A frame from the peer, already opened with the link's key and checked
    // for its names. True when records came that the owner should announce.
    bool Take(const RelaySeal::Frame &frame);
    // The broker went away, or came back: pause, or resend at once.
    void LinkDown();
    void LinkUp();
    // Asks the peer for word at once (its answer also confirms a join).
    void Ping();
    // The peer's will was published: ask it, and give it little time to answer.
    void Suspect();
    // An orderly leave: what waits goes out, then word that we are gone.
    void SendGone();
    void Shut();

    int SendBuf(const char *buffer, int count) override;
    int QueueBuf(const char *buffer, int count) override;
    void Flush() override;
    int ReceiveBuf(char *buffer, int count) override;
    qint64 ReceiveLength() const override { return m_in.size() - m_readAt; }
    bool Connected() const override { return IsOpen; }
    // The peer is reached through the broker: its address is the one people can name.
    QString RemoteAddress() const override { return m_host; }
    int RemotePort() const override { return m_port; }
    QString LocalAddress() const override { return Local; }
    int LocalPort() const override { return LocalPortNumber; }

    // Resend when a message is not acknowledged within this time.
    static constexpr int ResendMs = 800;
    static constexpr int TickMs = 200;

private:
    struct Sent {
        quint64 seq;
        QByteArray body;
        qint64 at;
    };

    void Tick();
    void Pump();
    bool Transmit(RelaySeal::Kind kind, quint64 seq, const QByteArray &body);
    void OweAck();
    quint32 Room() const;
    qint64 InFlight() const;

    QString m_host;
    int m_port;
    qint64 m_keepAliveMs;
    QByteArray m_out; // not sent yet
    std::deque<Sent> m_unacked;
    quint64 m_nextSeq = 1;
    quint64 m_peerAck = 0;
    quint32 m_peerWindow;
    quint64 m_expect = 1;
    QByteArray m_in;
    qsizetype m_readAt = 0;
    quint32 m_toldRoom;
    bool m_linkUp = true;
    bool m_ackPosted = false;
    bool m_pumpPosted = false;
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_lastHeard = 0;
    qint64 m_lastSent = 0;
    qint64 m_lastProbe = 0;
    qint64 m_suspectUntil = -1;
};
