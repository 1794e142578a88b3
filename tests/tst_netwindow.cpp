// The main window in a network game, against raw peers over loopback: what
// the window sends, what it does with what it receives, what peers cannot
// make it do, and the chat during a game.

#include "NetWindowPeers.h"

#include "app/ChatButton.h"
#include "net/NetworkPanel.h"
#include "net/NetworkRecords.h"
#include "platform/ImageView.h"
#include "platform/RadioGroup.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

TPlayInfo IdRecord(const char *command, int id)
{
    TPlayInfo r;
    r.SetCommandBytes(command);
    r.SetId(id);
    return r;
}

// A press on the sheet asked for by a peer, carried by an otherwise ordinary record.
TPlayInfo WithClick(TPlayInfo r, QPoint at)
{
    r.SetClickX(at.x());
    r.SetClickY(at.y());
    r.SetClickPending(1);
    return r;
}

// What a peer could have changed: the sheet, the seats and the set-up's counts.
struct WindowSnapshot {
    QStringList cells;
    int players;
    int entries;
    QString humans;
    QString computers;
    bool setupShown;
    bool operator==(const WindowSnapshot &) const = default;
};

} // namespace

class TestNetWindow : public QObject, public NetWindowPeers {
    Q_OBJECT

    // Reads records from a peer until one whose text starts with prefix.
    TPlayInfo TakeUntil(QTcpSocket *peer, const QByteArray &prefix)
    {
        for (int i = 0; i < 10000; ++i) {
            const TPlayInfo r = TakeOne(peer);
            if (r.TextBytes().startsWith(prefix) || r.ToWire() == TPlayInfo().ToWire())
                return r;
        }
        return TPlayInfo();
    }

    WindowSnapshot Snapshot() const
    {
        WindowSnapshot s;
        const SheetModel *sheet = fx->form->sheetModel;
        for (int col = 0; col < sheet->columnCount(); ++col)
            for (int row = 0; row < sheet->rowCount(); ++row)
                s.cells << sheet->text(col, row);
        s.players = theGame().seatCount();
        s.entries = theGame().entriesMade();
        s.humans = fx->form->setupPanel->humansEdit->text();
        s.computers = fx->form->setupPanel->computersEdit->text();
        s.setupShown = !fx->form->setupPanel->isHidden();
        return s;
    }

    void ExpectDiceShown(const int *dice)
    {
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(theGame().die(i), dice[i]);
            QVERIFY(!fx->form->diceViews[i]->isHidden());
            QCOMPARE(fx->form->diceViews[i]->image(), fx->form->DicePicture(dice[i]));
        }
    }

private slots:
    void init()
    {
        Settings::waitForStores();
        QFile::remove(Settings::filePath()); // no choices of an earlier test
        fx = std::make_unique<GameFixture>();
    }

    void cleanup()
    {
        peers.clear();
        delete serverSide;
        serverSide = nullptr;
        rawServer.reset();
        fx.reset();
    }

    void serverCreateAsksEveryClientAndAThrowSendsTheDiceShown()
    {
        // Create on a server sends "ask:" to every client, answers their count requests, and each throw sends the five dice on show.
        QVERIFY(Serve());
        QTcpSocket *a = Join();
        QTcpSocket *b = Join();
        fx->create("2", "1");
        QCOMPARE(TakeOne(a).ToWire(), AskRecord().ToWire());
        QCOMPARE(TakeOne(b).ToWire(), AskRecord().ToWire());

        for (QTcpSocket *peer : {a, b}) {
            SendRecord(peer, CountRequestRecord());
            QCOMPARE(TakeOne(peer).TextBytes(), QByteArray("ThePlayersAre:21"));
        }
        fx->throwDice();
        const TPlayInfo toA = TakeOne(a);
        QCOMPARE(TakeOne(b).ToWire(), toA.ToWire());
        QCOMPARE(toA.ToWire(), DiceRecord(theGame().state().Dice).ToWire());
        int sent[5];
        for (int i = 0; i < 5; ++i)
            sent[i] = toA.DiceValue(i);
        ExpectDiceShown(sent);
        QVERIFY(fx->messages.texts.isEmpty());
    }

    void clientAsksCreatesTheSameSeatsAndShowsReceivedDice()
    {
        // On a client "ask:" brings "HowManyPlayers"; the answer goes through the set-up's count handlers into a game, and received dice show with their faces and hints.
        QVERIFY(ConnectWindow());
        SendRecord(serverSide, IdentifierRecord(3, 0));
        SendRecord(serverSide, AskRecord());
        QCOMPARE(TakeOne(serverSide).ToWire(), CountRequestRecord(Panel()->session()->nickname()).ToWire());
        QCOMPARE(Panel()->session()->myId(), 3);

        SendRecord(serverSide, TextRecord("ThePlayersAre:23"));
        QVERIFY(WaitFor([&] { return fx->form->setupPanel->isHidden(); }));
        SetupPanel *setup = fx->form->setupPanel;
        QCOMPARE(setup->humansEdit->text(), QStringLiteral("2"));
        QCOMPARE(setup->computersEdit->text(), QStringLiteral("3"));
        QCOMPARE(theGame().seatCount(), 5);
        QVERIFY(Panel()->session()->networkGame());
        QCOMPARE(setup->humanNames.size(), 2);
        QCOMPARE(setup->computerNames.size(), 3);
        const QStringList names = setup->humanNames + setup->computerNames;
        QCOMPARE(fx->form->sheetModel->columnCount(), 7);
        for (int s = 0; s < 5; ++s)
            QCOMPARE(fx->cell(s + 2, 0), CentreText(names[s]));
        QVERIFY(fx->form->sheetView->isVisible());

        const int dice[5] = {6, 6, 6, 2, 2};
        SendRecord(serverSide, DiceRecord(dice));
        QVERIFY(WaitFor([&] { return theGame().die(0) == 6; }));
        ExpectDiceShown(dice);
        QCOMPARE(std::vector<int>(theGame().state().FaceCounts, theGame().state().FaceCounts + 6),
                 (std::vector<int>{0, 2, 0, 0, 0, 3}));
        // Hovering over the sixes and the full house tells what these dice score there.
        QWidget *viewport = fx->form->sheetView->viewport();
        QTest::mouseMove(viewport, fx->cellCentre(3, 6));
        QVERIFY(WaitFor([&] { return fx->form->SheetHint() == QLatin1String("Sum: 18"); }));
        QTest::mouseMove(viewport, fx->cellCentre(3, 12));
        QVERIFY(WaitFor([&] { return fx->form->SheetHint() == QLatin1String("Sum: 25"); }));
        QCOMPARE(viewport->toolTip(), QStringLiteral("Sum: 25"));
        QVERIFY(fx->messages.texts.isEmpty());
    }

    void serverIgnoresOrdersFromItsClients_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<int>("copies");
        const QPoint cell(180, 60); // over a seat's cell of the top rows
        QTest::newRow("remote clicks") << WithClick(TPlayInfo(), cell).ToWire() << 500;
        QTest::newRow("remote click on a dice record") << WithClick(DiceRecord((const int[5]){1, 1, 1, 1, 1}), cell).ToWire() << 1;
        QTest::newRow("YourIdIs") << IdRecord(YourIdIsCommand, -141152930).ToWire() << 1;
        QTest::newRow("NewId") << IdRecord(NewIdCommand, 77).ToWire() << 1;
        QTest::newRow("unreadable counts") << TextRecord("ThePlayersAre:9").ToWire() << 500;
        QTest::newRow("counts") << TextRecord("ThePlayersAre:55").ToWire() << 3;
        QTest::newRow("ask") << AskRecord().ToWire() << 3;
    }

    void serverIgnoresOrdersFromItsClients()
    {
        // A client's remote clicks, identifiers and server-only set-up words change nothing on a server: no box, no entry, identifier 0, same game; count requests are still answered.
        QFETCH(QByteArray, wire);
        QFETCH(int, copies);
        QVERIFY(Serve());
        QTcpSocket *peer = Join();
        fx->create("2", "1");
        TakeOne(peer); // ask:
        fx->throwDice();
        Panel()->enableChatCheck->setChecked(true); // the relay path is open too
        const WindowSnapshot before = Snapshot();

        QByteArray flood;
        for (int i = 0; i < copies; ++i)
            flood += wire;
        peer->write(flood);
        // Asked after the rest, answered after the rest: the rest has been handled by then.
        SendRecord(peer, WithClick(CountRequestRecord(), QPoint(180, 60)));
        QCOMPARE(TakeUntil(peer, "ThePlayersAre:").TextBytes(), QByteArray("ThePlayersAre:21"));

        QCOMPARE(fx->messages.texts, QStringList());
        QCOMPARE(Panel()->session()->myId(), 0);
        QVERIFY(Snapshot() == before);
        QVERIFY(Panel()->session()->serverSocket()->Active());
        // The place those clicks named takes an entry when the user presses it.
        QTest::mousePress(fx->form->sheetView->viewport(), Qt::LeftButton, {}, QPoint(180, 60));
        QVERIFY(!(Snapshot() == before));
    }

    void clientTakesNoRemoteClicks()
    {
        // A server's record asking for a press on the sheet makes no box and no entry; the rest of the record still counts.
        QVERIFY(ConnectWindow());
        SendRecord(serverSide, TextRecord("ThePlayersAre:21"));
        QVERIFY(WaitFor([&] { return fx->form->setupPanel->isHidden(); }));
        const WindowSnapshot before = Snapshot();
        const int dice[5] = {5, 5, 5, 5, 5};
        QByteArray flood;
        for (int i = 0; i < 300; ++i)
            flood += WithClick(TPlayInfo(), fx->cellCentre(2, 1)).ToWire();
        flood += WithClick(DiceRecord(dice), fx->cellCentre(2, 13)).ToWire();
        flood += WithClick(AskRecord(), fx->cellCentre(2, 5)).ToWire();
        serverSide->write(flood);
        QCOMPARE(TakeOne(serverSide).ToWire(), CountRequestRecord(Panel()->session()->nickname()).ToWire());
        ExpectDiceShown(dice);
        QCOMPARE(fx->messages.texts, QStringList());
        QVERIFY(Snapshot() == before);
    }

    void chatButtonKeepsTheChatDuringTheGame()
    {
        // While a game runs with a connection open a "Chat" button shows the chat: lines that came while it was closed are counted, and Send reaches the peers.
        ChatButton *button = fx->form->chatButton;
        QVERIFY(Serve());
        QVERIFY(button->isHidden()); // no connection, no game
        QTcpSocket *a = Join();
        QVERIFY(button->isHidden()); // no game yet
        fx->create("1", "0");
        TakeOne(a); // ask:
        QVERIFY(button->isVisible());
        QCOMPARE(button->geometry(), QRect(289, 608, 75, 25));
        QCOMPARE(button->text(), QStringLiteral("Chat"));
        QVERIFY(fx->form->setupPanel->isHidden()); // the set-up frame stays as it is

        Panel()->enableChatCheck->setChecked(true);
        SendRecord(a, ChatFrom("Ann", "hi there", 1));
        SendRecord(a, ChatFrom("Ann", "you there?", 1));
        TakeOne(a);
        TakeOne(a); // the relayed copies
        QVERIFY(WaitFor([&] { return button->text() == QLatin1String("Chat (2)"); }));

        QTest::mouseClick(button, Qt::LeftButton);
        ChatWindow *chat = button->Window();
        QVERIFY(chat->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Chat"));
        QVERIFY(chat->memo->toPlainText().endsWith(QStringLiteral("Ann: hi there\nAnn: you there?")));

        // A second Create keeps serving under the name typed now.
        Panel()->nicknameEdit->setText(QStringLiteral("Srv"));
        QTest::mouseClick(Panel()->startButton, Qt::LeftButton);
        QTest::keyClicks(chat->lineEdit, QStringLiteral("yes"));
        QTest::mouseClick(chat->sendButton, Qt::LeftButton);
        QCOMPARE(TakeOne(a).ToWire(), ServerChatRecord("yes", "Srv").ToWire());
        QCOMPARE(chat->lineEdit->text(), QString());
        QVERIFY(chat->memo->toPlainText().endsWith(QStringLiteral("Srv-0: yes")));

        // A set-up word is refused as on the panel, and the line stays for mending.
        QTest::keyClicks(chat->lineEdit, QStringLiteral("ask:"));
        QTest::keyClick(chat->lineEdit, Qt::Key_Return);
        QCOMPARE(fx->messages.take(), QStringList{ChatWordRefusedText()});
        QCOMPARE(chat->lineEdit->text(), QStringLiteral("ask:"));

        SendRecord(a, ChatFrom("Ann", "bye", 1));
        QVERIFY(WaitFor([&] { return chat->memo->toPlainText().endsWith(QStringLiteral("Ann: bye")); }));
        QCOMPARE(button->text(), QStringLiteral("Chat"));

        a->disconnectFromHost();
        QVERIFY(WaitFor([&] { return button->isHidden(); }));
        QVERIFY(!chat->isVisible());
    }

    void aThrowIsNoChatLineButStillReachesTheOthers()
    {
        // With chat on, a client's throw goes on to the other clients but makes no bare ": " line and no unread count.
        ChatButton *button = fx->form->chatButton;
        QVERIFY(Serve());
        QTcpSocket *a = Join();
        QTcpSocket *b = Join();
        fx->create("1", "0");
        TakeOne(a);
        TakeOne(b); // ask:
        Panel()->enableChatCheck->setChecked(true);
        const int dice[5] = {6, 5, 4, 3, 2};
        SendRecord(a, DiceRecord(dice));
        SendRecord(a, ChatFrom("Ann", "hi", 1));
        QCOMPARE(TakeOne(b).ToWire(), DiceRecord(dice).ToWire());
        QCOMPARE(TakeOne(b).Text(), QStringLiteral("hi"));
        QVERIFY(WaitFor([&] { return Panel()->chatMemo->toPlainText().endsWith(QStringLiteral("Ann: hi")); }));
        QVERIFY(!Panel()->chatMemo->toPlainText().split(QLatin1Char('\n')).contains(QStringLiteral(": ")));
        QCOMPARE(button->text(), QStringLiteral("Chat (1)"));
    }

    void enableChatIsSwitchedFromTheGame()
    {
        // The in-game chat carries the panel's "Enable Chat": one state, switched from either place.
        ChatButton *button = fx->form->chatButton;
        QVERIFY(Serve());
        QTcpSocket *a = Join();
        fx->create("1", "0");
        TakeOne(a);
        QTest::mouseClick(button, Qt::LeftButton);
        QCheckBox *inGame = button->Window()->enableChatCheck;
        QVERIFY(inGame->isVisible());
        QVERIFY(!inGame->isChecked());
        QTest::mouseClick(inGame, Qt::LeftButton, {}, QPoint(6, inGame->height() / 2));
        QVERIFY(Panel()->enableChatCheck->isChecked());
        SendRecord(a, ChatFrom("Ann", "seen?", 1));
        QVERIFY(WaitFor([&] { return button->Window()->memo->toPlainText().endsWith(QStringLiteral("Ann: seen?")); }));
        TakeOne(a); // the relayed copy
        Panel()->enableChatCheck->setChecked(false);
        QVERIFY(!inGame->isChecked());
    }

    void aLineNotShownIsAnsweredSo_data()
    {
        QTest::addColumn<bool>("windowServes");
        QTest::newRow("the window serves") << true;
        QTest::newRow("the window is a client") << false;
    }

    void aLineNotShownIsAnsweredSo()
    {
        // With chat off the machine that got a chat line tells its sender; a throw or an own line brings no answer.
        QFETCH(bool, windowServes);
        QTcpSocket *peer = nullptr;
        int peerId = 0;
        Panel()->nicknameEdit->setText(QStringLiteral("Bob"));
        if (windowServes) {
            QVERIFY(Serve());
            peer = Join();
            peerId = 1;
        } else {
            QVERIFY(ConnectWindow());
            peer = serverSide;
            SendRecord(peer, IdRecord(YourIdIsCommand, 4));
            QVERIFY(WaitFor([&] { return Panel()->session()->myId() == 4; }));
        }
        const int dice[5] = {1, 2, 3, 4, 5};
        SendRecord(peer, DiceRecord(dice));
        SendRecord(peer, ChatFrom("Ann", "hello?", peerId, windowServes ? "   " : ""));
        const TPlayInfo answer = TakeOne(peer);
        QVERIFY(answer.CommandIs(ChatIsOffCommand));
        QCOMPARE(answer.Id(), peerId);
        QCOMPARE(answer.Nickname(), QStringLiteral("Bob"));
        QCOMPARE(answer.Text(), QString::fromLatin1(ChatIsOffWireText)); // what an older peer shows
        QVERIFY(!answer.HasDice());
        QVERIFY(!Panel()->chatMemo->toPlainText().contains(QStringLiteral("hello?")));

        // The other way: our line was not shown over there.
        Panel()->chatLineEdit->setText(QStringLiteral("anyone?"));
        QTest::keyClick(Panel()->chatLineEdit, Qt::Key_Return);
        TakeOne(peer); // our line
        SendRecord(peer, ChatIsOffRecord(QStringLiteral("Ann"), peerId, Panel()->session()->myId()));
        QVERIFY(WaitFor([&] {
            return Panel()->chatMemo->toPlainText().endsWith(QStringLiteral("Ann has chat switched off and did not see your line."));
        }));
        QCOMPARE(peer->bytesAvailable(), 0); // no answer to an answer
    }

    void aServerPassesWordOfAnUnseenLineToItsSenderOnly()
    {
        // A client with chat off answers a relayed line of another client: the server hands the answer to that client alone.
        QVERIFY(Serve());
        QTcpSocket *a = Join();
        QTcpSocket *b = Join();
        SendRecord(b, ChatIsOffRecord(QStringLiteral("Cid"), 2, 1));
        const TPlayInfo toA = TakeOne(a);
        QVERIFY(toA.CommandIs(ChatIsOffCommand));
        QCOMPARE(toA.Nickname(), QStringLiteral("Cid"));
        QTest::qWait(50);
        QCOMPARE(b->bytesAvailable(), 0);
        QVERIFY(!Panel()->chatMemo->toPlainText().contains(QStringLiteral("switched off")));
    }

    void enterSendsTheLineAndTheNextReplacesIt()
    {
        // On the panel Enter sends the chat line as Send does; the line sent stays, selected, and the next one
        // typed replaces it.
        Panel()->nicknameEdit->setText(QStringLiteral("Srv"));
        QVERIFY(Serve());
        QTcpSocket *a = Join();
        Panel()->chatLineEdit->clear();
        QTest::keyClicks(Panel()->chatLineEdit, QStringLiteral("one"));
        QTest::keyClick(Panel()->chatLineEdit, Qt::Key_Return);
        QCOMPARE(TakeOne(a).ToWire(), ServerChatRecord("one", "Srv").ToWire());
        QCOMPARE(Panel()->chatLineEdit->text(), QStringLiteral("one"));
        QTest::keyClicks(Panel()->chatLineEdit, QStringLiteral("two"));
        QTest::mouseClick(Panel()->sendButton, Qt::LeftButton);
        QCOMPARE(TakeOne(a).ToWire(), ServerChatRecord("two", "Srv").ToWire());
        QCOMPARE(Panel()->chatLineEdit->text(), QStringLiteral("two"));
    }

    void aClientThatLeavesAndComesBackIsNamed()
    {
        // The nickname given at the join names a client that leaves; when it joins again the other clients and the status bar hear it is back.
        QVERIFY(Serve());
        Panel()->nicknameEdit->setText(QStringLiteral("Host"));
        QTest::mouseClick(Panel()->startButton, Qt::LeftButton);
        QTcpSocket *a = Join();
        QTcpSocket *b = Join();
        fx->create("2", "0");
        for (QTcpSocket *peer : {a, b}) {
            TakeOne(peer); // ask:
        }
        SendRecord(a, CountRequestRecord(QStringLiteral("Ann")));
        const TPlayInfo answer = TakeOne(a);
        QCOMPARE(answer.TextBytes(), QByteArray("ThePlayersAre:20"));
        QCOMPARE(answer.Nickname(), QStringLiteral("Ann")); // the request sent back, as ever
        SendRecord(b, CountRequestRecord(QStringLiteral("Bea")));
        TakeOne(b);

        a->disconnectFromHost();
        QCOMPARE(TakeOne(b).Text(), QStringLiteral("Ann left the game"));
        QCOMPARE(fx->form->gameNotice->text(), QStringLiteral("Ann left the game"));
        QVERIFY(Panel()->chatMemo->toPlainText().endsWith(QStringLiteral("Ann left the game")));

        QTcpSocket *again = Join();
        QVERIFY(TakeOne(again).TextIs(AskWord)); // the game runs: fetch the seats
        SendRecord(again, CountRequestRecord(QStringLiteral("Ann")));
        TakeOne(again);
        QCOMPARE(TakeOne(b).Text(), QStringLiteral("Ann is back"));
        QVERIFY(Panel()->chatMemo->toPlainText().endsWith(QStringLiteral("Ann is back")));
        QCOMPARE(fx->form->gameNotice->text(), QString());
    }

    void aClientSaysTheServerIsBack()
    {
        // A client that lost its server in a game and joins it again says the server is back and clears the line about its leaving; the request names the client.
        QVERIFY(ConnectWindow());
        SendRecord(serverSide, IdRecord(YourIdIsCommand, 1));
        SendRecord(serverSide, AskRecord());
        TPlayInfo request = TakeOne(serverSide);
        QVERIFY(request.TextIs(HowManyPlayersWord));
        QCOMPARE(request.Nickname(), Panel()->session()->nickname());
        SetCountAnswer(request, QStringLiteral("1"), QStringLiteral("0"));
        SendRecord(serverSide, request);
        QVERIFY(WaitFor([&] { return fx->form->setupPanel->isHidden(); }));
        serverSide->disconnectFromHost();
        QVERIFY(WaitFor([&] { return Panel()->PanelText(0) == QLatin1String("Disconnect"); }));
        QCOMPARE(fx->form->gameNotice->text(), QStringLiteral("The server left the game"));

        QVERIFY(ConnectWindow());
        SendRecord(serverSide, AskRecord());
        request = TakeOne(serverSide);
        SetCountAnswer(request, QStringLiteral("1"), QStringLiteral("0"));
        SendRecord(serverSide, request);
        QVERIFY(WaitFor([&] { return Panel()->chatMemo->toPlainText().endsWith(QStringLiteral("The server is back")); }));
        QCOMPARE(fx->form->gameNotice->text(), QString());
    }

    void nicknamePortAndRoleAreThereNextTime()
    {
        // What the user started with comes back in the next window; the settings file keeps every other line.
        const QString path = Settings::filePath();
        QFile::remove(path);
        {
            QFile f(path);
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("# mine\nScoreBoardHost=example.org\n[General]\nNetworkNickname=Old\n");
        }
        ChooseRole(0);
        Panel()->nicknameEdit->setText(QStringLiteral("Zed"));
        // A port taken already: the start fails, and what it started with is still kept.
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
        Panel()->portEdit->setText(QString::number(taken.serverPort()));
        const QString port = Panel()->portEdit->text();
        QTest::mouseClick(Panel()->startButton, Qt::LeftButton);
        Settings::waitForStores();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 QStringLiteral("# mine\nScoreBoardHost=example.org\n[General]\nNetworkNickname=Zed\n"
                                "NetworkPort=%1\nNetworkRole=Server\n").arg(port));
        f.close();
        // A value stays on its own line, whatever it holds.
        QVERIFY(Settings::store({{QStringLiteral("NetworkNickname"), QStringLiteral("Zed\nScoreBoardHost=evil")}}));
        QCOMPARE(Settings::ScoreBoardHost(), QStringLiteral("example.org"));
        QVERIFY(Settings::store({{QStringLiteral("NetworkNickname"), QStringLiteral("Zed")}}));

        fx.reset();
        fx = std::make_unique<GameFixture>();
        QTest::mouseClick(fx->form->setupPanel->playModeChoice->item(1), Qt::LeftButton);
        QCOMPARE(fx->form->setupPanel->roleChoice->itemIndex(), 0);
        QCOMPARE(Panel()->session()->role(), NetworkSession::Role::Server);
        QCOMPARE(Panel()->nicknameEdit->text(), QStringLiteral("Zed"));
        QCOMPARE(Panel()->portEdit->text(), port);
        QVERIFY(!Panel()->isHidden());
        QFile::remove(path);
    }
};

QTEST_MAIN(TestNetWindow)
#include "tst_netwindow.moc"
