// Internet Play through a real mosquitto broker on loopback: the relay
// sockets, a game of real main windows (the clients in processes of their
// own, as the game's globals demand), what the broker and a stranger on it
// can see and do, and the messages of a broker that fails.

#include "GameFixture.h"
#include "players/StartScreen.h"
#include "NetTestSupport.h"
#include "RelayTestSupport.h"

#include "net/InviteCode.h"
#include "net/NetworkPanel.h"
#include "platform/RadioGroup.h"
#include "platform/Settings.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QToolButton>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <csignal>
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
        QTest::mouseClick(start->Button1, Qt::LeftButton);
    return fx.form->setupPanel->networkPanel;
}

// Internet Play with a role, as a user chooses it.
void ChooseInternetRole(GameFixture &fx, int role)
{
    PanelOf(fx);
    QTest::mouseClick(fx.form->setupPanel->PlayMode->item(2), Qt::LeftButton);
    QTest::mouseClick(fx.form->setupPanel->Modus->item(role), Qt::LeftButton);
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
    panel->EditNickname->setText(QString::fromUtf8(argv[2]));
    QTest::keyClicks(panel->EditInviteCode, QString::fromUtf8(argv[3]));
    QObject::connect(panel, &NetworkPanel::MemoLineAdded, [](const QString &line) { Report(QStringLiteral("MEMO ") + line); });
    QTest::mouseClick(panel->ServerStart, Qt::LeftButton);

    int seats = -1;
    QString dice, status;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const GameState &gs = gameState();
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
                panel->Edit1->setText(command.mid(5));
                QTest::mouseClick(panel->BtnSend, Qt::LeftButton);
            } else if (command == QLatin1String("tick")) {
                QTest::mouseClick(panel->CheckEnableChat, Qt::LeftButton);
            } else if (command == QLatin1String("quit")) {
                QTest::mouseClick(panel->ServerStart, Qt::LeftButton); // Connect again disconnects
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

    void Start(const QString &nickname, const QString &code, const QString &configHome)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        env.insert(QStringLiteral("DOBRANT_RELAY_KEEPALIVE"), QStringLiteral("5"));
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

} // namespace

class TestRelay : public QObject {
    Q_OBJECT

    QTemporaryDir config;

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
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
        QTest::mouseClick(fx.form->setupPanel->PlayMode->item(1), Qt::LeftButton);
        QTest::mouseClick(fx.form->setupPanel->Modus->item(1), Qt::LeftButton);
        QVERIFY(visible(panel->EditIP) && visible(panel->EditPORT));
        QVERIFY(!visible(panel->EditInviteCode) && !visible(panel->CopyInviteCode) && !visible(panel->LabelInviteCode));

        QTest::mouseClick(fx.form->setupPanel->PlayMode->item(2), Qt::LeftButton);
        QVERIFY(!visible(panel->EditIP) && !visible(panel->EditPORT));
        QVERIFY(visible(panel->EditInviteCode) && !panel->EditInviteCode->isReadOnly());
        QVERIFY(!visible(panel->CopyInviteCode));
        QCOMPARE(panel->ServerStart->text(), QStringLiteral("Connect"));
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(panel->EditInviteCode);
        QVERIFY(field);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Invite code"));

        QTest::mouseClick(fx.form->setupPanel->Modus->item(0), Qt::LeftButton);
        QVERIFY(visible(panel->EditInviteCode) && panel->EditInviteCode->isReadOnly());
        QVERIFY(visible(panel->CopyInviteCode) && !panel->CopyInviteCode->isEnabled());
        QCOMPARE(panel->ServerStart->text(), QStringLiteral("Create"));
        // The new controls sit in the panel's free space, clear of everything placed there before.
        for (QWidget *added : {static_cast<QWidget *>(panel->LabelInviteCode), static_cast<QWidget *>(panel->EditInviteCode),
                               static_cast<QWidget *>(panel->CopyInviteCode)})
            for (QWidget *placed : std::initializer_list<QWidget *>{panel->EditNickname, panel->EditIP, panel->EditPORT, panel->ServerStart,
                                                                   panel->SB_Exit, panel->SB_Connect, panel->TalkMemo, panel->Edit1,
                                                                   panel->BtnSend, panel->CheckEnableChat})
                QVERIFY2(!added->geometry().intersects(placed->geometry()), qPrintable(placed->objectName()));

        QTest::mouseClick(fx.form->setupPanel->PlayMode->item(1), Qt::LeftButton);
        QTest::mouseClick(fx.form->setupPanel->Modus->item(1), Qt::LeftButton);
        QVERIFY(visible(panel->EditIP) && visible(panel->EditPORT));
        QVERIFY(!visible(panel->EditInviteCode) && !visible(panel->CopyInviteCode));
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
        QVERIFY(panel->EditIP->isHidden());
        QVERIFY(panel->EditPORT->isHidden());
        QVERIFY(panel->EditInviteCode->isVisible());
        QVERIFY(panel->EditInviteCode->isReadOnly());
        panel->EditNickname->setText(QStringLiteral("Zebulon"));
        QTest::mouseClick(panel->ServerStart, Qt::LeftButton);
        const QString code = panel->EditInviteCode->text();
        QVERIFY(!InviteCode::Canonical(code).isEmpty());
        QTest::mouseClick(panel->CopyInviteCode, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), code);
        QTest::mouseClick(panel->CheckEnableChat, Qt::LeftButton);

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
        const GameState &gs = gameState();
        const QString dice = QStringLiteral("DICE %1 %2 %3 %4 %5").arg(gs.Dice[0]).arg(gs.Dice[1]).arg(gs.Dice[2]).arg(gs.Dice[3]).arg(gs.Dice[4]);
        QVERIFY(quixote.WaitFor(dice));
        QVERIFY(rocinante.WaitFor(dice));

        rocinante.Send(QStringLiteral("tick"));
        QTest::qWait(300);
        quixote.Send(QStringLiteral("chat Tilting at windmills"));
        QTRY_VERIFY_WITH_TIMEOUT(panel->TalkMemo->toPlainText().contains(QLatin1String("Quixote: Tilting at windmills")), 10000);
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
        const QString memoBefore = panel->TalkMemo->toPlainText();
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
        QCOMPARE(panel->TalkMemo->toPlainText(), memoBefore);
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
        const QString folder = config.path() + QLatin1Char('/') + kind;
        QDir().mkpath(folder);
        QStringList lines;
        int expected = 0;
        if (kind == QLatin1String("down")) {
            lines << QStringLiteral("RelayBroker=mqtt://127.0.0.1:%1").arg(FreePort());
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
            QTest::keyClicks(panel->EditInviteCode, InviteCode::Make());
        QTest::mouseClick(panel->ServerStart, Qt::LeftButton);
        const QString text = kind == QLatin1String("unset") ? NetworkPanel::RelayNotConfiguredText() : NetworkPanel::RelayErrorText(expected);
        QTRY_COMPARE_WITH_TIMEOUT(fx.messages.texts, QStringList{text}, 30000);
        QTest::qWait(300);
        QCOMPARE(fx.messages.take(), QStringList{text});
        QVERIFY(text.contains(Settings::filePath()));
        QVERIFY(!text.contains(QLatin1String("Secret")));
        QVERIFY(!panel->ClientSocket1->Active());
        QVERIFY(!panel->ServerSocket1->Active());
        QVERIFY(!panel->BtnSend->isEnabled());
    }

    void brokerGoneMidGameEndsBothSidesWithTheirMessage()
    {
        // A broker that goes away during the game: the client gets its error
        // and then the disconnect, as a broken TCP connection gives; the
        // server gets its error, and its connections end.
        TestBroker broker;
        QVERIFY(broker.Start());
        const QString code = InviteCode::Make();
        TServerSocket server;
        server.Relay = Options(broker, code);
        QList<int> serverErrors;
        int arrived = 0, left = 0;
        server.OnClientConnect = [&](TSocketConnection *) { ++arrived; };
        server.OnClientDisconnect = [&](TSocketConnection *) { ++left; };
        server.OnClientError = [&](TSocketConnection *, TErrorEvent, int &e) { serverErrors << e; e = 0; };
        server.Open();
        TClientSocket client;
        client.Relay = Options(broker, code);
        QStringList clientEvents;
        client.OnConnect = [&](TSocketConnection *) { clientEvents << QStringLiteral("connect"); };
        client.OnDisconnect = [&](TSocketConnection *) { clientEvents << QStringLiteral("disconnect"); };
        client.OnError = [&](TSocketConnection *, TErrorEvent kind, int &e) {
            clientEvents << QStringLiteral("error %1 %2").arg(int(kind)).arg(e);
            e = 0;
        };
        client.Open();
        QVERIFY(WaitFor([&] { return arrived == 1 && clientEvents.size() == 1; }, 30000));

        // Killed, as a crash or a cut cable would end it: no wills go out.
        broker.process->kill();
        QVERIFY(WaitFor([&] { return clientEvents.size() == 3 && !serverErrors.isEmpty(); }, 30000));
        QCOMPARE(clientEvents, (QStringList{QStringLiteral("connect"), QStringLiteral("error %1 %2").arg(int(eeDisconnect)).arg(RELAY_LOST),
                                            QStringLiteral("disconnect")}));
        QCOMPARE(serverErrors, QList<int>{RELAY_LOST});
        QCOMPARE(left, 1);
        QVERIFY(!server.Active());
        QVERIFY(!client.Active());
        QCOMPARE(client.Socket()->SendBuf("x", 1), 0);
    }

    void readableSettingsWithARelayPasswordAreWarnedOnce()
    {
        // A relay password in a file others can read is pointed out once a run,
        // and the start goes on.
        const QString folder = config.path() + QStringLiteral("/readable");
        const QString path = WriteSettings(folder, {QStringLiteral("RelayBroker=mqtt://127.0.0.1:%1").arg(FreePort()),
                                                    QStringLiteral("RelayUser=player"), QStringLiteral("RelayPassword=hunter2")});
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        Settings::SetSettingsFile(path);
        GameFixture fx;
        NetworkPanel *panel = PanelOf(fx);
        ChooseInternetRole(fx, 0);
        const QString unreachable = NetworkPanel::RelayErrorText(RELAY_UNREACHABLE);
        QTest::mouseClick(panel->ServerStart, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(fx.messages.texts.size(), 2, 30000);
        const QStringList first = fx.messages.take();
        QVERIFY(first.at(0).contains(QLatin1String("chmod 600")));
        QVERIFY(!first.join(QLatin1Char(' ')).contains(QLatin1String("hunter2")));
        QCOMPARE(first.at(1), unreachable);
        QTest::mouseClick(panel->ServerStart, Qt::LeftButton);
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
