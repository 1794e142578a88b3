#include "net/NetworkRecords.h"

#include "net/PlayHost.h"
#include "net/NetworkPanel.h"
#include "platform/Messages.h"
#include "rules/Game.h"
#include "rules/GameState.h"
#include "rules/Scoring.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>
#include <utility>

void NetworkPanel::Send(TSocketConnection *connection, const TPlayInfo &record)
{
    if (connection)
        Put(connection, record.ToWire());
}

void NetworkPanel::Put(TSocketConnection *connection, const QByteArray &wire)
{
    // Answers and relays made while dispatching leave together once the
    // records at hand are handled: one write for many records.
    if (!m_dispatching) {
        connection->SendBuf(wire.constData(), TPlayInfo::Size);
        return;
    }
    if (connection->QueueBuf(wire.constData(), TPlayInfo::Size) > 0 && !m_toFlush.contains(connection))
        m_toFlush.append(connection);
}

void NetworkPanel::FlushQueued()
{
    const auto targets = std::exchange(m_toFlush, {});
    for (const auto &target : targets)
        if (target)
            target->Flush();
}

void NetworkPanel::SendToEveryConnection(const TPlayInfo &record)
{
    // A failing send can drop a connection from the list under our feet.
    QList<QPointer<TSocketConnection>> targets;
    for (int i = 0; i < ServerSocket1->ActiveConnections(); ++i)
        targets.append(ServerSocket1->Connections(i));
    const QByteArray wire = record.ToWire();
    for (const auto &target : targets)
        if (target)
            Put(target, wire);
}

void NetworkPanel::SendToServer(const TPlayInfo &record)
{
    Send(ClientSocket1->Socket(), record);
}

void NetworkPanel::TakeWholeRecords(TSocketConnection *connection)
{
    // Records on the server component's connections come from this server's
    // own clients; the client connection leads to a server.
    const bool fromClient = gameState().IsServer && connection != ClientSocket1->Socket();
    // Only whole records: the bytes of a partial one wait for the rest.
    char buffer[TPlayInfo::Size];
    while (connection->ReceiveLength() >= TPlayInfo::Size) {
        if (connection->ReceiveBuf(buffer, TPlayInfo::Size) != TPlayInfo::Size)
            break;
        m_pending.push_back({connection, TPlayInfo::FromWire(buffer), fromClient});
    }
}

void NetworkPanel::TakeEverythingWaiting()
{
    m_readers.removeIf([](const QPointer<TSocketConnection> &c) { return c.isNull(); });
    for (const auto &reader : std::as_const(m_readers))
        if (reader)
            TakeWholeRecords(reader);
}

void NetworkPanel::SocketRead(TSocketConnection *connection)
{
    if (connection && !m_readers.contains(QPointer<TSocketConnection>(connection)))
        m_readers.append(connection);
    // A record may open a message box, whose event loop brings more reads
    // here. Those leave their bytes in the socket, where a full buffer stops
    // the reading and TCP holds the sender back; the dispatch below takes
    // them in order once the box is closed, so boxes never stack up and
    // nothing piles up in memory.
    if (m_dispatching)
        return;
    // While the user has a box or modal window open, records that only show
    // something (dice, chat, a departure, a count asked) still act at once:
    // the view behind the box follows them. A record that would start or
    // replace a game waits for the box (a new game inside "The Game Is
    // Over!"), and so does everything after it, which keeps the order.
    if (FrontWaitsForDialog()) {
        ResumeAfterDialog(); // the bytes wait in the socket, whose buffer is bounded
        return;
    }
    m_dispatching = true;
    const auto done = qScopeGuard([this] { m_dispatching = false; });
    if (connection)
        TakeWholeRecords(connection);
    for (;;) {
        // Bytes that came during a box raise no new read event: fetch them.
        if (m_pending.empty()) {
            FlushQueued();
            TakeEverythingWaiting();
        }
        if (m_pending.empty())
            break;
        // A record may have opened a box that is still up (a nested loop of
        // another handler), or the next one must wait for the user's box.
        if (FrontWaitsForDialog()) {
            FlushQueued();
            ResumeAfterDialog();
            break;
        }
        PendingRecord next = std::move(m_pending.front());
        m_pending.pop_front();
        RunGuarded(this, [&] { HandleRecord(next.from, next.record, next.fromClient); });
    }
}

bool NetworkPanel::StartsAGame(const TPlayInfo &record)
{
    return record.TextIs(AskWord) || record.TextStartsWith(ThePlayersAreWord);
}

bool NetworkPanel::FrontWaitsForDialog() const
{
    return MustWait() && !m_pending.empty() && StartsAGame(m_pending.front().record);
}

bool NetworkPanel::MustWait() const
{
    const QWidget *game = window();
    return DialogWatch().Open() || QApplication::activeModalWidget() || (game && !game->isEnabled());
}

void NetworkPanel::ResumeAfterDialog()
{
    // Once the box's own loop has ended and the handler that opened it is done.
    if (m_resumeQueued)
        return;
    m_resumeQueued = true;
    // A box of the seam says when it closes; a modal window or a disabled
    // game window is looked at again shortly.
    QTimer::singleShot(MustWait() ? 100 : 0, this, [this] {
        m_resumeQueued = false;
        if (m_pending.empty() && m_readers.isEmpty())
            return;
        // Inside a record's own box every record waits: boxes never stack.
        if (m_dispatching ? MustWait() : FrontWaitsForDialog()) {
            if (!DialogWatch().Open())
                ResumeAfterDialog();
            return;
        }
        RunGuarded(this, [this] { SocketRead(nullptr); });
    });
}

void NetworkPanel::HandleRecord(TSocketConnection *from, TPlayInfo &record, bool fromClient)
{
    GameState &gs = gameState();

    IdentifierStep(record, fromClient);

    // Who a peer is, for the line when it leaves: its own chat lines name it.
    // (A count answer is our own request sent back: the name in it is ours.)
    if (from && !record.Nickname().isEmpty() && !IsSetupWord(record.TextBytes())) {
        const bool own = fromClient ? m_clientIds.value(from, -1) == record.SenderId()
                                    : record.SenderId() == 0 && record.CommandBytes().isEmpty();
        if (own)
            m_peerNicknames.insert(from, record.Nickname());
    }

    // The server's line about a client that left or came back: shown in the
    // game, as this machine's own would be.
    if (!fromClient && IsPresenceLine(record) && m_host && m_host->GameRunning()) {
        const QString text = record.Text();
        const bool left = text.endsWith(LeftTheGame);
        if (left)
            m_host->PeerLeft(LeftTheGameShown(text));
        else
            m_host->PeerBack(LeftTheGameShown(text.chopped(IsBack.size()) + LeftTheGame));
        if (!CheckEnableChat->isChecked())
            AddMemoLine(left ? LeftTheGameShown(text) : IsBackShown(text));
    }

    if (gs.NetworkGame == 1 && record.HasDice()) {
        DiceValues dice;
        for (int die = 0; die < 5; ++die)
            dice[die] = record.DiceValue(die);
        theGame().showPeerDice(dice);
        if (m_host)
            m_host->LoadBitmaps();
    }

    if (record.TextIs(AskWord) || record.TextStartsWith(ThePlayersAreWord)) {
        // Words only a server sends: from a client of ours they are no
        // orders, and a server's user gets no boxes from them.
        if (fromClient)
            return;
        if (record.TextIs(AskWord)) {
            // The first "ask:" on a new connection may be that of a game
            // already running: this machine joins it.
            m_joining = std::exchange(m_firstAskDue, false);
            AskPlayerCounts();
            return;
        }
        int humans = 0;
        int computers = 0;
        if (!DecodeCountAnswer(record.TextBytes(), &humans, &computers)) {
            ShowMessage(CountAnswerRefusedText(), this);
            return;
        }
        ApplyPlayerCounts(humans, computers);
        gs.NetworkGame = 1;
        // Joined again the server that left.
        if (!m_serverLeftAs.isEmpty()) {
            const QString who = std::exchange(m_serverLeftAs, QString());
            AddMemoLine(IsBackShown(who + IsBack));
            if (m_host)
                m_host->PeerBack(LeftTheGameShown(who + LeftTheGame));
        }
    } else if (record.TextIs(HowManyPlayersWord)) {
        // A joiner of ours names itself in its request.
        const QString joiner = record.Nickname();
        SetCountAnswer(record, m_host ? m_host->HumansText() : QString(), m_host ? m_host->ComputersText() : QString());
        gs.NetworkGame = 1;
        Send(from, record);
        if (from && fromClient && !joiner.isEmpty())
            PeerKnown(from, joiner);
    } else if (record.CommandIs(ChatIsOffCommand)) {
        ChatIsOffArrived(record, fromClient);
    } else if (CheckEnableChat->isChecked()) {
        // A throw's record is no chat line, though a server still passes it
        // on: that is how a client's dice reach the other clients.
        const bool chatLine = !(record.HasDice() && record.TextBytes().isEmpty());
        const QString line = record.Nickname() + QStringLiteral(": ") + record.Text();
        if (gs.IsServer) {
            SendToEveryConnection(record);
            if (chatLine)
                AddMemoLine(line);
        } else if (record.SenderId() != gs.MyId && chatLine) {
            AddMemoLine(line);
        }
    } else {
        TellChatIsOff(from, record, fromClient);
    }
    // A record asking for a remote click on the sheet is not obeyed: nothing
    // of ours sends one, and a peer may play along, not enter our scores.
}

void NetworkPanel::AskPlayerCounts()
{
    SendToServer(CountRequestRecord(gameState().MyNickname));
}

bool NetworkPanel::IsPresenceLine(const TPlayInfo &record)
{
    const QString text = record.Text();
    return record.SenderId() == 0 && record.CommandBytes().isEmpty() && !record.HasDice()
        && (text.endsWith(LeftTheGame) || text.endsWith(IsBack));
}

void NetworkPanel::PeerKnown(TSocketConnection *connection, const QString &nickname)
{
    m_peerNicknames.insert(connection, nickname);
    if (!m_leftNicknames.removeOne(nickname))
        return;
    const QString line = nickname + IsBack; // in English on the wire
    AddMemoLine(IsBackShown(line));
    if (m_host)
        m_host->PeerBack(LeftTheGameShown(nickname + LeftTheGame));
    // The other clients heard of its leaving from us; they hear of its return too.
    if (gameState().IsServer) {
        const QByteArray wire = ServerChatRecord(line, gameState().MyNickname).ToWire();
        for (int i = 0; i < ServerSocket1->ActiveConnections(); ++i)
            if (TSocketConnection *other = ServerSocket1->Connections(i); other && other != connection)
                Put(other, wire);
    }
}

void NetworkPanel::TellChatIsOff(TSocketConnection *from, const TPlayInfo &record, bool fromClient)
{
    // Only a line someone typed: throws, our own lines coming back and the
    // server's word on who left are no lines to answer.
    const GameState &gs = gameState();
    if (!from || record.TextBytes().isEmpty() || record.HasDice() || IsPresenceLine(record))
        return;
    if (fromClient && gs.IsServer) {
        Send(from, ChatIsOffRecord(gs.MyNickname, gs.MyId, record.SenderId()));
    } else if (!fromClient && record.SenderId() != gs.MyId) {
        SendToServer(ChatIsOffRecord(gs.MyNickname, gs.MyId, record.SenderId()));
    }
}

void NetworkPanel::ChatIsOffArrived(const TPlayInfo &record, bool fromClient)
{
    const GameState &gs = gameState();
    // A client's word about the line of another client goes on to that client only.
    if (fromClient && gs.IsServer && record.Id() != gs.MyId) {
        for (auto it = m_clientIds.cbegin(); it != m_clientIds.cend(); ++it)
            if (it.value() == record.Id()) {
                Send(it.key(), record);
                break;
            }
        return;
    }
    if (!fromClient && record.Id() != gs.MyId)
        return;
    const QString who = record.Nickname().isEmpty() ? tr("The other side") : record.Nickname();
    AddMemoLine(tr("%1 has chat switched off and did not see your line.").arg(who));
}

void NetworkPanel::ApplyPlayerCounts(int humans, int computers)
{
    if (gameState().IsServer || !m_host)
        return;
    m_host->SetHumansText(QString::number(humans));
    m_host->SetComputersText(QString::number(computers));
    if (std::exchange(m_joining, false))
        m_host->JoinGame();
    else
        m_host->CreateGame();
}

void NetworkPanel::BroadcastDice()
{
    BroadcastDice(theGame().dice());
}

void NetworkPanel::BroadcastDice(const DiceValues &dice)
{
    const GameState &gs = gameState();
    if (gs.NetworkGame != 1)
        return;
    int values[5];
    for (int die = 0; die < 5; ++die)
        values[die] = dice[die];
    const TPlayInfo record = DiceRecord(values);
    if (gs.IsServer)
        SendToEveryConnection(record);
    else
        SendToServer(record);
}

void NetworkPanel::SendAskToAll()
{
    // A new game: who left the last one is no news when they join this one.
    m_leftNicknames.clear();
    if (gameState().IsServer)
        SendToEveryConnection(AskRecord());
}

void NetworkPanel::BtnSendClick()
{
    // The field keeps the line that went out, selected, so that the next
    // line typed replaces it.
    if (SendChatLine(Edit1->text()))
        Edit1->selectAll();
}

bool NetworkPanel::SendChatLine(const QString &text)
{
    const GameState &gs = gameState();
    const TPlayInfo record = gs.IsServer ? ServerChatRecord(text, gs.MyNickname)
                                         : ClientChatRecord(text, gs.MyNickname, gs.MyId);
    // Receivers read these words as set-up, not chat: refuse rather than
    // make every client start a game or wipe its sheet.
    if (IsSetupWord(record.TextBytes())) {
        ShowMessage(ChatWordRefusedText(), this);
        return false;
    }
    if (gs.IsServer)
        SendToEveryConnection(record);
    else
        SendToServer(record);
    AddMemoLine(gs.MyNickname + QLatin1Char('-') + QString::number(gs.MyId) + QStringLiteral(": ") + record.Text());
    return true;
}
