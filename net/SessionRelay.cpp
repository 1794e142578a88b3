// Internet Play for a network session: the same server and clients as LAN
// Play, reached through a relay broker by an invite code instead of an
// address and a port. Everything after the start is the LAN session's own.
#include "net/NetworkSession.h"

#include "net/InviteCode.h"
#include "platform/Keyring.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUrl>

namespace {

// The path is used only in texts shown to the user, so it takes the platform's own separators.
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
    // A value that is unset, not a number or out of range gives 20 and is not pulled to the
    // nearest limit: 60 stays 60, but 61 and 4 both become 20.
    return ok && seconds >= 5 && seconds <= 60 ? seconds : 20;
}

// Accepts a strict URL with a host, one of the two schemes in either case, and no path beyond a
// single slash. A bare "relay.example.org:8883" fails, because what stands before the colon is
// read as the scheme and no host is left. A missing port passes.
bool BrokerAddressReadable(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("mqtt") || scheme == QLatin1String("mqtts"))
        && (url.path().isEmpty() || url.path() == QLatin1String("/"));
}

} // namespace

QString NetworkSession::RelayNotConfiguredText()
{
    return QCoreApplication::translate("NetworkPanel", "Internet Play needs a relay broker, and none is set. Open Settings (the button on the title "
              "screen, or Ctrl+,) and type it into the Relay broker field, such as\n\n"
              "mqtts://relay.example.org:8883\n\n"
              "with the user and password when your broker asks for them, or put a line RelayBroker= into %1. "
              "Then press the button again.")
        .arg(SettingsFile());
}

// The broker and the settings file are read at each call, so the text names the present setting,
// not necessarily the one a connection was started with. Both go in through one arg call, so a
// percent sign and digit inside the broker's text is not taken for a placeholder.
QString NetworkSession::RelayErrorText(int code)
{
    const QString broker = Settings::RelayBroker();
    switch (code) {
    case RELAY_REFUSED:
        return QCoreApplication::translate("NetworkPanel", "The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.")
            .arg(broker, SettingsFile());
    case RELAY_CERTIFICATE:
        return QCoreApplication::translate("NetworkPanel", "The certificate of the relay broker %1 could not be checked, so nothing was sent. "
                              "If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.")
            .arg(broker, SettingsFile());
    case RELAY_LOST:
        return QCoreApplication::translate("NetworkPanel", "The connection to the relay broker %1 was lost and could not be made again for two "
                              "minutes. Check RelayBroker in %2 and the network, then start the game again.")
            .arg(broker, SettingsFile());
    // Here %1 is the settings file; in the other cases %1 is the broker and %2 the file.
    case RELAY_NO_GAME:
        return QCoreApplication::translate("NetworkPanel", "No game answers to this invite code. Check the code, and that the server has pressed "
                              "Create with the same RelayBroker (in %1).")
            .arg(SettingsFile());
    case RELAY_BAD_ADDRESS:
        return QCoreApplication::translate("NetworkPanel", "The relay broker address \"%1\" cannot be read. RelayBroker in %2 should look like "
                              "mqtts://relay.example.org:8883.")
            .arg(broker, SettingsFile());
    case RELAY_UNREACHABLE:
    // A code with no case of its own is told as an unreachable broker.
    default:
        return QCoreApplication::translate("NetworkPanel", "The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.")
            .arg(broker, SettingsFile());
    }
}

void NetworkSession::showRelayStatus(const QString &text)
{
    // Repeating the same status sends no signal, so listeners hear only changes.
    if (text == m_relayStatus)
        return;
    m_relayStatus = text;
    emit relayStatusChanged(text);
}

// Keeps a code for the next server start, which takes it out again. An unreadable code, or a call
// outside the server role, leaves a code kept earlier as it is.
void NetworkSession::useInviteCode(const QString &code)
{
    const QString canonical = InviteCode::Canonical(code);
    if (canonical.isEmpty())
        return;
    if (serverRole())
        m_inviteCodeToServe = canonical;
}

// Fills in everything but the password and the invite code, which the callers add. On false the
// user has already been told why, so a caller just returns.
bool NetworkSession::readRelayOptions(TRelayOptions *options)
{
    options->Broker = Settings::RelayBroker();
    if (options->Broker.isEmpty()) {
        emit errorToShow(RelayNotConfiguredText());
        return false;
    }
    if (!BrokerAddressReadable(options->Broker)) {
        emit errorToShow(RelayErrorText(RELAY_BAD_ADDRESS));
        return false;
    }
    options->CaFile = Settings::RelayCaFile();
    options->User = Settings::RelayUser();
    options->KeepAliveSeconds = KeepAliveSeconds();
    return true;
}

// The password comes from the keyring when one answers, a moment later;
// from the settings file at once when none does.
void NetworkSession::withRelayPassword(const TRelayOptions &options, std::function<void(const TRelayOptions &)> go)
{
    if (m_readingRelayPassword)
        return; // the press before is still waiting for it
    // Set before the read, because the answer can come during the call itself. Set afterwards, it
    // would stay true and every later press would be ignored.
    m_readingRelayPassword = true;
    Passwords::Read(QStringLiteral("RelayPassword"), this, [this, options, go](const QString &password) {
        m_readingRelayPassword = false;
        TRelayOptions withPassword = options;
        withPassword.Password = password;
        static bool warned = false; // once a run: the file does not change under us often
        // The warning does not hold up the start, and an empty password goes on to the work as
        // well.
        if (!password.isEmpty() && !warned && Passwords::LastPlace() == Passwords::Place::File
            && Settings::readableByOthers()) {
            warned = true;
            emit errorToShow(QStringLiteral("The settings file %1 holds the relay password and can be read by other users. "
                                            "Make it private, for example with: chmod 600 %1")
                                 .arg(SettingsFile()));
        }
        guarded([&] { go(withPassword); });
    });
}

void NetworkSession::startInternet(const QString &nickname, const QString &inviteCodeText)
{
    m_rejoinTimer->stop(); // the user's press decides now
    m_startNickname = nickname;
    m_startCode = inviteCodeText;
    startRelay();
}

// Uses the stored nickname and code instead of parameters, so the nickname is still at hand when
// the password arrives after this call has returned.
void NetworkSession::startRelay()
{
    if (serverRole()) {
        if (m_server->Active()) {
            // Already serving: the code and the numbering stay.
            setNickname(m_startNickname);
            return;
        }
        TRelayOptions options;
        if (!readRelayOptions(&options))
            return;
        withRelayPassword(options, [this](const TRelayOptions &withPassword) {
            // Checked again, since the role or the server's state may have changed during the wait
            // for the password.
            if (m_server->Active() || !serverRole())
                return;
            TRelayOptions serverOptions = withPassword;
            // A kept code serves one start; the exchange empties it, so the start after that makes
            // a new one unless another is kept. The relay gets the canonical form, the user the
            // grouped one.
            const QString kept = std::exchange(m_inviteCodeToServe, QString());
            const QString code = kept.isEmpty() ? InviteCode::Make() : InviteCode::Grouped(kept);
            serverOptions.InviteCode = InviteCode::Canonical(code);
            // The options must be in place before Open, which takes no arguments.
            m_server->Relay = serverOptions;
            m_server->Open(); // errors of the broker come later, as client errors
            becomeServer(m_startNickname);
            emit inviteCodeShown(code);
        });
        return;
    }

    if (leaveServer())
        return;
    // The code is checked before the settings, so a press with both wrong shows only the message
    // about the code.
    const QString code = InviteCode::Canonical(m_startCode);
    if (code.isEmpty()) {
        emit errorToShow(QCoreApplication::translate("NetworkPanel", "Please type the invite code that the server shows: 16 letters and digits, "
                                                                     "such as K7QM-2XPD-9RVA-H4TN."));
        return;
    }
    TRelayOptions options;
    if (!readRelayOptions(&options))
        return;
    options.InviteCode = code;
    withRelayPassword(options, [this](const TRelayOptions &withPassword) {
        // The client may have become active during the wait; its options are then left alone.
        if (m_client->Active())
            return;
        m_client->Relay = withPassword;
        m_client->Open();
        setNickname(m_startNickname);
    });
}
