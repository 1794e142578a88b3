#pragma once

// Loopback ports for the servers the tests start.
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// A port nobody listens on right now.
inline int FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A loopback port held bound by holder but not listening: connecting to it
// is refused, and nobody else takes it while holder is bound.
inline int RefusingPort(QAbstractSocket &holder)
{
    if (!holder.bind(QHostAddress::LocalHost, 0))
        return 0;
    return holder.localPort();
}

// Waits until a server process started by the test takes connections on its
// port; false when it died first or took longer than 15 s.
inline bool WaitForPort(int port, const QProcess &process)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000 && process.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (probe.waitForConnected(200)) {
            probe.abort();
            return true;
        }
        QTest::qWait(100);
    }
    return false;
}
