// What the network benchmarks share: a clock common to every process, a
// stand-in for the game window that notes when the dice were shown, waits
// that keep the event loop turning, and the resident memory.
#pragma once

#include "net/PlayHost.h"
#include "net/NetworkPanel.h"
#include "rules/Game.h"
#include "rules/GameState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace bench {

inline qint64 NowNs()
{
    // CLOCK_MONOTONIC on Linux: one clock for every process on the machine.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct BenchHost : PlayHost {
    std::vector<qint64> shown;
    qint64 shownCount = 0;
    bool keepTimes = false;
    QObject context; // ends the watch below with the host
    BenchHost()
    {
        // A peer's dice are shown when the game says so.
        QObject::connect(&theGame(), &GameEvents::peerDiceShown, &context, [this] {
            ++shownCount;
            if (keepTimes)
                shown.push_back(NowNs());
        });
    }
    QString HumansText() const override { return QStringLiteral("2"); }
    QString ComputersText() const override { return QStringLiteral("3"); }
    void CreateNetworkGame(int, int) override {}
};

inline void Spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Pred>
bool SpinUntil(Pred pred, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(5);
    while (!pred()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

inline long RssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// A client of the latency run: once connected, it waits until the server
// has gone and prints the moment it showed each throw, one a line.
inline int PrintShownUntilServerLeaves(NetworkPanel &frame, const BenchHost &host)
{
    bool wasConnected = false;
    SpinUntil(
        [&] {
            if (frame.session()->clientSocket()->Socket()->Connected())
                wasConnected = true;
            return wasConnected && !frame.session()->clientSocket()->Active();
        },
        600000);
    for (qint64 t : host.shown)
        std::printf("%lld\n", t);
    return 0;
}

// The server frame has every client process of children connected: it asks
// them to join, throws `throws` times and prints, under heading, the time
// from each throw to the dice shown on each client (each client prints the
// moment it showed each throw, one a line). 0 on success.
inline int ThrowToClients(NetworkPanel &frame, std::vector<QProcess *> &children, int throws, int connectMs, int settleMs,
                          const QString &heading)
{
    const int clients = int(children.size());
    if (!SpinUntil([&] { return frame.session()->serverSocket()->ActiveConnections() == clients; }, connectMs)) {
        std::fprintf(stderr, "only %d clients connected\n", frame.session()->serverSocket()->ActiveConnections());
        return 1;
    }
    frame.session()->sendAskToAll();
    Spin(1000);

    std::mt19937 rng(11);
    std::uniform_int_distribution<int> face(1, 6);
    std::vector<qint64> thrown;
    for (int k = 0; k < throws; ++k) {
        DiceValues dice;
        for (int &d : dice)
            d = face(rng);
        thrown.push_back(NowNs());
        frame.session()->sendDice(dice);
        Spin(15);
    }
    Spin(settleMs);
    frame.exitClicked();

    std::vector<double> all;
    std::vector<double> worstPerClient;
    for (QProcess *p : children) {
        p->waitForFinished(30000);
        const QList<QByteArray> lines = p->readAllStandardOutput().split('\n');
        std::vector<qint64> arrived;
        for (const QByteArray &l : lines)
            if (!l.trimmed().isEmpty())
                arrived.push_back(l.trimmed().toLongLong());
        if (int(arrived.size()) != throws) {
            std::fprintf(stderr, "a client saw %zu of %d throws\n", arrived.size(), throws);
            return 1;
        }
        double worst = 0;
        for (int k = 0; k < throws; ++k) {
            const double ms = (arrived[k] - thrown[k]) / 1e6;
            all.push_back(ms);
            worst = std::max(worst, ms);
        }
        worstPerClient.push_back(worst);
        delete p;
    }
    children.clear();
    std::sort(all.begin(), all.end());
    const auto at = [&](double q) { return all[std::min(all.size() - 1, size_t(q * all.size()))]; };
    std::printf("%s (%d throws, %zu deliveries)\n", qPrintable(heading), throws, all.size());
    std::printf("    median %.3f ms, p99 %.3f ms, worst %.3f ms, best %.3f ms\n", at(0.5), at(0.99), all.back(),
                all.front());
    std::printf("    worst per client (ms):");
    for (double w : worstPerClient)
        std::printf(" %.2f", w);
    std::printf("\n");
    return 0;
}

} // namespace bench
