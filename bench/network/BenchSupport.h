// What the network benchmarks share: a clock common to every process, a
// stand-in for the game window that notes when the dice were shown, waits
// that keep the event loop turning, and the resident memory.
#pragma once

#include "net/PlayHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <chrono>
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
    QString HumansText() const override { return QStringLiteral("2"); }
    QString ComputersText() const override { return QStringLiteral("3"); }
    void SetHumansText(const QString &) override {}
    void SetComputersText(const QString &) override {}
    void CreateGame() override {}
    void LoadBitmaps() override
    {
        ++shownCount;
        if (keepTimes)
            shown.push_back(NowNs());
    }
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

} // namespace bench
