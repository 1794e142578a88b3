// The network session without any window: sessions with a game each, and raw
// peers, over real loopback TCP.
#include "NetTestSupport.h"

#include "net/NetworkRecords.h"
#include "net/NetworkSession.h"
#include "rules/DiceSource.h"
#include "rules/Game.h"

#include <QSignalSpy>
#include <memory>

namespace {

// A game window stand-in that also says whether a game runs and keeps the
// lines about peers leaving and coming back.
struct Host : FakePlayHost {
    bool running = false;
    QStringList left;
    QStringList back;
    bool GameRunning() const override { return running; }
    void PeerLeft(const QString &line) override { left << line; }
    void PeerBack(const QString &line) override { back << line; }
};

// One machine: its game, its host and its session.
struct Machine {
    Game game;
    Host host;
    NetworkSession session{game};
    QStringList chat;
    QStringList errors;

    Machine()
    {
        session.setHost(&host);
        QObject::connect(&session, &NetworkSession::chatLine, [this](const QString &line) { chat << line; });
        QObject::connect(&session, &NetworkSession::errorToShow, [this](const QString &text) { errors << text; });
    }

    // Its own sheet of the network game's seats, as the set-up makes it.
    void StartGame(int seats, QList<int> dice)
    {
        QVector<Seat> all;
        for (int s = 0; s < seats; ++s)
            all.append({QStringLiteral("Seat %1").arg(s + 1), SeatKind::Human});
        game.setDiceSource(std::make_unique<ScriptedDice>(std::move(dice)));
        game.start(all, true);
        host.running = true;
    }
};

QList<int> DiceOf(const Game &game)
{
    QList<int> values;
    for (int die = 0; die < Game::DiceCount; ++die)
        values << game.die(die);
    return values;
}

} // namespace

class TestSession : public QObject {
    Q_OBJECT

    std::unique_ptr<Machine> server;
    std::vector<std::unique_ptr<Machine>> clients;

    bool Serve(const QString &nickname = QStringLiteral("Srv"))
    {
        server = std::make_unique<Machine>();
        server->session.start(nickname, QString(), 0);
        return server->session.isServer() && server->session.listeningPort() > 0;
    }

    // A client session connects and takes its identifier.
    Machine *Connect(const QString &nickname)
    {
        clients.push_back(std::make_unique<Machine>());
        Machine *c = clients.back().get();
        c->session.setRole(NetworkSession::Role::Client);
        c->session.start(nickname, QStringLiteral("127.0.0.1"), server->session.listeningPort());
        const int expected = server->session.lastClientId() + 1;
        if (!WaitFor([&] { return c->session.myId() == expected; }))
            return nullptr;
        return c;
    }

    // The server's game is created: every client fetches the counts and makes its own.
    bool CreateEverywhere(int humans, int computers)
    {
        server->host.humans = QString::number(humans);
        server->host.computers = QString::number(computers);
        server->session.sendAskToAll();
        return WaitFor([&] {
            for (const auto &c : clients)
                if (c->host.gamesCreated == 0)
                    return false;
            return true;
        });
    }

private slots:
    void cleanup()
    {
        clients.clear();
        server.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void identifiersCountsAndStatus()
    {
        // Clients are numbered in order; "ask:" makes each fetch the counts and join the game; the status texts follow.
        QVERIFY(Serve());
        QCOMPARE(server->session.myId(), 0);
        Machine *a = Connect(QStringLiteral("Ann"));
        QVERIFY(a);
        Machine *b = Connect(QStringLiteral("Ben"));
        QVERIFY(b);
        QCOMPARE(b->session.myId(), 2);
        QVERIFY(!a->session.isServer());
        QCOMPARE(a->session.statusText(0), QStringLiteral("Connect"));
        QVERIFY(WaitFor([&] { return server->session.statusText(1) == QLatin1String("Connected: 2"); }));
        QCOMPARE(a->chat, QStringList{"1"});

        QVERIFY(CreateEverywhere(3, 2));
        for (Machine *c : {a, b}) {
            // The first game on a connection is joined: a sheet of the same seats may come back.
            QCOMPARE(c->host.gamesJoined, 1);
            QCOMPARE(c->host.countCalls, (QStringList{"H=3", "C=2"}));
            QVERIFY(c->session.networkGame());
        }
        QVERIFY(server->session.networkGame());
        QVERIFY(server->errors.isEmpty() && a->errors.isEmpty() && b->errors.isEmpty());

        // The next game is created, not joined.
        QVERIFY(CreateEverywhere(1, 0));
        QVERIFY(WaitFor([&] { return a->host.gamesCreated == 2; }));
        QCOMPARE(a->host.gamesJoined, 1);

        b->session.closeConnections();
        QVERIFY(WaitFor([&] { return server->session.statusText(1) == QLatin1String("Connected: 1"); }));
        QCOMPARE(b->session.statusText(0), QStringLiteral("Disconnect"));
    }

    void aThrowGoesToEveryOtherMachine()
    {
        // A throw made on one machine's game shows on every other game as the dice that arrived; nothing goes before the counts are exchanged.
        QVERIFY(Serve());
        Machine *a = Connect(QStringLiteral("Ann"));
        Machine *b = Connect(QStringLiteral("Ben"));
        QVERIFY(a && b);
        QSignalSpy early(&a->game, &GameEvents::peerDiceShown);
        server->StartGame(2, {6, 6, 6, 6, 6});
        QCOMPARE(server->game.throwDice(), Game::ThrowOutcome::Thrown);
        QVERIFY(CreateEverywhere(2, 0));
        QCOMPARE(early.size(), 0); // not a network game yet when it was thrown

        for (Machine *c : {a, b})
            c->StartGame(2, {});
        server->StartGame(2, {2, 3, 4, 5, 6});
        server->game.throwDice();
        for (Machine *c : {a, b})
            QVERIFY(WaitFor([&] { return DiceOf(c->game) == QList<int>({2, 3, 4, 5, 6}); }));

        // A client's throw reaches the server; the server passes it on to the
        // other client on its chat path only, while its chat is on.
        a->game.setDiceSource(std::make_unique<ScriptedDice>(QList<int>{3, 3, 3, 3, 3}));
        a->game.throwDice();
        QVERIFY(WaitFor([&] { return DiceOf(server->game) == QList<int>({3, 3, 3, 3, 3}); }));
        server->session.setChatEnabled(true);
        a->game.setDiceSource(std::make_unique<ScriptedDice>(QList<int>{1, 1, 5, 5, 5}));
        a->game.throwDice();
        QVERIFY(WaitFor([&] { return DiceOf(server->game) == QList<int>({1, 1, 5, 5, 5}); }));
        QVERIFY(WaitFor([&] { return DiceOf(b->game) == QList<int>({1, 1, 5, 5, 5}); }));
        // Shown, not counted: each machine keeps its own sheet.
        QCOMPARE(b->game.throwsMade(), 0);
    }

    void chatLinesAndPresence()
    {
        // Chat goes through the server to every machine with chat on; a client that leaves a running game is named where it is known, and its coming back too.
        QVERIFY(Serve());
        Machine *a = Connect(QStringLiteral("Ann"));
        Machine *b = Connect(QStringLiteral("Ben"));
        QVERIFY(a && b);
        for (Machine *m : {server.get(), a, b})
            m->session.setChatEnabled(true);
        QVERIFY(a->session.sendChatLine(QStringLiteral("hello")));
        QCOMPARE(a->chat.last(), QStringLiteral("Ann-1: hello"));
        QVERIFY(WaitFor([&] { return b->chat.contains(QStringLiteral("Ann: hello")); }));
        QVERIFY(server->chat.contains(QStringLiteral("Ann: hello")));
        QVERIFY(!a->chat.contains(QStringLiteral("Ann: hello"))); // its own line coming back

        // Words of the game itself are no chat.
        QVERIFY(!b->session.sendChatLine(QStringLiteral("ask:")));
        QCOMPARE(b->errors, QStringList{ChatWordRefusedText()});

        server->host.running = b->host.running = true;
        a->session.closeConnections();
        QVERIFY(WaitFor([&] { return server->host.left == QStringList{"Ann left the game"}; }));
        QCOMPARE(server->chat.last(), QStringLiteral("Ann left the game"));
        QVERIFY(WaitFor([&] { return b->host.left == QStringList{"Ann left the game"}; }));
        QVERIFY(a->host.left.isEmpty()); // its own leaving is no news to it

        // Ann comes back and fetches the counts: named in her request, she is back.
        clients.erase(clients.begin());
        Machine *again = Connect(QStringLiteral("Ann"));
        QVERIFY(again);
        QVERIFY(WaitFor([&] { return server->host.back == QStringList{"Ann left the game"}; }));
        QCOMPARE(server->chat.last(), QStringLiteral("Ann is back"));
        QVERIFY(WaitFor([&] { return b->host.back == QStringList{"Ann left the game"}; }));
    }

    void chatOffIsAnsweredToTheSender()
    {
        // A machine with chat off tells the sender its line was not seen; the answer reaches that sender only.
        QVERIFY(Serve());
        Machine *a = Connect(QStringLiteral("Ann"));
        Machine *b = Connect(QStringLiteral("Ben"));
        QVERIFY(a && b);
        server->session.setChatEnabled(true);
        a->session.setChatEnabled(true);
        QVERIFY(a->session.sendChatLine(QStringLiteral("anyone?")));
        const QString answer = QStringLiteral("Ben has chat switched off and did not see your line.");
        QVERIFY(WaitFor([&] { return a->chat.contains(answer); }));
        QVERIFY(!server->chat.contains(answer));
        QVERIFY(!b->chat.contains(answer));
    }

    void recordsThatStartAGameWaitWhileHeld()
    {
        // While records are held (a box is open) a peer's dice still show at once; "ask:" waits, and so does everything after it, until the hold ends.
        QVERIFY(Serve());
        Machine *a = Connect(QStringLiteral("Ann"));
        QVERIFY(a);
        QVERIFY(CreateEverywhere(2, 0));
        a->session.setChatEnabled(true);
        bool hold = true;
        int held = 0; // times a record that starts a game found the hold on
        a->session.setHoldRecords([&] {
            held += hold ? 1 : 0;
            return hold;
        });

        server->StartGame(2, {4, 4, 4, 4, 4});
        server->game.throwDice();
        QVERIFY(WaitFor([&] { return DiceOf(a->game) == QList<int>({4, 4, 4, 4, 4}); }));
        server->session.sendAskToAll();
        server->session.sendChatLine(QStringLiteral("after the ask"));
        QVERIFY(WaitFor([&] { return held > 0; }));
        QCOMPARE(a->host.gamesCreated, 1);
        QVERIFY(!a->chat.contains(QStringLiteral("Srv: after the ask")));

        hold = false;
        QVERIFY(WaitFor([&] { return a->host.gamesCreated == 2; }));
        QVERIFY(WaitFor([&] { return a->chat.contains(QStringLiteral("Srv: after the ask")); }));
    }

    void rawPeerSeesTheWireBytes()
    {
        // A raw client gets its identifier and the count answer byte for byte; a malformed answer to a client session is refused with its text.
        QVERIFY(Serve());
        server->host.humans = QStringLiteral("12");
        server->host.computers = QStringLiteral("3");
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, quint16(server->session.listeningPort()));
        QCOMPARE(TakeOne(&peer).ToWire(), IdentifierRecord(1, 0).ToWire());
        TPlayInfo request = CountRequestRecord(QStringLiteral("Raw"));
        SendRecord(&peer, request);
        TPlayInfo expected = request;
        expected.SetTextBytes("ThePlayersAre:<3");
        QCOMPARE(TakeOne(&peer).ToWire().toHex(' '), expected.ToWire().toHex(' '));

        QTcpServer raw;
        QVERIFY(raw.listen(QHostAddress::LocalHost, 0));
        Machine client;
        client.session.setRole(NetworkSession::Role::Client);
        client.session.start(QStringLiteral("Cli"), QStringLiteral("127.0.0.1"), raw.serverPort());
        QVERIFY(WaitFor([&] { return raw.hasPendingConnections(); }));
        std::unique_ptr<QTcpSocket> side(raw.nextPendingConnection());
        SendRecord(side.get(), AskRecord());
        QCOMPARE(TakeOne(side.get()).ToWire(), CountRequestRecord(QStringLiteral("Cli")).ToWire());
        TPlayInfo bad;
        bad.SetTextBytes("ThePlayersAre:x3");
        SendRecord(side.get(), bad);
        QVERIFY(WaitFor([&] { return !client.errors.isEmpty(); }));
        QCOMPARE(client.errors, QStringList{CountAnswerRefusedText()});
        QCOMPARE(client.host.gamesCreated, 0);
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
