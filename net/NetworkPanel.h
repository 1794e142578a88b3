#pragma once

#include "rules/Scoring.h"

#include "net/PlayInfo.h"
#include "platform/Sockets.h"

#include <functional>
#include <QFrame>
#include <QHash>
#include <QPointer>
#include <deque>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;
class PlayHost;

// The network panel: starts a server or connects to one, shows the state of
// the connection, hands out client identifiers, relays the game's records and
// carries the chat. Connection set-up lives in internet.cpp, the relay and
// chat in NetworkRecords.cpp.
class NetworkPanel : public QFrame {
    Q_OBJECT
public:
    explicit NetworkPanel(QWidget *parent = nullptr);
    ~NetworkPanel() override;

    QLineEdit *EditNickname;
    QLineEdit *EditIP;
    QLineEdit *EditPORT;
    QPushButton *ServerStart;
    QToolButton *SB_Exit;
    QToolButton *SB_Connect;
    QPlainTextEdit *TalkMemo;
    QLineEdit *Edit1;
    QPushButton *BtnSend;
    QCheckBox *CheckEnableChat;
    QStatusBar *StatusBar1;
    QLabel *StatusPanels[6];

    // Internet Play: the invite code in place of address and port. The
    // server's Create fills it (read-only, with Copy); a client types it.
    QLabel *LabelInviteCode;
    QLineEdit *EditInviteCode;
    QPushButton *CopyInviteCode;

    TClientSocket *ClientSocket1;
    TServerSocket *ServerSocket1;

    // The last identifier this server handed out.
    int LastClientId = 0;

    void SetPlayHost(PlayHost *host) { m_host = host; }

    // Connection set-up
    void StartClick();
    void SB_ExitClick();
    void ServerSocket1ClientConnect(TSocketConnection *connection);
    void ServerSocket1ClientDisconnect(TSocketConnection *connection);
    void ClientSocket1Connect(TSocketConnection *connection);
    void ClientSocket1Disconnect(TSocketConnection *connection);
    void ClientSocket1Error(TSocketConnection *connection, TErrorEvent kind, int &errorCode);
    void ServerSocket1ClientError(TSocketConnection *connection, TErrorEvent kind, int &errorCode);
    void ShowSocketError(TErrorEvent kind, int &errorCode);
    int NextClientId();
    // First step of every received record: acts on its identifier command
    // and replaces the command it acted on.
    // A server takes no identifier from its clients: fromClient says the
    // record came on one of the server component's connections.
    void IdentifierStep(TPlayInfo &record, bool fromClient = false);

    // Relay and chat
    // Handles every whole record waiting on the connection, in order.
    void SocketRead(TSocketConnection *connection);
    void BtnSendClick();
    // Sends a chat line as Send does with the text of Edit1; false when it
    // was refused.
    bool SendChatLine(const QString &text);
    void AskPlayerCounts();
    void ApplyPlayerCounts(int humans, int computers);
    // Sends the current dice to the other machines of a network game.
    // The dice of a throw to every other machine (the game's own dice by default).
    void BroadcastDice();
    void BroadcastDice(const DiceValues &dice);
    // Game creation on a server: asks every client to fetch the seat counts.
    void SendAskToAll();

    QString PanelText(int panel) const;

    // Internet Play (NetworkPanelRelay.cpp): the panel's look for the chosen
    // play mode and role, the relay's start, its messages.
    bool InternetPlay() const { return m_internetPlay; }
    void ShowInternetPlay(bool on);
    void CopyInviteCodeClick();
    // A game continued: the code it was played with. A server's next Create
    // serves it again, so that the friends' code still works; a client finds
    // it typed in.
    void UseInviteCode(const QString &code);
    static QString RelayErrorText(int code);
    static QString RelayNotConfiguredText();

    // True while this machine's server has a client or its client is connected.
    bool HasConnection() const;

    // The end of the line that tells of a peer leaving during a game, and of
    // the one that tells it came back. Both also travel to the clients.
    static const QString LeftTheGame;
    static const QString IsBack;

    // The relay's passing state ("Reconnecting to the relay..."); empty while
    // the link is up or there is no relay.
    QString RelayStatus() const { return m_relayStatus; }

    // Nickname, port and role of this start kept for the next game.
    void RememberChoices();
    // The role of the last start: 0 Server, 1 Client, 2 Watch; -1 none.
    static int RememberedRole();

    // How long an Internet client waits before joining again by itself.
    static constexpr int RejoinDelayMs = 1000;
    // That line as this machine shows it: the wire carries it in English.
    static QString LeftTheGameShown(const QString &line);
    // Likewise for the line that tells a peer is back.
    static QString IsBackShown(const QString &line);

    // Most lines the chat memo keeps; the oldest go first.
    static constexpr int MaxMemoLines = 2000;

signals:
    // A line went into TalkMemo.
    void MemoLineAdded(const QString &line);
    // A connection opened or closed.
    void ConnectionsChanged();
    // The relay's passing state changed (empty: the link is back).
    void RelayStatusChanged(const QString &text);

private:
    struct PendingRecord {
        QPointer<TSocketConnection> from;
        TPlayInfo record;
        bool fromClient;
    };

    void SetPanel(int panel, const QString &text);
    void AddMemoLine(const QString &line);
    void Send(TSocketConnection *connection, const TPlayInfo &record);
    void Put(TSocketConnection *connection, const QByteArray &wire);
    void FlushQueued();
    void SendToEveryConnection(const TPlayInfo &record);
    void SendToServer(const TPlayInfo &record);
    void TakeWholeRecords(TSocketConnection *connection);
    void TakeEverythingWaiting();
    void HandleRecord(TSocketConnection *from, TPlayInfo &record, bool fromClient);
    void ReportOverflow(TSocketConnection *connection);
    void StartRelay();
    bool ReadRelayOptions(TRelayOptions *options);
    void WithRelayPassword(const TRelayOptions &options, std::function<void(const TRelayOptions &)> go);
    bool m_readingRelayPassword = false;
    void ShowRelayStatus(const QString &text);

    bool m_internetPlay = false;
    QString m_inviteCodeToServe; // canonical; empty: Create makes a new one

    // Whether records must wait: a message box or a modal window of the game is open.
    bool MustWait() const;
    // Whether the next record must wait for the open box to close.
    bool FrontWaitsForDialog() const;
    static bool StartsAGame(const TPlayInfo &record);
    void ResumeAfterDialog();
    void PeerGone(TSocketConnection *connection, bool server);
    // The nickname a peer gave when it joined the game.
    void PeerKnown(TSocketConnection *connection, const QString &nickname);
    void ChatIsOffArrived(const TPlayInfo &record, bool fromClient);
    void TellChatIsOff(TSocketConnection *from, const TPlayInfo &record, bool fromClient);
    static bool IsPresenceLine(const TPlayInfo &record);

    PlayHost *m_host = nullptr;
    bool m_resumeQueued = false;
    bool m_firstAskDue = false; // the connection to a server has brought no "ask:" yet
    bool m_joining = false;     // the counts asked for answer that first "ask:"
    bool m_leavingOurselves = false; // the user closes the connections
    bool m_rejoining = false;        // an Internet client joins again by itself
    QTimer *m_rejoinTimer = nullptr;
    QHash<TSocketConnection *, int> m_clientIds;       // a server's clients and their identifiers
    QHash<TSocketConnection *, QString> m_peerNicknames; // as their join or chat lines gave them
    QStringList m_leftNicknames; // peers that left a running game, until they are back
    QString m_relayStatus;
    QString m_serverLeftAs; // how the line named the server that left a game, until we join again
    std::deque<PendingRecord> m_pending;
    QList<QPointer<TSocketConnection>> m_readers;
    QList<QPointer<TSocketConnection>> m_toFlush;
    bool m_dispatching = false;
    int m_serverConnections = 0; // the server's clients, the leaving one no longer counted
};
