#pragma once

#include "net/PlayInfo.h"
#include "platform/Sockets.h"
#include "rules/Scoring.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>

class Game;
class PlayHost;
class QTimer;

// One machine's side of a network game, without any window: its role, the
// sockets, the identifiers a server hands out, this machine's identifier and
// nickname, the records in and out, who left and came back, and the chat.
// Records become commands on the game (a peer's dice, a game made from the
// server's counts through the PlayHost); this machine's throws go out as
// records. What a view shows comes through the signals below.
//
// NetworkSession.cpp: starting, connections, identifiers and the dispatch.
// SessionChat.cpp: chat lines, the chat-is-off answer, presence lines.
// SessionRelay.cpp: Internet Play's start through a relay broker.
class NetworkSession : public QObject {
    Q_OBJECT
public:
    enum class Role { Server, Client, Watch };

    explicit NetworkSession(Game &game, QObject *parent = nullptr);
    ~NetworkSession() override;

    void setHost(PlayHost *host) { m_host = host; }
    PlayHost *host() const { return m_host; }
    Game &game() const { return m_game; }

    // ---- role and start ----
    void setRole(Role role) { m_role = role; }
    Role role() const { return m_role; }
    bool serverRole() const { return m_role == Role::Server; }
    // LAN Play: a server listens on port (0: one the system picks), a client
    // connects to address:port, or disconnects when it is connected already.
    // May throw with the reason a server cannot listen.
    void start(const QString &nickname, const QString &address, int port);
    // Closes every connection this machine has.
    void closeConnections();

    // Internet Play: the invite code stands for address and port.
    void setInternetPlay(bool on) { m_internetPlay = on; }
    bool internetPlay() const { return m_internetPlay; }
    // A server makes its code (or serves the one kept); a client joins the typed one.
    void startInternet(const QString &nickname, const QString &inviteCodeText);
    // A game continued: the code it was played with. A server's next start
    // serves it again, so that the friends' code still works.
    void useInviteCode(const QString &code);
    static QString RelayErrorText(int code);
    static QString RelayNotConfiguredText();
    // How long an Internet client waits before joining again by itself.
    static constexpr int RejoinDelayMs = 1000;

    // ---- this machine ----
    bool isServer() const { return m_isServer; }
    int myId() const { return m_myId; }
    QString nickname() const { return m_nickname; }
    // Whether the seats of a network game were agreed with a peer (a count
    // asked or answered); peers' dice show only then.
    bool networkGame() const { return m_networkGame; }
    void setNetworkGame(bool on) { m_networkGame = on; }
    // The last identifier this server handed out.
    int lastClientId() const { return m_lastClientId; }
    // The port this server listens on.
    int listeningPort() const;

    TClientSocket *clientSocket() const { return m_client; }
    TServerSocket *serverSocket() const { return m_server; }

    // True while this machine's server has a client or its client is connected.
    bool hasConnection() const;
    // A status bar panel's text (0 state, 1 peer or count, 2..4 ports and address).
    QString statusText(int panel) const { return m_status[panel]; }
    // The relay's passing state ("Reconnecting to the relay..."); empty while
    // the link is up or there is no relay.
    QString relayStatus() const { return m_relayStatus; }

    // ---- chat ----
    void setChatEnabled(bool on) { m_chatEnabled = on; }
    bool chatEnabled() const { return m_chatEnabled; }
    // Sends a chat line; false (and told through errorToShow) when refused.
    bool sendChatLine(const QString &text);

    // ---- game ----
    // The dice of a throw to every other machine of a network game.
    void sendDice(const DiceValues &dice);
    // Game creation on a server: asks every client to fetch the seat counts.
    void sendAskToAll();
    // Whether records that start a game must wait now (a box or a modal window
    // is open); by default while a message box is open.
    void setHoldRecords(std::function<bool()> hold) { m_holdRecords = std::move(hold); }

    // Handles every whole record waiting on the connection, in order (the
    // sockets call it; the fuzz target and benchmarks feed memory connections).
    void socketRead(TSocketConnection *connection);
    // This machine's part without a start, for the fuzz target and benchmarks
    // that feed records from memory.
    void assumeIdentity(bool isServer, int myId);

    // First step of every received record: acts on its identifier command
    // and replaces the command it acted on. fromClient: the record came on
    // one of this server's connections (a server takes no identifier).
    void identifierStep(TPlayInfo &record, bool fromClient = false);

    // The end of the line that tells of a peer leaving during a game, and of
    // the one that tells it came back. Both also travel to the clients, in English.
    static const QString LeftTheGame;
    static const QString IsBack;
    // Those lines as this machine shows them.
    static QString LeftTheGameShown(const QString &line);
    static QString IsBackShown(const QString &line);

signals:
    void statusTextChanged(int panel, const QString &text);
    // A chat or presence line for the memo.
    void chatLine(const QString &line);
    // A connection opened or closed.
    void connectionsChanged();
    // Chat can be sent (a connection is up) or not.
    void chatOpenChanged(bool open);
    // This client is connected: its nickname is fixed now.
    void clientConnected();
    // Connecting failed.
    void connectFailed();
    // The relay's passing state changed (empty: the link is back).
    void relayStatusChanged(const QString &text);
    // A server's invite code (grouped) to show.
    void inviteCodeShown(const QString &code);
    // Something the user must read in a message box.
    void errorToShow(const QString &text);

private:
    struct PendingRecord {
        QPointer<TSocketConnection> from;
        TPlayInfo record;
        bool fromClient;
    };

    // Socket events
    void clientConnect(TSocketConnection *connection);
    void clientDisconnect(TSocketConnection *connection);
    void serverClientConnect(TSocketConnection *connection);
    void serverClientDisconnect(TSocketConnection *connection);
    void clientError(TErrorEvent kind, int &errorCode);
    void showSocketError(TErrorEvent kind, int &errorCode);
    void reportOverflow(TSocketConnection *connection);
    void guarded(const std::function<void()> &handler);

    void setStatus(int panel, const QString &text);
    void addChatLine(const QString &line);
    void becomeServer(const QString &nickname);
    // The start button of a connected client disconnects it (its caption
    // stays); false when there was no connection to leave.
    bool leaveServer();
    void setNickname(const QString &nickname);

    // Records out
    void send(TSocketConnection *connection, const TPlayInfo &record);
    void put(TSocketConnection *connection, const QByteArray &wire);
    void flushQueued();
    void sendToEveryConnection(const TPlayInfo &record);
    void sendToOthers(TSocketConnection *except, const TPlayInfo &record);
    void sendToServer(const TPlayInfo &record);

    // Records in
    void takeWholeRecords(TSocketConnection *connection);
    void takeEverythingWaiting();
    void handleRecord(TSocketConnection *from, TPlayInfo &record, bool fromClient);
    bool mustWait() const;
    bool frontWaitsForDialog() const;
    static bool startsAGame(const TPlayInfo &record);
    void resumeAfterDialog();
    void askPlayerCounts();
    void applyPlayerCounts(int humans, int computers);

    // Chat and presence (SessionChat.cpp)
    void handleChat(TSocketConnection *from, const TPlayInfo &record, bool fromClient);
    void presenceLineArrived(const TPlayInfo &record);
    void peerGone(TSocketConnection *connection, bool server);
    void peerKnown(TSocketConnection *connection, const QString &nickname);
    void serverBack();
    void chatIsOffArrived(const TPlayInfo &record, bool fromClient);
    void tellChatIsOff(TSocketConnection *from, const TPlayInfo &record, bool fromClient);
    static bool isPresenceLine(const TPlayInfo &record);

    // Internet Play (SessionRelay.cpp)
    void startRelay();
    bool readRelayOptions(TRelayOptions *options);
    void withRelayPassword(const TRelayOptions &options, std::function<void(const TRelayOptions &)> go);
    void showRelayStatus(const QString &text);

    Game &m_game;
    PlayHost *m_host = nullptr;
    Role m_role = Role::Server;
    TClientSocket *m_client;
    TServerSocket *m_server;
    std::function<bool()> m_holdRecords;

    bool m_isServer = false;
    int m_myId = 0;
    QString m_nickname; // at most 14 characters
    bool m_networkGame = false;
    int m_lastClientId = 0;
    bool m_chatEnabled = false;
    QString m_status[6];

    bool m_internetPlay = false;
    QString m_inviteCodeToServe; // canonical; empty: the next start makes a new one
    QString m_startNickname;     // the nickname of the start in progress
    QString m_startCode;         // the code a client typed
    bool m_readingRelayPassword = false;
    QString m_relayStatus;

    bool m_resumeQueued = false;
    bool m_firstAskDue = false;      // the connection to a server has brought no "ask:" yet
    bool m_joining = false;          // the counts asked for answer that first "ask:"
    bool m_leavingOurselves = false; // the user closes the connections
    bool m_rejoining = false;        // an Internet client joins again by itself
    QTimer *m_rejoinTimer = nullptr;
    QHash<TSocketConnection *, int> m_clientIds;         // a server's clients and their identifiers
    QHash<TSocketConnection *, QString> m_peerNicknames; // as their join or chat lines gave them
    QStringList m_leftNicknames; // peers that left a running game, until they are back
    QString m_serverLeftAs;      // how the line named the server that left a game, until we join again
    std::deque<PendingRecord> m_pending;
    QList<QPointer<TSocketConnection>> m_readers;
    QList<QPointer<TSocketConnection>> m_toFlush;
    bool m_dispatching = false;
    int m_serverConnections = 0; // the server's clients, the leaving one no longer counted
};
