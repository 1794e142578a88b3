#include "net/NetworkPanel.h"

#include "net/InviteCode.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "rules/CellText.h"
#include "rules/Game.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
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

NetworkPanel::NetworkPanel(QWidget *parent, Game *game)
    : QFrame(parent)
    , m_session(new NetworkSession(game ? *game : theGame(), this))
{
    resize(385, 350);

    nicknameEdit = new QLineEdit(QStringLiteral("Nickname"), this);
    nicknameEdit->setGeometry(3, 16, 152, 21);
    addressEdit = new QLineEdit(QStringLiteral("127.0.0.1"), this);
    addressEdit->setGeometry(3, 43, 152, 21);
    portEdit = new QLineEdit(QStringLiteral("1024"), this);
    portEdit->setGeometry(3, 70, 153, 21);
    startButton = new QPushButton(tr("Create Server"), this);
    startButton->setGeometry(38, 97, 75, 25);

    exitButton = new QToolButton(this);
    exitButton->setGeometry(164, 24, 23, 22);
    exitButton->setAutoRaise(true);
    exitButton->setIcon(ExitGlyph());
    exitButton->setAccessibleName(tr("Close connections"));
    connectButton = new QToolButton(this);
    connectButton->setGeometry(193, 24, 23, 22);
    connectButton->setCheckable(true);
    connectButton->setIcon(ConnectGlyph());
    connectButton->setToolTip(tr("Connecting"));

    chatMemo = new QPlainTextEdit(this);
    chatMemo->setGeometry(3, 128, 153, 135);
    chatMemo->setPlainText(QString());
    chatMemo->setMaximumBlockCount(MaxMemoLines);
    chatLineEdit = new QLineEdit(QStringLiteral("Edit1"), this);
    chatLineEdit->setGeometry(3, 267, 121, 21);
    sendButton = new QPushButton(tr("Send"), this);
    sendButton->setGeometry(3, 294, 75, 25);
    sendButton->setEnabled(false);
    enableChatCheck = new QCheckBox(tr("Enable Chat"), this);
    enableChatCheck->setGeometry(84, 298, 97, 17);
    enableChatCheck->hide();

    // The nickname and port of the last game, when there was one.
    const QString nickname = Settings::value(QStringLiteral("NetworkNickname")).toString();
    if (!nickname.isEmpty())
        nicknameEdit->setText(nickname);
    int rememberedPort = 0;
    if (ReadWholeNumber(Settings::value(QStringLiteral("NetworkPort")).toString(), &rememberedPort) && rememberedPort >= 1
        && rememberedPort <= 65535)
        portEdit->setText(QString::number(rememberedPort));

    statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    statusBar->setGeometry(0, height() - 19, width(), 19);
    // Panels at fixed places: together they are wider than the panel, and the
    // last ones are cut at its edge rather than squeezed.
    const int widths[6] = {60, 100, 60, 100, 60, 60};
    int left = 0;
    for (int i = 0; i < 6; ++i) {
        statusPanels[i] = new QLabel(statusBar);
        statusPanels[i]->setGeometry(left, 1, widths[i] - 2, 18);
        statusPanels[i]->setFrameShape(QFrame::StyledPanel);
        left += widths[i];
    }

    // Internet Play's invite code, in the free space right of the memo.
    inviteCodeLabel = new QLabel(tr("Invite code:"), this);
    inviteCodeLabel->setGeometry(164, 52, 170, 16);
    inviteCodeEdit = new QLineEdit(this);
    inviteCodeEdit->setGeometry(164, 70, 170, 21);
    inviteCodeEdit->setAccessibleName(tr("Invite code"));
    // Fixed-width letters: a code is read aloud and typed group by group.
    inviteCodeEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    inviteCodeLabel->setBuddy(inviteCodeEdit);
    copyInviteCodeButton = new QPushButton(tr("Copy"), this);
    copyInviteCodeButton->setGeometry(164, 97, 75, 25);
    copyInviteCodeButton->setAccessibleDescription(tr("Copies the invite code for your friends"));
    for (QWidget *w : std::initializer_list<QWidget *>{inviteCodeLabel, inviteCodeEdit, copyInviteCodeButton})
        w->hide();

    connect(startButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { startClicked(); }); });
    connect(exitButton, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { exitClicked(); }); });
    connect(sendButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { sendClicked(); }); });
    // Enter in the chat line sends it, as Send would.
    connect(chatLineEdit, &QLineEdit::returnPressed, this, [this] {
        if (sendButton->isEnabled())
            RunGuarded(this, [this] { sendClicked(); });
    });
    connect(copyInviteCodeButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { copyInviteCodeClicked(); }); });
    connect(enableChatCheck, &QCheckBox::toggled, m_session, &NetworkSession::setChatEnabled);

    // What the session has to show.
    connect(m_session, &NetworkSession::statusTextChanged, this,
            [this](int panel, const QString &text) { statusPanels[panel]->setText(text); });
    connect(m_session, &NetworkSession::chatLine, this, &NetworkPanel::AddMemoLine);
    connect(m_session, &NetworkSession::chatOpenChanged, this, &NetworkPanel::SetChatOpen);
    connect(m_session, &NetworkSession::clientConnected, this, [this] { nicknameEdit->setEnabled(false); });
    connect(m_session, &NetworkSession::connectFailed, this, [this] {
        connectButton->setChecked(false);
        sendButton->setEnabled(false);
    });
    connect(m_session, &NetworkSession::connectionsChanged, this, &NetworkPanel::ConnectionsChanged);
    connect(m_session, &NetworkSession::relayStatusChanged, this, &NetworkPanel::ShowRelayStatus);
    connect(m_session, &NetworkSession::inviteCodeShown, this, [this](const QString &code) {
        inviteCodeEdit->setText(code);
        copyInviteCodeButton->setEnabled(true);
    });
    connect(m_session, &NetworkSession::errorToShow, this, [this](const QString &text) { ShowMessage(text, this); });

    // Records that start a game wait while a box or a modal window of the
    // game is open, or the game window is disabled.
    m_session->setHoldRecords([this] {
        const QWidget *gameWindow = window();
        return DialogWatch().Open() || QApplication::activeModalWidget() || (gameWindow && !gameWindow->isEnabled());
    });
}

NetworkPanel::~NetworkPanel() = default;

QString NetworkPanel::PanelText(int panel) const
{
    return statusPanels[panel]->text();
}

void NetworkPanel::AddMemoLine(const QString &line)
{
    chatMemo->appendPlainText(line);
    emit MemoLineAdded(line);
}

void NetworkPanel::SetChatOpen(bool open)
{
    sendButton->setEnabled(open);
    enableChatCheck->setVisible(open);
}

void NetworkPanel::RememberChoices()
{
    static const char *const roles[] = {"Server", "Client", "Watch"};
    const int role = int(m_session->role());
    QList<QPair<QString, QString>> values{{QStringLiteral("NetworkNickname"), nicknameEdit->text()}};
    if (!InternetPlay())
        values.append({QStringLiteral("NetworkPort"), portEdit->text().trimmed()});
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

void NetworkPanel::startClicked()
{
    // What the user chose to start with is there again next time.
    RememberChoices();
    if (InternetPlay()) {
        m_session->startInternet(nicknameEdit->text(), inviteCodeEdit->text());
        return;
    }
    // The port is read only when something opens: a second Create keeps
    // serving, a second Connect disconnects.
    const bool opens = m_session->serverRole() ? !m_session->serverSocket()->Active() : !m_session->clientSocket()->Active();
    int port = 0;
    if (opens && !ReadPort(this, portEdit->text(), &port))
        return;
    m_session->start(nicknameEdit->text(), addressEdit->text(), port);
}

void NetworkPanel::exitClicked()
{
    m_session->closeConnections();
}

void NetworkPanel::sendClicked()
{
    // The field keeps the line that went out, selected, so that the next
    // line typed replaces it.
    if (SendChatLine(chatLineEdit->text()))
        chatLineEdit->selectAll();
}

bool NetworkPanel::SendChatLine(const QString &text)
{
    return m_session->sendChatLine(text);
}

bool NetworkPanel::InternetPlay() const
{
    return m_session->internetPlay();
}

void NetworkPanel::ShowInternetPlay(bool on)
{
    m_session->setInternetPlay(on);
    const bool server = m_session->serverRole();
    inviteCodeLabel->setVisible(on);
    inviteCodeEdit->setVisible(on);
    inviteCodeEdit->setReadOnly(server);
    inviteCodeEdit->setPlaceholderText(server ? tr("made by Create") : tr("the server's code"));
    copyInviteCodeButton->setVisible(on && server);
    copyInviteCodeButton->setEnabled(!inviteCodeEdit->text().isEmpty());
    // Address and port mean nothing to a relay: the code stands for both.
    portEdit->setVisible(!on);
    if (on)
        addressEdit->hide();
    else if (!server)
        addressEdit->show();
}

// The relay's passing state ("Reconnecting to the relay..."), across the
// status bar while it lasts; the panels come back when it is cleared.
void NetworkPanel::ShowRelayStatus(const QString &text)
{
    for (QLabel *panel : statusPanels)
        panel->setVisible(text.isEmpty());
    if (text.isEmpty())
        statusBar->clearMessage();
    else
        statusBar->showMessage(text);
    emit RelayStatusChanged(text);
}

void NetworkPanel::UseInviteCode(const QString &code)
{
    const QString canonical = InviteCode::Canonical(code);
    if (canonical.isEmpty())
        return;
    inviteCodeEdit->setText(InviteCode::Grouped(canonical));
    m_session->useInviteCode(canonical);
    copyInviteCodeButton->setEnabled(true);
}

void NetworkPanel::copyInviteCodeClicked()
{
    if (!inviteCodeEdit->text().isEmpty())
        QGuiApplication::clipboard()->setText(inviteCodeEdit->text());
}
