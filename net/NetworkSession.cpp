#include "net/NetworkSession.h"

#include "net/NetworkRecords.h"
#include "net/PlayHost.h"
#include "platform/Messages.h"
#include "rules/Game.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <utility>


NetworkSession::NetworkSession(Game &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_client(new TClientSocket(this))
    , m_server(new TServerSocket(this))
    , m_holdRecords([] { return DialogWatch().Open(); })
{
    m_rejoinTimer = new QTimer(this);
    m_rejoinTimer->setSingleShot(true);
    connect(m_rejoinTimer, &QTimer::timeout, this, [this] {
        if (!m_internetPlay || serverRole() || m_client->Active() || !m_host || !m_host->GameRunning())
            return;
        m_rejoining = true;
        guarded([this] { startRelay(); });
    });

    m_client->OnConnect = [this](TSocketConnection *c) { guarded([&] { clientConnect(c); }); };
    m_client->OnDisconnect = [this](TSocketConnection *c) { guarded([&] { clientDisconnect(c); }); };
    m_client->OnRead = [this](TSocketConnection *c) { guarded([&] { socketRead(c); }); };
    m_client->OnError = [this](TSocketConnection *, TErrorEvent kind, int &code) { guarded([&] { clientError(kind, code); }); };
    m_server->OnClientConnect = [this](TSocketConnection *c) { guarded([&] { serverClientConnect(c); }); };
    m_server->OnClientDisconnect = [this](TSocketConnection *c) { guarded([&] { serverClientDisconnect(c); }); };
    m_server->OnClientRead = [this](TSocketConnection *c) { guarded([&] { socketRead(c); }); };
    m_server->OnClientError = [this](TSocketConnection *, TErrorEvent kind, int &code) {
        guarded([&] { showSocketError(kind, code); });
    };
    m_client->OnOverflow = [this](TSocketConnection *c) { reportOverflow(c); };
    m_server->OnClientOverflow = [this](TSocketConnection *c) { reportOverflow(c); };
    m_client->OnStatus = [this](const QString &text) { showRelayStatus(text); };
    m_server->OnStatus = [this](const QString &text) { showRelayStatus(text); };

    // Records that wait while a box is open are handled once it closes.
    connect(&DialogWatch(), &DialogWatcher::AllClosed, this, &NetworkSession::resumeAfterDialog);
    // A throw made on this machine goes to the others.
    connect(&m_game, &GameEvents::throwMade, this, [this] { guarded([this] { sendDice(m_game.dice()); }); });
}

NetworkSession::~NetworkSession()
{
    // The components outlive us for a moment; let them call nothing.
    m_client->OnConnect = nullptr;
    m_client->OnDisconnect = nullptr;
    m_client->OnRead = nullptr;
    m_client->OnError = nullptr;
    m_client->OnOverflow = nullptr;
    m_client->OnStatus = nullptr;
    m_server->OnClientConnect = nullptr;
    m_server->OnClientDisconnect = nullptr;
    m_server->OnClientRead = nullptr;
    m_server->OnClientError = nullptr;
    m_server->OnClientOverflow = nullptr;
    m_server->OnStatus = nullptr;
}

void NetworkSession::guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        emit errorToShow(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        emit errorToShow(QCoreApplication::translate("Messages", "Unexpected error"));
    }
}

void NetworkSession::setStatus(int panel, const QString &text)
{
    m_status[panel] = text;
    emit statusTextChanged(panel, text);
}

void NetworkSession::addChatLine(const QString &line)
{
    emit chatLine(line);
}

void NetworkSession::setNickname(const QString &nickname)
{
    m_nickname = nickname.left(14);
}

bool NetworkSession::leaveServer()
{
    if (!m_client->Active())
        return false;
    const QScopedValueRollback leaving(m_leavingOurselves, true);
    m_client->Close();
    m_client->Address.clear();
    return true;
}

void NetworkSession::becomeServer(const QString &nickname)
{
    m_isServer = true;
    m_lastClientId = 0;
    m_myId = 0;
    m_game.setServing(true);
    setNickname(nickname);
}

void NetworkSession::assumeIdentity(bool isServer, int myId)
{
    m_isServer = isServer;
    m_myId = myId;
    m_game.setServing(isServer);
}

int NetworkSession::listeningPort() const
{
    return m_server->ListeningPort();
}

bool NetworkSession::hasConnection() const
{
    return m_serverConnections > 0 || m_client->Socket()->Connected();
}

void NetworkSession::reportOverflow(TSocketConnection *connection)
{
    addChatLine(QCoreApplication::translate("NetworkPanel", "Closed %1:%2: it does not read what is sent to it")
                    .arg(connection->RemoteAddress())
                    .arg(connection->RemotePort()));
}

void NetworkSession::start(const QString &nickname, const QString &address, int port)
{
    m_rejoinTimer->stop(); // the user's press decides now
    // LAN Play: the sockets go straight to the address and port.
    m_client->Relay.reset();
    m_server->Relay.reset();
    if (serverRole()) {
        if (m_server->Active()) {
            // Already serving: keep the listener and the numbering, so that no
            // two clients ever share an identifier.
            setNickname(nickname);
            return;
        }
        m_server->Port = port;
        m_server->Open(); // throws with the reason when the port is taken
        becomeServer(nickname);
        return;
    }
    if (leaveServer())
        return;
    m_client->Port = port;
    m_client->Address = address.trimmed();
    m_client->Open();
    setNickname(nickname);
}

void NetworkSession::closeConnections()
{
    m_rejoinTimer->stop();
    const QScopedValueRollback leaving(m_leavingOurselves, true);
    if (m_client->Active())
        m_client->Close();
    if (m_server->Active()) {
        m_server->Close();
        // No longer serving: from now on this machine acts as a client.
        m_isServer = false;
        m_game.setServing(false);
    }
}

void NetworkSession::clientConnect(TSocketConnection *connection)
{
    setStatus(0, QCoreApplication::translate("NetworkPanel", "Connect"));
    setStatus(1, connection->RemoteAddress());
    setStatus(2, QString::number(connection->RemotePort()));
    setStatus(3, connection->LocalAddress());
    setStatus(4, QString::number(connection->LocalPort()));
    m_firstAskDue = true;
    m_joining = false;
    m_rejoining = false;
    m_peerNicknames.remove(connection);
    emit chatOpenChanged(true);
    emit clientConnected();
    emit connectionsChanged();
}

void NetworkSession::clientDisconnect(TSocketConnection *connection)
{
    // A relay link that ended in a game without our asking (the server
    // dropped us after a silence of ours: a laptop lid, a stopped process)
    // is joined again with the same code, which takes back our sheet.
    const bool rejoin = m_internetPlay && !serverRole() && !m_leavingOurselves && !m_isServer && m_host && m_host->GameRunning();
    peerGone(connection, true);
    if (rejoin)
        m_rejoinTimer->start(RejoinDelayMs);
    setStatus(0, QCoreApplication::translate("NetworkPanel", "Disconnect"));
    setStatus(1, QString());
    setStatus(2, QString());
    emit chatOpenChanged(false);
    emit connectionsChanged();
}

void NetworkSession::serverClientConnect(TSocketConnection *connection)
{
    setStatus(0, QCoreApplication::translate("NetworkPanel", "Connect"));
    setStatus(1, QCoreApplication::translate("NetworkPanel", "Connected: %1").arg(m_server->ActiveConnections()));
    setStatus(2, QString::number(connection->RemotePort()));
    setStatus(3, connection->LocalAddress());
    setStatus(4, QString::number(connection->LocalPort()));
    emit chatOpenChanged(true);

    m_serverConnections = m_server->ActiveConnections();
    emit connectionsChanged();

    const int id = ++m_lastClientId;
    TSocketConnection *newest = m_server->Connections(m_server->ActiveConnections() - 1);
    m_clientIds.insert(newest, id);
    m_peerNicknames.remove(newest);
    send(newest, IdentifierRecord(id, m_myId));
    // A client that comes while a game runs is asked to fetch the seats, as
    // game creation asks every client: a late friend, or one coming back.
    if (m_host && m_host->GameRunning() && m_isServer)
        send(newest, AskRecord());
}

void NetworkSession::serverClientDisconnect(TSocketConnection *connection)
{
    peerGone(connection, false);
    const int count = m_server->ActiveConnections(); // the leaving one included
    if (count == 1) {
        setStatus(0, QCoreApplication::translate("NetworkPanel", "Disconnect"));
        setStatus(1, QString());
        setStatus(2, QString());
        emit chatOpenChanged(false);
    } else {
        setStatus(1, QCoreApplication::translate("NetworkPanel", "Connected: %1").arg(count - 1));
    }
    m_serverConnections = count - 1;
    emit connectionsChanged();
}

void NetworkSession::clientError(TErrorEvent kind, int &errorCode)
{
    if (std::exchange(m_rejoining, false)) {
        // Joining again was our own idea: the chat says it failed, no box
        // interrupts the game that goes on here alone.
        addChatLine(QCoreApplication::translate("NetworkPanel", "Could not join the game again: %1")
                        .arg(IsRelayError(errorCode) ? RelayErrorText(errorCode) : QString::number(errorCode)));
        errorCode = 0;
        emit connectFailed();
        return;
    }
    showSocketError(kind, errorCode);
    emit connectFailed();
}

void NetworkSession::showSocketError(TErrorEvent kind, int &errorCode)
{
    QString text;
    if (IsRelayError(errorCode))
        text = RelayErrorText(errorCode);
    else if (errorCode == WSAETIMEDOUT)
        text = QCoreApplication::translate("NetworkPanel", "Time Out!");
    else if (errorCode == WSAECONNREFUSED)
        text = QCoreApplication::translate("NetworkPanel", "The Server don't respond!");
    else if (errorCode == WSAEHOSTDOWN || errorCode == WSAEHOSTUNREACH)
        text = QCoreApplication::translate("NetworkPanel", "No such Server!");
    else {
        switch (kind) {
        case eeGeneral: text = QCoreApplication::translate("NetworkPanel", "General TCP error!"); break;
        case eeSend: text = QCoreApplication::translate("NetworkPanel", "TCP send error!"); break;
        case eeReceive: text = QCoreApplication::translate("NetworkPanel", "TCP receive error!"); break;
        case eeConnect: text = QCoreApplication::translate("NetworkPanel", "TCP connect error!"); break;
        case eeDisconnect: text = QCoreApplication::translate("NetworkPanel", "TCP disconnect error!"); break;
        case eeAccept: text = QCoreApplication::translate("NetworkPanel", "TCP accept error!"); break;
        default: text = QCoreApplication::translate("NetworkPanel", "Unknown TCP error (code = %1)").arg(errorCode); break;
        }
    }
    emit errorToShow(text);
    errorCode = 0; // handled: the component adds no message of its own
}

void NetworkSession::identifierStep(TPlayInfo &record, bool fromClient)
{
    if (record.CommandIs(YourIdIsCommand) || record.CommandIs(NewIdCommand)) {
        record.SetCommandBytes(QByteArray(7, ' '));
        // Identifiers are the server's to give: its own stays 0. The command
        // is still blanked, so a relayed copy gives none to other clients.
        if (fromClient)
            return;
        m_myId = record.Id();
        addChatLine(QString::number(record.Id()));
    } else if (record.CommandIs(WhatIsYourIdCommand)) {
        record.SetId(m_myId);
        record.SetCommandBytes(MyIdIsCommand);
        sendToServer(record);
    } else if (record.CommandIs(MyIdIsCommand)) {
        record.SetCommandBytes(QByteArray(4, ' '));
    } else if (record.CommandIs(TheNicknameIsCommand)) {
        record.SetCommandBytes(QByteArray(5, ' '));
    }
}

// ---- records out -------------------------------------------------------------

void NetworkSession::send(TSocketConnection *connection, const TPlayInfo &record)
{
    if (connection)
        put(connection, record.ToWire());
}

void NetworkSession::put(TSocketConnection *connection, const QByteArray &wire)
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

void NetworkSession::flushQueued()
{
    const auto targets = std::exchange(m_toFlush, {});
    for (const auto &target : targets)
        if (target)
            target->Flush();
}

void NetworkSession::sendToEveryConnection(const TPlayInfo &record)
{
    sendToOthers(nullptr, record);
}

void NetworkSession::sendToOthers(TSocketConnection *except, const TPlayInfo &record)
{
    // A failing send can drop a connection from the list under our feet.
    QList<QPointer<TSocketConnection>> targets;
    for (int i = 0; i < m_server->ActiveConnections(); ++i)
        if (TSocketConnection *c = m_server->Connections(i); c && c != except)
            targets.append(c);
    const QByteArray wire = record.ToWire();
    for (const auto &target : targets)
        if (target)
            put(target, wire);
}

void NetworkSession::sendToServer(const TPlayInfo &record)
{
    send(m_client->Socket(), record);
}

void NetworkSession::sendDice(const DiceValues &dice)
{
    if (!m_networkGame)
        return;
    int values[5];
    for (int die = 0; die < 5; ++die)
        values[die] = dice[die];
    const TPlayInfo record = DiceRecord(values);
    if (m_isServer)
        sendToEveryConnection(record);
    else
        sendToServer(record);
}

void NetworkSession::sendAskToAll()
{
    // A new game: who left the last one is no news when they join this one.
    m_leftNicknames.clear();
    if (m_isServer)
        sendToEveryConnection(AskRecord());
}

// ---- records in --------------------------------------------------------------

void NetworkSession::takeWholeRecords(TSocketConnection *connection)
{
    // Records on the server component's connections come from this server's
    // own clients; the client connection leads to a server.
    const bool fromClient = m_isServer && connection != m_client->Socket();
    // Only whole records: the bytes of a partial one wait for the rest.
    char buffer[TPlayInfo::Size];
    while (connection->ReceiveLength() >= TPlayInfo::Size) {
        if (connection->ReceiveBuf(buffer, TPlayInfo::Size) != TPlayInfo::Size)
            break;
        m_pending.push_back({connection, TPlayInfo::FromWire(buffer), fromClient});
    }
}

void NetworkSession::takeEverythingWaiting()
{
    m_readers.removeIf([](const QPointer<TSocketConnection> &c) { return c.isNull(); });
    for (const auto &reader : std::as_const(m_readers))
        if (reader)
            takeWholeRecords(reader);
}

void NetworkSession::socketRead(TSocketConnection *connection)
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
    if (frontWaitsForDialog()) {
        resumeAfterDialog(); // the bytes wait in the socket, whose buffer is bounded
        return;
    }
    m_dispatching = true;
    const auto done = qScopeGuard([this] { m_dispatching = false; });
    if (connection)
        takeWholeRecords(connection);
    for (;;) {
        // Bytes that came during a box raise no new read event: fetch them.
        if (m_pending.empty()) {
            flushQueued();
            takeEverythingWaiting();
        }
        if (m_pending.empty())
            break;
        // A record may have opened a box that is still up (a nested loop of
        // another handler), or the next one must wait for the user's box.
        if (frontWaitsForDialog()) {
            flushQueued();
            resumeAfterDialog();
            break;
        }
        PendingRecord next = std::move(m_pending.front());
        m_pending.pop_front();
        guarded([&] { handleRecord(next.from, next.record, next.fromClient); });
    }
}

bool NetworkSession::startsAGame(const TPlayInfo &record)
{
    return record.TextIs(AskWord) || record.TextStartsWith(ThePlayersAreWord);
}

bool NetworkSession::frontWaitsForDialog() const
{
    // The hold is asked only about a record that would start a game.
    return !m_pending.empty() && startsAGame(m_pending.front().record) && mustWait();
}

bool NetworkSession::mustWait() const
{
    return m_holdRecords && m_holdRecords();
}

void NetworkSession::resumeAfterDialog()
{
    // Once the box's own loop has ended and the handler that opened it is done.
    if (m_resumeQueued)
        return;
    m_resumeQueued = true;
    // A box of the seam says when it closes; a modal window or a disabled
    // game window is looked at again shortly.
    QTimer::singleShot(mustWait() ? 100 : 0, this, [this] {
        m_resumeQueued = false;
        if (m_pending.empty() && m_readers.isEmpty())
            return;
        // Inside a record's own box every record waits: boxes never stack.
        if (m_dispatching ? mustWait() : frontWaitsForDialog()) {
            if (!DialogWatch().Open())
                resumeAfterDialog();
            return;
        }
        guarded([this] { socketRead(nullptr); });
    });
}

void NetworkSession::handleRecord(TSocketConnection *from, TPlayInfo &record, bool fromClient)
{
    identifierStep(record, fromClient);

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
    if (!fromClient && isPresenceLine(record) && m_host && m_host->GameRunning())
        presenceLineArrived(record);

    if (m_networkGame && record.HasDice()) {
        DiceValues dice;
        for (int die = 0; die < 5; ++die)
            dice[die] = record.DiceValue(die);
        m_game.showPeerDice(dice);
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
            askPlayerCounts();
            return;
        }
        int humans = 0;
        int computers = 0;
        if (!DecodeCountAnswer(record.TextBytes(), &humans, &computers)) {
            emit errorToShow(CountAnswerRefusedText());
            return;
        }
        applyPlayerCounts(humans, computers);
        m_networkGame = true;
        serverBack();
    } else if (record.TextIs(HowManyPlayersWord)) {
        // A joiner of ours names itself in its request.
        const QString joiner = record.Nickname();
        SetCountAnswer(record, m_host ? m_host->HumansText() : QString(), m_host ? m_host->ComputersText() : QString());
        m_networkGame = true;
        send(from, record);
        if (from && fromClient && !joiner.isEmpty())
            peerKnown(from, joiner);
    } else if (record.CommandIs(ChatIsOffCommand)) {
        chatIsOffArrived(record, fromClient);
    } else if (m_chatEnabled) {
        handleChat(from, record, fromClient);
    } else {
        tellChatIsOff(from, record, fromClient);
    }
    // A record asking for a remote click on the sheet is not obeyed: nothing
    // of ours sends one, and a peer may play along, not enter our scores.
}

void NetworkSession::askPlayerCounts()
{
    sendToServer(CountRequestRecord(m_nickname));
}

void NetworkSession::applyPlayerCounts(int humans, int computers)
{
    if (m_isServer || !m_host)
        return;
    if (std::exchange(m_joining, false))
        m_host->JoinGame(humans, computers);
    else
        m_host->CreateNetworkGame(humans, computers);
}
