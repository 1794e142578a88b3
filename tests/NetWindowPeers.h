// The real main window on its network panel against raw peers over
// loopback: what the window-side network tests share.
#pragma once

#include "GameFixture.h"
#include "NetTestSupport.h"

#include "net/NetworkPanel.h"
#include "platform/RadioGroup.h"

#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <vector>

inline TPlayInfo TextRecord(const QByteArray &text)
{
    TPlayInfo r;
    r.SetTextBytes(text);
    return r;
}

struct NetWindowPeers {
    std::unique_ptr<GameFixture> fx;
    int port = 0;
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    std::unique_ptr<QTcpServer> rawServer;
    QTcpSocket *serverSide = nullptr;

    NetworkPanel *Panel() const { return fx->form->setupPanel->networkPanel; }

    void ChooseRole(int role)
    {
        QTest::mouseClick(fx->form->setupPanel->playModeChoice->item(1), Qt::LeftButton);
        QTest::mouseClick(fx->form->setupPanel->roleChoice->item(role), Qt::LeftButton);
    }

    // The window serves on a port the system picks: its user chose the
    // role, the session listens on port 0 and says which port it got.
    bool Serve()
    {
        ChooseRole(0);
        Panel()->session()->start(Panel()->nicknameEdit->text(), QString(), 0);
        port = Panel()->session()->listeningPort();
        return Panel()->session()->serverSocket()->Active() && port > 0;
    }

    QTcpSocket *Join()
    {
        peers.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket *peer = peers.back().get();
        peer->connectToHost(QHostAddress::LocalHost, quint16(port));
        TakeOne(peer); // its identifier
        return peer;
    }

    // The window connects as a client to a raw server (listening already when rawServer is set).
    bool ConnectWindow()
    {
        if (!rawServer) {
            rawServer = std::make_unique<QTcpServer>();
            if (!rawServer->listen(QHostAddress::LocalHost, 0))
                return false;
            ChooseRole(1);
            Panel()->addressEdit->setText(QStringLiteral("127.0.0.1"));
            Panel()->portEdit->setText(QString::number(rawServer->serverPort()));
        }
        QTest::mouseClick(Panel()->startButton, Qt::LeftButton);
        if (!WaitFor([&] { return rawServer->hasPendingConnections(); }))
            return false;
        serverSide = rawServer->nextPendingConnection();
        return WaitFor([&] { return Panel()->PanelText(0) == QLatin1String("Connect"); });
    }
};
