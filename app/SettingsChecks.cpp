// The Settings window's Test buttons. Both run off the GUI thread (the relay
// module's own thread, a worker for FTP), each with a time limit, and the
// same button cancels a test that runs. They use the values in the window,
// saved or not, and say in one line what happened.
#include "app/SettingsWindow.h"

#include "platform/FtpClient.h"
#include "platform/InstallPaths.h"
#include "platform/SocketBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

// Shared by the window and the worker thread through a shared_ptr, so it outlives whichever lets
// go first. The flag is atomic because the GUI thread sets it while the worker reads it. The
// object's identity also marks one test: a result counts only while m_scoreBoardCheck still points
// to the same object.
struct ScoreBoardCheck {
    std::atomic<bool> cancel{false};
};

namespace {

// Reads the text now in the widget, not the editor's copy, and trims it. A key whose widget is not
// a line edit, such as a combo box, gives an empty string.
QString Text(const SettingsWindow *w, const QString &key)
{
    auto *line = qobject_cast<QLineEdit *>(w->field(key));
    return line ? line->text().trimmed() : QString();
}

// Returns null with the loader's message in why; on success why is left as it was.
TRelayFactory *RelayFactory(QString *why)
{
    QLibrary module(ModulePath(QStringLiteral("dobrant_relay"))); // stays loaded for the run
    // resolve loads the module first when needed, so a null here covers both a module that will
    // not load and one without the function.
    auto factory = reinterpret_cast<TRelayFactoryFunction>(module.resolve(RelayFactoryFunctionName));
    if (!factory) {
        *why = module.errorString();
        return nullptr;
    }
    return factory();
}

} // namespace

// Drops both tests without a result text or an ended signal; the destructor relies on this.
void SettingsWindow::stopTests()
{
    m_relayProbe.reset();
    // Set the flag before letting go of the object: after the reset the window can no longer reach
    // the worker's copy.
    if (m_scoreBoardCheck)
        m_scoreBoardCheck->cancel = true; // its thread ends by itself, within a second
    m_scoreBoardCheck.reset();
}

// A non-null m_relayProbe means that a test runs, so the same button either starts one or cancels
// it.
void SettingsWindow::testRelay()
{
    if (m_relayProbe) {
        m_relayProbe.reset();
        relayTested(-1);
        return;
    }
    // Brings the reason labels up to date with what is typed, because the test below for wrong
    // fields looks only at those labels.
    fieldLeft(QStringLiteral("RelayBroker"));
    fieldLeft(QStringLiteral("RelayCaFile"));
    const QString broker = Text(this, QStringLiteral("RelayBroker"));
    if (broker.isEmpty()) {
        relayResult->setText(tr("Type the relay broker's address first."));
        return;
    }
    if (!reason(QStringLiteral("RelayBroker"))->isHidden() || !reason(QStringLiteral("RelayCaFile"))->isHidden()) {
        relayResult->setText(tr("Mend the fields marked above first."));
        return;
    }
    QString why;
    TRelayFactory *factory = RelayFactory(&why);
    if (!factory) {
        relayResult->setText(tr("The Internet Play part of Dobrant could not be loaded: %1").arg(why));
        return;
    }
    TRelayOptions options;
    options.Broker = broker;
    options.CaFile = Text(this, QStringLiteral("RelayCaFile"));
    options.User = Text(this, QStringLiteral("RelayUser"));
    // Not trimmed, unlike the other fields: a space at either end can belong to a password.
    options.Password = qobject_cast<QLineEdit *>(field(QStringLiteral("RelayPassword")))->text();
    QPointer<SettingsWindow> self(this);
    relayResult->setText(tr("Connecting to %1\u2026").arg(broker));
    testRelayButton->setText(tr("Cancel"));
    // The probe gives up after the broker's connect limit; this is the window's own.
    if (!m_relayDeadline) {
        // Made once and used again by later tests; starting it anew restarts the full time.
        m_relayDeadline = new QTimer(this);
        m_relayDeadline->setSingleShot(true);
        connect(m_relayDeadline, &QTimer::timeout, this, [this] {
            if (m_relayProbe) {
                m_relayProbe.reset();
                // -1 and -2 are this window's own codes, for cancelled and timed out; the other
                // results come from the probe.
                relayTested(-2);
            }
        });
    }
    m_relayDeadline->start(TestTimeLimitMs);
    m_relayProbe.reset(factory->NewProbe(options, [self](int result) {
        // The zero timer with self as its context moves the result to the window's thread and
        // event loop. The window can go away between the two steps, so self is tested in both.
        if (self)
            QTimer::singleShot(0, self, [self, result] { // the probe is deleted outside its own call
                // A null probe means that Cancel or the time limit came first, and their message
                // stands.
                if (self && self->m_relayProbe) {
                    self->m_relayProbe.reset();
                    self->relayTested(result);
                }
            });
    }));
}

// Ends a relay test however it went. The timer is stopped first, so that a finished test cannot be
// reported as timed out later.
void SettingsWindow::relayTested(int result)
{
    if (m_relayDeadline)
        m_relayDeadline->stop();
    testRelayButton->setText(tr("Test relay"));
    const QString broker = Text(this, QStringLiteral("RelayBroker"));
    QString text;
    switch (result) {
    case 0:
        text = tr("Logged in to %1: Internet Play can use this broker.").arg(broker);
        break;
    case -1:
        text = tr("Test cancelled.");
        break;
    case -2:
        text = tr("%1 did not answer in %2 seconds.").arg(broker).arg(TestTimeLimitMs / 1000);
        break;
    case RELAY_REFUSED:
        text = tr("%1 refused the log-in: check the user and password.").arg(broker);
        break;
    case RELAY_CERTIFICATE:
        text = tr("The certificate of %1 could not be checked: set the CA file to the broker's certificate.").arg(broker);
        break;
    case RELAY_BAD_ADDRESS:
        text = tr("The address %1 cannot be read.").arg(broker);
        break;
    default:
        text = tr("%1 could not be reached: check the address and the network.").arg(broker);
        break;
    }
    relayResult->setText(text);
    // Sent last, so that a listener finds the result text and the button in their final state.
    emit relayTestEnded();
}

// Starts the test on a worker thread, or asks a running one to stop. Unlike the relay test,
// cancelling keeps m_scoreBoardCheck: the worker's answer must still match it to put the button
// back.
void SettingsWindow::testScoreBoard()
{
    if (m_scoreBoardCheck) {
        m_scoreBoardCheck->cancel = true; // the result comes when the worker has stopped
        scoreBoardResult->setText(tr("Cancelling\u2026"));
        return;
    }
    for (const QString key : {QStringLiteral("ScoreBoardHost"), QStringLiteral("ScoreBoardFtpPort"),
                              QStringLiteral("FtpCaFile"), QStringLiteral("FtpUserName")})
        fieldLeft(key);
    const QString host = Text(this, QStringLiteral("ScoreBoardHost"));
    if (host.isEmpty()) {
        scoreBoardResult->setText(tr("Type the score board's host first."));
        return;
    }
    for (const QString key : {QStringLiteral("ScoreBoardHost"), QStringLiteral("ScoreBoardFtpPort"),
                              QStringLiteral("FtpCaFile"), QStringLiteral("FtpUserName")})
        if (!reason(key)->isHidden()) {
            scoreBoardResult->setText(tr("Mend the fields marked above first."));
            return;
        }

    // Shared with the worker, which goes on using it after this method has returned and perhaps
    // after the window is gone.
    auto client = std::make_shared<FtpClient>();
    client->host = host;
    const QString port = Text(this, QStringLiteral("ScoreBoardFtpPort"));
    // An empty port means 21. Other text has passed the check above, so toInt gets a number from 1
    // to 65535.
    client->port = port.isEmpty() ? 21 : port.toInt();
    client->userName = Text(this, QStringLiteral("FtpUserName"));
    client->password = qobject_cast<QLineEdit *>(field(QStringLiteral("FtpPassword")))->text();
    client->caFile = Text(this, QStringLiteral("FtpCaFile"));
    // The choices come from the editor, which each change of a combo box updates at once. A value
    // other than the ones named falls to Try here and to Passive below.
    const QString tls = editor().Value(QStringLiteral("FtpTls"));
    client->tls = tls == QLatin1String("off") ? FtpClient::Tls::Off
        : tls == QLatin1String("require")     ? FtpClient::Tls::Require
                                              : FtpClient::Tls::Try;
    client->mode = editor().Value(QStringLiteral("FtpMode")) == QLatin1String("active") ? FtpClient::Mode::Active
                                                                                         : FtpClient::Mode::Passive;
    auto check = std::make_shared<ScoreBoardCheck>();
    m_scoreBoardCheck = check;
    // One deadline for connecting, sending and removing together. The steady clock does not jump
    // when the system time is set.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TestTimeLimitMs);
    client->shouldStop = [check, deadline] { return check->cancel.load() || std::chrono::steady_clock::now() >= deadline; };
    scoreBoardResult->setText(tr("Logging in to %1\u2026").arg(host));
    testScoreBoardButton->setText(tr("Cancel"));

    QPointer<SettingsWindow> self(this);
    // A name no upload uses; the client sends it under a temporary name and
    // renames it, as an upload does, so both are tried.
    const QString remote = QStringLiteral("/dobran/dobran_settings_test_%1.tmp")
                               .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    // Detached, so closing the window never waits for the network. The worker does not touch the
    // window itself; self is used only in the call queued to the GUI thread at the end.
    std::thread([self, check, client, remote] {
        QString error;
        try {
            QTemporaryFile local(QDir::tempPath() + QStringLiteral("/dobran_settings_test.XXXXXX"));
            if (!local.open() || local.write("Dobrant settings test\r\n") < 0 || !local.flush())
                throw std::runtime_error(QStringLiteral("Cannot write a local test file: %1").arg(local.errorString()).toStdString());
            // Closing leaves the file on disk for put to read by name; it is deleted when local
            // goes out of scope.
            local.close();
            client->connect();
            client->put(local.fileName(), remote, QStringLiteral("a test file"));
            client->remove(remote);
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
            // An empty error means success to scoreBoardTested, so a failure must carry some text.
            if (error.isEmpty())
                error = QStringLiteral("Unexpected error");
        }
        client->disconnect();
        // Cancel and the deadline both act through shouldStop and look alike here;
        // scoreBoardTested tells them apart by the cancel flag.
        const bool stopped = client->lastFailure == FtpClient::Failure::Stopped;
        // Queued to qApp rather than to the window, which may be deleted by now.
        QMetaObject::invokeMethod(
            qApp,
            [self, check, error, stopped] {
                // After stopTests, or once another test has begun, the pointers differ and this
                // result is dropped.
                if (self && self->m_scoreBoardCheck == check)
                    self->scoreBoardTested(error, stopped);
            },
            Qt::QueuedConnection);
    }).detach();
}

void SettingsWindow::scoreBoardTested(const QString &error, bool stopped)
{
    // Read before the reset below, which gives up the window's hold on the flag.
    const bool cancelled = m_scoreBoardCheck && m_scoreBoardCheck->cancel;
    m_scoreBoardCheck.reset();
    testScoreBoardButton->setText(tr("Test score board"));
    const QString host = Text(this, QStringLiteral("ScoreBoardHost"));
    // Success is tested first: a Cancel that came too late to stop the work still reports that the
    // upload works.
    if (error.isEmpty())
        scoreBoardResult->setText(tr("Logged in to %1 and wrote, renamed and removed a test file in /dobran/: "
                                     "uploads can work.")
                                      .arg(host));
    else if (stopped && cancelled)
        scoreBoardResult->setText(tr("Test cancelled."));
    else if (stopped)
        scoreBoardResult->setText(tr("%1 did not finish in %2 seconds.").arg(host).arg(TestTimeLimitMs / 1000));
    else
        scoreBoardResult->setText(error);
    emit scoreBoardTestEnded();
}
