// Internet Play on the network panel: the same server and clients as LAN
// Play, reached through a relay broker by an invite code instead of an
// address and a port. Everything after the start is the LAN panel's own.
#include "net/NetworkPanel.h"

#include "net/InviteCode.h"
#include "platform/Keyring.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "players/SetupPanel.h"
#include "rules/GameState.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QUrl>

namespace {

QString SettingsFile()
{
    return QDir::toNativeSeparators(Settings::filePath());
}

// Seconds between the broker's checks that we are still there; a vanished
// machine is seen gone after about one and a half times as long. Tests make
// it short.
int KeepAliveSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("DOBRANT_RELAY_KEEPALIVE", &ok);
    return ok && seconds >= 5 && seconds <= 60 ? seconds : 20;
}

bool BrokerAddressReadable(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("mqtt") || scheme == QLatin1String("mqtts"))
        && (url.path().isEmpty() || url.path() == QLatin1String("/"));
}

} // namespace

QString NetworkPanel::RelayNotConfiguredText()
{
    return tr("Internet Play needs a relay broker, and none is set. Open Settings (the button on the title "
              "screen, or Ctrl+,) and type it into the Relay broker field, such as\n\n"
              "mqtts://relay.example.org:8883\n\n"
              "with the user and password when your broker asks for them, or put a line RelayBroker= into %1. "
              "Then press the button again.")
        .arg(SettingsFile());
}

QString NetworkPanel::RelayErrorText(int code)
{
    const QString broker = Settings::RelayBroker();
    switch (code) {
    case RELAY_REFUSED:
        return tr("The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.")
            .arg(broker, SettingsFile());
    case RELAY_CERTIFICATE:
        return tr("The certificate of the relay broker %1 could not be checked, so nothing was sent. "
                              "If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.")
            .arg(broker, SettingsFile());
    case RELAY_LOST:
        return tr("The connection to the relay broker %1 was lost and could not be made again for two "
                              "minutes. Check RelayBroker in %2 and the network, then start the game again.")
            .arg(broker, SettingsFile());
    case RELAY_NO_GAME:
        return tr("No game answers to this invite code. Check the code, and that the server has pressed "
                              "Create with the same RelayBroker (in %1).")
            .arg(SettingsFile());
    case RELAY_BAD_ADDRESS:
        return tr("The relay broker address \"%1\" cannot be read. RelayBroker in %2 should look like "
                              "mqtts://relay.example.org:8883.")
            .arg(broker, SettingsFile());
    case RELAY_UNREACHABLE:
    default:
        return tr("The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.")
            .arg(broker, SettingsFile());
    }
}

void NetworkPanel::ShowInternetPlay(bool on)
{
    m_internetPlay = on;
    const bool server = ClientMode == 0;
    LabelInviteCode->setVisible(on);
    EditInviteCode->setVisible(on);
    EditInviteCode->setReadOnly(server);
    EditInviteCode->setPlaceholderText(server ? tr("made by Create") : tr("the server's code"));
    CopyInviteCode->setVisible(on && server);
    CopyInviteCode->setEnabled(!EditInviteCode->text().isEmpty());
    // Address and port mean nothing to a relay: the code stands for both.
    EditPORT->setVisible(!on);
    if (on)
        EditIP->hide();
    else if (!server)
        EditIP->show();
}

// The relay's passing state ("Reconnecting to the relay..."), across the
// status bar while it lasts; the panels come back when it is cleared.
void NetworkPanel::ShowRelayStatus(const QString &text)
{
    for (QLabel *panel : StatusPanels)
        panel->setVisible(text.isEmpty());
    if (text.isEmpty())
        StatusBar1->clearMessage();
    else
        StatusBar1->showMessage(text);
    if (text != m_relayStatus) {
        m_relayStatus = text;
        emit RelayStatusChanged(text);
    }
}

void NetworkPanel::UseInviteCode(const QString &code)
{
    const QString canonical = InviteCode::Canonical(code);
    if (canonical.isEmpty())
        return;
    EditInviteCode->setText(InviteCode::Grouped(canonical));
    if (ClientMode == 0)
        m_inviteCodeToServe = canonical;
    CopyInviteCode->setEnabled(true);
}

void NetworkPanel::CopyInviteCodeClick()
{
    if (!EditInviteCode->text().isEmpty())
        QGuiApplication::clipboard()->setText(EditInviteCode->text());
}

bool NetworkPanel::ReadRelayOptions(TRelayOptions *options)
{
    options->Broker = Settings::RelayBroker();
    if (options->Broker.isEmpty()) {
        ShowMessage(RelayNotConfiguredText(), this);
        return false;
    }
    if (!BrokerAddressReadable(options->Broker)) {
        ShowMessage(RelayErrorText(RELAY_BAD_ADDRESS), this);
        return false;
    }
    options->CaFile = Settings::RelayCaFile();
    options->User = Settings::RelayUser();
    options->KeepAliveSeconds = KeepAliveSeconds();
    return true;
}

// The password comes from the keyring when one answers, a moment later;
// from the settings file at once when none does.
void NetworkPanel::WithRelayPassword(const TRelayOptions &options, std::function<void(const TRelayOptions &)> go)
{
    if (m_readingRelayPassword)
        return; // the press before is still waiting for it
    m_readingRelayPassword = true;
    Passwords::Read(QStringLiteral("RelayPassword"), this, [this, options, go](const QString &password) {
        m_readingRelayPassword = false;
        TRelayOptions withPassword = options;
        withPassword.Password = password;
        static bool warned = false; // once a run: the file does not change under us often
        if (!password.isEmpty() && !warned && Passwords::LastPlace() == Passwords::Place::File
            && Settings::readableByOthers()) {
            warned = true;
            ShowMessage(QStringLiteral("The settings file %1 holds the relay password and can be read by other users. "
                                       "Make it private, for example with: chmod 600 %1")
                            .arg(SettingsFile()),
                        this);
        }
        go(withPassword);
    });
}

void NetworkPanel::StartRelay()
{
    GameState &gs = gameState();
    if (ClientMode == 0) {
        if (ServerSocket1->Active()) {
            // Already serving: the code and the numbering stay.
            gs.MyNickname = EditNickname->text().left(14);
            return;
        }
        TRelayOptions options;
        if (!ReadRelayOptions(&options))
            return;
        WithRelayPassword(options, [this](const TRelayOptions &withPassword) {
            if (ServerSocket1->Active() || ClientMode != 0)
                return;
            GameState &state = gameState();
            TRelayOptions serverOptions = withPassword;
            const QString kept = std::exchange(m_inviteCodeToServe, QString());
            const QString code = kept.isEmpty() ? InviteCode::Make() : InviteCode::Grouped(kept);
            serverOptions.InviteCode = InviteCode::Canonical(code);
            ServerSocket1->Relay = serverOptions;
            ServerSocket1->Open(); // errors of the broker come later, as client errors
            state.IsServer = true;
            LastClientId = 0;
            state.MyId = 0;
            state.MyNickname = EditNickname->text().left(14);
            EditInviteCode->setText(code);
            CopyInviteCode->setEnabled(true);
        });
        return;
    }

    if (ClientSocket1->Active()) {
        // The same button disconnects; its caption stays.
        const QScopedValueRollback leaving(m_leavingOurselves, true);
        ClientSocket1->Close();
        ClientSocket1->Address.clear();
        return;
    }
    const QString code = InviteCode::Canonical(EditInviteCode->text());
    if (code.isEmpty()) {
        ShowMessage(tr("Please type the invite code that the server shows: 16 letters and digits, "
                                   "such as K7QM-2XPD-9RVA-H4TN."),
                    this);
        return;
    }
    TRelayOptions options;
    if (!ReadRelayOptions(&options))
        return;
    options.InviteCode = code;
    WithRelayPassword(options, [this](const TRelayOptions &withPassword) {
        if (ClientSocket1->Active())
            return;
        ClientSocket1->Relay = withPassword;
        ClientSocket1->Open();
        gameState().MyNickname = EditNickname->text().left(14);
    });
}
