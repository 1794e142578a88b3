#pragma once

#include "platform/Sockets.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

// A connection with no network under it: bytes put into Incoming are what the
// peer sent, bytes we send collect in Outgoing. For the fuzz target and the
// dispatch benchmark, which feed the panel far faster than a socket could.
class TMemoryConnection : public TSocketConnection {
public:
    using TSocketConnection::TSocketConnection;

    bool Open = true;
    QByteArray Outgoing;

    void Deliver(const char *bytes, qsizetype count)
    {
        if (m_readAt > 0 && m_readAt == m_incoming.size()) {
            m_incoming.clear();
            m_readAt = 0;
        }
        m_incoming.append(bytes, count);
    }
    void Deliver(const QByteArray &bytes) { Deliver(bytes.constData(), bytes.size()); }

    int SendBuf(const char *buffer, int count) override
    {
        if (!Open)
            return 0;
        Outgoing.append(buffer, count);
        return count;
    }
    int ReceiveBuf(char *buffer, int count) override
    {
        const int n = int(std::min<qsizetype>(count, m_incoming.size() - m_readAt));
        std::memcpy(buffer, m_incoming.constData() + m_readAt, n);
        m_readAt += n;
        return n;
    }
    qint64 ReceiveLength() const override { return m_incoming.size() - m_readAt; }
    bool Connected() const override { return Open; }

private:
    QByteArray m_incoming;
    qsizetype m_readAt = 0;
};
