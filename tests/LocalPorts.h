#pragma once

// Loopback ports for the servers the tests start. A server binds its port
// itself: in this process it listens on port 0 and reads serverPort(); a
// server program binds port 0 and reports the port it got, or, when it must
// be given one, is started on a chosen port and started again on another
// should that one be taken (StartOnSomePort).
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// The port a server process reports once it listens: the first number its
// output matches with `pattern` (capture 1). 0 when it ends or says nothing
// within 15 s. What it wrote meanwhile is kept in *said, for the failure.
inline int ReadReportedPort(QProcess &process, const QRegularExpression &pattern, QByteArray *said = nullptr)
{
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    int port = 0;
    while (port == 0 && clock.elapsed() < 15000) {
        output += process.readAllStandardOutput() + process.readAllStandardError();
        const QRegularExpressionMatch m = pattern.match(QString::fromUtf8(output));
        if (m.hasMatch())
            port = m.captured(1).toInt();
        else if (process.state() != QProcess::Running)
            break;
        else if (!process.waitForReadyRead(100))
            QTest::qWait(10); // what it said may be on the other channel
    }
    if (said)
        *said = output;
    return port;
}

// What starting a server on a given port came to.
enum class PortStart { Started, PortTaken, Failed };

// For server programs that cannot bind port 0 themselves: start(port) with
// ports picked at random below the range the system hands out for port 0,
// another one each time the last was taken. The port it started on, or 0.
template <typename Start>
int StartOnSomePort(Start start, int attempts = 10)
{
    for (int i = 0; i < attempts; ++i) {
        const int port = int(QRandomGenerator::global()->bounded(20000, 32000));
        switch (start(port)) {
        case PortStart::Started:
            return port;
        case PortStart::PortTaken:
            continue;
        case PortStart::Failed:
            return 0;
        }
    }
    return 0;
}

// A loopback port that refuses every connection, for as long as this lives:
// bound, so nobody else gets it, and never listening.
class RefusingPort {
public:
    RefusingPort()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), size) == 0
            && ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &size) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~RefusingPort()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RefusingPort(const RefusingPort &) = delete;
    RefusingPort &operator=(const RefusingPort &) = delete;

    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};
