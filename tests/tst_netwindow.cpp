// The main window in a network game, against raw peers over loopback: what
// the window sends, what it does with what it receives, what peers cannot
// make it do, and the chat during a game.

#include "NetWindowPeers.h"

#include "app/ChatButton.h"
#include "net/NetworkPanel.h"
#include "net/NetworkRecords.h"
#include "platform/ImageView.h"
#include "platform/RadioGroup.h"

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
struct GameSnapshot {
    QStringList cells;
    int players;
    int entries;
    QString humans;
    QString computers;
    bool setupShown;
    bool operator==(const GameSnapshot &) const = default;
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

    GameSnapshot Snapshot() const
    {
        GameSnapshot s;
        const SheetModel *sheet = fx->form->Sheet;
        for (int col = 0; col < sheet->columnCount(); ++col)
            for (int row = 0; row < sheet->rowCount(); ++row)
                s.cells << sheet->text(col, row);
        s.players = gameState().PlayerCount;
        s.entries = gameState().EntryCount;
        s.humans = fx->form->setupPanel->Humans->text();
        s.computers = fx->form->setupPanel->Computers->text();
        s.setupShown = !fx->form->setupPanel->isHidden();
        return s;
    }

    void ExpectDiceShown(const int *dice)
    {
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(gameState().Dice[i], dice[i]);
            QVERIFY(!fx->form->diceViews[i]->isHidden());
            QCOMPARE(fx->form->diceViews[i]->image(), fx->form->DicePicture(dice[i]));
        }
    }

private slots:
    void init()
    {
        ClientMode = 0;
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
        QCOMPARE(toA.ToWire(), DiceRecord(gameState().Dice).ToWire());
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
        QCOMPARE(TakeOne(serverSide).ToWire(), CountRequestRecord().ToWire());
        QCOMPARE(gameState().MyId, 3);

        SendRecord(serverSide, TextRecord("ThePlayersAre:23"));
        QVERIFY(WaitFor([&] { return fx->form->setupPanel->isHidden(); }));
        SetupPanel *setup = fx->form->setupPanel;
        QCOMPARE(setup->Humans->text(), QStringLiteral("2"));
        QCOMPARE(setup->Computers->text(), QStringLiteral("3"));
        QCOMPARE(gameState().PlayerCount, 5);
        QCOMPARE(gameState().NetworkGame, 1);
        QCOMPARE(setup->HumanNames.size(), 2);
        QCOMPARE(setup->ComputerNames.size(), 3);
        const QStringList names = setup->HumanNames + setup->ComputerNames;
        QCOMPARE(fx->form->Sheet->columnCount(), 7);
        for (int s = 0; s < 5; ++s)
            QCOMPARE(fx->cell(s + 2, 0), CentreText(names[s]));
        QVERIFY(fx->form->sheetView->isVisible());

        const int dice[5] = {6, 6, 6, 2, 2};
        SendRecord(serverSide, DiceRecord(dice));
        QVERIFY(WaitFor([&] { return gameState().Dice[0] == 6; }));
        ExpectDiceShown(dice);
        QCOMPARE(std::vector<int>(gameState().FaceCounts, gameState().FaceCounts + 6),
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
        Panel()->CheckEnableChat->setChecked(true); // the relay path is open too
        const GameSnapshot before = Snapshot();

        QByteArray flood;
        for (int i = 0; i < copies; ++i)
            flood += wire;
        peer->write(flood);
        // Asked after the rest, answered after the rest: the rest has been handled by then.
        SendRecord(peer, WithClick(CountRequestRecord(), QPoint(180, 60)));
        QCOMPARE(TakeUntil(peer, "ThePlayersAre:").TextBytes(), QByteArray("ThePlayersAre:21"));

        QCOMPARE(fx->messages.texts, QStringList());
        QCOMPARE(gameState().MyId, 0);
        QVERIFY(Snapshot() == before);
        QVERIFY(Panel()->ServerSocket1->Active());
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
        const GameSnapshot before = Snapshot();
        const int dice[5] = {5, 5, 5, 5, 5};
        QByteArray flood;
        for (int i = 0; i < 300; ++i)
            flood += WithClick(TPlayInfo(), fx->cellCentre(2, 1)).ToWire();
        flood += WithClick(DiceRecord(dice), fx->cellCentre(2, 13)).ToWire();
        flood += WithClick(AskRecord(), fx->cellCentre(2, 5)).ToWire();
        serverSide->write(flood);
        QCOMPARE(TakeOne(serverSide).ToWire(), CountRequestRecord().ToWire());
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

        Panel()->CheckEnableChat->setChecked(true);
        SendRecord(a, ChatFrom("Ann", "hi there", 1));
        SendRecord(a, ChatFrom("Ann", "you there?", 1));
        TakeOne(a);
        TakeOne(a); // the relayed copies
        QVERIFY(WaitFor([&] { return button->text() == QLatin1String("Chat (2)"); }));

        QTest::mouseClick(button, Qt::LeftButton);
        ChatWindow *chat = button->Window();
        QVERIFY(chat->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Chat"));
        QVERIFY(chat->Memo->toPlainText().endsWith(QStringLiteral("Ann: hi there\nAnn: you there?")));

        gameState().MyNickname = QStringLiteral("Srv");
        QTest::keyClicks(chat->Line, QStringLiteral("yes"));
        QTest::mouseClick(chat->Send, Qt::LeftButton);
        QCOMPARE(TakeOne(a).ToWire(), ServerChatRecord("yes", "Srv").ToWire());
        QCOMPARE(chat->Line->text(), QString());
        QVERIFY(chat->Memo->toPlainText().endsWith(QStringLiteral("Srv-0: yes")));

        // A set-up word is refused as on the panel, and the line stays for mending.
        QTest::keyClicks(chat->Line, QStringLiteral("ask:"));
        QTest::keyClick(chat->Line, Qt::Key_Return);
        QCOMPARE(fx->messages.take(), QStringList{ChatWordRefusedText()});
        QCOMPARE(chat->Line->text(), QStringLiteral("ask:"));

        SendRecord(a, ChatFrom("Ann", "bye", 1));
        QVERIFY(WaitFor([&] { return chat->Memo->toPlainText().endsWith(QStringLiteral("Ann: bye")); }));
        QCOMPARE(button->text(), QStringLiteral("Chat"));

        a->disconnectFromHost();
        QVERIFY(WaitFor([&] { return button->isHidden(); }));
        QVERIFY(!chat->isVisible());
    }
};

QTEST_MAIN(TestNetWindow)
#include "tst_netwindow.moc"
