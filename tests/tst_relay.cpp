// Internet Play through a real mosquitto broker on loopback: the relay
// sockets, a game of real main windows (the clients in processes of their
// own, as the game's globals demand), what the broker and a stranger on it
// can see and do, and the messages of a broker that fails.

#include "GameFixture.h"
#include "app/GameKeeper.h"
#include "app/PromptLine.h"
#include "players/StartScreen.h"
#include "rules/SavedGame.h"
#include "NetTestSupport.h"
#include "RelayTestSupport.h"

#include "net/InviteCode.h"
#include "net/NetworkPanel.h"
#include "platform/RadioGroup.h"
#include "platform/Settings.h"
#include "platform/modules/RelaySeal.h"
#include "platform/modules/RelayStream.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QToolButton>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStatusBar>
#include <atomic>
#include <csignal>
#include <limits>
#include <mosquitto.h>
#include <random>
#include <thread>
#include <cstdio>
#include <unistd.h>

namespace {

TRelayOptions Options(const TestBroker &broker, const QString &code)
{
    TRelayOptions o;
    o.Broker = broker.Url();
    o.InviteCode = InviteCode::Canonical(code);
    o.KeepAliveSeconds = 5;
    return o;
}

QByteArray Records(int count, char fill)
{
    return QByteArray(count * TPlayInfo::Size, fill);
}

QByteArray TakeAll(TSocketConnection *c)
{
    QByteArray got;
    char buffer[4096];
    int n;
    while ((n = c->ReceiveBuf(buffer, sizeof buffer)) > 0)
        got.append(buffer, n);
    return got;
}

// The network panel, on the set-up's page as a user reaches it: past the start screen.
NetworkPanel *PanelOf(GameFixture &fx)
{
    StartScreen *start = fx.form->setupPanel->startScreen;
    if (start->isVisible())
        QTest::mouseClick(start->startButton, Qt::LeftButton);
    return fx.form->setupPanel->networkPanel;
}

// Internet Play with a role, as a user chooses it.
void ChooseInternetRole(GameFixture &fx, int role)
{
    PanelOf(fx);
    QTest::mouseClick(fx.form->setupPanel->playModeChoice->item(2), Qt::LeftButton);
    QTest::mouseClick(fx.form->setupPanel->roleChoice->item(role), Qt::LeftButton);
}

// ---- a client machine in a process of its own ------------------------------
// Started as: tst_relay --relay-client NICKNAME CODE. It plays a client main
// window and reports on stdout what it shows ("ID", "SEATS", "DICE", "MEMO",
// "BOX", "PANEL"); it takes "chat TEXT", "tick", "quit" on stdin.

void Report(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    fwrite(bytes.constData(), 1, bytes.size(), stdout);
    fflush(stdout);
}

int ClientMain(int argc, char *argv[])
{
    QApplication app(argc, argv);
    GameFixture fx;
    ChooseInternetRole(fx, 1);
    NetworkPanel *panel = PanelOf(fx);
    panel->nicknameEdit->setText(QString::fromUtf8(argv[2]));
    QTest::keyClicks(panel->inviteCodeEdit, QString::fromUtf8(argv[3]));
    QObject::connect(panel, &NetworkPanel::MemoLineAdded, [](const QString &line) { Report(QStringLiteral("MEMO ") + line); });
    QTest::mouseClick(panel->startButton, Qt::LeftButton);

    int seats = -1;
    QString dice, status;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const GameState &gs = theGame().state();
        if (gs.PlayerCount != seats)
            Report(QStringLiteral("SEATS %1").arg(seats = gs.PlayerCount));
        const QString now = QStringLiteral("%1 %2 %3 %4 %5").arg(gs.Dice[0]).arg(gs.Dice[1]).arg(gs.Dice[2]).arg(gs.Dice[3]).arg(gs.Dice[4]);
        if (now != dice)
            Report(QStringLiteral("DICE ") + (dice = now));
        if (panel->PanelText(0) != status)
            Report(QStringLiteral("PANEL ") + (status = panel->PanelText(0)));
        for (const QString &box : fx.messages.take())
            Report(QStringLiteral("BOX ") + box);
    });
    watch.start(20);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[1024];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, n);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString command = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (command.startsWith(QLatin1String("chat "))) {
                panel->chatLineEdit->setText(command.mid(5));
                QTest::mouseClick(panel->sendButton, Qt::LeftButton);
            } else if (command == QLatin1String("tick")) {
                QTest::mouseClick(panel->enableChatCheck, Qt::LeftButton);
            } else if (command == QLatin1String("quit")) {
                QTest::mouseClick(panel->startButton, Qt::LeftButton); // Connect again disconnects
                QTimer::singleShot(300, &app, &QApplication::quit);
            }
        }
    });
    return app.exec();
}

// The parent's view of such a client.
struct ClientProcess {
    QProcess process;
    QStringList lines;

    // keepAliveSeconds 0: the program's own.
    void Start(const QString &nickname, const QString &code, const QString &configHome, int keepAliveSeconds = 5)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        // Its own saved game, apart from the test's window.
        env.insert(QStringLiteral("XDG_STATE_HOME"), configHome + QStringLiteral("/state-") + nickname);
        if (keepAliveSeconds > 0)
            env.insert(QStringLiteral("DOBRANT_RELAY_KEEPALIVE"), QString::number(keepAliveSeconds));
        else
            env.remove(QStringLiteral("DOBRANT_RELAY_KEEPALIVE"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--relay-client"), nickname, code});
    }
    void Read()
    {
        while (process.canReadLine())
            lines << QString::fromUtf8(process.readLine()).trimmed();
    }
    bool Saw(const QString &line)
    {
        Read();
        return lines.contains(line);
    }
    bool WaitFor(const QString &line, int ms = 30000)
    {
        return ::WaitFor([&] { return Saw(line); }, ms);
    }
    QStringList Boxes()
    {
        Read();
        return lines.filter(QRegularExpression(QStringLiteral("^BOX ")));
    }
    void Send(const QString &command)
    {
        process.write(command.toUtf8() + '\n');
        process.waitForBytesWritten(2000);
    }
    ~ClientProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

// Everything the broker carried, from a subscriber on "#": topic and payload.
struct Capture {
    QProcess process;
    QList<QPair<QByteArray, QByteArray>> messages;

    bool Start(const TestBroker &broker)
    {
        process.start(QStringLiteral("mosquitto_sub"),
                      {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(broker.port),
                       QStringLiteral("-t"), QStringLiteral("#"), QStringLiteral("-F"), QStringLiteral("%t %x")});
        if (!process.waitForStarted(5000))
            return false;
        QTest::qWait(1000); // subscribed by then on any machine
        return true;
    }
    void Read()
    {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            const qsizetype blank = line.indexOf(' ');
            if (blank > 0)
                messages.append({line.left(blank), QByteArray::fromHex(line.mid(blank + 1))});
        }
    }
    ~Capture()
    {
        process.kill();
        process.waitForFinished(3000);
    }
};

bool Publish(const TestBroker &broker, const QByteArray &topic, const QByteArray &payload, const QString &folder)
{
    QFile file(folder + QStringLiteral("/payload.bin"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(payload);
    file.close();
    QProcess pub;
    pub.start(QStringLiteral("mosquitto_pub"),
              {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(broker.port),
               QStringLiteral("-q"), QStringLiteral("1"), QStringLiteral("-t"), QString::fromUtf8(topic),
               QStringLiteral("-f"), file.fileName()});
    return pub.waitForFinished(10000) && pub.exitCode() == 0;
}

// A record that says which stream it belongs to and where: "u" up, "d" down.
QByteArray Numbered(char stream, int index)
{
    QByteArray r = QByteArray(1, stream) + QByteArray::number(index).rightJustified(6, '0');
    return r.leftJustified(TPlayInfo::Size, char('a' + index % 26));
}

// A server and one client through the broker, with everything each hears.
struct Pair {
    QString code = InviteCode::Make();
    TServerSocket server;
    TClientSocket client;
    TSocketConnection *link = nullptr; // the server's end
    QByteArray serverGot, clientGot;
    bool clientReads = true;
    bool clientLeft = false;
    int serverLeft = 0;
    QStringList clientEvents, clientStatus, serverStatus;
    QList<int> errors; // of both ends

    explicit Pair(const TestBroker &broker, int reconnectSeconds = 120)
    {
        TRelayOptions o = Options(broker, code);
        o.ReconnectSeconds = reconnectSeconds;
        server.Relay = o;
        client.Relay = o;
        server.OnClientConnect = [this](TSocketConnection *c) { link = c; };
        server.OnClientDisconnect = [this](TSocketConnection *) { ++serverLeft; };
        server.OnClientRead = [this](TSocketConnection *c) { serverGot += TakeAll(c); };
        server.OnClientError = [this](TSocketConnection *, TErrorEvent, int &e) {
            errors << e;
            e = 0;
        };
        server.OnStatus = [this](const QString &text) { serverStatus << text; };
        client.OnConnect = [this](TSocketConnection *) { clientEvents << QStringLiteral("connect"); };
        client.OnDisconnect = [this](TSocketConnection *) {
            clientEvents << QStringLiteral("disconnect");
            clientLeft = true;
        };
        client.OnRead = [this](TSocketConnection *c) {
            if (clientReads)
                clientGot += TakeAll(c);
        };
        client.OnError = [this](TSocketConnection *, TErrorEvent kind, int &e) {
            clientEvents << QStringLiteral("error %1 %2").arg(int(kind)).arg(e);
            errors << e;
            e = 0;
        };
        client.OnStatus = [this](const QString &text) { clientStatus << text; };
    }

    bool Join()
    {
        server.Open();
        client.Open();
        return WaitFor([&] { return link && clientEvents.contains(QStringLiteral("connect")); }, 30000);
    }
};

// A stranger on the broker publishing on the given topics from a thread of
// its own: random messages as fast as the broker takes them, or the given
// payloads once each.
struct Flooder {
    std::thread thread;
    std::atomic<bool> stop{false};
    std::atomic<qint64> count{0};

    void Start(int port, const QList<QByteArray> &topics, const QList<QByteArray> &payloads = {})
    {
        thread = std::thread([this, port, topics, payloads] {
            mosquitto_lib_init();
            mosquitto *m = mosquitto_new(nullptr, true, nullptr);
            if (mosquitto_connect(m, "127.0.0.1", port, 30) != MOSQ_ERR_SUCCESS) {
                mosquitto_destroy(m);
                return;
            }
            std::mt19937 rng(20261216);
            QByteArray noise(3000, '\0');
            for (char &c : noise)
                c = char(rng());
            for (int i = 0; !stop && (payloads.isEmpty() || i < payloads.size()); ++i) {
                const QByteArray &topic = topics.at(i % topics.size());
                QByteArray payload;
                if (payloads.isEmpty()) {
                    for (int k = 0; k < 32; ++k)
                        noise[k] = char(rng());
                    payload = noise.left(int(40 + rng() % 2900));
                } else {
                    payload = payloads.at(i);
                }
                mosquitto_publish(m, nullptr, topic.constData(), int(payload.size()), payload.constData(), 0, false);
                ++count;
                // What the socket did not take yet goes first: memory stays small.
                while (!stop && mosquitto_want_write(m))
                    mosquitto_loop(m, 10, 1);
                if (i % 64 == 0)
                    mosquitto_loop(m, 0, 1);
            }
            while (!stop)
                mosquitto_loop(m, 50, 1);
            mosquitto_disconnect(m);
            mosquitto_loop(m, 100, 1);
            mosquitto_destroy(m);
        });
    }
    qint64 Published() const { return count; }
    qint64 Stop()
    {
        stop = true;
        if (thread.joinable())
            thread.join();
        return count;
    }
    ~Flooder() { Stop(); }
};

} // namespace

class TestRelay : public QObject {
    Q_OBJECT

    QTemporaryDir config;

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        const QString missing = MissingBrokerTools({QStringLiteral("mosquitto"), QStringLiteral("mosquitto_passwd"),
                                                    QStringLiteral("mosquitto_sub"), QStringLiteral("mosquitto_pub")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        qputenv("DOBRANT_RELAY_KEEPALIVE", "5");
    }

    void cleanup() { Settings::SetSettingsFile(QString()); }

    void inviteCodes()
    {
        // Codes are fresh, grouped, 80 bits of an alphabet without look-alikes; typing is forgiving.
        const QString a = InviteCode::Make();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-HJKMNP-TV-Z]{4}(-[0-9A-HJKMNP-TV-Z]{4}){3}$")).match(a).hasMatch());
        QVERIFY(InviteCode::Make() != a);
        QCOMPARE(InviteCode::Canonical(QStringLiteral(" k7qm 2xpd-9rva-h4tn ")), QStringLiteral("K7QM2XPD9RVAH4TN"));
        QCOMPARE(InviteCode::Canonical(QStringLiteral("OIL0-0000-0000-0000")), QStringLiteral("0110000000000000"));
        QCOMPARE(InviteCode::Canonical(QStringLiteral("K7QM-2XPD-9RVA")), QString());
        QCOMPARE(InviteCode::Canonical(QStringLiteral("K7QM-2XPD-9RVA-H4TNX")), QString());
        QCOMPARE(InviteCode::Canonical(QStringLiteral("K7QM-2XPD-9RVA-H4TU")), QString());
    }

    void panelShowsTheInviteCodeInInternetPlayOnly()
    {
        // Internet Play puts the code in place of address and port, read-only
        // with Copy for the server, to type for a client; LAN Play is as before.
        GameFixture fx;
        NetworkPanel *panel = PanelOf(fx);
        const auto visible = [&](QWidget *w) { return w->isVisibleTo(fx.form.get()); };
        QTest::mouseClick(fx.form->setupPanel->playModeChoice->item(1), Qt::LeftButton);
        QTest::mouseClick(fx.form->setupPanel->roleChoice->item(1), Qt::LeftButton);
        QVERIFY(visible(panel->addressEdit) && visible(panel->portEdit));
        QVERIFY(!visible(panel->inviteCodeEdit) && !visible(panel->copyInviteCodeButton) && !visible(panel->inviteCodeLabel));

        QTest::mouseClick(fx.form->setupPanel->playModeChoice->item(2), Qt::LeftButton);
        QVERIFY(!visible(panel->addressEdit) && !visible(panel->portEdit));
        QVERIFY(visible(panel->inviteCodeEdit) && !panel->inviteCodeEdit->isReadOnly());
        QVERIFY(!visible(panel->copyInviteCodeButton));
        QCOMPARE(panel->startButton->text(), QStringLiteral("Connect"));
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(panel->inviteCodeEdit);
        QVERIFY(field);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Invite code"));

        QTest::mouseClick(fx.form->setupPanel->roleChoice->item(0), Qt::LeftButton);
        QVERIFY(visible(panel->inviteCodeEdit) && panel->inviteCodeEdit->isReadOnly());
        QVERIFY(visible(panel->copyInviteCodeButton) && !panel->copyInviteCodeButton->isEnabled());
        QCOMPARE(panel->startButton->text(), QStringLiteral("Create"));
        // The new controls sit in the panel's free space, clear of everything placed there before.
        for (QWidget *added : {static_cast<QWidget *>(panel->inviteCodeLabel), static_cast<QWidget *>(panel->inviteCodeEdit),
                               static_cast<QWidget *>(panel->copyInviteCodeButton)})
            for (QWidget *placed : std::initializer_list<QWidget *>{panel->nicknameEdit, panel->addressEdit, panel->portEdit, panel->startButton,
                                                                   panel->exitButton, panel->connectButton, panel->chatMemo, panel->chatLineEdit,
                                                                   panel->sendButton, panel->enableChatCheck})
                QVERIFY2(!added->geometry().intersects(placed->geometry()), qPrintable(placed->objectName()));

        QTest::mouseClick(fx.form->setupPanel->playModeChoice->item(1), Qt::LeftButton);
        QTest::mouseClick(fx.form->setupPanel->roleChoice->item(1), Qt::LeftButton);
        QVERIFY(visible(panel->addressEdit) && visible(panel->portEdit));
        QVERIFY(!visible(panel->inviteCodeEdit) && !visible(panel->copyInviteCodeButton));
    }

    void socketsCarryRecordsBothWaysAndAWrongCodeJoinsNothing()
    {
        // Server and client components meet through the broker by the code;
        // records cross whole and in order both ways; the client's leave and
        // the server's end are seen at once; a wrong code finds no game.
        TestBroker broker;
        QVERIFY(broker.Start());
        const QString code = InviteCode::Make();

        TServerSocket server;
        server.Relay = Options(broker, code);
        QList<TSocketConnection *> arrived;
        int left = 0;
        QByteArray serverGot;
        QList<int> serverErrors;
        server.OnClientConnect = [&](TSocketConnection *c) { arrived << c; };
        server.OnClientDisconnect = [&](TSocketConnection *) { ++left; };
        server.OnClientRead = [&](TSocketConnection *c) { serverGot += TakeAll(c); };
        server.OnClientError = [&](TSocketConnection *, TErrorEvent, int &e) { serverErrors << e; e = 0; };
        server.Open();
        QVERIFY(server.Active());

        TClientSocket client;
        client.Relay = Options(broker, code.toLower());
        bool connected = false, disconnected = false;
        QByteArray clientGot;
        client.OnConnect = [&](TSocketConnection *) { connected = true; };
        client.OnDisconnect = [&](TSocketConnection *) { disconnected = true; };
        client.OnRead = [&](TSocketConnection *c) { clientGot += TakeAll(c); };
        client.Open();
        QVERIFY(WaitFor([&] { return connected && arrived.size() == 1; }, 30000));
        QCOMPARE(server.ActiveConnections(), 1);
        // Both ends name the broker as the peer, and their own end of the link to it.
        QCOMPARE(client.Socket()->RemoteAddress(), QStringLiteral("127.0.0.1"));
        QCOMPARE(client.Socket()->RemotePort(), broker.port);
        QCOMPARE(client.Socket()->LocalAddress(), QStringLiteral("127.0.0.1"));
        QVERIFY(client.Socket()->LocalPort() > 0 && client.Socket()->LocalPort() != broker.port);
        QCOMPARE(arrived.first()->RemotePort(), broker.port);

        QByteArray many;
        for (int i = 0; i < 20; ++i)
            many += Records(1, char('a' + i));
        QCOMPARE(client.Socket()->SendBuf(many.constData(), int(many.size())), int(many.size()));
        QVERIFY(WaitFor([&] { return serverGot.size() >= many.size(); }, 10000));
        QCOMPARE(serverGot, many);
        arrived.first()->SendBuf(Records(2, 'z').constData(), 2 * TPlayInfo::Size);
        QVERIFY(WaitFor([&] { return clientGot.size() >= 2 * TPlayInfo::Size; }, 10000));
        QCOMPARE(clientGot, Records(2, 'z'));

        // A client with another code finds nobody and says so.
        TClientSocket stranger;
        stranger.Relay = Options(broker, InviteCode::Make());
        QList<int> strangerErrors;
        bool strangerConnected = false;
        stranger.OnConnect = [&](TSocketConnection *) { strangerConnected = true; };
        stranger.OnError = [&](TSocketConnection *, TErrorEvent, int &e) { strangerErrors << e; e = 0; };
        stranger.Open();
        QVERIFY(WaitFor([&] { return !strangerErrors.isEmpty(); }, 30000));
        QCOMPARE(strangerErrors, QList<int>{RELAY_NO_GAME});
        QVERIFY(!strangerConnected);
        QCOMPARE(server.ActiveConnections(), 1);
        QVERIFY(!stranger.Active());

        // An orderly leave is seen at once (its will), well before any keep-alive.
        QElapsedTimer clock;
        clock.start();
        client.Close();
        QVERIFY(disconnected);
        QVERIFY(WaitFor([&] { return left == 1; }, 10000));
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(server.ActiveConnections(), 0);

        // A client joins again, then the server ends: the client hears of it.
        connected = disconnected = false;
        client.Open();
        QVERIFY(WaitFor([&] { return connected && arrived.size() == 2; }, 30000));
        server.Close();
        QVERIFY(WaitFor([&] { return disconnected; }, 10000));
        QVERIFY(!client.Active());
        QVERIFY(serverErrors.isEmpty());
    }

    void gameThroughTheRelay()
    {
        // A server window and two client processes play through the broker:
        // identifiers, the same seats, dice on every machine, a chat line.
        // What the broker carries reveals none of it, a stranger replaying,
        // altering or inventing messages changes nothing, and a client killed
        // outright is seen gone within a minute.
        TestBroker broker;
        QVERIFY(broker.Start());
        const QString configHome = config.path() + QStringLiteral("/game");
        Settings::SetSettingsFile(WriteSettings(configHome, {QStringLiteral("RelayBroker=") + broker.Url()}));
        Capture capture;
        QVERIFY(capture.Start(broker));

        GameFixture fx;
        NetworkPanel *panel = PanelOf(fx);
        ChooseInternetRole(fx, 0);
        QVERIFY(panel->addressEdit->isHidden());
        QVERIFY(panel->portEdit->isHidden());
        QVERIFY(panel->inviteCodeEdit->isVisible());
        QVERIFY(panel->inviteCodeEdit->isReadOnly());
        panel->nicknameEdit->setText(QStringLiteral("Zebulon"));
        QTest::mouseClick(panel->startButton, Qt::LeftButton);
        const QString code = panel->inviteCodeEdit->text();
        QVERIFY(!InviteCode::Canonical(code).isEmpty());
        QTest::mouseClick(panel->copyInviteCodeButton, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), code);
        QTest::mouseClick(panel->enableChatCheck, Qt::LeftButton);

        ClientProcess quixote, rocinante;
        quixote.Start(QStringLiteral("Quixote"), code, configHome);
        QVERIFY(quixote.WaitFor(QStringLiteral("MEMO 1")));
        // Typed in small letters with blanks: the same code.
        rocinante.Start(QStringLiteral("Rocinante"), code.toLower().replace(QLatin1Char('-'), QLatin1Char(' ')), configHome);
        QVERIFY(rocinante.WaitFor(QStringLiteral("MEMO 2")));
        QTRY_COMPARE_WITH_TIMEOUT(panel->PanelText(1), QStringLiteral("Connected: 2"), 10000);

        fx.create(QStringLiteral("2"), QStringLiteral("1"));
        QVERIFY(quixote.WaitFor(QStringLiteral("SEATS 3")));
        QVERIFY(rocinante.WaitFor(QStringLiteral("SEATS 3")));

        fx.throwDice();
        const GameState &gs = theGame().state();
        const QString dice = QStringLiteral("DICE %1 %2 %3 %4 %5").arg(gs.Dice[0]).arg(gs.Dice[1]).arg(gs.Dice[2]).arg(gs.Dice[3]).arg(gs.Dice[4]);
        QVERIFY(quixote.WaitFor(dice));
        QVERIFY(rocinante.WaitFor(dice));

        rocinante.Send(QStringLiteral("tick"));
        QTest::qWait(300);
        quixote.Send(QStringLiteral("chat Tilting at windmills"));
        QTRY_VERIFY_WITH_TIMEOUT(panel->chatMemo->toPlainText().contains(QLatin1String("Quixote: Tilting at windmills")), 10000);
        QVERIFY(rocinante.WaitFor(QStringLiteral("MEMO Quixote: Tilting at windmills")));
        QVERIFY(quixote.Boxes().isEmpty());
        QVERIFY(rocinante.Boxes().isEmpty());
        QVERIFY(fx.messages.take().isEmpty());

        // Killed outright: the broker's keep-alive ends it and its will tells the server.
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(quixote.process.processId()), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(panel->PanelText(1), QStringLiteral("Connected: 1"), 60000);
        qInfo("killed client seen gone after %lld ms", clock.elapsed());

        // Nothing the broker carried names a player, a chat line, a seat or the code.
        QTest::qWait(500);
        capture.Read();
        QVERIFY(capture.messages.size() > 10);
        QByteArray everything;
        for (const auto &m : std::as_const(capture.messages))
            everything += m.first + '\n' + m.second + '\n';
        for (const QString &secret : {QStringLiteral("Zebulon"), QStringLiteral("Quixote"), QStringLiteral("Rocinante"),
                                      QStringLiteral("windmills"), DefaultNames.value(0).trimmed(), QStringLiteral("Comp. 1"),
                                      QStringLiteral("ThePlayersAre"), QStringLiteral("HowManyPlayers"),
                                      InviteCode::Canonical(code), code})
            QVERIFY2(!everything.contains(secret.toUtf8()), qPrintable(secret));

        // A stranger on the broker replays everything, alters it, and sends noise.
        const QString memoBefore = panel->chatMemo->toPlainText();
        const int seatsBefore = gs.PlayerCount;
        int diceBefore[5];
        std::copy(gs.Dice, gs.Dice + 5, diceBefore);
        QSet<QByteArray> topics;
        int sent = 0;
        for (const auto &m : std::as_const(capture.messages)) {
            topics.insert(m.first);
            QVERIFY(Publish(broker, m.first, m.second, config.path()));
            QByteArray altered = m.second;
            altered[altered.size() / 2] = char(altered[altered.size() / 2] ^ 0x20);
            QVERIFY(Publish(broker, m.first, altered, config.path()));
            QVERIFY(Publish(broker, m.first, m.second.left(m.second.size() - 1), config.path()));
            if (++sent >= 40)
                break;
        }
        for (const QByteArray &topic : std::as_const(topics)) {
            QByteArray noise(QRandomGenerator::global()->bounded(1, 3000), '\0');
            for (char &c : noise)
                c = char(QRandomGenerator::global()->bounded(256));
            QVERIFY(Publish(broker, topic, noise, config.path()));
        }
        QTest::qWait(1500);
        QCOMPARE(panel->PanelText(1), QStringLiteral("Connected: 1"));
        QCOMPARE(panel->chatMemo->toPlainText(), memoBefore);
        QCOMPARE(gs.PlayerCount, seatsBefore);
        QVERIFY(std::equal(gs.Dice, gs.Dice + 5, diceBefore));
        QVERIFY(fx.messages.take().isEmpty());
        QVERIFY(rocinante.Boxes().isEmpty());
        QVERIFY(rocinante.Saw(QStringLiteral("PANEL Connect")));

        // A machine whose network is gone (here: stopped, its connection left
        // open) is seen gone once the broker's keep-alive runs out.
        clock.restart();
        ::kill(pid_t(rocinante.process.processId()), SIGSTOP);
        QTRY_COMPARE_WITH_TIMEOUT(panel->PanelText(0), QStringLiteral("Disconnect"), 60000);
        qInfo("silent client seen gone after %lld ms", clock.elapsed());
        ::kill(pid_t(rocinante.process.processId()), SIGKILL);
        ::kill(pid_t(rocinante.process.processId()), SIGCONT);
    }

    void brokerFailuresGiveOneClearMessage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::newRow("not configured, server") << "unset" << 0;
        QTest::newRow("not configured, client") << "unset" << 1;
        QTest::newRow("broker down") << "down" << 1;
        QTest::newRow("log-in refused") << "refused" << 1;
        QTest::newRow("certificate not trusted") << "certificate" << 0;
    }

    void brokerFailuresGiveOneClearMessage()
    {
        // Each failure of the broker gives its one message, naming the setting
        // and the settings file, and leaves nothing open; the password never shows.
        QFETCH(QString, kind);
        QFETCH(int, role);
        TestBroker broker;
        const RefusingPort nobody; // for the broker that is down
        const QString folder = config.path() + QLatin1Char('/') + kind;
        QDir().mkpath(folder);
        QStringList lines;
        int expected = 0;
        if (kind == QLatin1String("down")) {
            lines << QStringLiteral("RelayBroker=mqtt://127.0.0.1:%1").arg(nobody.port());
            expected = RELAY_UNREACHABLE;
        } else if (kind == QLatin1String("refused")) {
            QProcess passwd;
            passwd.start(QStringLiteral("mosquitto_passwd"), {QStringLiteral("-b"), QStringLiteral("-c"),
                                                               folder + QStringLiteral("/passwords"), QStringLiteral("player"),
                                                               QStringLiteral("right-one")});
            QVERIFY(passwd.waitForFinished(10000) && passwd.exitCode() == 0);
            QVERIFY(broker.Start(QStringLiteral("allow_anonymous false\npassword_file %1/passwords\n").arg(folder)));
            lines << QStringLiteral("RelayBroker=") + broker.Url() << QStringLiteral("RelayUser=player")
                  << QStringLiteral("RelayPassword=Secret;Wrong");
            expected = RELAY_REFUSED;
        } else if (kind == QLatin1String("certificate")) {
            QVERIFY(MakeCertificate(folder));
            QVERIFY(broker.Start(QStringLiteral("allow_anonymous true\ncertfile %1/cert.pem\nkeyfile %1/key.pem\n").arg(folder)));
            lines << QStringLiteral("RelayBroker=") + broker.Url(QStringLiteral("mqtts"), QStringLiteral("localhost"));
            expected = RELAY_CERTIFICATE;
        }
        Settings::SetSettingsFile(WriteSettings(folder, lines));

        GameFixture fx;
        NetworkPanel *panel = PanelOf(fx);
        ChooseInternetRole(fx, role);
        if (role == 1)
            QTest::keyClicks(panel->inviteCodeEdit, InviteCode::Make());
        QTest::mouseClick(panel->startButton, Qt::LeftButton);
        const QString text = kind == QLatin1String("unset") ? NetworkPanel::RelayNotConfiguredText() : NetworkPanel::RelayErrorText(expected);
        QTRY_COMPARE_WITH_TIMEOUT(fx.messages.texts, QStringList{text}, 30000);
        QTest::qWait(300);
        QCOMPARE(fx.messages.take(), QStringList{text});
        QVERIFY(text.contains(Settings::filePath()));
        QVERIFY(!text.contains(QLatin1String("Secret")));
        QVERIFY(!panel->session()->clientSocket()->Active());
        QVERIFY(!panel->session()->serverSocket()->Active());
        QVERIFY(!panel->sendButton->isEnabled());
    }

    void streamTakesOnlyTheNextNumber()
    {
        // A message is taken only when it carries the next number: one from
        // far ahead (2^64-1) or after a gap is not, a copy is not; every one
        // is answered with where the stream stands, so the sender resends.
        QObject owner;
        TRelayConnection c(&owner, QStringLiteral("127.0.0.1"), 1883, 5);
        QList<RelaySeal::Frame> sent;
        c.Send = [&](RelaySeal::Frame &f) {
            sent << f;
            return true;
        };
        c.Open();
        const auto data = [](quint64 seq, char fill) {
            RelaySeal::Frame f;
            f.kind = RelaySeal::Data;
            f.seq = seq;
            f.body = Records(1, fill);
            return f;
        };
        QVERIFY(!c.Take(data(std::numeric_limits<quint64>::max(), 'x')));
        QVERIFY(!c.Take(data(2, 'b')));
        QVERIFY(c.Take(data(1, 'a')));
        QVERIFY(!c.Take(data(1, 'a')));
        QVERIFY(!c.Take(data(3, 'c')));
        QVERIFY(c.Take(data(2, 'b')));
        QCOMPARE(TakeAll(&c), Records(1, 'a') + Records(1, 'b'));
        QTRY_VERIFY(!sent.isEmpty());
        QCOMPARE(sent.last().kind, RelaySeal::Ack);
        QCOMPARE(sent.last().ack, quint64(2));

        // A full receive buffer takes nothing more, and says it has no room.
        quint64 seq = 3;
        while (c.Take(data(seq, 'f')))
            ++seq;
        QCOMPARE(c.ReceiveLength(), TSocketConnection::MaxReceivedBytes);
        sent.clear();
        QTRY_VERIFY(!sent.isEmpty());
        QCOMPARE(sent.last().window, quint32(0));
        QCOMPARE(sent.last().ack, seq - 1);
        // Reading makes room, and the sender hears of it unasked.
        sent.clear();
        TakeAll(&c);
        QTRY_VERIFY(!sent.isEmpty());
        QCOMPARE(sent.last().window, quint32(TSocketConnection::MaxReceivedBytes));
        c.Shut();

        // What the peer does not acknowledge goes again, until it does.
        TRelayConnection s(&owner, QStringLiteral("127.0.0.1"), 1883, 5);
        QList<RelaySeal::Frame> out;
        s.Send = [&](RelaySeal::Frame &f) {
            if (f.kind == RelaySeal::Data)
                out << f;
            return true;
        };
        s.Open();
        QCOMPARE(s.SendBuf(Records(1, 'r').constData(), TPlayInfo::Size), TPlayInfo::Size);
        QCOMPARE(out.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(out.size(), 2, 5000);
        QCOMPARE(out.at(1).seq, out.at(0).seq);
        QCOMPARE(out.at(1).body, Records(1, 'r'));
        RelaySeal::Frame ack;
        ack.kind = RelaySeal::Ack;
        ack.ack = out.at(0).seq;
        ack.window = quint32(TSocketConnection::MaxReceivedBytes);
        s.Take(ack);
        out.clear();
        QTest::qWait(3 * TRelayConnection::ResendMs);
        QVERIFY(out.isEmpty());
        s.Shut();
    }

    void floodOnTheGameTopicsLosesNothing()
    {
        // A stranger floods every topic of the game with random messages as
        // fast as this machine allows while 200 chat lines go up and 50
        // throws come down: every record arrives, once and in order.
        TestBroker broker;
        QVERIFY(broker.Start());
        Capture capture;
        QVERIFY(capture.Start(broker));
        Pair p(broker);
        QVERIFY(p.Join());
        // The game's topics, as anyone subscribed to "#" sees them.
        p.client.Socket()->SendBuf(Numbered('u', 0).constData(), TPlayInfo::Size);
        p.link->SendBuf(Numbered('d', 0).constData(), TPlayInfo::Size);
        QVERIFY(WaitFor([&] { return p.clientGot.size() == TPlayInfo::Size && p.serverGot.size() == TPlayInfo::Size; }, 10000));
        QTest::qWait(300);
        capture.Read();
        QSet<QByteArray> topics;
        for (const auto &m : std::as_const(capture.messages))
            topics.insert(m.first);
        QVERIFY2(topics.size() >= 4, qPrintable(QString::number(topics.size())));
        const auto secrets = RelaySeal::DeriveFromCode(InviteCode::Canonical(p.code).toUtf8());
        QVERIFY(secrets);
        topics.insert(secrets->root + "/a"); // where the server's will would go
        capture.process.kill(); // it would keep the whole flood
        capture.process.waitForFinished(3000);

        // Two strangers: more than one broker connection's worth.
        Flooder flood, flood2;
        flood.Start(broker.port, topics.values());
        flood2.Start(broker.port, topics.values());
        QByteArray up = Numbered('u', 0), down = Numbered('d', 0);
        int tick = 0;
        QTimer pace;
        QObject::connect(&pace, &QTimer::timeout, [&] {
            ++tick;
            const QByteArray line = Numbered('u', tick);
            up += line;
            p.client.Socket()->SendBuf(line.constData(), TPlayInfo::Size);
            if (tick % 4 == 0) {
                const QByteArray dice = Numbered('d', tick / 4);
                down += dice;
                p.link->SendBuf(dice.constData(), TPlayInfo::Size);
            }
            if (tick == 200)
                pace.stop();
        });
        pace.start(25);
        QVERIFY(WaitFor([&] { return tick == 200; }, 60000));
        const bool arrived = WaitFor([&] { return p.serverGot.size() >= up.size() && p.clientGot.size() >= down.size(); }, 60000);
        const qint64 published = flood.Stop() + flood2.Stop();
        qInfo("flood: %lld messages on %d topics", published, int(topics.size()));
        QVERIFY(published > 10000);
        QVERIFY(arrived);
        QCOMPARE(p.serverGot, up);
        QCOMPARE(p.clientGot, down);
        QCOMPARE(p.server.ActiveConnections(), 1);
        QVERIFY(p.client.Active());
        QVERIFY(p.errors.isEmpty());
    }

    void recordsWaitForAReaderThatIsBusy()
    {
        // A client that does not read for a while (a box is open) while 500
        // records come: the server is held back, nothing is dropped, and all
        // arrive in order once it reads again.
        TestBroker broker;
        QVERIFY(broker.Start());
        Pair p(broker);
        QVERIFY(p.Join());
        p.clientReads = false;
        QByteArray sent;
        for (int i = 0; i < 500; ++i) {
            const QByteArray r = Numbered('b', i);
            sent += r;
            QCOMPARE(p.link->SendBuf(r.constData(), TPlayInfo::Size), TPlayInfo::Size);
        }
        QTest::qWait(4000);
        // Only what its buffer holds has come; the rest waits at the server.
        QCOMPARE(p.client.Socket()->ReceiveLength(), TSocketConnection::MaxReceivedBytes);
        p.clientReads = true;
        p.clientGot += TakeAll(p.client.Socket());
        QVERIFY(WaitFor([&] { return p.clientGot.size() >= sent.size(); }, 30000));
        QCOMPARE(p.clientGot, sent);
        QCOMPARE(p.server.ActiveConnections(), 1);
        QVERIFY(p.errors.isEmpty());
    }

    void clientThatNeverReadsIsDroppedAndTold()
    {
        // Past the send bound for a client that does not read, the server
        // gives up on it, as on a LAN, and the client hears so at once
        // rather than after the keep-alive.
        TestBroker broker;
        QVERIFY(broker.Start());
        Pair p(broker);
        int overflows = 0;
        p.server.OnClientOverflow = [&](TSocketConnection *) { ++overflows; };
        QVERIFY(p.Join());
        p.clientReads = false;
        const QByteArray r = Records(1, 'o');
        int taken = 0;
        while (taken <= TSocketConnection::MaxQueuedBytes / TPlayInfo::Size + 1
               && p.link->SendBuf(r.constData(), TPlayInfo::Size) == TPlayInfo::Size)
            ++taken;
        QCOMPARE(overflows, 1);
        QCOMPARE(p.serverLeft, 1);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(WaitFor([&] { return p.clientLeft; }, 10000));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    void brokerRestartLosesNothing()
    {
        // The broker is killed and comes back 10 s later on the same port:
        // both ends say they are reconnecting, come back by themselves to the
        // same game, and what was sent meanwhile arrives once, in order.
        TestBroker broker;
        QVERIFY(broker.Start());
        Pair p(broker);
        QVERIFY(p.Join());
        QByteArray up, down;
        const auto exchange = [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                up += Numbered('u', i);
                down += Numbered('d', i);
                p.client.Socket()->SendBuf(Numbered('u', i).constData(), TPlayInfo::Size);
                p.link->SendBuf(Numbered('d', i).constData(), TPlayInfo::Size);
            }
        };
        exchange(0, 20);
        broker.Kill();
        exchange(20, 40);
        const QString reconnecting = QStringLiteral("Reconnecting to the relay\u2026");
        QVERIFY(WaitFor([&] { return p.clientStatus.contains(reconnecting) && p.serverStatus.contains(reconnecting); }, 10000));
        QTest::qWait(10000);
        exchange(40, 60);
        QVERIFY(broker.Restart());
        QVERIFY(WaitFor([&] { return p.serverGot.size() >= up.size() && p.clientGot.size() >= down.size(); }, 30000));
        QCOMPARE(p.serverGot, up);
        QCOMPARE(p.clientGot, down);
        QCOMPARE(p.clientStatus.last(), QString());
        QCOMPARE(p.serverStatus.last(), QString());
        QVERIFY(p.errors.isEmpty());
        QCOMPARE(p.server.ActiveConnections(), 1);
        QVERIFY(p.client.Active() && !p.clientLeft);
        exchange(60, 70);
        QVERIFY(WaitFor([&] { return p.serverGot.size() >= up.size() && p.clientGot.size() >= down.size(); }, 10000));
        QCOMPARE(p.serverGot, up);
        QCOMPARE(p.clientGot, down);
    }

    void panelSaysItIsReconnecting()
    {
        // While the broker is away the server's panel says so across its
        // status bar; once back, the panels show again with the same count.
        TestBroker broker;
        QVERIFY(broker.Start());
        const QString folder = config.path() + QStringLiteral("/reconnect");
        Settings::SetSettingsFile(WriteSettings(folder, {QStringLiteral("RelayBroker=") + broker.Url()}));
        GameFixture fx;
        NetworkPanel *panel = PanelOf(fx);
        ChooseInternetRole(fx, 0);
        QTest::mouseClick(panel->startButton, Qt::LeftButton);
        TClientSocket client;
        client.Relay = Options(broker, panel->inviteCodeEdit->text());
        bool connected = false;
        client.OnConnect = [&](TSocketConnection *) { connected = true; };
        client.Open();
        QVERIFY(WaitFor([&] { return connected; }, 30000));
        QTRY_COMPARE_WITH_TIMEOUT(panel->PanelText(1), QStringLiteral("Connected: 1"), 10000);

        broker.Kill();
        QTRY_COMPARE_WITH_TIMEOUT(panel->statusBar->currentMessage(), QStringLiteral("Reconnecting to the relay\u2026"), 10000);
        QVERIFY(!panel->statusPanels[1]->isVisibleTo(panel));
        QVERIFY(broker.Restart());
        QTRY_VERIFY_WITH_TIMEOUT(panel->statusBar->currentMessage().isEmpty(), 15000);
        QVERIFY(panel->statusPanels[1]->isVisibleTo(panel));
        QCOMPARE(panel->PanelText(1), QStringLiteral("Connected: 1"));
        QVERIFY(fx.messages.take().isEmpty());
    }

    void theGameSaysItIsReconnecting()
    {
        // In a game the prompt line and the status bar say the relay is away
        // while it is, and go back to the turn and the earlier notice after.
        TestBroker broker;
        QVERIFY(broker.Start());
        const QString folder = config.path() + QStringLiteral("/ingame");
        Settings::SetSettingsFile(WriteSettings(folder, {QStringLiteral("RelayBroker=") + broker.Url()}));
        GameFixture fx;
        NetworkPanel *panel = PanelOf(fx);
        ChooseInternetRole(fx, 0);
        QTest::mouseClick(panel->startButton, Qt::LeftButton);
        TClientSocket client;
        client.Relay = Options(broker, panel->inviteCodeEdit->text());
        bool connected = false;
        client.OnConnect = [&](TSocketConnection *) { connected = true; };
        client.Open();
        QVERIFY(WaitFor([&] { return connected; }, 30000));
        fx.create(QStringLiteral("1"), QStringLiteral("0"));
        QTRY_VERIFY(fx.form->promptLine->label->isVisible());
        const QString turn = fx.form->promptLine->label->text();
        fx.form->ShowGameNotice(QStringLiteral("Bob left the game"));

        const QString reconnecting = QStringLiteral("Reconnecting to the relay\u2026");
        broker.Kill();
        QTRY_COMPARE_WITH_TIMEOUT(fx.form->promptLine->label->text(), reconnecting, 10000);
        QCOMPARE(fx.form->gameNotice->text(), reconnecting);
        QVERIFY(broker.Restart());
        QTRY_COMPARE_WITH_TIMEOUT(fx.form->promptLine->label->text(), turn, 15000);
        QCOMPARE(fx.form->gameNotice->text(), QStringLiteral("Bob left the game"));
        QVERIFY(fx.messages.take().isEmpty());
    }

    void stoppedClientIsGoneThenBack()
    {
        // A client process stopped for a minute (a laptop shut, a network
        // gone) is reported gone by its nickname; resumed, it joins again by
        // itself and is said to be back. Both sides keep the program's own
        // keep-alive here (20 s: the silent client is seen gone after some
        // 40 s), not the short one of the other tests.
        const QByteArray shortKeepAlive = qgetenv("DOBRANT_RELAY_KEEPALIVE");
        qunsetenv("DOBRANT_RELAY_KEEPALIVE");
        const auto restore = qScopeGuard([&] { qputenv("DOBRANT_RELAY_KEEPALIVE", shortKeepAlive); });
        TestBroker broker;
        QVERIFY(broker.Start());
        const QString configHome = config.path() + QStringLiteral("/stopped");
        Settings::SetSettingsFile(WriteSettings(configHome, {QStringLiteral("RelayBroker=") + broker.Url()}));
        GameFixture fx;
        NetworkPanel *panel = PanelOf(fx);
        ChooseInternetRole(fx, 0);
        panel->nicknameEdit->setText(QStringLiteral("Host"));
        QTest::mouseClick(panel->startButton, Qt::LeftButton);
        ClientProcess ann;
        ann.Start(QStringLiteral("Ann"), panel->inviteCodeEdit->text(), configHome, 0);
        QVERIFY(ann.WaitFor(QStringLiteral("MEMO 1")));
        fx.create(QStringLiteral("2"), QStringLiteral("0"));
        QVERIFY(ann.WaitFor(QStringLiteral("SEATS 2")));
        const auto memoEnds = [&](const QString &line) { return panel->chatMemo->toPlainText().endsWith(line); };

        const qint64 stopMs = 60000;
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(ann.process.processId()), SIGSTOP);
        QTRY_VERIFY_WITH_TIMEOUT(memoEnds(QStringLiteral("Ann left the game")), stopMs);
        qInfo("stopped client reported gone after %lld ms", clock.elapsed());
        QCOMPARE(fx.form->gameNotice->text(), QStringLiteral("Ann left the game"));
        QTest::qWait(qMax<qint64>(0, stopMs - clock.elapsed())); // the rest of its minute
        ::kill(pid_t(ann.process.processId()), SIGCONT);
        clock.restart();
        QTRY_VERIFY_WITH_TIMEOUT(memoEnds(QStringLiteral("Ann is back")), 60000);
        qInfo("resumed client back after %lld ms", clock.elapsed());
        QCOMPARE(fx.form->gameNotice->text(), QString());
        QCOMPARE(panel->PanelText(1), QStringLiteral("Connected: 1"));
        QVERIFY(ann.WaitFor(QStringLiteral("MEMO The server is back")));
        QVERIFY(ann.Boxes().isEmpty());
        QVERIFY(fx.messages.take().isEmpty());
    }

    void continueServesTheSameCode()
    {
        // Continue of an Internet game on the server: Internet Play, Server,
        // its seats, and Create serves the same code, which a client joins.
        TestBroker broker;
        QVERIFY(broker.Start());
        const QString folder = config.path() + QStringLiteral("/continue");
        Settings::SetSettingsFile(WriteSettings(folder, {QStringLiteral("RelayBroker=") + broker.Url()}));
        QDir(SavedGameFile::defaultFolder()).removeRecursively();
        QString code, entered;
        {
            GameFixture fx;
            NetworkPanel *panel = PanelOf(fx);
            ChooseInternetRole(fx, 0);
            QTest::mouseClick(panel->startButton, Qt::LeftButton);
            code = panel->inviteCodeEdit->text();
            fx.create(QStringLiteral("2"), QStringLiteral("1"));
            fx.throwDice();
            fx.press(2, 14);
            entered = fx.cell(2, 14);
            fx.form->gameKeeper->Writer().waitUntilIdle();
        }
        GameFixture fx;
        QVERIFY(fx.form->gameKeeper->continueButton->isVisible());
        QTest::mouseClick(fx.form->gameKeeper->continueButton, Qt::LeftButton);
        SetupPanel *setUp = fx.form->setupPanel;
        NetworkPanel *panel = setUp->networkPanel;
        QCOMPARE(setUp->playModeChoice->itemIndex(), 2);
        QCOMPARE(setUp->roleChoice->itemIndex(), 0);
        QCOMPARE(setUp->humansEdit->text(), QStringLiteral("2"));
        QCOMPARE(setUp->computersEdit->text(), QStringLiteral("1"));
        QCOMPARE(panel->inviteCodeEdit->text(), code);
        QVERIFY(panel->inviteCodeEdit->isVisible());
        QTest::mouseClick(panel->startButton, Qt::LeftButton);
        QCOMPARE(panel->inviteCodeEdit->text(), code);
        TClientSocket client;
        client.Relay = Options(broker, code);
        bool connected = false;
        client.OnConnect = [&](TSocketConnection *) { connected = true; };
        client.Open();
        QVERIFY(WaitFor([&] { return connected; }, 30000));
        QTest::mouseClick(setUp->createButton, Qt::LeftButton);
        QCOMPARE(fx.cell(2, 14), entered);
        QVERIFY(fx.messages.take().isEmpty());
    }

    void continueOnAClientFillsTheCode()
    {
        // Continue of a client's Internet game: Internet Play, Client, and the code it joined with typed in.
        QDir(SavedGameFile::defaultFolder()).removeRecursively();
        SavedGame saved;
        saved.game.seats = {Seat{QStringLiteral("Ann"), SeatKind::Human}};
        saved.game.scores = {QVector<int>(20, -1)};
        saved.game.network = true;
        saved.playMode = 2;
        saved.role = 1;
        saved.inviteCode = QStringLiteral("k7qm 2xpd 9rva h4tn");
        QString error;
        QVERIFY2(SavedGameFile().write(saved, &error), qPrintable(error));
        GameFixture fx;
        QTest::mouseClick(fx.form->gameKeeper->continueButton, Qt::LeftButton);
        SetupPanel *setUp = fx.form->setupPanel;
        QCOMPARE(setUp->playModeChoice->itemIndex(), 2);
        QCOMPARE(setUp->roleChoice->itemIndex(), 1);
        QCOMPARE(setUp->networkPanel->session()->role(), NetworkSession::Role::Client);
        QCOMPARE(setUp->networkPanel->inviteCodeEdit->text(), QStringLiteral("K7QM-2XPD-9RVA-H4TN"));
        QVERIFY(!setUp->networkPanel->inviteCodeEdit->isReadOnly());
        QDir(SavedGameFile::defaultFolder()).removeRecursively();
    }

    void codeHolderCannotJumpOrForgeALink()
    {
        // Someone with the code reads the door's traffic and sends, on every
        // topic of the game, a record numbered 2^64-1, the server's will and
        // noise: the client shows none of it, stays, and takes the next real
        // records.
        TestBroker broker;
        QVERIFY(broker.Start());
        Capture capture;
        QVERIFY(capture.Start(broker));
        Pair p(broker);
        QVERIFY(p.Join());
        p.link->SendBuf(Numbered('d', 0).constData(), TPlayInfo::Size);
        QVERIFY(WaitFor([&] { return p.clientGot.size() == TPlayInfo::Size; }, 10000));
        QTest::qWait(300);
        capture.Read();
        const auto secrets = RelaySeal::DeriveFromCode(InviteCode::Canonical(p.code).toUtf8());
        QVERIFY(secrets);
        RelaySeal::Id session;
        QSet<QByteArray> topics;
        for (const auto &m : std::as_const(capture.messages)) {
            topics.insert(m.first);
            if (const auto f = RelaySeal::Open(secrets->key, m.first, m.second.constData(), int(m.second.size()));
                f && f->kind == RelaySeal::Welcome)
                session = f->sender;
        }
        QCOMPARE(session.size(), RelaySeal::IdBytes);
        for (const QByteArray &topic : std::as_const(topics)) {
            RelaySeal::Frame forged{RelaySeal::Data, session, session, std::numeric_limits<quint64>::max(), Records(1, 'F')};
            QVERIFY(Publish(broker, topic, RelaySeal::Seal(secrets->key, topic, forged), config.path()));
            forged.seq = 2;
            QVERIFY(Publish(broker, topic, RelaySeal::Seal(secrets->key, topic, forged), config.path()));
            const RelaySeal::Frame will{RelaySeal::Gone, session, session, 0, {}};
            QVERIFY(Publish(broker, topic, RelaySeal::Seal(secrets->key, topic, will), config.path()));
        }
        QByteArray expected = Numbered('d', 0);
        for (int i = 1; i <= 3; ++i) {
            expected += Numbered('d', i);
            p.link->SendBuf(Numbered('d', i).constData(), TPlayInfo::Size);
        }
        QVERIFY(WaitFor([&] { return p.clientGot.size() >= expected.size(); }, 10000));
        // Long enough for a check that the will prompted to have run out.
        QTest::qWait(7000);
        QCOMPARE(p.clientGot, expected);
        QVERIFY(p.client.Active() && !p.clientLeft);
        QCOMPARE(p.server.ActiveConnections(), 1);
        QVERIFY(p.errors.isEmpty());
    }

    void helloFloodDoesNotShutOutAJoiner()
    {
        // Hundreds of sealed Hellos with made-up names, and Joins with made-up
        // challenges, at the server's door: a real client still gets in.
        TestBroker broker;
        QVERIFY(broker.Start());
        const QString code = InviteCode::Make();
        TServerSocket server;
        server.Relay = Options(broker, code);
        int arrived = 0;
        server.OnClientConnect = [&](TSocketConnection *) { ++arrived; };
        server.Open();
        const auto secrets = RelaySeal::DeriveFromCode(InviteCode::Canonical(code).toUtf8());
        QVERIFY(secrets);
        const QByteArray door = secrets->root + "/s";
        QFile file(config.path() + QStringLiteral("/hellos.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A first player in: the server is at its door.
        TClientSocket first;
        first.Relay = Options(broker, code);
        bool firstIn = false;
        first.OnConnect = [&](TSocketConnection *) { firstIn = true; };
        first.Open();
        QVERIFY(WaitFor([&] { return firstIn && arrived == 1; }, 30000));
        QList<QByteArray> knocks;
        for (int i = 0; i < 300; ++i) {
            const RelaySeal::KeyPair keys = RelaySeal::NewKeyPair();
            knocks << RelaySeal::Seal(secrets->key, door,
                                      {RelaySeal::Hello, RelaySeal::RandomId(), RelaySeal::RandomId(), 0, keys.publicKey});
            knocks << RelaySeal::Seal(secrets->key, door,
                                      {RelaySeal::Join, RelaySeal::RandomId(), RelaySeal::RandomId(), 0, QByteArray(88, 'j')});
        }
        Flooder flood;
        flood.Start(broker.port, {door}, knocks);
        QVERIFY(WaitFor([&] { return flood.Published() >= knocks.size(); }, 10000));
        TClientSocket client;
        client.Relay = Options(broker, code);
        bool connected = false;
        QList<int> errors;
        client.OnConnect = [&](TSocketConnection *) { connected = true; };
        client.OnError = [&](TSocketConnection *, TErrorEvent, int &e) { errors << e; e = 0; };
        client.Open();
        QVERIFY(WaitFor([&] { return connected || !errors.isEmpty(); }, 30000));
        flood.Stop();
        QVERIFY(errors.isEmpty());
        QCOMPARE(arrived, 2);
        QCOMPARE(server.ActiveConnections(), 2);
    }

    void brokerGoneForGoodEndsBothSidesWithTheirMessage()
    {
        // A broker that does not come back: once the time for reconnecting
        // has run out, the client gets its error and then the disconnect, as
        // a broken TCP connection gives; the server gets its error, and its
        // connections end.
        TestBroker broker;
        QVERIFY(broker.Start());
        Pair p(broker, 3);
        QVERIFY(p.Join());
        broker.Kill();
        QVERIFY(WaitFor([&] { return p.clientEvents.size() == 3 && p.errors.size() == 2; }, 30000));
        QCOMPARE(p.clientEvents, (QStringList{QStringLiteral("connect"), QStringLiteral("error %1 %2").arg(int(eeDisconnect)).arg(RELAY_LOST),
                                              QStringLiteral("disconnect")}));
        QVERIFY(p.errors.contains(RELAY_LOST));
        // "Reconnecting" was said, and is gone with the connection.
        QCOMPARE(p.clientStatus.size(), 2);
        QCOMPARE(p.clientStatus.last(), QString());
        QCOMPARE(p.serverStatus.size(), 2);
        QCOMPARE(p.serverStatus.last(), QString());
        QCOMPARE(p.serverLeft, 1);
        QVERIFY(!p.server.Active());
        QVERIFY(!p.client.Active());
        QCOMPARE(p.client.Socket()->SendBuf("x", 1), 0);
    }

    void readableSettingsWithARelayPasswordAreWarnedOnce()
    {
        // A relay password in a file others can read is pointed out once a run,
        // and the start goes on.
        const QString folder = config.path() + QStringLiteral("/readable");
        const RefusingPort nobody;
        const QString path = WriteSettings(folder, {QStringLiteral("RelayBroker=mqtt://127.0.0.1:%1").arg(nobody.port()),
                                                    QStringLiteral("RelayUser=player"), QStringLiteral("RelayPassword=hunter2")});
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        Settings::SetSettingsFile(path);
        GameFixture fx;
        NetworkPanel *panel = PanelOf(fx);
        ChooseInternetRole(fx, 0);
        const QString unreachable = NetworkPanel::RelayErrorText(RELAY_UNREACHABLE);
        QTest::mouseClick(panel->startButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(fx.messages.texts.size(), 2, 30000);
        const QStringList first = fx.messages.take();
        QVERIFY(first.at(0).contains(QLatin1String("chmod 600")));
        QVERIFY(!first.join(QLatin1Char(' ')).contains(QLatin1String("hunter2")));
        QCOMPARE(first.at(1), unreachable);
        QTest::mouseClick(panel->startButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!fx.messages.texts.isEmpty(), 30000);
        QTest::qWait(200);
        QCOMPARE(fx.messages.take(), QStringList{unreachable});
    }

    void trustedCertificateCarriesTheGame()
    {
        // With RelayCaFile naming the broker's certificate, TLS carries a
        // client to the server.
        TestBroker broker;
        const QString folder = config.path() + QStringLiteral("/tls");
        QDir().mkpath(folder);
        QVERIFY(MakeCertificate(folder));
        QVERIFY(broker.Start(QStringLiteral("allow_anonymous true\ncertfile %1/cert.pem\nkeyfile %1/key.pem\n").arg(folder)));
        TRelayOptions o = Options(broker, InviteCode::Make());
        o.Broker = broker.Url(QStringLiteral("mqtts"), QStringLiteral("localhost"));
        o.CaFile = folder + QStringLiteral("/cert.pem");
        TServerSocket server;
        server.Relay = o;
        int arrived = 0;
        server.OnClientConnect = [&](TSocketConnection *) { ++arrived; };
        server.Open();
        TClientSocket client;
        client.Relay = o;
        bool connected = false;
        client.OnConnect = [&](TSocketConnection *) { connected = true; };
        client.Open();
        QVERIFY(WaitFor([&] { return connected && arrived == 1; }, 30000));
    }
};

int main(int argc, char *argv[])
{
    if (argc > 3 && qstrcmp(argv[1], "--relay-client") == 0)
        return ClientMain(argc, argv);
    QApplication app(argc, argv);
    TestRelay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_relay.moc"
