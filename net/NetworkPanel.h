#pragma once

#include "net/NetworkSession.h"

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolButton;

// The network panel, a view of the network session: nickname, address, port
// or invite code, the buttons that start and end it, the chat and the status
// bar of the connection.
class NetworkPanel : public QFrame {
    Q_OBJECT
public:
    // The session of game (the program's game when null), owned by the panel.
    explicit NetworkPanel(QWidget *parent = nullptr, Game *game = nullptr);
    ~NetworkPanel() override;

    QLineEdit *nicknameEdit;
    QLineEdit *addressEdit;
    QLineEdit *portEdit;
    QPushButton *startButton;
    QToolButton *exitButton;
    QToolButton *connectButton;
    QPlainTextEdit *chatMemo;
    QLineEdit *chatLineEdit;
    QPushButton *sendButton;
    QCheckBox *enableChatCheck;
    QStatusBar *statusBar;
    QLabel *statusPanels[6];

    // Internet Play: the invite code in place of address and port. The
    // server's Create fills it (read-only, with Copy); a client types it.
    QLabel *inviteCodeLabel;
    QLineEdit *inviteCodeEdit;
    QPushButton *copyInviteCodeButton;

    // The protocol behind the panel: it shows the session's state and turns
    // the user's input into its calls.
    NetworkSession *session() const { return m_session; }

    // Create/Connect/Watch, the exit button and Send, as if pressed.
    void startClicked();
    void exitClicked();
    void sendClicked();
    // Sends a chat line as Send does with the text of chatLineEdit; false when it
    // was refused.
    bool SendChatLine(const QString &text);

    QString PanelText(int panel) const;

    // Internet Play: the panel's look for the chosen play mode and role.
    bool InternetPlay() const;
    void ShowInternetPlay(bool on);
    void copyInviteCodeClicked();
    // A game continued: the code it was played with. A server's next Create
    // serves it again, so that the friends' code still works; a client finds
    // it typed in.
    void UseInviteCode(const QString &code);
    static QString RelayErrorText(int code) { return NetworkSession::RelayErrorText(code); }
    static QString RelayNotConfiguredText() { return NetworkSession::RelayNotConfiguredText(); }

    // True while this machine's server has a client or its client is connected.
    bool HasConnection() const { return m_session->hasConnection(); }
    // The relay's passing state; empty while the link is up or there is no relay.
    QString RelayStatus() const { return m_session->relayStatus(); }

    // Nickname, port and role of this start kept for the next game.
    void RememberChoices();
    // The role of the last start: 0 Server, 1 Client, 2 Watch; -1 none.
    static int RememberedRole();

    // Most lines the chat memo keeps; the oldest go first.
    static constexpr int MaxMemoLines = 2000;

signals:
    // A line went into chatMemo.
    void MemoLineAdded(const QString &line);
    // A connection opened or closed.
    void ConnectionsChanged();
    // The relay's passing state changed (empty: the link is back).
    void RelayStatusChanged(const QString &text);

private:
    void AddMemoLine(const QString &line);
    void ShowRelayStatus(const QString &text);
    void SetChatOpen(bool open);

    NetworkSession *m_session;
};
