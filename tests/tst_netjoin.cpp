// Joining a running network game, a peer's leaving told in the game, and
// records that wait while a box of the game is open: the real main window
// against raw peers over loopback.
#include "NetWindowPeers.h"

#include "app/GameKeeper.h"
#include "app/PromptLine.h"
#include "net/NetworkPanel.h"
#include "net/NetworkRecords.h"
#include "platform/RadioGroup.h"
#include "players/StartScreen.h"
#include "results/BestResults.h"
#include "results/ResultsWindow.h"
#include "rules/Game.h"
#include "rules/SavedGame.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>

namespace {

const QList<int> CategoryRows = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};

} // namespace

class TestNetJoin : public QObject, public NetWindowPeers {
    Q_OBJECT

    void Begin()
    {
        fx = std::make_unique<GameFixture>();
        fx->form->muteCheck->setChecked(true);
        QTest::mouseClick(fx->form->setupPanel->startScreen->startButton, Qt::LeftButton); // Start
    }

    // The raw server hands out an identifier and has the window join its game of these counts.
    bool JoinWindow(const QByteArray &counts, int id = 1)
    {
        SendRecord(serverSide, IdentifierRecord(id, 0));
        SendRecord(serverSide, AskRecord());
        if (TakeOne(serverSide).ToWire() != CountRequestRecord(Panel()->session()->nickname()).ToWire())
            return false;
        QSignalSpy created(&gameEvents(), &GameEvents::gameCreated);
        SendRecord(serverSide, TextRecord("ThePlayersAre:" + counts));
        return WaitFor([&] { return created.count() == 1; }) && fx->form->setupPanel->isHidden()
               && Panel()->session()->networkGame();
    }

    // Takes the whole records the raw server has received; true when a count request was among them.
    bool HeardCountRequest()
    {
        bool heard = false;
        while (serverSide->bytesAvailable() >= TPlayInfo::Size)
            heard = heard || TPlayInfo::FromWire(serverSide->read(TPlayInfo::Size)).ToWire() == CountRequestRecord(Panel()->session()->nickname()).ToWire();
        return heard;
    }

    QString Notice() const { return fx->form->gameNotice ? fx->form->gameNotice->text() : QString(); }

    void Reset()
    {
        peers.clear();
        delete serverSide;
        serverSide = nullptr;
        rawServer.reset();
        fx.reset();
    }

private slots:
    void init()
    {
        QDir(SavedGameFile::defaultFolder()).removeRecursively();
        Begin();
    }

    void cleanup() { Reset(); }

    void aPeersThrowShowsAndIsScoredAfterAThrowHere()
    {
        // A peer's dice show at once and the turn line says whose they are; the sheet takes them only after a throw
        // here, and then a cell scores the dice that arrived last, as the line says.
        QVERIFY(Serve());
        QTcpSocket *peer = Join();
        fx->create("2", "0");
        QCOMPARE(TakeOne(peer).ToWire(), AskRecord().ToWire());
        SendRecord(peer, CountRequestRecord());
        TakeOne(peer); // the counts
        const QString name = fx->cell(2, 0).trimmed();
        const QString before = name + QStringLiteral(": throw 1 of 3. Press Throw to throw the dice.");
        QTRY_COMPARE(fx->form->promptLine->label->text(), before);

        const int sixes[5] = {6, 6, 6, 6, 6};
        SendRecord(peer, DiceRecord(sixes));
        QVERIFY(WaitFor([&] { return theGame().die(0) == 6; }));
        QTRY_COMPARE(fx->form->promptLine->label->text(),
                     name + QStringLiteral(": these dice came from another machine. Press Throw to throw your own."));
        fx->press(2, 6); // no throw here yet: the sheet takes nothing
        QCOMPARE(fx->cell(2, 6).trimmed(), QString());

        fx->throwDice();
        TakeOne(peer); // our throw goes out
        const QString after = name + QStringLiteral(": throw 1 of 3. Click the dice to throw again, or a cell to score.");
        QTRY_COMPARE(fx->form->promptLine->label->text(), after);
        const int fives[5] = {5, 5, 5, 5, 5};
        SendRecord(peer, DiceRecord(fives));
        // All five: our own throw may have shown a 5 on the first die already.
        QVERIFY(WaitFor([&] {
            for (int i = 0; i < 5; ++i)
                if (theGame().die(i) != 5)
                    return false;
            return true;
        }));
        QTRY_COMPARE(fx->form->promptLine->label->text(),
                     name + QStringLiteral(": these dice came from another machine; a cell scores them."));
        fx->press(2, 5);
        QCOMPARE(fx->cell(2, 5).trimmed(), QStringLiteral("25"));
    }

    void lateClientIsAskedToJoin()
    {
        // A client that connects while the server's game runs gets "ask:" after its identifier and the seats on asking; before a game it gets its identifier only.
        QVERIFY(Serve());
        QTcpSocket *early = Join();
        fx->create("2", "1");
        QCOMPARE(TakeOne(early).ToWire(), AskRecord().ToWire()); // creation's own ask, the only one
        fx->throwDice();
        TakeOne(early); // the dice

        peers.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket *late = peers.back().get();
        late->connectToHost(QHostAddress::LocalHost, quint16(port));
        QCOMPARE(TakeOne(late).CommandBytes(), QByteArray(YourIdIsCommand));
        QCOMPARE(TakeOne(late).ToWire(), AskRecord().ToWire());
        SendRecord(late, CountRequestRecord());
        QCOMPARE(TakeOne(late).TextBytes(), QByteArray("ThePlayersAre:21"));
        // The server's own game goes on untouched, and its early client heard nothing of the join.
        QCOMPARE(fx->form->throwCount, 1);
        QCOMPARE(theGame().seatCount(), 3);
        QVERIFY(!WaitFor([&] { return early->bytesAvailable() > 0; }, 300));
        QVERIFY(fx->messages.texts.isEmpty());
    }

    void rejoiningClientKeepsItsSheet()
    {
        // A client that loses its server sees a line, not a box; when it connects again and the game has the same seats its sheet stays, other seats start anew.
        QVERIFY(ConnectWindow());
        QVERIFY(JoinWindow("11"));
        fx->throwDice();
        fx->press(2, 16); // seat 0's chance
        const QString entered = fx->cell(2, 16);
        QCOMPARE(theGame().currentSeat(), 1);

        serverSide->disconnectFromHost();
        QVERIFY(WaitFor([&] { return Panel()->PanelText(0) == QLatin1String("Disconnect"); }));
        QCOMPARE(Notice(), QStringLiteral("The server left the game"));
        QVERIFY(fx->form->statusBar->isVisible());
        QVERIFY(Panel()->chatMemo->toPlainText().endsWith(QStringLiteral("The server left the game")));
        QVERIFY(fx->messages.texts.isEmpty());
        delete serverSide;
        serverSide = nullptr;

        QVERIFY(ConnectWindow());
        QVERIFY(JoinWindow("11", 2));
        QCOMPARE(fx->cell(2, 16), entered);
        QCOMPARE(theGame().currentSeat(), 1);
        QCOMPARE(theGame().entriesMade(), 1);
        QVERIFY(theGame().isFilled(0, 16));

        // The server's next game, on the same connection, is a new one.
        SendRecord(serverSide, AskRecord());
        QCOMPARE(TakeOne(serverSide).ToWire(), CountRequestRecord(Panel()->session()->nickname()).ToWire());
        QSignalSpy created(&gameEvents(), &GameEvents::gameCreated);
        SendRecord(serverSide, TextRecord("ThePlayersAre:11"));
        QVERIFY(WaitFor([&] { return created.count() == 1; }));
        QCOMPARE(theGame().entriesMade(), 0);
        QCOMPARE(fx->cell(2, 16), EmptyCell);
        QVERIFY(fx->messages.texts.isEmpty());
    }

    void otherSeatsOnRejoinStartAnew()
    {
        // A rejoin into a game of other seats drops the old sheet.
        QVERIFY(ConnectWindow());
        QVERIFY(JoinWindow("11"));
        fx->throwDice();
        fx->press(2, 16);
        serverSide->disconnectFromHost();
        QVERIFY(WaitFor([&] { return Panel()->PanelText(0) == QLatin1String("Disconnect"); }));
        delete serverSide;
        serverSide = nullptr;
        QVERIFY(ConnectWindow());
        QVERIFY(JoinWindow("21", 2));
        QCOMPARE(theGame().seatCount(), 3);
        QCOMPARE(theGame().entriesMade(), 0);
        QCOMPARE(fx->cell(2, 16), EmptyCell);
    }

    void restartedClientContinuesItsSheet()
    {
        // A client started again presses Continue: the set-up comes for the connection, and the server's game of the same seats brings its own sheet back.
        QVERIFY(ConnectWindow());
        QVERIFY(JoinWindow("12"));
        fx->throwDice();
        fx->press(2, 13);
        const QString entered = fx->cell(2, 13);
        const int serverPort = rawServer->serverPort();
        Reset();

        fx = std::make_unique<GameFixture>();
        QVERIFY(fx->form->gameKeeper->continueButton->isVisible());
        QTest::mouseClick(fx->form->gameKeeper->continueButton, Qt::LeftButton);
        QVERIFY(fx->form->setupPanel->isVisible()); // the set-up, in LAN Play, for the connection
        QCOMPARE(fx->form->setupPanel->playModeChoice->itemIndex(), 1);
        rawServer = std::make_unique<QTcpServer>();
        QVERIFY(rawServer->listen(QHostAddress::LocalHost, quint16(serverPort)));
        QTest::mouseClick(fx->form->setupPanel->roleChoice->item(1), Qt::LeftButton);
        Panel()->addressEdit->setText(QStringLiteral("127.0.0.1"));
        Panel()->portEdit->setText(QString::number(serverPort));
        QVERIFY(ConnectWindow());
        QVERIFY(JoinWindow("12", 4));
        QCOMPARE(fx->cell(2, 13), entered);
        QCOMPARE(theGame().currentSeat(), 1);
        QCOMPARE(theGame().seatCount(), 3);
        QVERIFY(fx->messages.texts.isEmpty());
    }

    void restartedServerContinuesItsSheet()
    {
        // A server started again presses Continue, serves, and its Create with the same seats brings its sheet back; a joining client is asked.
        QVERIFY(Serve());
        fx->create("1", "1");
        fx->throwDice();
        fx->press(2, 14);
        const QString entered = fx->cell(2, 14);
        Reset();

        fx = std::make_unique<GameFixture>();
        QTest::mouseClick(fx->form->gameKeeper->continueButton, Qt::LeftButton);
        QCOMPARE(fx->form->setupPanel->playModeChoice->itemIndex(), 1);
        QVERIFY(Serve());
        QTcpSocket *client = Join();
        fx->create("1", "1");
        QCOMPARE(TakeOne(client).ToWire(), AskRecord().ToWire());
        QCOMPARE(fx->cell(2, 14), entered);
        QCOMPARE(theGame().currentSeat(), 1);
        // Only the first game after Continue takes it back: New Game starts afresh.
        fx->form->newGameChoice->setItemIndex(0);
        QTest::mouseClick(fx->form->newGameButton, Qt::LeftButton);
        QCOMPARE(fx->cell(2, 14), EmptyCell);
        QVERIFY(fx->messages.texts.isEmpty());
    }

    void serverShowsWhoLeft()
    {
        // The server names a client that leaves during the game by its chat nickname, else by its number; before a game nothing is shown.
        QVERIFY(Serve());
        QTcpSocket *bob = Join();
        QTcpSocket *quiet = Join();
        QTcpSocket *before = Join();
        before->disconnectFromHost();
        QVERIFY(WaitFor([&] { return Panel()->PanelText(1) == QLatin1String("Connected: 2"); }));
        QCOMPARE(Notice(), QString());

        fx->create("1", "0");
        TakeOne(bob);
        TakeOne(quiet); // the ask of the game
        // A second Create keeps serving under the name typed now.
        Panel()->nicknameEdit->setText(QStringLiteral("Srv"));
        QTest::mouseClick(Panel()->startButton, Qt::LeftButton);
        SendRecord(bob, ChatFrom("Bob", "hello", 1)); // its last words name it
        bob->disconnectFromHost();
        QVERIFY(WaitFor([&] { return Notice() == QLatin1String("Bob left the game"); }));
        QVERIFY(Panel()->chatMemo->toPlainText().endsWith(QStringLiteral("Bob left the game")));
        // The clients that stay hear it from the server, as a line of its chat.
        QCOMPARE(TakeOne(quiet).ToWire(), ServerChatRecord("Bob left the game", "Srv").ToWire());
        quiet->disconnectFromHost();
        QVERIFY(WaitFor([&] { return Notice() == QLatin1String("Player 2 left the game"); }));
        QVERIFY(fx->messages.texts.isEmpty());
        QVERIFY(fx->form->sheetView->isVisible()); // the game goes on

        // Closing the connections here is no peer's leaving.
        QTcpSocket *third = Join();
        QVERIFY(third);
        QTest::mouseClick(Panel()->exitButton, Qt::LeftButton);
        QVERIFY(WaitFor([&] { return third->state() == QAbstractSocket::UnconnectedState; }));
        QCOMPARE(Notice(), QStringLiteral("Player 2 left the game"));
    }

    void clientShowsTheServersLeaveLine()
    {
        // A client in a game shows the server's line about another client that left, in the status bar and the chat, with no box.
        QVERIFY(ConnectWindow());
        QVERIFY(JoinWindow("11"));
        SendRecord(serverSide, ServerChatRecord("Bob left the game", "Srv"));
        QVERIFY(WaitFor([&] { return Notice() == QLatin1String("Bob left the game"); }));
        QVERIFY(Panel()->chatMemo->toPlainText().endsWith(QStringLiteral("\nBob left the game")));
        QVERIFY(fx->messages.texts.isEmpty());
        QVERIFY(fx->form->sheetView->isVisible());
    }

    void recordsWaitWhileABoxIsOpen()
    {
        // A count answer that comes while "The Game Is Over!" and then the results are up waits: the finished game is ranked and kept, and the next game starts, with Throw enabled, once the results are dismissed.
        QVERIFY(ConnectWindow());
        QVERIFY(JoinWindow("10"));
        bool heardDuringBox = true;
        int sheetDuringBox = 0;
        SetMessageHandler([&](const QString &text) {
            fx->messages.texts << text;
            if (text != QLatin1String("The Game Is Over!"))
                return;
            // The server starts its next game while the box is up; a real box runs its own loop meanwhile.
            SendRecord(serverSide, AskRecord());
            QEventLoop loop;
            QTimer::singleShot(700, &loop, &QEventLoop::quit);
            loop.exec();
            heardDuringBox = HeardCountRequest();
            sheetDuringBox = theGame().entriesMade();
        });
        const QList<QList<int>> dice = {{1, 1, 1, 2, 3}, {2, 2, 2, 5, 6}, {3, 3, 3, 1, 2}, {4, 4, 4, 1, 1},
                                        {5, 5, 5, 2, 2}, {6, 6, 6, 1, 2}, {6, 6, 6, 1, 1}, {5, 5, 5, 5, 1},
                                        {2, 2, 3, 3, 3}, {1, 2, 3, 4, 6}, {2, 3, 4, 5, 6}, {4, 4, 4, 4, 4},
                                        {6, 5, 6, 5, 6}};
        for (int i = 0; i < 13; ++i) {
            fx->throwDice();
            fx->setDice(dice[i]);
            fx->press(2, CategoryRows[i]);
        }
        QCOMPARE(fx->messages.texts, QStringList{"The Game Is Over!"});
        QVERIFY(!heardDuringBox);
        QCOMPARE(sheetDuringBox, 13);
        QCOMPARE(ResultLinesOf(theGame().ranking()).size(), 1);
        QVERIFY(ResultLinesOf(theGame().ranking())[0].contains(";312"));
        QCOMPARE(LastGameResults().size(), 1);
        QCOMPARE(LastGameResults().first().total, 312);

        // The results window keeps the window disabled: still nothing is handled.
        ResultsWindow *results = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *r = qobject_cast<ResultsWindow *>(w); r && r->isVisible())
                results = r;
        QVERIFY(results);
        QVERIFY(!WaitFor([&] { return HeardCountRequest(); }, 500));
        QCOMPARE(theGame().entriesMade(), 13);
        QTest::mouseClick(results->okButton, Qt::LeftButton);

        QVERIFY(WaitFor([&] { return HeardCountRequest(); }));
        SendRecord(serverSide, TextRecord("ThePlayersAre:10"));
        QVERIFY(WaitFor([&] { return theGame().entriesMade() == 0 && fx->cell(2, 1) == EmptyCell; }));
        QVERIFY(fx->form->throwButton->isEnabled());
        fx->throwDice();
        QCOMPARE(fx->form->throwCount, 1);
        QCOMPARE(fx->messages.texts, QStringList{"The Game Is Over!"});
    }

    void recordsThatOnlyShowActWhileABoxIsOpen()
    {
        // With the reminder box up on the client, the server's dice and chat lines act at once (the dice behind the
        // box change, the line is in the chat); the dice this machine sends after the box are its own throw's.
        QVERIFY(ConnectWindow());
        QVERIFY(JoinWindow("10"));
        Panel()->enableChatCheck->setChecked(true);
        for (int i = 0; i < 3; ++i)
            fx->throwDice();
        fx->setDice({1, 2, 3, 4, 6});
        while (serverSide->bytesAvailable() || serverSide->waitForReadyRead(200))
            serverSide->readAll();
        const int peerDice[5] = {5, 5, 5, 5, 5};
        QList<int> diceDuringBox;
        QString chatDuringBox;
        SetMessageHandler([&](const QString &text) {
            fx->messages.texts << text;
            SendRecord(serverSide, DiceRecord(peerDice));
            SendRecord(serverSide, ChatFrom("Srv", "still there?", 0));
            QEventLoop loop; // a real box runs its own loop
            QTimer poll;
            connect(&poll, &QTimer::timeout, &loop, [&] {
                if (theGame().die(0) == 5 && Panel()->chatMemo->toPlainText().contains("still there?"))
                    loop.quit();
            });
            poll.start(10);
            QTimer::singleShot(3000, &loop, &QEventLoop::quit);
            loop.exec();
            for (int die = 0; die < 5; ++die)
                diceDuringBox << theGame().die(die);
            chatDuringBox = Panel()->chatMemo->toPlainText();
        });
        fx->throwDice(); // a fourth throw: the reminder
        QCOMPARE(fx->messages.texts.size(), 1);
        QCOMPARE(diceDuringBox, (QList<int>{5, 5, 5, 5, 5}));
        QVERIFY2(chatDuringBox.contains("Srv: still there?"), qPrintable(chatDuringBox));
        const TPlayInfo sent = TakeOne(serverSide);
        QVERIFY(sent.HasDice());
        QList<int> sentDice;
        for (int die = 0; die < 5; ++die)
            sentDice << sent.DiceValue(die);
        QCOMPARE(sentDice, (QList<int>{1, 2, 3, 4, 6}));
    }
};

QTEST_MAIN(TestNetJoin)
#include "tst_netjoin.moc"
