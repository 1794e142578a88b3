#include "net/NetworkPanel.h"

#include "net/PlayHost.h"

#include "platform/Messages.h"
#include "platform/Settings.h"
#include "players/SetupPanel.h"
#include "rules/GameState.h"
#include "rules/CellText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace {

// The two speed-button glyphs, drawn here so the panel needs no picture files.
QIcon ExitGlyph()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(2.5, 3.5, 11, 11), 120 * 16, 300 * 16);
    p.drawLine(QPointF(8, 1.5), QPointF(8, 8));
    return QIcon(pm);
}

QIcon ConnectGlyph()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 130, 40), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 5), QPointF(12, 5));
    p.drawLine(QPointF(9, 2), QPointF(12, 5));
    p.drawLine(QPointF(14, 11), QPointF(4, 11));
    p.drawLine(QPointF(7, 14), QPointF(4, 11));
    return QIcon(pm);
}

// Reads the port edit; a text that is no port from 1 to 65535 is reported
// and opens nothing.
bool ReadPort(QWidget *panel, const QString &text, int *port)
{
    if (ReadWholeNumber(text, port) && *port >= 1 && *port <= 65535)
        return true;
    ShowMessage(QCoreApplication::translate("NetworkPanel", "Please enter a port number from 1 to 65535!"), panel);
    return false;
}

} // namespace

NetworkPanel::NetworkPanel(QWidget *parent)
    : QFrame(parent)
{
    resize(385, 350);

    EditNickname = new QLineEdit(QStringLiteral("Nickname"), this);
    EditNickname->setGeometry(3, 16, 152, 21);
    EditIP = new QLineEdit(QStringLiteral("127.0.0.1"), this);
    EditIP->setGeometry(3, 43, 152, 21);
    EditPORT = new QLineEdit(QStringLiteral("1024"), this);
    EditPORT->setGeometry(3, 70, 153, 21);
    ServerStart = new QPushButton(tr("Create Server"), this);
    ServerStart->setGeometry(38, 97, 75, 25);

    SB_Exit = new QToolButton(this);
    SB_Exit->setGeometry(164, 24, 23, 22);
    SB_Exit->setAutoRaise(true);
    SB_Exit->setIcon(ExitGlyph());
    SB_Exit->setAccessibleName(tr("Close connections"));
    SB_Connect = new QToolButton(this);
    SB_Connect->setGeometry(193, 24, 23, 22);
    SB_Connect->setCheckable(true);
    SB_Connect->setIcon(ConnectGlyph());
    SB_Connect->setToolTip(tr("Connecting"));

    TalkMemo = new QPlainTextEdit(this);
    TalkMemo->setGeometry(3, 128, 153, 135);
    TalkMemo->setPlainText(QString());
    TalkMemo->setMaximumBlockCount(MaxMemoLines);
    Edit1 = new QLineEdit(QStringLiteral("Edit1"), this);
    Edit1->setGeometry(3, 267, 121, 21);
    BtnSend = new QPushButton(tr("Send"), this);
    BtnSend->setGeometry(3, 294, 75, 25);
    BtnSend->setEnabled(false);
    CheckEnableChat = new QCheckBox(tr("Enable Chat"), this);
    CheckEnableChat->setGeometry(84, 298, 97, 17);
    CheckEnableChat->hide();

    // The nickname and port of the last game, when there was one.
    const QString nickname = Settings::value(QStringLiteral("NetworkNickname")).toString();
    if (!nickname.isEmpty())
        EditNickname->setText(nickname);
    int rememberedPort = 0;
    if (ReadWholeNumber(Settings::value(QStringLiteral("NetworkPort")).toString(), &rememberedPort) && rememberedPort >= 1
        && rememberedPort <= 65535)
        EditPORT->setText(QString::number(rememberedPort));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, height() - 19, width(), 19);
    // Panels at fixed places: together they are wider than the panel, and the
    // last ones are cut at its edge rather than squeezed.
    const int widths[6] = {60, 100, 60, 100, 60, 60};
    int left = 0;
    for (int i = 0; i < 6; ++i) {
        StatusPanels[i] = new QLabel(StatusBar1);
        StatusPanels[i]->setGeometry(left, 1, widths[i] - 2, 18);
        StatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        left += widths[i];
    }

    // Internet Play's invite code, in the free space right of the memo.
    LabelInviteCode = new QLabel(tr("Invite code:"), this);
    LabelInviteCode->setGeometry(164, 52, 170, 16);
    EditInviteCode = new QLineEdit(this);
    EditInviteCode->setGeometry(164, 70, 170, 21);
    EditInviteCode->setAccessibleName(tr("Invite code"));
    // Fixed-width letters: a code is read aloud and typed group by group.
    EditInviteCode->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    LabelInviteCode->setBuddy(EditInviteCode);
    CopyInviteCode = new QPushButton(tr("Copy"), this);
    CopyInviteCode->setGeometry(164, 97, 75, 25);
    CopyInviteCode->setAccessibleDescription(tr("Copies the invite code for your friends"));
    for (QWidget *w : std::initializer_list<QWidget *>{LabelInviteCode, EditInviteCode, CopyInviteCode})
        w->hide();

    m_rejoinTimer = new QTimer(this);
    m_rejoinTimer->setSingleShot(true);
    connect(m_rejoinTimer, &QTimer::timeout, this, [this] {
        if (!m_internetPlay || ClientMode == 0 || ClientSocket1->Active() || !m_host || !m_host->GameRunning())
            return;
        m_rejoining = true;
        RunGuarded(this, [this] { StartRelay(); });
    });

    ClientSocket1 = new TClientSocket(this);
    ServerSocket1 = new TServerSocket(this);

    connect(ServerStart, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { StartClick(); }); });
    connect(SB_Exit, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { SB_ExitClick(); }); });
    connect(BtnSend, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { BtnSendClick(); }); });
    // Enter in the chat line sends it, as Send would.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        if (BtnSend->isEnabled())
            RunGuarded(this, [this] { BtnSendClick(); });
    });
    connect(CopyInviteCode, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { CopyInviteCodeClick(); }); });

    ClientSocket1->OnConnect = [this](TSocketConnection *c) { RunGuarded(this, [&] { ClientSocket1Connect(c); }); };
    ClientSocket1->OnDisconnect = [this](TSocketConnection *c) { RunGuarded(this, [&] { ClientSocket1Disconnect(c); }); };
    ClientSocket1->OnRead = [this](TSocketConnection *c) { RunGuarded(this, [&] { SocketRead(c); }); };
    ClientSocket1->OnError = [this](TSocketConnection *c, TErrorEvent kind, int &code) {
        RunGuarded(this, [&] { ClientSocket1Error(c, kind, code); });
    };
    ServerSocket1->OnClientConnect = [this](TSocketConnection *c) {
        RunGuarded(this, [&] { ServerSocket1ClientConnect(c); });
    };
    ServerSocket1->OnClientDisconnect = [this](TSocketConnection *c) {
        RunGuarded(this, [&] { ServerSocket1ClientDisconnect(c); });
    };
    ServerSocket1->OnClientRead = [this](TSocketConnection *c) { RunGuarded(this, [&] { SocketRead(c); }); };
    ServerSocket1->OnClientError = [this](TSocketConnection *c, TErrorEvent kind, int &code) {
        RunGuarded(this, [&] { ServerSocket1ClientError(c, kind, code); });
    };
    ClientSocket1->OnOverflow = [this](TSocketConnection *c) { ReportOverflow(c); };
    ServerSocket1->OnClientOverflow = [this](TSocketConnection *c) { ReportOverflow(c); };
    ClientSocket1->OnStatus = [this](const QString &text) { ShowRelayStatus(text); };
    ServerSocket1->OnStatus = [this](const QString &text) { ShowRelayStatus(text); };

    // Records that wait while a box is open are handled once it closes.
    connect(&DialogWatch(), &DialogWatcher::AllClosed, this, &NetworkPanel::ResumeAfterDialog);
}

NetworkPanel::~NetworkPanel()
{
    // The components outlive our widgets for a moment; let them call nothing.
    ClientSocket1->OnConnect = nullptr;
    ClientSocket1->OnDisconnect = nullptr;
    ClientSocket1->OnRead = nullptr;
    ClientSocket1->OnError = nullptr;
    ClientSocket1->OnOverflow = nullptr;
    ServerSocket1->OnClientConnect = nullptr;
    ServerSocket1->OnClientDisconnect = nullptr;
    ServerSocket1->OnClientRead = nullptr;
    ServerSocket1->OnClientError = nullptr;
    ServerSocket1->OnClientOverflow = nullptr;
    ClientSocket1->OnStatus = nullptr;
    ServerSocket1->OnStatus = nullptr;
}

QString NetworkPanel::PanelText(int panel) const
{
    return StatusPanels[panel]->text();
}

void NetworkPanel::SetPanel(int panel, const QString &text)
{
    StatusPanels[panel]->setText(text);
}

void NetworkPanel::AddMemoLine(const QString &line)
{
    TalkMemo->appendPlainText(line);
    emit MemoLineAdded(line);
}

bool NetworkPanel::HasConnection() const
{
    return m_serverConnections > 0 || ClientSocket1->Socket()->Connected();
}

void NetworkPanel::ReportOverflow(TSocketConnection *connection)
{
    AddMemoLine(tr("Closed %1:%2: it does not read what is sent to it")
                    .arg(connection->RemoteAddress())
                    .arg(connection->RemotePort()));
}

void NetworkPanel::RememberChoices()
{
    static const char *const roles[] = {"Server", "Client", "Watch"};
    const int role = m_host ? m_host->Role() : -1;
    QList<QPair<QString, QString>> values{{QStringLiteral("NetworkNickname"), EditNickname->text()}};
    if (!m_internetPlay)
        values.append({QStringLiteral("NetworkPort"), EditPORT->text().trimmed()});
    if (role >= 0 && role <= 2)
        values.append({QStringLiteral("NetworkRole"), QString::fromLatin1(roles[role])});
    Settings::storeLater(values);
}

int NetworkPanel::RememberedRole()
{
    const QString role = Settings::value(QStringLiteral("NetworkRole")).toString();
    if (role == QLatin1String("Server"))
        return 0;
    if (role == QLatin1String("Client"))
        return 1;
    if (role == QLatin1String("Watch"))
        return 2;
    return -1;
}

void NetworkPanel::StartClick()
{
    // What the user chose to start with is there again next time.
    RememberChoices();
    m_rejoinTimer->stop(); // the user's press decides now
    if (m_internetPlay) {
        StartRelay();
        return;
    }
    GameState &gs = gameState();
    // LAN Play: the sockets go straight to the address and port.
    ClientSocket1->Relay.reset();
    ServerSocket1->Relay.reset();
    if (ClientMode == 0) {
        if (ServerSocket1->Active()) {
            // Already serving: keep the listener and the numbering, so that no
            // two clients ever share an identifier.
            gs.MyNickname = EditNickname->text().left(14);
            return;
        }
        int port = 0;
        if (!ReadPort(this, EditPORT->text(), &port))
            return;
        ServerSocket1->Port = port;
        ServerSocket1->Open(); // throws with the reason when the port is taken
        gs.IsServer = true;
        LastClientId = 0;
        gs.MyId = 0;
        gs.MyNickname = EditNickname->text().left(14);
        return;
    }

    if (ClientSocket1->Active()) {
        // The same button disconnects; its caption stays.
        const QScopedValueRollback leaving(m_leavingOurselves, true);
        ClientSocket1->Close();
        ClientSocket1->Address.clear();
        return;
    }
    int port = 0;
    if (!ReadPort(this, EditPORT->text(), &port))
        return;
    ClientSocket1->Port = port;
    ClientSocket1->Address = EditIP->text().trimmed();
    ClientSocket1->Open();
    gs.MyNickname = EditNickname->text().left(14);
}

void NetworkPanel::SB_ExitClick()
{
    m_rejoinTimer->stop();
    const QScopedValueRollback leaving(m_leavingOurselves, true);
    if (ClientSocket1->Active())
        ClientSocket1->Close();
    if (ServerSocket1->Active()) {
        ServerSocket1->Close();
        // No longer serving: from now on this machine acts as a client.
        gameState().IsServer = false;
    }
}

void NetworkPanel::ClientSocket1Connect(TSocketConnection *connection)
{
    SetPanel(0, tr("Connect"));
    SetPanel(1, connection->RemoteAddress());
    SetPanel(2, QString::number(connection->RemotePort()));
    SetPanel(3, connection->LocalAddress());
    SetPanel(4, QString::number(connection->LocalPort()));
    BtnSend->setEnabled(true);
    EditNickname->setEnabled(false);
    CheckEnableChat->show();
    m_firstAskDue = true;
    m_joining = false;
    m_rejoining = false;
    m_peerNicknames.remove(connection);
    emit ConnectionsChanged();
}

void NetworkPanel::ClientSocket1Disconnect(TSocketConnection *connection)
{
    // A relay link that ended in a game without our asking (the server
    // dropped us after a silence of ours: a laptop lid, a stopped process)
    // is joined again with the same code, which takes back our sheet.
    const bool rejoin = m_internetPlay && ClientMode != 0 && !m_leavingOurselves && !gameState().IsServer && m_host
        && m_host->GameRunning();
    PeerGone(connection, true);
    if (rejoin)
        m_rejoinTimer->start(RejoinDelayMs);
    SetPanel(0, tr("Disconnect"));
    SetPanel(1, QString());
    SetPanel(2, QString());
    BtnSend->setEnabled(false);
    CheckEnableChat->hide();
    emit ConnectionsChanged();
}

void NetworkPanel::ServerSocket1ClientConnect(TSocketConnection *connection)
{
    SetPanel(0, tr("Connect"));
    SetPanel(1, tr("Connected: %1").arg(ServerSocket1->ActiveConnections()));
    SetPanel(2, QString::number(connection->RemotePort()));
    SetPanel(3, connection->LocalAddress());
    SetPanel(4, QString::number(connection->LocalPort()));
    BtnSend->setEnabled(true);
    CheckEnableChat->show();

    m_serverConnections = ServerSocket1->ActiveConnections();
    emit ConnectionsChanged();

    const int id = NextClientId();
    TSocketConnection *newest = ServerSocket1->Connections(ServerSocket1->ActiveConnections() - 1);
    m_clientIds.insert(newest, id);
    m_peerNicknames.remove(newest);
    Send(newest, IdentifierRecord(id, gameState().MyId));
    // A client that comes while a game runs is asked to fetch the seats, as
    // game creation asks every client: a late friend, or one coming back.
    if (m_host && m_host->GameRunning() && gameState().IsServer)
        Send(newest, AskRecord());
}

void NetworkPanel::ServerSocket1ClientDisconnect(TSocketConnection *connection)
{
    PeerGone(connection, false);
    const int count = ServerSocket1->ActiveConnections(); // the leaving one included
    if (count == 1) {
        SetPanel(0, tr("Disconnect"));
        SetPanel(1, QString());
        SetPanel(2, QString());
        BtnSend->setEnabled(false);
        CheckEnableChat->hide();
    } else {
        SetPanel(1, tr("Connected: %1").arg(count - 1));
    }
    m_serverConnections = count - 1;
    emit ConnectionsChanged();
}

const QString NetworkPanel::LeftTheGame = QStringLiteral(" left the game");
const QString NetworkPanel::IsBack = QStringLiteral(" is back");

QString NetworkPanel::LeftTheGameShown(const QString &line)
{
    if (!line.endsWith(LeftTheGame))
        return line;
    QString who = line.chopped(LeftTheGame.size());
    if (who == QLatin1String("The server")) {
        who = tr("The server");
    } else if (who.startsWith(QLatin1String("Player "))) {
        bool ok = false;
        const int id = who.mid(7).toInt(&ok);
        if (ok)
            who = tr("Player %1").arg(id);
    }
    return tr("%1 left the game").arg(who);
}

QString NetworkPanel::IsBackShown(const QString &line)
{
    if (!line.endsWith(IsBack))
        return line;
    QString who = line.chopped(IsBack.size());
    if (who == QLatin1String("The server"))
        who = tr("The server");
    return tr("%1 is back").arg(who);
}

void NetworkPanel::PeerGone(TSocketConnection *connection, bool server)
{
    // What it sent before it left is still handled, in order, and before the line.
    if (MustWait() || m_dispatching)
        TakeWholeRecords(connection);
    else
        SocketRead(connection);
    const int id = m_clientIds.take(connection);
    const QString nickname = m_peerNicknames.take(connection);
    // This machine's own leaving is no news to it.
    if (!m_host || !m_host->GameRunning() || m_leavingOurselves)
        return;
    QString who = nickname;
    if (who.isEmpty())
        who = server ? QStringLiteral("The server") : QStringLiteral("Player %1").arg(id);
    const QString line = who + LeftTheGame;
    // Known by name: its coming back can be told.
    if (server)
        m_serverLeftAs = who;
    else if (!nickname.isEmpty() && !m_leftNicknames.contains(nickname))
        m_leftNicknames.append(nickname);
    AddMemoLine(LeftTheGameShown(line));
    m_host->PeerLeft(LeftTheGameShown(line));
    // The other clients hear it from the server, as a chat line of its own.
    if (!server && gameState().IsServer) {
        const QByteArray wire = ServerChatRecord(line, gameState().MyNickname).ToWire();
        for (int i = 0; i < ServerSocket1->ActiveConnections(); ++i)
            if (TSocketConnection *other = ServerSocket1->Connections(i); other && other != connection)
                Put(other, wire);
    }
}

void NetworkPanel::ClientSocket1Error(TSocketConnection *, TErrorEvent kind, int &errorCode)
{
    if (std::exchange(m_rejoining, false)) {
        // Joining again was our own idea: the chat says it failed, no box
        // interrupts the game that goes on here alone.
        AddMemoLine(tr("Could not join the game again: %1").arg(IsRelayError(errorCode) ? RelayErrorText(errorCode) : QString::number(errorCode)));
        errorCode = 0;
        SB_Connect->setChecked(false);
        BtnSend->setEnabled(false);
        return;
    }
    ShowSocketError(kind, errorCode);
    SB_Connect->setChecked(false);
    BtnSend->setEnabled(false);
}

void NetworkPanel::ServerSocket1ClientError(TSocketConnection *, TErrorEvent kind, int &errorCode)
{
    ShowSocketError(kind, errorCode);
}

void NetworkPanel::ShowSocketError(TErrorEvent kind, int &errorCode)
{
    QString text;
    if (IsRelayError(errorCode))
        text = RelayErrorText(errorCode);
    else if (errorCode == WSAETIMEDOUT)
        text = tr("Time Out!");
    else if (errorCode == WSAECONNREFUSED)
        text = tr("The Server don't respond!");
    else if (errorCode == WSAEHOSTDOWN || errorCode == WSAEHOSTUNREACH)
        text = tr("No such Server!");
    else {
        switch (kind) {
        case eeGeneral: text = tr("General TCP error!"); break;
        case eeSend: text = tr("TCP send error!"); break;
        case eeReceive: text = tr("TCP receive error!"); break;
        case eeConnect: text = tr("TCP connect error!"); break;
        case eeDisconnect: text = tr("TCP disconnect error!"); break;
        case eeAccept: text = tr("TCP accept error!"); break;
        default: text = tr("Unknown TCP error (code = %1)").arg(errorCode); break;
        }
    }
    ShowMessage(text, this);
    errorCode = 0; // handled: the component adds no message of its own
}

int NetworkPanel::NextClientId()
{
    return ++LastClientId;
}

void NetworkPanel::IdentifierStep(TPlayInfo &record, bool fromClient)
{
    GameState &gs = gameState();
    if (record.CommandIs(YourIdIsCommand) || record.CommandIs(NewIdCommand)) {
        record.SetCommandBytes(QByteArray(7, ' '));
        // Identifiers are the server's to give: its own stays 0. The command
        // is still blanked, so a relayed copy gives none to other clients.
        if (fromClient)
            return;
        gs.MyId = record.Id();
        AddMemoLine(QString::number(record.Id()));
    } else if (record.CommandIs(WhatIsYourIdCommand)) {
        record.SetId(gs.MyId);
        record.SetCommandBytes(MyIdIsCommand);
        SendToServer(record);
    } else if (record.CommandIs(MyIdIsCommand)) {
        record.SetCommandBytes(QByteArray(4, ' '));
    } else if (record.CommandIs(TheNicknameIsCommand)) {
        record.SetCommandBytes(QByteArray(5, ' '));
    }
}
