// Floods the real main window over loopback, as server and as client, from
// raw peers in child processes (so that this process holds only the window
// under test), and checks that its resident memory stays put while a
// well-behaved peer alongside still gets its dice.

#include "GameFixture.h"
#include "NetTestSupport.h"

#include "net/NetworkPanel.h"
#include "net/NetworkRecords.h"
#include "platform/RadioGroup.h"

#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back for a while (256 MiB by default)
// to catch late uses; that would be counted here as memory the window keeps.
extern "C" const char *__asan_default_options() { return "quarantine_size_mb=1"; }
#endif

namespace {

constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 AllowedGrowth = 20 * MiB;

qint64 ResidentBytes()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    qint64 kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %lld kB", &kb) == 1)
            break;
    std::fclose(status);
    return kb * 1024;
}

// ---- the raw peers, run in a child process --------------------------------

int ConnectTo(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(quint16(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int Listen(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(quint16(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0 || listen(fd, 4) != 0)
        return -1;
    return fd;
}

// The port a socket is bound to (the one the system chose for port 0).
int BoundPort(int fd)
{
    sockaddr_in at{};
    socklen_t size = sizeof at;
    if (getsockname(fd, reinterpret_cast<sockaddr *>(&at), &size) != 0)
        return -1;
    return ntohs(at.sin_port);
}

// Sends batch over and over until `total` bytes are out; reads and drops
// what comes back when `reads`. A connection the other side closes is made
// anew: `reopen` connects again (client peers) or accepts the next one
// (server peers). Prints the bytes sent and the number of closes.
int Flood(const QByteArray &batch, qint64 total, bool reads, const std::function<int()> &reopen)
{
    int fd = reopen();
    qint64 sent = 0;
    qint64 batchAt = 0;
    int closes = 0;
    char sink[65536];
    while (sent < total) {
        if (fd < 0)
            return 2;
        pollfd p{fd, short(POLLOUT | (reads ? POLLIN : 0)), 0};
        if (poll(&p, 1, 10000) <= 0)
            return 3; // stuck: the other side neither reads nor closes
        bool lost = (p.revents & (POLLERR | POLLHUP)) != 0;
        if (!lost && (p.revents & POLLIN)) {
            const ssize_t n = recv(fd, sink, sizeof sink, MSG_DONTWAIT);
            lost = n == 0 || (n < 0 && errno != EAGAIN);
        }
        if (!lost && (p.revents & POLLOUT)) {
            const ssize_t n = send(fd, batch.constData() + batchAt, size_t(batch.size() - batchAt), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += n;
                batchAt = (batchAt + n) % batch.size();
            } else if (n < 0 && errno != EAGAIN) {
                lost = true;
            }
        }
        if (lost) {
            close(fd);
            ++closes;
            batchAt = 0; // a new connection starts on a record's first byte
            fd = reopen();
        }
    }
    close(fd);
    std::printf("%lld %d\n", static_cast<long long>(sent), closes);
    return 0;
}

QByteArray Repeat(const QList<TPlayInfo> &records, int times)
{
    QByteArray one;
    for (const TPlayInfo &r : records)
        one += r.ToWire();
    return one.repeated(times);
}

int RunPeer(const QString &mode, int port, qint64 total)
{
    const TPlayInfo chat = ChatFrom(QStringLiteral("flood"), QStringLiteral("hi"), 99);
    const int dice[5] = {2, 3, 4, 5, 6};
    auto again = [port] {
        for (int i = 0; i < 200; ++i) {
            const int fd = ConnectTo(port);
            if (fd >= 0)
                return fd;
            usleep(10000);
        }
        return -1;
    };
    if (mode == QLatin1String("ask-read"))
        return Flood(Repeat({CountRequestRecord()}, 100), total, true, again);
    if (mode == QLatin1String("ask-deaf"))
        return Flood(Repeat({CountRequestRecord()}, 100), total, false, again);
    if (mode == QLatin1String("chat-read"))
        return Flood(Repeat({chat}, 100), total, true, again);

    const int listener = Listen(port);
    if (listener < 0)
        return 4;
    std::printf("listening %d\n", BoundPort(listener));
    std::fflush(stdout);
    auto next = [listener] {
        pollfd p{listener, POLLIN, 0};
        return poll(&p, 1, 20000) > 0 ? accept(listener, nullptr, nullptr) : -1;
    };
    if (mode == QLatin1String("serve-read"))
        return Flood(Repeat({DiceRecord(dice), chat, AskRecord()}, 40), total, true, next);
    if (mode == QLatin1String("serve-deaf"))
        return Flood(Repeat({AskRecord()}, 100), total, false, next);
    if (mode == QLatin1String("serve-numbered")) {
        // An answer that opens a box, then numbered chat lines, once.
        TPlayInfo bad;
        bad.SetTextBytes("ThePlayersAre:x");
        QByteArray all = bad.ToWire();
        for (int i = 1; all.size() < total; ++i)
            all += ChatFrom(QStringLiteral("n"), QString::number(i), 99).ToWire();
        return Flood(all, all.size(), true, next);
    }
    return 5;
}

// ---- the test side ----------------------------------------------------------

struct PeerProcess {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    mutable QByteArray output;
    void Start(const QString &mode, int port, qint64 bytes)
    {
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--flood-peer"), mode, QString::number(port), QString::number(bytes)});
    }
    bool Done() const { return process->state() == QProcess::NotRunning; }
    int port = 0; // where a serving peer listens
    // For a peer that serves: waits until it listens and takes its port.
    bool Listening()
    {
        const bool up = WaitFor([&] {
            output += process->readAllStandardOutput();
            return (output.startsWith("listening ") && output.contains('\n')) || Done();
        }, 30000) && !Done();
        if (up)
            port = output.mid(10, output.indexOf('\n') - 10).toInt();
        return up && port > 0;
    }
    // Bytes it sent and times its connection was closed; -1 if it failed.
    QPair<qint64, int> Result() const
    {
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
            return {-1, process->exitCode()};
        output += process->readAllStandardOutput();
        const QList<QByteArray> parts = output.trimmed().split('\n').last().split(' ');
        return {parts.value(0).toLongLong(), parts.value(1).toInt()};
    }
};

// Samples resident memory while the event loop runs.
struct RssWatch {
    qint64 start = ResidentBytes();
    qint64 peak = start;
    QTimer timer;
    RssWatch()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { peak = std::max(peak, ResidentBytes()); });
        timer.start(20);
    }
    qint64 Growth() const { return peak - start; }
};

} // namespace

class TestNetFlood : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

    NetworkPanel *Panel() const { return fx->form->setupPanel->networkPanel; }

    void ChooseRole(int role)
    {
        QTest::mouseClick(fx->form->setupPanel->playModeChoice->item(1), Qt::LeftButton);
        QTest::mouseClick(fx->form->setupPanel->roleChoice->item(role), Qt::LeftButton);
    }

    // Runs the event loop until every peer is done; `tick` runs every 100 ms.
    bool RunUntilDone(std::vector<PeerProcess> &peers, const std::function<void()> &tick)
    {
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, tick);
        ticker.start(100);
        return WaitFor([&] { return std::all_of(peers.begin(), peers.end(), [](const PeerProcess &p) { return p.Done(); }); },
                       240000);
    }

    static void Report(const char *what, const RssWatch &rss, qint64 sent)
    {
        qInfo("%s: %.1f MB sent; resident %.1f MiB at the start, %.1f MiB at most (+%.1f MiB)", what, sent / 1e6,
              rss.start / double(MiB), rss.peak / double(MiB), rss.Growth() / double(MiB));
    }

private slots:
    void init()
    {
        fx = std::make_unique<GameFixture>();
    }

    void cleanup() { fx.reset(); }

    void serverStaysBoundedUnderFlood()
    {
        // Peers that ask and read, ask and never read, and chat, together send 200 MB to a server with Enable Chat ticked: its memory stays within bounds and a well-behaved client still gets the dice of every throw.
        ChooseRole(0);
        Panel()->session()->start(Panel()->nicknameEdit->text(), QString(), 0);
        QVERIFY(Panel()->session()->serverSocket()->Active());
        const int port = Panel()->session()->listeningPort();

        QTcpSocket good;
        good.connectToHost(QHostAddress::LocalHost, quint16(port));
        TakeOne(&good); // its identifier
        fx->create("2", "1");
        QCOMPARE(TakeOne(&good).ToWire(), AskRecord().ToWire());
        SendRecord(&good, CountRequestRecord());
        QCOMPARE(TakeOne(&good).TextBytes(), QByteArray("ThePlayersAre:21"));
        Panel()->enableChatCheck->setChecked(true);

        // The good client takes everything; it counts the dice records it gets.
        int diceSeen = 0;
        QByteArray carry;
        connect(&good, &QTcpSocket::readyRead, this, [&] {
            carry += good.readAll();
            qsizetype at = 0;
            for (; at + TPlayInfo::Size <= carry.size(); at += TPlayInfo::Size)
                if (TPlayInfo::FromWire(carry.constData() + at).HasDice())
                    ++diceSeen;
            carry.remove(0, at);
        });
        QTest::qWait(200);

        int closedLines = 0;
        connect(Panel(), &NetworkPanel::MemoLineAdded, this, [&](const QString &line) {
            closedLines += line.endsWith(QStringLiteral(": it does not read what is sent to it"));
        });
        RssWatch rss;
        std::vector<PeerProcess> peers(3);
        peers[0].Start(QStringLiteral("ask-read"), port, 110 * MiB);
        peers[1].Start(QStringLiteral("ask-deaf"), port, 60 * MiB);
        peers[2].Start(QStringLiteral("chat-read"), port, 30 * MiB);
        int throws = 0;
        QList<int> lateThrows;
        QVERIFY(RunUntilDone(peers, [&] {
            // Each throw's dice must have come before the next throw.
            if (diceSeen < throws)
                lateThrows << throws;
            fx->throwDice();
            ++throws;
        }));
        QVERIFY(WaitFor([&] { return diceSeen == throws; }));

        qint64 sent = 0;
        for (const PeerProcess &peer : peers) {
            const auto result = peer.Result();
            QVERIFY2(result.first >= 0, qPrintable(QStringLiteral("peer failed with %1").arg(result.second)));
            sent += result.first;
        }
        Report("server", rss, sent);
        QVERIFY(sent >= 200 * MiB);
        QVERIFY2(rss.Growth() < AllowedGrowth, qPrintable(QString::number(rss.Growth() / double(MiB))));
        QVERIFY(peers[1].Result().second > 0); // the deaf peer was closed, and came back
        QVERIFY(closedLines > 0);
        QCOMPARE(Panel()->chatMemo->blockCount(), NetworkPanel::MaxMemoLines);
        QVERIFY2(lateThrows.size() <= throws / 10, qPrintable(QStringLiteral("%1 of %2 throws late").arg(lateThrows.size()).arg(throws)));
        QVERIFY(good.state() == QAbstractSocket::ConnectedState);
    }

    void recordsWaitInTheSocketWhileABoxIsOpen()
    {
        // While a record's message box stays open a server sends 16 MB more: memory stays put, the sender is held back, and once the box closes every record is handled in order.
        const qint64 total = 16 * MiB;
        std::vector<PeerProcess> peers(1);
        peers[0].Start(QStringLiteral("serve-numbered"), 0, total);
        QVERIFY(peers[0].Listening());
        ChooseRole(1);
        Panel()->addressEdit->setText(QStringLiteral("127.0.0.1"));
        Panel()->portEdit->setText(QString::number(peers[0].port));
        Panel()->enableChatCheck->setChecked(true);

        RssWatch rss;
        int boxes = 0;
        qint64 growthWithBoxOpen = 0;
        SetMessageHandler([&](const QString &text) {
            QCOMPARE(text, CountAnswerRefusedText());
            ++boxes;
            QTest::qWait(1500); // the user reads the box for a while
            growthWithBoxOpen = rss.Growth();
            QVERIFY(!peers[0].Done()); // held back
        });
        QTest::mouseClick(Panel()->startButton, Qt::LeftButton);
        QVERIFY(RunUntilDone(peers, [] {}));
        const auto result = peers[0].Result();
        QVERIFY2(result.first >= 0, qPrintable(QStringLiteral("peer failed with %1").arg(result.second)));
        const int records = int(total / TPlayInfo::Size);
        QVERIFY(WaitFor([&] { return Panel()->chatMemo->toPlainText().endsWith(QStringLiteral("n: %1").arg(records)); }));
        Report("client, box open", rss, result.first);
        QCOMPARE(boxes, 1);
        QVERIFY2(growthWithBoxOpen < AllowedGrowth, qPrintable(QString::number(growthWithBoxOpen / double(MiB))));
        QVERIFY2(rss.Growth() < AllowedGrowth, qPrintable(QString::number(rss.Growth() / double(MiB))));
        const QStringList lines = Panel()->chatMemo->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), NetworkPanel::MaxMemoLines);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i], QStringLiteral("n: %1").arg(records - NetworkPanel::MaxMemoLines + 1 + i));
    }

    void clientStaysBoundedUnderFlood_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("server reads the answers") << "serve-read";
        QTest::newRow("server never reads") << "serve-deaf";
    }

    void clientStaysBoundedUnderFlood()
    {
        // A server sends a client 200 MB of dice, chat and "ask:" records, reading the answers or not: the client's memory stays within bounds, and one that does not read is closed, named in the memo, and can connect again.
        QFETCH(QString, mode);
        const bool reads = mode == QLatin1String("serve-read");
        std::vector<PeerProcess> peers(1);
        peers[0].Start(mode, 0, 200 * MiB);
        QVERIFY(peers[0].Listening());

        ChooseRole(1);
        Panel()->addressEdit->setText(QStringLiteral("127.0.0.1"));
        Panel()->portEdit->setText(QString::number(peers[0].port));
        Panel()->enableChatCheck->setChecked(true);
        Panel()->session()->setNetworkGame(true);
        int closes = 0;
        connect(Panel(), &NetworkPanel::MemoLineAdded, this, [&](const QString &line) {
            closes += line.endsWith(QStringLiteral(": it does not read what is sent to it"));
        });
        RssWatch rss;
        QTest::mouseClick(Panel()->startButton, Qt::LeftButton);
        int reconnects = 0;
        QVERIFY(RunUntilDone(peers, [&] {
            // The user connects again after each close.
            if (reconnects < closes && !Panel()->session()->clientSocket()->Active()) {
                QTest::mouseClick(Panel()->startButton, Qt::LeftButton);
                ++reconnects;
            }
        }));
        const auto result = peers[0].Result();
        QVERIFY2(result.first >= 0, qPrintable(QStringLiteral("peer failed with %1").arg(result.second)));
        Report(reads ? "client, reading server" : "client, deaf server", rss, result.first);
        QVERIFY(result.first >= 200 * MiB);
        QVERIFY2(rss.Growth() < AllowedGrowth, qPrintable(QString::number(rss.Growth() / double(MiB))));
        if (reads) {
            QCOMPARE(closes, 0);
            QCOMPARE(std::vector<int>(theGame().state().Dice, theGame().state().Dice + 5), (std::vector<int>{2, 3, 4, 5, 6}));
            QCOMPARE(Panel()->chatMemo->blockCount(), NetworkPanel::MaxMemoLines);
        } else {
            QVERIFY(closes > 0);
            QCOMPARE(result.second, closes);
        }
        QCOMPARE(fx->messages.texts, QStringList());
    }
};

int main(int argc, char **argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--flood-peer") == 0)
        return RunPeer(QString::fromLatin1(argv[2]), std::atoi(argv[3]), std::atoll(argv[4]));
    QApplication app(argc, argv);
    TestNetFlood test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_netflood.moc"
