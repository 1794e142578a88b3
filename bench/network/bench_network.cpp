// Network benchmark.
//
//   bench_network dispatch N       dice records per second through a client's
//                                  receive dispatch: fed from memory, and
//                                  over loopback TCP from a raw server
//   bench_network latency C T      a server panel and C client processes, each
//                                  with its own panel; T throws on the server;
//                                  prints the time from each throw to the dice
//                                  arriving at each client
//   bench_network client PORT      one such client (started by "latency")
//
// The game window behind each panel is a stand-in that only notes when the
// dice were shown, so the figures are those of the network code.

#include "BenchSupport.h"
#include "net/PlayHost.h"
#include "net/PlayInfo.h"
#include "net/NetworkPanel.h"
#include "platform/Messages.h"
#include "platform/SocketsMemory.h"
#include "rules/GameState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>


namespace {

using namespace bench;

QByteArray DiceStream(int records, std::mt19937 &rng)
{
    std::uniform_int_distribution<int> face(1, 6);
    QByteArray out;
    out.reserve(qsizetype(records) * TPlayInfo::Size);
    for (int i = 0; i < records; ++i) {
        int dice[5];
        for (int &d : dice)
            d = face(rng);
        out += DiceRecord(dice).ToWire();
    }
    return out;
}

int Dispatch(qint64 records)
{
    BenchHost host;
    NetworkPanel frame;
    frame.session()->setHost(&host);
    SetMessageHandler([](const QString &t) { std::fprintf(stderr, "message: %s\n", qPrintable(t)); });
    frame.session()->setNetworkGame(true);
    std::mt19937 rng(7);

    // From memory: a block of 1000 records, handed over in pieces that cut
    // records anywhere, as a socket would.
    const QByteArray block = DiceStream(1000, rng);
    const qsizetype piece = 4001;
    TMemoryConnection memory;
    const long rssBefore = RssKb();
    QElapsedTimer clock;
    clock.start();
    qint64 fed = 0;
    while (fed < records) {
        for (qsizetype at = 0; at < block.size(); at += piece) {
            memory.Deliver(block.constData() + at, std::min(piece, block.size() - at));
            frame.session()->socketRead(&memory);
        }
        fed += 1000;
    }
    const double memorySecs = clock.nsecsElapsed() / 1e9;
    const long rssAfter = RssKb();
    if (host.shownCount != fed) {
        std::fprintf(stderr, "handled %lld of %lld records\n", host.shownCount, fed);
        return 1;
    }

    // Over loopback TCP: a raw server writes the stream, the panel is the client.
    const int tcpRecords = int(std::min<qint64>(records, 200000));
    QTcpServer raw;
    raw.listen(QHostAddress::LocalHost, 0);
    frame.session()->setRole(NetworkSession::Role::Client);
    frame.addressEdit->setText(QStringLiteral("127.0.0.1"));
    frame.portEdit->setText(QString::number(raw.serverPort()));
    frame.startClicked();
    if (!SpinUntil([&] { return raw.hasPendingConnections(); }, 5000))
        return 1;
    QTcpSocket *peer = raw.nextPendingConnection();
    SpinUntil([&] { return frame.PanelText(0) == QLatin1String("Connect"); }, 5000);
    const QByteArray stream = DiceStream(tcpRecords, rng);
    host.shownCount = 0;
    clock.restart();
    peer->write(stream);
    if (!SpinUntil([&] { return host.shownCount == tcpRecords; }, 60000)) {
        std::fprintf(stderr, "loopback: handled %lld of %d records\n", host.shownCount, tcpRecords);
        return 1;
    }
    const double tcpSecs = clock.nsecsElapsed() / 1e9;

    std::printf("(a) client dispatch of dice records\n");
    std::printf("    from memory:  %lld records in %.3f s = %.0f records/s (RSS %ld kB before, %ld kB after)\n",
                fed, memorySecs, fed / memorySecs, rssBefore, rssAfter);
    std::printf("    loopback TCP: %d records in %.3f s = %.0f records/s\n", tcpRecords, tcpSecs,
                tcpRecords / tcpSecs);
    return 0;
}

int Client(int port)
{
    BenchHost host;
    host.keepTimes = true;
    host.shown.reserve(100000);
    NetworkPanel frame;
    frame.session()->setHost(&host);
    SetMessageHandler([](const QString &t) { std::fprintf(stderr, "client message: %s\n", qPrintable(t)); });
    frame.session()->setRole(NetworkSession::Role::Client);
    frame.addressEdit->setText(QStringLiteral("127.0.0.1"));
    frame.portEdit->setText(QString::number(port));
    frame.startClicked();
    return PrintShownUntilServerLeaves(frame, host);
}

int Latency(int clients, int throws)
{
    BenchHost host;
    NetworkPanel frame;
    frame.session()->setHost(&host);
    SetMessageHandler([](const QString &t) { std::fprintf(stderr, "server message: %s\n", qPrintable(t)); });

    // The server listens on a port the system picks and tells it its clients.
    frame.session()->start(frame.nicknameEdit->text(), QString(), 0);
    const int port = frame.session()->listeningPort();

    std::vector<QProcess *> children;
    for (int i = 0; i < clients; ++i) {
        auto *p = new QProcess;
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("client"), QString::number(port)});
        children.push_back(p);
    }
    // The real exchange: every client asks for the counts and joins the game.
    return ThrowToClients(frame, children, throws, 30000, 200,
                          QStringLiteral("(b) throw on the server to dice shown on each of %1 loopback clients")
                              .arg(clients));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("dispatch"))
        return Dispatch(args.value(2, QStringLiteral("1000000")).toLongLong());
    if (mode == QLatin1String("latency"))
        return Latency(args.value(2, QStringLiteral("14")).toInt(), args.value(3, QStringLiteral("300")).toInt());
    if (mode == QLatin1String("client"))
        return Client(args.value(2).toInt());
    std::fprintf(stderr, "usage: bench_network dispatch N | latency CLIENTS THROWS\n");
    return 2;
}
