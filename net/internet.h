#pragma once

#include <QFrame>

class QLineEdit;
class QPushButton;
class PlayHost;

// The network panel: server or client start, connection status, chat.
class TFrame5 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame5(QWidget *parent = nullptr);

    QLineEdit *EditNickname;
    QLineEdit *EditIP;
    QLineEdit *EditPORT;
    QPushButton *ServerStart;

    void SetPlayHost(PlayHost *host) { m_host = host; }

    // Sends the current dice to the other machines of a network game.
    void BroadcastDice();
    // Game creation on a server: asks every client to fetch the seat counts.
    void SendAskToAll();

private:
    PlayHost *m_host = nullptr;
};
