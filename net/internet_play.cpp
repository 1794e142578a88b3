/*
 * Moves play records between the sockets and the game. SocketRead cuts incoming bytes into whole
 * records, queues each with its connection in m_pending and passes them one by one to
 * HandleRecord, which updates the shared GameState, answers, relays or shows them. A server sends
 * to its list of connections, a client to its server. Seat counts take a round trip: SendAskToAll
 * on the server, AskPlayerCounts on the client, the server's answer, then ApplyPlayerCounts.
 */
#include "net/internet_play.h"

#include "net/PlayHost.h"
#include "net/internet.h"
#include "platform/Messages.h"
#include "rules/GameState.h"
#include "rules/functions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>

void TFrame5::Send(TSocketConnection *connection, const TPlayInfo &record)
{
    if (connection)
        connection->SendBuf(record.ToWire().constData(), TPlayInfo::Size);
}

void TFrame5::SendToEveryConnection(const TPlayInfo &record)
{
    // A failing send can drop a connection from the list under our feet.
    QList<QPointer<TSocketConnection>> targets;
    for (int i = 0; i < ServerSocket1->ActiveConnections(); ++i)
        targets.append(ServerSocket1->Connections(i));
    const QByteArray wire = record.ToWire();
    for (const auto &target : targets)
        if (target)
            target->SendBuf(wire.constData(), TPlayInfo::Size);
}

void TFrame5::SendToServer(const TPlayInfo &record)
{
    Send(ClientSocket1->Socket(), record);
}

void TFrame5::TakeWholeRecords(TSocketConnection *connection)
{
    // Only whole records: the bytes of a partial one wait for the rest.
    char buffer[TPlayInfo::Size];
    // With 800 bytes waiting, the loop takes two records and leaves 64 bytes in the socket.
    while (connection->ReceiveLength() >= TPlayInfo::Size) {
        if (connection->ReceiveBuf(buffer, TPlayInfo::Size) != TPlayInfo::Size)
            break;
        m_pending.push_back({connection, TPlayInfo::FromWire(buffer)});
    }
}

void TFrame5::TakeEverythingWaiting()
{
    // Connections deleted since their last read have become null here and are dropped before the
    // walk.
    m_readers.removeIf([](const QPointer<TSocketConnection> &c) { return c.isNull(); });
    for (const auto &reader : std::as_const(m_readers))
        if (reader)
            TakeWholeRecords(reader);
}

void TFrame5::SocketRead(TSocketConnection *connection)
{
    // A null connection skips the reading but still lets the queue be worked off.
    if (connection) {
        // Remembering each reader once lets TakeEverythingWaiting come back to it without a read
        // event.
        if (!m_readers.contains(QPointer<TSocketConnection>(connection)))
            m_readers.append(connection);
        TakeWholeRecords(connection);
    }
    // A record may open a message box, whose event loop brings more reads
    // here. Those only queue their records; the dispatch below handles them
    // in order once the box is closed, so boxes never stack up.
    if (m_dispatching)
        return;
    m_dispatching = true;
    // The guard clears the flag on every way out, exceptions included; left set, it would stop all
    // later dispatching.
    const auto done = qScopeGuard([this] { m_dispatching = false; });
    for (;;) {
        // Bytes that came during a box raise no new read event: fetch them.
        if (m_pending.empty())
            TakeEverythingWaiting();
        if (m_pending.empty())
            break;
        // The record leaves the queue before it is handled, so one whose handling fails is not met
        // again at the front.
        PendingRecord next = std::move(m_pending.front());
        m_pending.pop_front();
        RunGuarded(this, [&] { HandleRecord(next.from, next.record); });
    }
}

// The dice, the text and the click are separate steps, so one record can carry all three; only the
// branches on the text exclude each other.
void TFrame5::HandleRecord(TSocketConnection *from, TPlayInfo &record)
{
    GameState &gs = gameState();

    IdentifierStep(record);

    // A record built without dice holds zeros there, which are no faces, so it leaves the current
    // dice alone.
    if (gs.NetworkGame == 1 && record.HasDice()) {
        for (int die = 0; die < 5; ++die)
            gs.Dice[die] = record.DiceValue(die);
        CountFaces();
        if (m_host)
            m_host->LoadBitmaps();
    }

    if (record.TextIs(AskWord)) {
        AskPlayerCounts();
    } else if (record.TextIs(HowManyPlayersWord)) {
        // Without a host both counts are empty texts, which travel as "X" and are refused at the
        // other end.
        SetCountAnswer(record, m_host ? m_host->HumansText() : QString(), m_host ? m_host->ComputersText() : QString());
        gs.NetworkGame = 1;
        Send(from, record);
    } else if (record.TextStartsWith(ThePlayersAreWord)) {
        int humans = 0;
        int computers = 0;
        // "ThePlayersAre:1:" gives 1 human and 10 computers, as ":" follows "9". A refused answer
        // ends the whole record here, before the game is touched or a click is played.
        if (!DecodeCountAnswer(record.TextBytes(), &humans, &computers)) {
            ShowMessage(CountAnswerRefusedText, this);
            return;
        }
        ApplyPlayerCounts(humans, computers);
        gs.NetworkGame = 1;
    } else if (CheckEnableChat->isChecked()) {
        const QString line = record.Nickname() + QStringLiteral(": ") + record.Text();
        // The relay goes to the sender as well. That machine knows its own line by the sender id
        // and skips it, having shown it in BtnSendClick.
        if (gs.IsServer) {
            SendToEveryConnection(record);
            AddMemoLine(line);
        } else if (record.SenderId() != gs.MyId) {
            AddMemoLine(line);
        }
    }

    if (record.ClickPending() == 1) {
        const int x = record.ClickX();
        const int y = record.ClickY();
        ShowMessage(QString::number(x) + QLatin1Char(' ') + QString::number(y), this);
        if (m_host)
            m_host->TablesClick(x, y);
    }
}

void TFrame5::AskPlayerCounts()
{
    SendToServer(CountRequestRecord());
}

void TFrame5::ApplyPlayerCounts(int humans, int computers)
{
    if (gameState().IsServer || !m_host)
        return;
    m_host->SetHumansText(QString::number(humans));
    m_host->SetComputersText(QString::number(computers));
    m_host->CreateGame();
}

void TFrame5::BroadcastDice()
{
    const GameState &gs = gameState();
    if (gs.NetworkGame != 1)
        return;
    const TPlayInfo record = DiceRecord(gs.Dice);
    if (gs.IsServer)
        SendToEveryConnection(record);
    else
        SendToServer(record);
}

void TFrame5::SendAskToAll()
{
    if (gameState().IsServer)
        SendToEveryConnection(AskRecord());
}

void TFrame5::BtnSendClick()
{
    const GameState &gs = gameState();
    const QString text = Edit1->text();
    const TPlayInfo record = gs.IsServer ? ServerChatRecord(text, gs.MyNickname)
                                         : ClientChatRecord(text, gs.MyNickname, gs.MyId);
    // Receivers read these words as set-up, not chat: refuse rather than
    // make every client start a game or wipe its sheet.
    if (IsSetupWord(record.TextBytes())) {
        // The test above reads the record's bytes rather than the typed text, so it judges what
        // receivers would get.
        ShowMessage(ChatWordRefusedText, this);
        return;
    }
    if (gs.IsServer)
        SendToEveryConnection(record);
    else
        SendToServer(record);
    // The line is taken from the record too, so the sender sees the text in the form it was sent.
    AddMemoLine(gs.MyNickname + QLatin1Char('-') + QString::number(gs.MyId) + QStringLiteral(": ") + record.Text());
}
