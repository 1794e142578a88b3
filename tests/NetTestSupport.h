#pragma once

#include "LocalPorts.h"

// Fixtures for the network tests: a fake game window behind the session, and
// raw QTcpSocket/QTcpServer peers that speak play records.

#include "net/PlayHost.h"
#include "net/PlayInfo.h"
#include "rules/Scoring.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QPoint>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

// The five values of a record's dice, as the game holds them.
inline DiceValues DiceOf(const int dice[5])
{
    return {dice[0], dice[1], dice[2], dice[3], dice[4]};
}

struct FakePlayHost : PlayHost {
    QString humans = QStringLiteral("0");
    QString computers = QStringLiteral("0");
    QStringList countCalls;   // "H=2", "C=3" for each game made
    int gamesCreated = 0;
    int gamesJoined = 0;

    QString HumansText() const override { return humans; }
    QString ComputersText() const override { return computers; }
    void CreateNetworkGame(int h, int c) override
    {
        humans = QString::number(h);
        computers = QString::number(c);
        countCalls << QStringLiteral("H=") + humans << QStringLiteral("C=") + computers;
        ++gamesCreated;
    }
    void JoinGame(int h, int c) override
    {
        ++gamesJoined;
        CreateNetworkGame(h, c);
    }
};

// Runs the event loop until pred holds, waking on every event rather than on
// a fixed tick, so that tests of many round trips stay quick.
template <typename Pred>
bool WaitFor(Pred pred, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick; // wakes the wait now and then, so the deadline is seen
    tick.start(20);
    while (!pred()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

inline void SendRecord(QTcpSocket *peer, const TPlayInfo &record)
{
    peer->write(record.ToWire());
    peer->flush();
}

// Waits for n whole records on a raw peer and takes them.
inline bool TakeRecords(QTcpSocket *peer, int n, QList<TPlayInfo> *out, int timeoutMs = 5000)
{
    if (!WaitFor([&] { return peer->bytesAvailable() >= qint64(n) * TPlayInfo::Size; }, timeoutMs))
        return false;
    for (int i = 0; i < n; ++i)
        out->append(TPlayInfo::FromWire(peer->read(TPlayInfo::Size)));
    return true;
}

inline TPlayInfo TakeOne(QTcpSocket *peer)
{
    QList<TPlayInfo> got;
    if (!TakeRecords(peer, 1, &got))
        return TPlayInfo();
    return got.first();
}

inline TPlayInfo ChatFrom(const QString &nickname, const QString &text, int senderId, const char *command = "   ")
{
    TPlayInfo r;
    r.SetText(text);
    r.SetNickname(nickname);
    r.SetSenderId(senderId);
    r.SetCommandBytes(command);
    return r;
}
