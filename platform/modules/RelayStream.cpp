#include "platform/modules/RelayStream.h"

#include <cstring>

using RelaySeal::Frame;

TRelayConnection::TRelayConnection(QObject *parent, const QString &brokerHost, int brokerPort, int keepAliveSeconds)
    : TSocketConnection(parent)
    , m_host(brokerHost)
    , m_port(brokerPort)
    , m_keepAliveMs(qint64(keepAliveSeconds) * 1000)
    , m_peerWindow(quint32(MaxReceivedBytes))
    , m_toldRoom(quint32(MaxReceivedBytes))
{
    m_clock.start();
    m_tick.setInterval(TickMs);
    connect(&m_tick, &QTimer::timeout, this, [this] { Tick(); });
}

void TRelayConnection::Open()
{
    IsOpen = true;
    m_lastHeard = m_lastSent = m_clock.elapsed();
    m_tick.start();
}

void TRelayConnection::Shut()
{
    IsOpen = false;
    m_tick.stop();
    m_out.clear();
    m_unacked.clear();
}

quint32 TRelayConnection::Room() const
{
    return quint32(qMax<qint64>(0, MaxReceivedBytes - ReceiveLength()));
}

qint64 TRelayConnection::InFlight() const
{
    qint64 bytes = 0;
    for (const Sent &s : m_unacked)
        bytes += s.body.size();
    return bytes;
}

bool TRelayConnection::Transmit(RelaySeal::Kind kind, quint64 seq, const QByteArray &body)
{
    if (!m_linkUp || !Send)
        return false;
    Frame f;
    f.kind = kind;
    f.seq = seq;
    f.body = body;
    f.ack = m_expect - 1;
    f.window = Room();
    if (!Send(f))
        return false;
    m_toldRoom = f.window;
    m_lastSent = m_clock.elapsed();
    return true;
}

int TRelayConnection::SendBuf(const char *buffer, int count)
{
    const int n = QueueBuf(buffer, count);
    if (n > 0)
        Flush();
    return n;
}

int TRelayConnection::QueueBuf(const char *buffer, int count)
{
    if (!IsOpen || count <= 0)
        return 0;
    // The send limit holds for everything not yet acknowledged by the peer.
    if (InFlight() + m_out.size() + count > MaxQueuedBytes) {
        if (OnOverflow)
            OnOverflow(this);
        if (Abort)
            Abort();
        return 0;
    }
    m_out.append(buffer, count);
    if (!m_pumpPosted) {
        m_pumpPosted = true;
        QTimer::singleShot(0, this, [this] {
            m_pumpPosted = false;
            Pump();
        });
    }
    return count;
}

void TRelayConnection::Flush()
{
    Pump();
}

// Sends what the peer has room for, in messages of whole records.
void TRelayConnection::Pump()
{
    while (IsOpen && m_linkUp && !m_out.isEmpty()) {
        const qint64 room = qint64(m_peerWindow) - InFlight();
        qint64 take = qMin<qint64>(qMin<qint64>(m_out.size(), RelaySeal::MaxBodyBytes), room);
        if (take < m_out.size() && take >= 368)
            take -= take % 368;
        if (take <= 0 || (take < 368 && take < m_out.size()))
            return; // the peer's window is full: it tells us when it has read
        const Sent s{m_nextSeq, m_out.left(take), m_clock.elapsed()};
        if (!Transmit(RelaySeal::Data, s.seq, s.body))
            return;
        ++m_nextSeq;
        m_out.remove(0, take);
        m_unacked.push_back(s);
    }
}

void TRelayConnection::OweAck()
{
    if (m_ackPosted)
        return;
    m_ackPosted = true;
    // One acknowledgement for a burst of messages.
    QTimer::singleShot(0, this, [this] {
        m_ackPosted = false;
        if (IsOpen)
            Transmit(RelaySeal::Ack, 0, {});
    });
}

bool TRelayConnection::Take(const Frame &f)
{
    if (!IsOpen)
        return false;
    m_lastHeard = m_clock.elapsed();
    m_suspectUntil = -1;
    // What the peer took of ours: only a number we actually sent counts.
    if (f.ack >= m_peerAck && f.ack < m_nextSeq) {
        while (!m_unacked.empty() && m_unacked.front().seq <= f.ack)
            m_unacked.pop_front();
        m_peerAck = f.ack;
        m_peerWindow = f.window;
    }
    bool arrived = false;
    switch (f.kind) {
    case RelaySeal::Data:
        // Only the next number: a gap or a number from far ahead is not taken,
        // an old one is a copy. Either way the peer hears where we are.
        if (f.seq == m_expect && !f.body.isEmpty() && f.body.size() <= Room()) {
            if (m_readAt > 0) {
                m_in.remove(0, m_readAt);
                m_readAt = 0;
            }
            m_in.append(f.body);
            ++m_expect;
            arrived = true;
        }
        OweAck();
        break;
    case RelaySeal::Probe:
        Transmit(RelaySeal::Ack, 0, {});
        break;
    default:
        break;
    }
    Pump();
    return arrived;
}

int TRelayConnection::ReceiveBuf(char *buffer, int count)
{
    const int n = int(qMin<qsizetype>(count, m_in.size() - m_readAt));
    if (n <= 0)
        return 0;
    memcpy(buffer, m_in.constData() + m_readAt, n);
    m_readAt += n;
    // Room again after a full buffer: tell the sender that waits on it.
    if (IsOpen && m_toldRoom < quint32(MaxReceivedBytes / 2) && Room() >= quint32(MaxReceivedBytes / 2))
        OweAck();
    return n;
}

void TRelayConnection::LinkDown()
{
    m_linkUp = false;
}

void TRelayConnection::LinkUp()
{
    m_linkUp = true;
    // The peer may still be on its way back: its silence counts from now.
    m_lastHeard = m_clock.elapsed();
    if (!IsOpen)
        return;
    for (Sent &s : m_unacked) {
        s.at = m_clock.elapsed();
        if (!Transmit(RelaySeal::Data, s.seq, s.body))
            return;
    }
    Transmit(RelaySeal::Probe, 0, {});
    Pump();
}

void TRelayConnection::Ping()
{
    if (IsOpen)
        Transmit(RelaySeal::Probe, 0, {});
}

void TRelayConnection::Suspect()
{
    if (!IsOpen)
        return;
    // A will may be old news, or published by the broker on its own: only a
    // peer that does not answer our question is gone.
    const qint64 deadline = m_clock.elapsed() + qMax<qint64>(3000, m_keepAliveMs / 2);
    if (m_suspectUntil < 0 || deadline < m_suspectUntil)
        m_suspectUntil = deadline;
    Transmit(RelaySeal::Probe, 0, {});
}

void TRelayConnection::SendGone()
{
    if (!IsOpen)
        return;
    Pump();
    // What the peer has not acknowledged goes once more before we leave.
    for (const Sent &s : m_unacked)
        Transmit(RelaySeal::Data, s.seq, s.body);
    Transmit(RelaySeal::Gone, m_nextSeq, {});
}

void TRelayConnection::Tick()
{
    if (!IsOpen || !m_linkUp)
        return;
    const qint64 now = m_clock.elapsed();
    if (now - m_lastHeard > 2 * m_keepAliveMs || (m_suspectUntil >= 0 && now > m_suspectUntil)) {
        if (PeerGone)
            PeerGone();
        return;
    }
    // Not acknowledged in time: everything from the oldest on goes again.
    if (!m_unacked.empty() && now - m_unacked.front().at >= ResendMs) {
        for (Sent &s : m_unacked) {
            s.at = now;
            if (!Transmit(RelaySeal::Data, s.seq, s.body))
                return;
        }
    }
    // Waiting on a full window whose opening we may have missed.
    if (!m_out.isEmpty() && m_unacked.empty() && now - m_lastProbe >= ResendMs) {
        m_lastProbe = now;
        Transmit(RelaySeal::Probe, 0, {});
    }
    if (m_suspectUntil >= 0 && now - m_lastProbe >= 1000) {
        m_lastProbe = now;
        Transmit(RelaySeal::Probe, 0, {});
    }
    if (now - m_lastSent >= m_keepAliveMs / 2)
        Transmit(RelaySeal::Ack, 0, {});
}
