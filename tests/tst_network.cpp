/*
 * Drives a real NetworkPanel and its session over loopback sockets and checks what comes out on
 * the wire, in the status bar, in the chat memo, in the message handler and in the game. With the
 * panel as server, StartServer opens it and Join attaches raw client sockets; with the panel as
 * client, ConnectPanel clicks it through to a raw QTcpServer, whose accepted end is serverSide. A
 * fresh panel, host and message list are set up before each test row and torn down after it, and
 * the global game is cleared. Sockets work through the event loop, so checks of arrival wait with
 * WaitFor or TakeOne. Where silence is expected, a later marker record on the same connection
 * usually shows that the earlier ones have been dealt with.
 */
#include "NetTestSupport.h"

#include "net/NetworkPanel.h"
#include "net/NetworkRecords.h"
#include "platform/InstallPaths.h"
#include "platform/Messages.h"
#include "platform/modules/SocketErrors.h"
#include "players/SetupPanel.h"
#include "rules/Game.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <memory>

// QTest::addColumn and QFETCH carry values in QVariant, so the enum must be known as a metatype.
// The macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TErrorEvent)

namespace {

QString AddressText(const QHostAddress &a)
{
    bool v4 = false;
    // The flag decides, not the number, because a failed conversion returns 0 and 0 is also the
    // valid address 0.0.0.0.
    const quint32 ip = a.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip).toString() : a.toString();
}

// Tries to listen on ::1 at a port the system picks; the probe closes again on return. It lets the
// "::1" row be skipped on a machine without IPv6 instead of failing there.
bool HasIPv6Loopback()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHostIPv6, 0);
}

} // namespace

class TestNetwork : public QObject {
    Q_OBJECT

    NetworkPanel *frame = nullptr;
    // Given to the session by pointer but deleted by cleanup, after the frame, so the panel does
    // not outlive the host its session was handed.
    FakePlayHost *host = nullptr;
    int peerDice = 0; // the peer's throws the game showed
    // Every text passed to the message handler, in order. Tests compare the whole list, so an
    // extra message fails them too.
    QStringList messages;
    // Optional hook that runs inside the message handler, after the text has been added to
    // messages. It lets a test act while a message is still being shown.
    std::function<void(const QString &)> onMessage;
    // Set by StartServer and read by Join, so StartServer has to come first.
    int port = 0;
    // Held through unique_ptr so that the raw pointers Join returns stay valid when the vector
    // grows. The sockets live until cleanup.
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    // Kept for the whole test once created, so a second ConnectPanel reaches the same port.
    std::unique_ptr<QTcpServer> rawServer;
    // The raw server's end of the panel's connection. nextPendingConnection makes it a child of
    // rawServer, so it must be deleted before rawServer or set to null when deleted.
    QTcpSocket *serverSide = nullptr;

    // Splitting an empty text would give one empty line, so an empty memo is returned as an empty
    // list. That way size() is 0 until something has been written.
    QStringList Memo() const
    {
        const QString text = frame->chatMemo->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }

    // The panel's session serves on a port the system picks.
    bool StartServer()
    {
        frame->session()->setRole(NetworkSession::Role::Server);
        // Port 0 goes straight to the session, because the panel refuses "0" as a port number. The
        // role is set first, so that start opens the listening side.
        frame->session()->start(frame->nicknameEdit->text(), QString(), 0);
        port = frame->session()->listeningPort();
        return frame->session()->serverSocket()->Active() && port > 0;
    }

    // Uses the same coding as the "mode" data columns: 0 is the server, any other value the
    // client.
    void SetMode(int mode) { frame->session()->setRole(mode == 0 ? NetworkSession::Role::Server : NetworkSession::Role::Client); }

    // A raw client joins the panel's server and takes its identifier record.
    QTcpSocket *Join(TPlayInfo *identifier = nullptr)
    {
        peers.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket *peer = peers.back().get();
        peer->connectToHost(QHostAddress::LocalHost, quint16(port));
        // Taking the identifier record off the stream means that the next TakeOne on this socket
        // gives the record a test is about. It also waits until the server has dealt with this
        // client, so calls to Join fix the order of the identifiers.
        const TPlayInfo id = TakeOne(peer);
        if (identifier)
            *identifier = id;
        return peer;
    }

    // The panel connects as a client to a raw server.
    bool ConnectPanel(const QString &address = QStringLiteral("127.0.0.1"))
    {
        if (!rawServer) {
            rawServer = std::make_unique<QTcpServer>();
            // Listening on Any lets the one raw server be reached by IPv4, by name and by IPv6
            // where the system offers it.
            if (!rawServer->listen(QHostAddress::Any, 0))
                return false;
        }
        SetMode(1);
        frame->addressEdit->setText(address);
        frame->portEdit->setText(QString::number(rawServer->serverPort()));
        // The click reads the role, address and port, so all three are set before it.
        QTest::mouseClick(frame->startButton, Qt::LeftButton);
        if (!WaitFor([&] { return rawServer->hasPendingConnections(); }))
            return false;
        serverSide = rawServer->nextPendingConnection();
        // The raw server can see the connection before the panel does. Waiting for the status text
        // makes sure the client side is up as well before a test sends or clicks.
        return WaitFor([&] { return frame->PanelText(0) == QLatin1String("Connect"); });
    }

private slots:
    void init()
    {
        // The game is a global that outlives the panel, so dice or a serving state left by an
        // earlier test would otherwise leak into this one.
        theGame().clear();
        messages.clear();
        host = new FakePlayHost;
        frame = new NetworkPanel;
        frame->session()->setHost(host);
        peerDice = 0;
        // The frame is the context object, so the connection ends when cleanup deletes it. Without
        // that, each test would add one more counter and a single throw would be counted several
        // times.
        connect(&theGame(), &GameEvents::peerDiceShown, frame, [this] { ++peerDice; });
        // Takes the place of message boxes, which would wait for a user and halt the run.
        SetMessageHandler([this](const QString &text) {
            messages << text;
            if (onMessage)
                onMessage(text);
        });
    }

    void cleanup()
    {
        // Dropped first, since the hook may hold references to locals of a test function that has
        // already returned.
        onMessage = nullptr;
        peers.clear();
        // Deleted ahead of rawServer, its parent, which would otherwise delete it first and leave
        // this pointer dangling. Deleting null is harmless, so tests that never connect need no
        // check.
        delete serverSide;
        serverSide = nullptr;
        rawServer.reset();
        delete frame;
        delete host;
        // Reset last, so that any text raised while the panel is torn down still goes to messages
        // and opens no box.
        SetMessageHandler({});
    }

    void serverNumbersClientsAndShowsThemInTheStatusBar()
    {
        // Clients get identifiers 1, 2, 3 in connection order, never reused, and the status bar follows arrivals and departures.
        QVERIFY(StartServer());
        QVERIFY(theGame().isServing());
        // The server keeps 0 for itself, which is why clients start at 1.
        QCOMPARE(frame->session()->myId(), 0);

        TPlayInfo id;
        QTcpSocket *a = Join(&id);
        QCOMPARE(id.ToWire(), IdentifierRecord(1, 0).ToWire());
        QCOMPARE(frame->PanelText(0), QStringLiteral("Connect"));
        QCOMPARE(frame->PanelText(1), QStringLiteral("Connected: 1"));
        // In the server role, field 2 is the newest client's port and field 4 the server's own.
        // Over loopback the address in field 3 is the same for both ends.
        QCOMPARE(frame->PanelText(2), QString::number(a->localPort()));
        QCOMPARE(frame->PanelText(3), QStringLiteral("127.0.0.1"));
        QCOMPARE(frame->PanelText(4), QString::number(port));
        QVERIFY(frame->sendButton->isEnabled());
        QVERIFY(!frame->enableChatCheck->isHidden());

        QTcpSocket *b = Join(&id);
        QCOMPARE(id.Id(), 2);
        QCOMPARE(frame->PanelText(1), QStringLiteral("Connected: 2"));
        QTcpSocket *c = Join(&id);
        QCOMPARE(id.Id(), 3);

        a->disconnectFromHost();
        // A departure is noticed only when the event loop delivers it, so the count has to be
        // waited for.
        QVERIFY(WaitFor([&] { return frame->PanelText(1) == QLatin1String("Connected: 2"); }));
        b->disconnectFromHost();
        QVERIFY(WaitFor([&] { return frame->PanelText(1) == QLatin1String("Connected: 1"); }));
        QVERIFY(frame->sendButton->isEnabled());
        c->disconnectFromHost();
        // The status text turns to "Disconnect" when the last client goes, although the server
        // still listens, as the Join below proves.
        QVERIFY(WaitFor([&] { return frame->PanelText(0) == QLatin1String("Disconnect"); }));
        QCOMPARE(frame->PanelText(1), QString());
        QCOMPARE(frame->PanelText(2), QString());
        QVERIFY(!frame->sendButton->isEnabled());
        QVERIFY(frame->enableChatCheck->isHidden());

        Join(&id);
        // One client is connected but its identifier is 4, so the number cannot come from the
        // count of connections.
        QCOMPARE(id.Id(), 4);
        QCOMPARE(frame->PanelText(1), QStringLiteral("Connected: 1"));
    }

    void createAgainKeepsListeningAndNumbering()
    {
        // A second Create on a listening server keeps its clients and goes on numbering, so identifiers stay unique.
        QVERIFY(StartServer());
        Join();
        Join();
        frame->nicknameEdit->setText(QStringLiteral("Renamed"));
        QTest::mouseClick(frame->startButton, Qt::LeftButton);
        QVERIFY(frame->session()->serverSocket()->Active());
        QCOMPARE(frame->session()->serverSocket()->ActiveConnections(), 2);
        // The new name proves that the second click was acted on and not just ignored because the
        // server was already listening.
        QCOMPARE(frame->session()->nickname(), QStringLiteral("Renamed"));
        TPlayInfo id;
        Join(&id);
        // Join still uses the old port, so its success also shows that the listening port did not
        // change.
        QCOMPARE(id.Id(), 3);
        QVERIFY(messages.isEmpty());
    }

    void badPortOpensNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("portText");
        // Two roles with seven texts give 14 rows. "0" and "65536" lie just outside the two ends
        // of the range, "1024x" catches a parser that stops at the first non-digit, and
        // "99999999999" does not fit in 32 bits.
        for (int mode : {0, 1}) {
            const char *role = mode == 0 ? "server" : "client";
            for (const char *text : {"abc", "", "0", "65536", "-5", "1024x", "99999999999"})
                QTest::addRow("%s '%s'", role, text) << mode << QString::fromLatin1(text);
        }
    }

    void badPortOpensNothing()
    {
        // A port that is no whole number from 1 to 65535 gives a clear message and opens nothing.
        QFETCH(int, mode);
        QFETCH(QString, portText);
        SetMode(mode);
        frame->portEdit->setText(portText);
        QTest::mouseClick(frame->startButton, Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Please enter a port number from 1 to 65535!")});
        QVERIFY(!frame->session()->serverSocket()->Active());
        QVERIFY(!frame->session()->clientSocket()->Active());
        QVERIFY(!theGame().isServing());
        // A refused click takes nothing over from the panel, so the session's nickname has to stay
        // empty.
        QCOMPARE(frame->session()->nickname(), QString());
    }

    void takenPortIsReportedAndLeavesNoServer()
    {
        // A port another program listens on gives the reason in a message, and the machine is no server.
        QTcpServer other;
        // The socket stays in scope to the end of the test, so the port is still taken when the
        // panel tries it.
        QVERIFY(other.listen(QHostAddress::Any, 0));
        SetMode(0);
        frame->portEdit->setText(QString::number(other.serverPort()));
        QTest::mouseClick(frame->startButton, Qt::LeftButton);
        QCOMPARE(messages.size(), 1);
        // Only the beginning is compared, because the reason that follows it depends on the
        // system.
        QVERIFY2(messages.first().startsWith(QStringLiteral("Cannot listen on port %1").arg(other.serverPort())),
                 qPrintable(messages.first()));
        QVERIFY(!frame->session()->serverSocket()->Active());
        QVERIFY(!theGame().isServing());
    }

    void missingNetworkModuleIsReported_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("server") << 0;
        QTest::newRow("client") << 1;
    }

    void missingNetworkModuleIsReported()
    {
        // Until the first Create or Connect the sockets hold nothing, yet the client's connection is there, unconnected.
        // Without the network module Create or Connect names the missing file and opens nothing; with it back the same panel opens.
        QFETCH(int, mode);
        // The connection object exists before anything is opened, so callers may ask for it and
        // get "not connected" and 0 bytes sent instead of a null pointer.
        TSocketConnection *unopened = frame->session()->clientSocket()->Socket();
        QVERIFY(unopened);
        QVERIFY(!unopened->Connected());
        QCOMPARE(unopened->SendBuf("x", 1), 0);
        QCOMPARE(frame->session()->serverSocket()->ActiveConnections(), 0);
        QVERIFY(!frame->HasConnection());

        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        SetModuleFolder(empty.path());
        // QVERIFY and QCOMPARE return from the function when they fail. The guard puts the module
        // folder back even then, so later tests can load the module.
        const auto restore = qScopeGuard([] { SetModuleFolder(QString()); });
        SetMode(mode); // the port is never reached: the sockets cannot be loaded
        QTest::mouseClick(frame->startButton, Qt::LeftButton);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("The network part of Dobrant could not be loaded: "))
                     && messages.first().contains(empty.filePath(QStringLiteral("dobrant_net.so"))),
                 qPrintable(messages.first()));
        QVERIFY(!frame->session()->serverSocket()->Active());
        QVERIFY(!frame->session()->clientSocket()->Active());
        QVERIFY(!frame->session()->clientSocket()->Socket()->Connected());
        QVERIFY(!theGame().isServing());
        QCOMPARE(frame->session()->nickname(), QString());
        // Leaving with nothing open has to pass quietly; the message count at the end of the test
        // would show a second text.
        QTest::mouseClick(frame->exitButton, Qt::LeftButton);

        SetModuleFolder(QString());
        // Both helpers set the role themselves and use the panel that has just failed, which shows
        // that a failed load leaves nothing behind to block the next try.
        QVERIFY(mode == 0 ? StartServer() : ConnectPanel());
        QCOMPARE(messages.size(), 1);
    }

    void serverAnswersCountRequestsOnTheirOwnConnection()
    {
        // "ask:" reaches every client; each count request is answered on its own connection, 12 + 3 as "<3", other bytes kept.
        host->humans = QStringLiteral("12");
        host->computers = QStringLiteral("3");
        QVERIFY(StartServer());
        QTcpSocket *a = Join();
        QTcpSocket *b = Join();

        frame->session()->sendAskToAll();
        QCOMPARE(TakeOne(a).ToWire(), AskRecord().ToWire());
        QCOMPARE(TakeOne(b).ToWire(), AskRecord().ToWire());

        TPlayInfo request = CountRequestRecord();
        // The sender, here 9, and the nickname have no bearing on the counts. They are filled in
        // to show that the answer is the request with nothing but its text replaced.
        request.SetSenderId(9);
        request.SetNickname(QStringLiteral("Ann"));
        SendRecord(a, request);
        TPlayInfo expected = request;
        // Each count travels as one character, '0' plus the count. 12 gives code 48 + 12 = 60,
        // which is '<', and 3 gives '3', so the answer always has two characters after the colon.
        expected.SetTextBytes("ThePlayersAre:<3");
        // Compared as spaced hex so that a failure shows which bytes differ.
        QCOMPARE(TakeOne(a).ToWire().toHex(' '), expected.ToWire().toHex(' '));
        QVERIFY(frame->session()->networkGame());

        // b asked nothing, so the next thing it hears is the dice.
        frame->session()->sendDice({6, 1, 2, 3, 4});
        QVERIFY(TakeOne(b).HasDice());

        // A server takes no counts from anyone.
        TPlayInfo answer;
        answer.SetTextBytes("ThePlayersAre:23");
        SendRecord(a, answer);
        SendRecord(a, ChatFrom(QStringLiteral("a"), QStringLiteral("marker"), 1));
        frame->enableChatCheck->setChecked(true);
        // TCP keeps the order, so once the marker shows in the memo the answer sent before it has
        // been handled too, and the two checks below can rely on that.
        QVERIFY(WaitFor([&] { return Memo().contains(QStringLiteral("a: marker")); }));
        QCOMPARE(host->gamesCreated, 0);
        QVERIFY(host->countCalls.isEmpty());
    }

    void clientAppliesCountAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("calls");
        // The host notes its calls as "H=" for humans and "C=" for computers, humans first. An
        // empty list marks an answer that must be refused.
        QTest::newRow("2+3") << QByteArray("ThePlayersAre:23") << QStringList{"H=2", "C=3"};
        QTest::newRow("12+3") << QByteArray("ThePlayersAre:<3") << QStringList{"H=12", "C=3"};
        // '?' has code 63, and 63 - 48 = 15, the highest count these rows accept.
        QTest::newRow("0+15") << QByteArray("ThePlayersAre:0?") << QStringList{"H=0", "C=15"};
        // Refused because three characters follow the colon; a count above 9 has to be sent as one
        // character, never as two digits.
        QTest::newRow("10+2 as digits") << QByteArray("ThePlayersAre:102") << QStringList();
        QTest::newRow("short") << QByteArray("ThePlayersAre:2") << QStringList();
        QTest::newRow("letter") << QByteArray("ThePlayersAre:x3") << QStringList();
        // '@' has code 64, and 64 - 48 = 16, one more than '?' stands for.
        QTest::newRow("past ?") << QByteArray("ThePlayersAre:2@") << QStringList();
    }

    void clientAppliesCountAnswers()
    {
        // A client asks for the counts on "ask:", applies a well-formed answer and creates the game; a malformed one is refused.
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, calls);
        QVERIFY(ConnectPanel());
        SendRecord(serverSide, AskRecord());
        QCOMPARE(TakeOne(serverSide).ToWire(), CountRequestRecord(frame->session()->nickname()).ToWire());

        TPlayInfo record;
        record.SetTextBytes(answer);
        SendRecord(serverSide, record);
        // Waits for either outcome, so that a wrong one fails at once in the checks below and not
        // by running out of time.
        QVERIFY(WaitFor([&] { return host->gamesCreated > 0 || !messages.isEmpty(); }));
        if (calls.isEmpty()) {
            QCOMPARE(messages, QStringList{CountAnswerRefusedText()});
            QCOMPARE(host->gamesCreated, 0);
            // A refused answer must also leave the network game off, or dice would begin to flow
            // without agreed counts.
            QVERIFY(!frame->session()->networkGame());
        } else {
            QCOMPARE(host->countCalls, calls);
            QCOMPARE(host->gamesCreated, 1);
            QVERIFY(frame->session()->networkGame());
        }
    }

    void diceGoFromServerToEveryClient()
    {
        // Once the counts are exchanged the server's dice go to every client; before that nothing is sent.
        QVERIFY(StartServer());
        QTcpSocket *a = Join();
        QTcpSocket *b = Join();
        // These differ from the later dice, so if this early throw did go out, TakeOne would
        // return it first and the comparison would fail.
        const int first[5] = {1, 1, 1, 1, 1};
        frame->session()->sendDice(DiceOf(first)); // not a network game yet
        // Set directly in place of the exchange of counts, which has tests of its own.
        frame->session()->setNetworkGame(true);
        const int dice[5] = {6, 5, 4, 3, 2};
        frame->session()->sendDice(DiceOf(dice));
        QCOMPARE(TakeOne(a).ToWire(), DiceRecord(dice).ToWire());
        QCOMPARE(TakeOne(b).ToWire(), DiceRecord(dice).ToWire());
    }

    void diceGoFromClientToServerAndArriveAsFaces()
    {
        // A client sends its dice to the server, and takes in received dice only in a network game and only as faces 1..6.
        QVERIFY(ConnectPanel());
        frame->enableChatCheck->setChecked(true);

        const int early[5] = {1, 2, 3, 4, 5};
        SendRecord(serverSide, DiceRecord(early));
        // The marker is sent from identifier 99, which is not the panel's, so it is shown. It
        // follows the early dice on the same connection, so those have been handled by the time it
        // appears.
        SendRecord(serverSide, ChatFrom(QStringLiteral("s"), QStringLiteral("m1"), 99, ""));
        QVERIFY(WaitFor([&] { return Memo().contains(QStringLiteral("s: m1")); }));
        // 0 is what a cleared game holds, so the early throw has left the dice untouched.
        QCOMPARE(theGame().die(0), 0);
        QCOMPARE(peerDice, 0);

        frame->session()->setNetworkGame(true);
        const int mine[5] = {2, 2, 3, 3, 3};
        frame->session()->sendDice(DiceOf(mine));
        QCOMPARE(TakeOne(serverSide).ToWire(), DiceRecord(mine).ToWire());

        // 7 and 0 lie just outside the faces on either side; one bad die is enough to have the
        // whole throw dropped.
        const int seven[5] = {7, 1, 1, 1, 1};
        const int zero[5] = {0, 1, 1, 1, 1};
        const int good[5] = {4, 4, 4, 5, 6};
        SendRecord(serverSide, DiceRecord(seven));
        SendRecord(serverSide, DiceRecord(zero));
        SendRecord(serverSide, DiceRecord(good));
        // The good throw goes last, so a count of exactly 1 means that the two before it were
        // handled and not shown.
        QVERIFY(WaitFor([&] { return peerDice == 1; }));
        QCOMPARE(theGame().dice(), DiceOf(good));
        // FaceCounts holds face n at index n - 1. The throw 4, 4, 4, 5, 6 therefore gives 3 at
        // index 3 and 1 at indexes 4 and 5.
        QCOMPARE(std::vector<int>(theGame().state().FaceCounts, theGame().state().FaceCounts + 6),
                 (std::vector<int>{0, 0, 0, 3, 1, 1}));
    }

    void clientChatSendsAndShowsOthersOnly()
    {
        // A client's chat goes to the server with its identifier; it shows other lines only with Enable Chat, never its own echo.
        frame->nicknameEdit->setText(QStringLiteral("Cleo"));
        QVERIFY(ConnectPanel());
        SendRecord(serverSide, IdentifierRecord(4, 0));
        QVERIFY(WaitFor([&] { return frame->session()->myId() == 4; }));
        // An identifier that arrives is itself written to the memo as a line, even with Enable
        // Chat unticked.
        QCOMPARE(Memo(), QStringList{"4"});

        frame->chatLineEdit->setText(QStringLiteral("hello"));
        QTest::mouseClick(frame->sendButton, Qt::LeftButton);
        QCOMPARE(TakeOne(serverSide).ToWire(), ClientChatRecord("hello", "Cleo", 4).ToWire());
        QCOMPARE(frame->chatLineEdit->text(), QStringLiteral("hello")); // kept, selected, for the next line to replace
        QCOMPARE(frame->chatLineEdit->selectedText(), QStringLiteral("hello"));

        // 300 characters are more than a record's text carries, so the line is cut to its first
        // 255, both on the wire and in the memo.
        const QString longText(300, QLatin1Char('w'));
        frame->chatLineEdit->setText(longText);
        QTest::mouseClick(frame->sendButton, Qt::LeftButton);
        QCOMPARE(TakeOne(serverSide).Text(), longText.left(255));

        SendRecord(serverSide, ChatFrom("Srv", "unticked", 0, ""));
        TPlayInfo newId;
        // Serves as the marker for the unticked line before it: a new identifier writes a "4"
        // whether or not chat is enabled. The four lines are then "4", the two lines sent and "4",
        // with "unticked" missing.
        newId.SetCommandBytes(NewIdCommand);
        newId.SetId(4);
        SendRecord(serverSide, newId);
        QVERIFY(WaitFor([&] { return Memo().size() == 4; }));
        frame->enableChatCheck->setChecked(true);
        SendRecord(serverSide, ChatFrom("Srv", "two", 0, ""));
        // Carries the client's own identifier 4, as a relayed copy would, and must not be shown
        // because the line was written when it was sent.
        SendRecord(serverSide, ChatFrom("Cleo", "hello", 4));
        SendRecord(serverSide, ChatFrom("Srv", "", 0, ""));
        SendRecord(serverSide, ChatFrom("Srv", "three", 0, ""));
        // Four lines from before plus "two", the empty line and "three" make 7; the echo adds
        // none. An empty text still counts as a line and shows as "Srv: ".
        QVERIFY(WaitFor([&] { return Memo().size() == 7; }));
        QCOMPARE(Memo(), (QStringList{"4", "Cleo-4: hello", "Cleo-4: " + longText.left(255), "4", "Srv: two", "Srv: ",
                                      "Srv: three"}));
    }

    void serverChatGoesToAllAndRelaysOnlyWithEnableChat()
    {
        // The server's chat goes to every client; a client's record is relayed to all, itself included, only while Enable Chat is ticked.
        frame->nicknameEdit->setText(QStringLiteral("Srv"));
        QVERIFY(StartServer());
        QTcpSocket *a = Join();
        QTcpSocket *b = Join();

        frame->chatLineEdit->setText(QStringLiteral("hi all"));
        QTest::mouseClick(frame->sendButton, Qt::LeftButton);
        QCOMPARE(TakeOne(a).ToWire(), ServerChatRecord("hi all", "Srv").ToWire());
        QCOMPARE(TakeOne(b).ToWire(), ServerChatRecord("hi all", "Srv").ToWire());
        // A line sent from this machine shows the nickname and identifier, "Srv-0", while a
        // received one shows the nickname alone, as in "Ann: hello" below.
        QCOMPARE(Memo(), QStringList{"Srv-0: hi all"});

        frame->enableChatCheck->setChecked(true);
        const TPlayInfo line = ChatFrom("Ann", "hello", 1);
        SendRecord(a, line);
        // The relayed copy is the same byte for byte, so clients still see who sent it and can
        // leave out their own echo.
        QCOMPARE(TakeOne(a).ToWire(), line.ToWire());
        QCOMPARE(TakeOne(b).ToWire(), line.ToWire());
        QCOMPARE(Memo().last(), QStringLiteral("Ann: hello"));

        frame->enableChatCheck->setChecked(false);
        SendRecord(a, ChatFrom("Ann", "quiet", 1));
        SendRecord(a, ChatFrom("Ann", "still quiet", 1));
        QVERIFY(WaitFor([&] { return frame->session()->serverSocket()->Connections(0)->ReceiveLength() == 0; }));
        frame->chatLineEdit->setText(QStringLiteral("marker"));
        QTest::mouseClick(frame->sendButton, Qt::LeftButton);
        QCOMPARE(TakeOne(b).Text(), QStringLiteral("marker"));
        // With the box unticked, a client's lines are not shown on the server either, while the
        // server's own still are.
        QCOMPARE(Memo(), (QStringList{"Srv-0: hi all", "Ann: hello", "Srv-0: marker"}));
    }

    void chatLinesThatAreSetupWordsAreNotSent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("ask") << "ask:" << true;
        QTest::newRow("how many") << "HowManyPlayers" << true;
        // The word at the start is enough for refusal, even where the rest would be no valid
        // answer.
        QTest::newRow("answer") << "ThePlayersAre: none" << true;
        // The word is 14 characters long, so 314 in all are cut to 255 and the cut line still
        // begins with it.
        QTest::newRow("answer after cut") << QString(QStringLiteral("ThePlayersAre:") + QString(300, 'x')) << true;
        // Unlike the answer word, "ask:" is refused only when it is the whole line.
        QTest::newRow("ask and more") << "ask: anyone?" << false;
        QTest::newRow("other case") << "ASK:" << false;
    }

    void chatLinesThatAreSetupWordsAreNotSent()
    {
        // A chat line that receivers would take as a set-up word is refused with a message and nothing goes out.
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QVERIFY(ConnectPanel());
        frame->chatLineEdit->setText(text);
        QTest::mouseClick(frame->sendButton, Qt::LeftButton);
        // The marker goes out in both cases, so the first record to arrive tells whether the line
        // before it was sent.
        frame->chatLineEdit->setText(QStringLiteral("marker"));
        QTest::mouseClick(frame->sendButton, Qt::LeftButton);
        const TPlayInfo first = TakeOne(serverSide);
        if (refused) {
            QCOMPARE(messages, QStringList{ChatWordRefusedText()});
            QCOMPARE(first.Text(), QStringLiteral("marker"));
            // Only the marker is in the memo: a refused line is not shown as if it had been sent.
            QCOMPARE(Memo().size(), 1);
        } else {
            QVERIFY(messages.isEmpty());
            QCOMPARE(first.Text(), text);
        }
    }

    void identifierCommandsAreBlankedAndGiveTheServerNoId_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("relayed");
        // The blanks differ in number from one command to the next, 7, 7, 4 and 5, and none equals
        // the command's own length. The exact run of spaces is therefore part of what is checked.
        QTest::newRow("YourIdIs") << QByteArray("YourIdIs:: ") << QByteArray(7, ' ');
        QTest::newRow("NewId") << QByteArray("NewId:: ") << QByteArray(7, ' ');
        QTest::newRow("MyIdIs") << QByteArray("MyIdIs:: ") << QByteArray(4, ' ');
        QTest::newRow("TheNicknameIs") << QByteArray("TheNicknameIs:: ") << QByteArray(5, ' ');
        // Without the closing space this is not the command, so it has to pass through unchanged.
        QTest::newRow("near miss") << QByteArray("NewId::") << QByteArray("NewId::");
    }

    void identifierCommandsAreBlankedAndGiveTheServerNoId()
    {
        // A server blanks a client's identifier command, so a relayed copy is not acted on again, and keeps its own identifier 0.
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, relayed);
        QVERIFY(StartServer());
        frame->enableChatCheck->setChecked(true);
        QTcpSocket *a = Join();
        TPlayInfo record = ChatFrom("Ann", "x", 1, command.constData());
        // 42 is neither the server's 0 nor the client's 1, so if the server took it over it would
        // show in myId() and as a line in the memo.
        record.SetId(42);
        SendRecord(a, record);
        QCOMPARE(TakeOne(a).CommandBytes(), relayed);
        QCOMPARE(frame->session()->myId(), 0);
        QVERIFY(!Memo().contains(QStringLiteral("42")));
    }

    void whatIsYourIdIsAnsweredThroughTheClient()
    {
        // "WhatIsYourId:: " comes back to the server as "MyIdIs:: " with this machine's identifier, the rest as received.
        QVERIFY(ConnectPanel());
        SendRecord(serverSide, IdentifierRecord(4, 0));
        // The identifier has to be in place before the question comes, or the answer could not
        // carry 4.
        QVERIFY(WaitFor([&] { return frame->session()->myId() == 4; }));
        TPlayInfo question = ChatFrom("Srv", "q", 0, WhatIsYourIdCommand);
        // A value in a field that has nothing to do with the question shows that the answer copies
        // the rest of the record and does not build a new one.
        question.SetClickX(77);
        SendRecord(serverSide, question);
        TPlayInfo expected = question;
        expected.SetId(4);
        expected.SetCommandBytes(MyIdIsCommand);
        QCOMPARE(TakeOne(serverSide).ToWire().toHex(' '), expected.ToWire().toHex(' '));
    }

    void recordsSplitAtEveryByteBoundaryAreAllHandled()
    {
        // Each record arrives split at a different byte, its head in the same write as the previous tail; every one is handled, in order, once whole.
        QVERIFY(ConnectPanel());
        frame->enableChatCheck->setChecked(true);
        TSocketConnection *mine = frame->session()->clientSocket()->Socket();
        QByteArray carry;
        // Write k holds the tail of record k - 1 and the first k bytes of record k. For k = 2 that
        // is the last Size - 1 bytes of record 1 and 2 bytes of record 2, after which one line is
        // shown and 2 bytes wait.
        for (int k = 1; k < TPlayInfo::Size; ++k) {
            const QByteArray wire = ChatFrom("n", QString::number(k), 1).ToWire();
            serverSide->write(carry + wire.left(k));
            serverSide->flush();
            // The next write waits until exactly k bytes are left over and k - 1 records are
            // shown. Without this pause the writes could run together and the splits would no
            // longer be tested one by one.
            QVERIFY2(WaitFor([&] { return mine->ReceiveLength() == k && Memo().size() == k - 1; }),
                     qPrintable(QStringLiteral("split at %1").arg(k)));
            carry = wire.mid(k);
        }
        // The last tail completes record Size - 1, so as many lines as records are expected.
        serverSide->write(carry);
        serverSide->flush();
        QVERIFY(WaitFor([&] { return Memo().size() == TPlayInfo::Size - 1; }));
        for (int k = 1; k < TPlayInfo::Size; ++k)
            QCOMPARE(Memo().at(k - 1), QStringLiteral("n: %1").arg(k));
    }

    void severalRecordsInOneWriteAreAllHandledInOrder()
    {
        // Records that arrive together in one write are all handled, in the order sent.
        QVERIFY(ConnectPanel());
        frame->enableChatCheck->setChecked(true);
        frame->session()->setNetworkGame(true);
        const int dice[5] = {3, 3, 3, 3, 3};
        TPlayInfo newId;
        newId.SetCommandBytes(NewIdCommand);
        newId.SetId(6);
        const QByteArray burst = IdentifierRecord(5, 0).ToWire() + ChatFrom("n", "a", 1).ToWire()
            + DiceRecord(dice).ToWire() + ChatFrom("n", "b", 1).ToWire() + newId.ToWire();
        serverSide->write(burst);
        serverSide->flush();
        // With Enable Chat ticked every record not from this machine also passes as a line, but a throw.
        QVERIFY(WaitFor([&] { return Memo().size() == 6; }));
        // The identifier 5 writes "5" and then passes as a chat line with empty nickname and text,
        // which reads ": ". The two chat lines follow, the dice add nothing, and the new
        // identifier gives "6" and another ": ", six lines in all.
        QCOMPARE(Memo(), (QStringList{"5", ": ", "n: a", "n: b", "6", ": "}));
        QCOMPARE(theGame().die(4), 3);
        // The burst holds 5 first and 6 last, and the later identifier wins.
        QCOMPARE(frame->session()->myId(), 6);
    }

    void messageBoxesOfRecordsNeverStack()
    {
        // Records that arrive while a record's message box is open stay in the socket, unread, and are handled in order once it closes; boxes never stack.
        QVERIFY(ConnectPanel());
        frame->enableChatCheck->setChecked(true);
        TSocketConnection *mine = frame->session()->clientSocket()->Socket();
        TPlayInfo bad;
        // One character after the colon where two are needed, so the answer is refused and its
        // message opens.
        bad.SetTextBytes("ThePlayersAre:x");
        int depth = 0;
        int deepest = 0;
        qint64 waitingDuringBox = 0;
        onMessage = [&](const QString &) {
            ++depth;
            // A message opened while another is still showing would enter this hook a second time
            // and bring depth to 2.
            deepest = std::max(deepest, depth);
            // Only the first message sends more records; the second, caused by the bad record
            // among them, would otherwise send yet another set.
            if (messages.size() == 1) {
                SendRecord(serverSide, ChatFrom("s", "during", 99));
                SendRecord(serverSide, bad);
                SendRecord(serverSide, ChatFrom("s", "after", 99));
                // The wait runs the event loop, so the session has every chance to read. All three
                // records must still be in the socket, which is 3 * Size bytes.
                WaitFor([&] { return mine->ReceiveLength() == 3 * TPlayInfo::Size; }, 2000);
                // Noted here and compared after the hook has ended, since a failing QCOMPARE in
                // the lambda would return from the lambda only.
                waitingDuringBox = mine->ReceiveLength();
                QTest::qWait(50); // the box's own event loop
            }
            --depth;
        };
        SendRecord(serverSide, bad);
        QVERIFY(WaitFor([&] { return Memo().contains(QStringLiteral("s: after")); }));
        QCOMPARE(waitingDuringBox, qint64(3 * TPlayInfo::Size));
        QCOMPARE(deepest, 1);
        QCOMPARE(messages, (QStringList{CountAnswerRefusedText(), CountAnswerRefusedText()}));
        QCOMPARE(Memo(), (QStringList{"s: during", "s: after"}));
    }

    void chatMemoKeepsTheNewestLines()
    {
        // The memo keeps its newest lines only, however many arrive.
        QVERIFY(ConnectPanel());
        frame->enableChatCheck->setChecked(true);
        const int sent = NetworkPanel::MaxMemoLines + 50;
        QByteArray burst;
        for (int i = 1; i <= sent; ++i)
            burst += ChatFrom("s", QString::number(i), 99).ToWire();
        serverSide->write(burst);
        // value() gives an empty string while the memo is still shorter than the index, so the
        // wait can begin before any line is there.
        QVERIFY(WaitFor([&] { return Memo().value(NetworkPanel::MaxMemoLines - 1) == QStringLiteral("s: %1").arg(sent); }));
        QCOMPARE(Memo().size(), NetworkPanel::MaxMemoLines);
        QCOMPARE(Memo().first(), QStringLiteral("s: 51"));
    }

    void peerThatDoesNotReadIsClosedAndNamed()
    {
        // A client that asks and never reads the answers is closed once a megabyte waits for it, with a memo line naming it; the others go on.
        QVERIFY(StartServer());
        QTcpSocket *reader = Join();
        QTcpSocket *deaf = Join();
        deaf->setReadBufferSize(1); // takes in next to nothing: the kernel's buffers fill, then ours
        // Built while the socket is connected, because its local port reads 0 once it has been
        // closed.
        const QString name = QStringLiteral("Closed 127.0.0.1:%1: it does not read what is sent to it").arg(deaf->localPort());
        QByteArray batch;
        // Each request calls for an answer on the same connection, so steady batches pile up
        // unread answers on the server's side.
        for (int i = 0; i < 100; ++i)
            batch += CountRequestRecord().ToWire();
        QVERIFY(WaitFor([&] {
            // A new batch is written only when less than one is still waiting here, which keeps
            // this end's buffer small, and none is written after the server has closed the
            // connection.
            if (deaf->state() == QAbstractSocket::ConnectedState && deaf->bytesToWrite() < batch.size())
                deaf->write(batch);
            return Memo().contains(name);
        }, 30000));
        QVERIFY(WaitFor([&] { return frame->PanelText(1) == QLatin1String("Connected: 1"); }));
        frame->session()->setNetworkGame(true);
        const int dice[5] = {1, 2, 3, 4, 5};
        frame->session()->sendDice(DiceOf(dice));
        // Answers go only to the client that asked, so the first record the other client finds is
        // the throw.
        QCOMPARE(TakeOne(reader).ToWire(), DiceRecord(dice).ToWire());
        QVERIFY(messages.isEmpty());
    }

    void socketErrorsGiveTheirMessages_data()
    {
        QTest::addColumn<QAbstractSocket::SocketError>("error");
        QTest::addColumn<QString>("errorString");
        QTest::addColumn<bool>("connecting");
        QTest::addColumn<QString>("message");
        using S = QAbstractSocket;
        QTest::newRow("refused") << S::ConnectionRefusedError << "Connection refused" << true
                                 << "The Server don't respond!";
        QTest::newRow("timeout") << S::SocketTimeoutError << "Socket operation timed out" << true << "Time Out!";
        // Qt reports several failures as NetworkError, so these rows depend on the error text to
        // tell them apart.
        QTest::newRow("connect timed out") << S::NetworkError << "Connection timed out" << true << "Time Out!";
        QTest::newRow("host unreachable") << S::NetworkError << "Host unreachable" << true << "No such Server!";
        QTest::newRow("host down") << S::NetworkError << "Host is down" << true << "No such Server!";
        // This text has no message of its own, so the kind decides: while connecting it is a
        // connect error, and with connecting false, as in the next row, a disconnect error.
        QTest::newRow("network unreachable") << S::NetworkError << "Network unreachable" << true
                                             << "TCP connect error!";
        QTest::newRow("broken link") << S::NetworkError << "Connection reset by peer" << false
                                     << "TCP disconnect error!";
        QTest::newRow("access") << S::SocketAccessError << "Permission denied" << true << "TCP connect error!";
        // A failed lookup has no wording of its own either, so the message shows the error number.
        QTest::newRow("lookup") << S::HostNotFoundError << "Host not found" << true
                                << "Unknown TCP error (code = 11001)";
    }

    void socketErrorsGiveTheirMessages()
    {
        // Qt's socket errors map to error numbers and kinds, and a client error shows its message, raises connectButton and disables Send.
        QFETCH(QAbstractSocket::SocketError, error);
        QFETCH(QString, errorString);
        QFETCH(bool, connecting);
        QFETCH(QString, message);
        const SocketErrorInfo info = MapSocketError(error, errorString, connecting);
        QVERIFY(info.isError);
        // Both buttons are put into the opposite state first; otherwise the checks below could
        // pass without the handler having done anything.
        frame->connectButton->setChecked(true);
        frame->sendButton->setEnabled(true);
        // The handler takes the code by reference and sets it to 0 to mark the error as handled,
        // so it needs a variable that is not const.
        int code = info.code;
        // The handler is called directly, so errors that are hard to bring about on a real network
        // can be tested as well.
        frame->session()->clientSocket()->OnError(frame->session()->clientSocket()->Socket(), info.kind, code);
        QCOMPARE(messages, QStringList{message});
        QCOMPARE(code, 0);
        QVERIFY(!frame->connectButton->isChecked());
        QVERIFY(!frame->sendButton->isEnabled());
        // The other side closing the connection is an ordinary end and not an error, so it must
        // raise no message.
        QVERIFY(!MapSocketError(QAbstractSocket::RemoteHostClosedError, QString(), false).isError);
    }

    void errorKindsGiveTheirMessages_data()
    {
        QTest::addColumn<TErrorEvent>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // 10050 has no message of its own, so the same number gives a different text for each
        // kind.
        QTest::newRow("general") << eeGeneral << 10050 << "General TCP error!";
        QTest::newRow("send") << eeSend << 10050 << "TCP send error!";
        QTest::newRow("receive") << eeReceive << 10050 << "TCP receive error!";
        QTest::newRow("connect") << eeConnect << 10051 << "TCP connect error!";
        QTest::newRow("disconnect") << eeDisconnect << 10054 << "TCP disconnect error!";
        QTest::newRow("accept") << eeAccept << 10050 << "TCP accept error!";
        QTest::newRow("lookup") << eeLookup << 11004 << "Unknown TCP error (code = 11004)";
        // 10065 does have its own message, and it wins over the kind; by kind alone this row would
        // read "Unknown TCP error".
        QTest::newRow("number first") << eeLookup << 10065 << "No such Server!";
    }

    void errorKindsGiveTheirMessages()
    {
        // Without a known error number the kind picks the message; a server's client error shows it too and is handled.
        QFETCH(TErrorEvent, kind);
        QFETCH(int, code);
        QFETCH(QString, message);
        // No connection is passed, so the handler must find its message from the kind and the code
        // alone.
        frame->session()->serverSocket()->OnClientError(nullptr, kind, code);
        QCOMPARE(messages, QStringList{message});
        QCOMPARE(code, 0);
    }

    void refusedConnectionOverLoopback()
    {
        // Connecting where nobody listens says "The Server don't respond!" and leaves the client idle, ready to try again.
        SetMode(1);
        // Lives to the end of the test, so both attempts meet the same refusing port.
        const RefusingPort nobody;
        frame->portEdit->setText(QString::number(nobody.port()));
        frame->connectButton->setChecked(true);
        QTest::mouseClick(frame->startButton, Qt::LeftButton);
        QVERIFY(WaitFor([&] { return !messages.isEmpty(); }));
        QCOMPARE(messages, QStringList{"The Server don't respond!"});
        QVERIFY(!frame->connectButton->isChecked());
        QVERIFY(!frame->session()->clientSocket()->Active());
        // A second message proves that the button tried again; a client still stuck in the first
        // attempt would stay silent.
        QTest::mouseClick(frame->startButton, Qt::LeftButton);
        QVERIFY(WaitFor([&] { return messages.size() == 2; }));
    }

    void clientConnectsDisconnectsAndReconnects_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("IPv4") << "127.0.0.1";
        QTest::newRow("host name") << "localhost";
        QTest::newRow("IPv6") << "::1";
    }

    void clientConnectsDisconnectsAndReconnects()
    {
        // A client connects by address or name, shows both ends, disconnects with the same button, connects anew, and follows a server that leaves.
        QFETCH(QString, address);
        if (address == QLatin1String("::1") && !HasIPv6Loopback())
            QSKIP("no IPv6 loopback here");
        frame->nicknameEdit->setText(QStringLiteral("Twenty characters!!!"));
        QVERIFY(ConnectPanel(address));
        // The name is cut to 14 characters: "Twenty" is 6, the space makes 7 and "charact" adds 7.
        QCOMPARE(frame->session()->nickname(), QStringLiteral("Twenty charact"));
        // In the client role, fields 1 and 2 show the server's address and port and fields 3 and 4
        // the panel's own. Seen from serverSide these are the local and the peer end.
        QCOMPARE(frame->PanelText(1), AddressText(serverSide->localAddress()));
        QCOMPARE(frame->PanelText(2), QString::number(rawServer->serverPort()));
        QCOMPARE(frame->PanelText(3), AddressText(serverSide->peerAddress()));
        QCOMPARE(frame->PanelText(4), QString::number(serverSide->peerPort()));
        QVERIFY(frame->sendButton->isEnabled());
        QVERIFY(!frame->nicknameEdit->isEnabled());
        QVERIFY(!frame->enableChatCheck->isHidden());

        QTest::mouseClick(frame->startButton, Qt::LeftButton);
        QVERIFY(!frame->session()->clientSocket()->Active());
        QVERIFY(frame->session()->clientSocket()->Address.isEmpty());
        QCOMPARE(frame->PanelText(0), QStringLiteral("Disconnect"));
        QVERIFY(WaitFor([&] { return serverSide->state() == QAbstractSocket::UnconnectedState; }));
        // ConnectPanel overwrites this pointer, so the closed socket is deleted here first; null
        // keeps cleanup from deleting it again if the next connection fails.
        delete serverSide;
        serverSide = nullptr;

        QVERIFY(ConnectPanel(address));
        // This time the server ends the connection, and the panel must come back to the same idle
        // display without a click.
        serverSide->disconnectFromHost();
        QVERIFY(WaitFor([&] { return frame->PanelText(0) == QLatin1String("Disconnect"); }));
        QCOMPARE(frame->PanelText(1), QString());
        QCOMPARE(frame->PanelText(2), QString());
        QVERIFY(!frame->sendButton->isEnabled());
        QVERIFY(frame->enableChatCheck->isHidden());
        // The nickname stays locked even after the connection has ended.
        QVERIFY(!frame->nicknameEdit->isEnabled());
        QVERIFY(messages.isEmpty());
    }

    void closedServerThenConnectingBehavesAsClient()
    {
        // exitButton closes the server and its connections; connecting afterwards makes the machine a client that applies counts and sends dice to its server.
        QVERIFY(StartServer());
        QTcpSocket *a = Join();
        QTest::mouseClick(frame->exitButton, Qt::LeftButton);
        QVERIFY(!frame->session()->serverSocket()->Active());
        QVERIFY(!theGame().isServing());
        QCOMPARE(frame->PanelText(0), QStringLiteral("Disconnect"));
        // The raw client sees its connection close too, so the click ended the open connections as
        // well as the listening.
        QVERIFY(WaitFor([&] { return a->state() == QAbstractSocket::UnconnectedState; }));

        QVERIFY(ConnectPanel());
        TPlayInfo answer;
        answer.SetTextBytes("ThePlayersAre:23");
        SendRecord(serverSide, answer);
        // A server would ignore this answer, so the created game proves that the panel now acts as
        // a client and kept nothing of its earlier role.
        QVERIFY(WaitFor([&] { return host->gamesCreated == 1; }));
        const int dice[5] = {1, 2, 3, 4, 5};
        frame->session()->sendDice(DiceOf(dice));
        QCOMPARE(TakeOne(serverSide).ToWire(), DiceRecord(dice).ToWire());
    }
};

// Supplies a main with the application object that widgets need and runs the private slots as
// tests. The moc include has to follow because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestNetwork)
#include "tst_network.moc"
