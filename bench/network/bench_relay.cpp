// Internet Play benchmark, through a mosquitto broker it starts on loopback.
//
//   bench_relay latency C T   a server panel and C client processes, each with
//                             its own panel, all in Internet Play; T throws on
//                             the server; prints the time from each throw to
//                             the dice arriving at each client
//   bench_relay records N     N dice records from a relay server to a client
//                             panel: records per second through one broker
//   bench_relay flood MB      a stranger floods the game's server topic with MB
//                             megabytes, first of random bytes, then of messages
//                             sealed with the code; prints the server's memory
//   bench_relay derive N      the cost of turning an invite code into its key
//                             and topics (Argon2id), N times
//   bench_relay client CODE   one client of "latency"
//
// As in bench_network, the game window behind each panel only notes when the
// dice were shown.

#include "BenchSupport.h"
#include "net/PlayHost.h"
#include "net/PlayInfo.h"
#include "net/InviteCode.h"
#include "net/NetworkPanel.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "platform/modules/RelaySeal.h"
#include "rules/GameState.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mosquitto.h>
#include <sodium.h>
#include <random>
#include <vector>


namespace {

using namespace bench;

// Bytes this process has read through system calls, sockets included.
qint64 ReadBytes()
{
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// A broker on a loopback port, and a settings file that names it. mosquitto
// must be given its port: one is picked, and another should it be taken.
struct Broker {
    QTemporaryDir dir;
    QProcess process;
    int port = 0;
    QString settings;

    bool Start()
    {
        QString program = QStandardPaths::findExecutable(QStringLiteral("mosquitto"), {QStringLiteral("/usr/sbin")});
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(QStringLiteral("mosquitto"));
        if (program.isEmpty()) {
            std::fprintf(stderr, "mosquitto is not installed (Debian package mosquitto)\n");
            return false;
        }
        for (int attempt = 0; attempt < 10 && port == 0; ++attempt) {
            const int candidate = int(QRandomGenerator::global()->bounded(20000, 32000));
            QFile conf(dir.filePath(QStringLiteral("mosquitto.conf")));
            conf.open(QIODevice::WriteOnly);
            const QString logPath = dir.filePath(QStringLiteral("broker%1.log").arg(attempt));
            conf.write(QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\npersistence false\nuser root\n"
                                      "log_dest file %2\nlog_type error\nlog_type information\n" // not a line per client
                                      "message_size_limit 4096\nmax_queued_messages 1000\n")
                           .arg(candidate)
                           .arg(logPath)
                           .toUtf8());
            conf.close();
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start(program, {QStringLiteral("-c"), conf.fileName()});
            process.waitForStarted(5000);
            // Its log says it runs once its listener is open, or why it stopped.
            QByteArray said;
            for (int i = 0; i < 200 && !said.contains(" running") && !said.contains("Error") && process.state() == QProcess::Running; ++i) {
                process.waitForFinished(50);
                QFile log(logPath);
                if (log.open(QIODevice::ReadOnly))
                    said = log.readAll();
            }
            if (said.contains(" running") && process.state() == QProcess::Running) {
                port = candidate;
            } else {
                process.kill();
                process.waitForFinished(2000);
                if (!said.contains("Address already in use")) {
                    std::fprintf(stderr, "mosquitto did not start: %s\n", said.constData());
                    return false;
                }
            }
        }
        if (port == 0)
            return false;
        settings = dir.filePath(QStringLiteral("Dobrant.conf"));
        QFile s(settings);
        s.open(QIODevice::WriteOnly);
        s.write(QStringLiteral("RelayBroker=mqtt://127.0.0.1:%1\n").arg(port).toUtf8());
        s.close();
        return true;
    }
    ~Broker()
    {
        process.terminate();
        process.waitForFinished(3000);
    }
};

// A panel as a relay server; returns its invite code.
QString Serve(NetworkPanel &frame)
{
    frame.session()->setRole(NetworkSession::Role::Server);
    frame.ShowInternetPlay(true);
    frame.startClicked();
    return frame.inviteCodeEdit->text();
}

void Join(NetworkPanel &frame, const QString &code)
{
    frame.session()->setRole(NetworkSession::Role::Client);
    frame.ShowInternetPlay(true);
    frame.inviteCodeEdit->setText(code);
    frame.startClicked();
}

int Client(const QString &code)
{
    BenchHost host;
    host.keepTimes = true;
    host.shown.reserve(100000);
    NetworkPanel frame;
    frame.session()->setHost(&host);
    SetMessageHandler([](const QString &t) { std::fprintf(stderr, "client message: %s\n", qPrintable(t)); });
    Join(frame, code);
    return PrintShownUntilServerLeaves(frame, host);
}

int Latency(int clients, int throws)
{
    Broker broker;
    if (!broker.Start())
        return 1;
    Settings::SetSettingsFile(broker.settings);
    BenchHost host;
    NetworkPanel frame;
    frame.session()->setHost(&host);
    SetMessageHandler([](const QString &t) { std::fprintf(stderr, "server message: %s\n", qPrintable(t)); });
    const QString code = Serve(frame);

    std::vector<QProcess *> children;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), broker.dir.path() + QStringLiteral("/home"));
    QDir().mkpath(broker.dir.path() + QStringLiteral("/home/Dobrant"));
    QFile::copy(broker.settings, broker.dir.path() + QStringLiteral("/home/Dobrant/Dobrant.conf"));
    for (int i = 0; i < clients; ++i) {
        auto *p = new QProcess;
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("client"), code});
        children.push_back(p);
    }
    return ThrowToClients(frame, children, throws, 60000, 500,
                          QStringLiteral("(c) throw on the server to dice shown on each of %1 relay clients "
                                         "through a loopback broker")
                              .arg(clients));
}

int Records(int records)
{
    Broker broker;
    if (!broker.Start())
        return 1;
    Settings::SetSettingsFile(broker.settings);
    SetMessageHandler([](const QString &t) { std::fprintf(stderr, "message: %s\n", qPrintable(t)); });
    // A bare relay server component sends; a client panel dispatches.
    const QString code = InviteCode::Make();
    TServerSocket server;
    TRelayOptions options;
    options.Broker = QStringLiteral("mqtt://127.0.0.1:%1").arg(broker.port);
    options.InviteCode = InviteCode::Canonical(code);
    server.Relay = options;
    server.Open();
    BenchHost host;
    NetworkPanel frame;
    frame.session()->setHost(&host);
    frame.session()->setNetworkGame(true);
    Join(frame, code);
    if (!SpinUntil([&] { return server.ActiveConnections() == 1 && frame.session()->clientSocket()->Socket()->Connected(); }, 30000))
        return 1;
    int dice[5] = {1, 2, 3, 4, 5};
    const QByteArray record = DiceRecord(dice).ToWire();
    QByteArray batch;
    for (int i = 0; i < 64; ++i)
        batch += record;
    TSocketConnection *c = server.Connections(0);
    QElapsedTimer clock;
    clock.start();
    qint64 sent = 0;
    while (sent < records) {
        // Keep well inside the send bound: a batch out, then wait for the client to follow.
        c->SendBuf(batch.constData(), int(batch.size()));
        sent += 64;
        SpinUntil([&] { return host.shownCount >= sent - 2048; }, 30000);
    }
    if (!SpinUntil([&] { return host.shownCount >= sent; }, 60000)) {
        std::fprintf(stderr, "client handled %lld of %lld records\n", host.shownCount, sent);
        return 1;
    }
    const double secs = clock.nsecsElapsed() / 1e9;
    std::printf("(d) dice records from a relay server to a client panel through one broker\n");
    std::printf("    %lld records in %.3f s = %.0f records/s\n", sent, secs, sent / secs);
    return 0;
}

int Flood(int megabytes)
{
    Broker broker;
    if (!broker.Start())
        return 1;
    Settings::SetSettingsFile(broker.settings);
    int boxes = 0;
    SetMessageHandler([&](const QString &) { ++boxes; });
    BenchHost host;
    NetworkPanel frame;
    frame.session()->setHost(&host);
    const QString code = Serve(frame);
    const QByteArray canonical = InviteCode::Canonical(code).toUtf8();
    Spin(1000);
    const int memoBefore = frame.chatMemo->document()->blockCount();
    const long rssStart = RssKb();

    long peak = rssStart;
    const qint64 readStart = ReadBytes();
    for (int pass = 0; pass < 2; ++pass) {
        // The stranger runs in a process of its own: only the server's memory counts.
        QProcess stranger;
        stranger.setProcessChannelMode(QProcess::ForwardedChannels);
        stranger.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("stranger"), QString::number(broker.port), QString::fromUtf8(canonical),
                        QString::number(megabytes), QString::number(pass)});
        QElapsedTimer clock;
        clock.start();
        QTimer sample;
        QObject::connect(&sample, &QTimer::timeout, [&] { peak = std::max(peak, RssKb()); });
        sample.start(20);
        SpinUntil([&] { return stranger.state() == QProcess::NotRunning; }, 600000);
        const double secs = clock.elapsed() / 1000.0;
        SpinUntil([] { return false; }, 2000);
        peak = std::max(peak, RssKb());
        std::printf("(e) %s: %d MB in %.1f s to the server's topic\n",
                    pass == 0 ? "random bytes, no code" : "sealed with the code, from no client", megabytes, secs);
    }
    std::printf("    the server read %.0f MB in all\n", (ReadBytes() - readStart) / 1048576.0);
    std::printf("    server RSS %ld kB at the start, peak %ld kB (+%.1f MiB); %d boxes, %d new memo lines, %d clients\n",
                rssStart, peak, (peak - rssStart) / 1024.0, boxes,
                frame.chatMemo->document()->blockCount() - memoBefore, frame.session()->serverSocket()->ActiveConnections());
    return 0;
}

// The flood's sender: MB megabytes to the game's server topic, random bytes
// (pass 0) or messages sealed with the code from made-up senders (pass 1).
int Stranger(int port, const QByteArray &canonical, int megabytes, int pass)
{
    mosquitto_lib_init();
    RelaySeal::Init();
    mosquitto *raw = mosquitto_new(nullptr, true, nullptr);
    if (mosquitto_connect(raw, "127.0.0.1", port, 60) != MOSQ_ERR_SUCCESS)
        return 1;
    const auto secrets = RelaySeal::DeriveFromCode(canonical);
    if (!secrets)
        return 1;
    const QByteArray topic = secrets->root + "/s";
    const RelaySeal::Key key = secrets->key;
    std::mt19937 rng(5);
    const qint64 total = qint64(megabytes) * 1024 * 1024;
    qint64 sent = 0;
    while (sent < total) {
        QByteArray payload;
        if (pass == 0) {
            payload.resize(4000);
            for (char &ch : payload)
                ch = char(rng());
        } else {
            RelaySeal::Frame f{RelaySeal::Data, RelaySeal::RandomId(), RelaySeal::RandomId(), rng(),
                               QByteArray(RelaySeal::MaxBodyBytes, 'x')};
            payload = RelaySeal::Seal(key, topic, f);
        }
        mosquitto_publish(raw, nullptr, topic.constData(), int(payload.size()), payload.constData(), 0, false);
        sent += payload.size();
        // Write it out as we go, so the sender holds little.
        while (mosquitto_want_write(raw))
            mosquitto_loop(raw, 10, 1);
        mosquitto_loop(raw, 0, 1);
    }
    mosquitto_disconnect(raw);
    mosquitto_loop(raw, 100, 1);
    mosquitto_destroy(raw);
    return 0;
}

// What turning an invite code into its key and topics costs (Argon2id,
// interactive limits): what every Create and Connect pays once, off the GUI
// thread, and what a guesser pays for each guess.
int Derive(int rounds)
{
    if (!RelaySeal::Init())
        return 1;
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const QByteArray code = InviteCode::Canonical(InviteCode::Make()).toUtf8();
        QElapsedTimer clock;
        clock.start();
        if (!RelaySeal::DeriveFromCode(code))
            return 1;
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("(f) invite code to key and topics (Argon2id, interactive: 64 MiB, 2 passes), %d codes\n", rounds);
    std::printf("    median %.1f ms, worst %.1f ms\n", ms[ms.size() / 2], ms.back());
    // The Argon2id step by itself, with the same limits: nearly all of the above.
    std::vector<double> hashMs;
    unsigned char key[32];
    const unsigned char salt[crypto_pwhash_SALTBYTES] = {};
    for (int i = 0; i < rounds; ++i) {
        const QByteArray code = InviteCode::Canonical(InviteCode::Make()).toUtf8();
        QElapsedTimer clock;
        clock.start();
        if (crypto_pwhash(key, sizeof key, code.constData(), quint64(code.size()), salt, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
            != 0)
            return 1;
        hashMs.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(hashMs.begin(), hashMs.end());
    std::printf("    of which crypto_pwhash (Argon2id13, OPSLIMIT/MEMLIMIT_INTERACTIVE) alone: median %.1f ms, worst %.1f ms\n",
                hashMs[hashMs.size() / 2], hashMs.back());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("latency"))
        return Latency(args.value(2, QStringLiteral("14")).toInt(), args.value(3, QStringLiteral("300")).toInt());
    if (mode == QLatin1String("records"))
        return Records(args.value(2, QStringLiteral("100000")).toInt());
    if (mode == QLatin1String("flood"))
        return Flood(args.value(2, QStringLiteral("200")).toInt());
    if (mode == QLatin1String("derive"))
        return Derive(args.value(2, QStringLiteral("10")).toInt());
    if (mode == QLatin1String("client"))
        return Client(args.value(2));
    if (mode == QLatin1String("stranger"))
        return Stranger(args.value(2).toInt(), args.value(3).toUtf8(), args.value(4).toInt(), args.value(5).toInt());
    std::fprintf(stderr, "usage: bench_relay latency CLIENTS THROWS | records N | flood MB | derive N\n");
    return 2;
}
