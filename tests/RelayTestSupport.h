#pragma once

// A real mosquitto broker on a loopback port, with a configuration the test
// writes, for the Internet Play tests and benchmark.
#include "LocalPorts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

struct TestBroker {
    QTemporaryDir dir;
    std::unique_ptr<QProcess> process;
    int port = 0;

    // extra: more configuration lines for the listener (TLS, log-ins).
    // mosquitto must be given its port: one is picked, and another should the
    // broker find it taken.
    bool Start(const QString &extra = QString())
    {
        port = StartOnSomePort([&](int candidate) {
            port = candidate;
            QFile conf(dir.filePath(QStringLiteral("mosquitto.conf")));
            if (!conf.open(QIODevice::WriteOnly))
                return PortStart::Failed;
            conf.write(QStringLiteral("listener %1 127.0.0.1\n"
                                      "persistence false\n"
                                      "user root\n" // as root it would switch to a user that cannot read our folder
                                      "log_dest file %2\n"
                                      // the limits of dist/mosquitto.conf
                                      "max_packet_size 8192\n"
                                      "max_inflight_messages 20\n"
                                      "max_queued_messages 200\n"
                                      "max_queued_bytes 1048576\n"
                                      "max_keepalive 60\n"
                                      "retain_available false\n")
                           .arg(candidate)
                           .arg(LogPath())
                           .toUtf8());
            conf.write(extra.isEmpty() ? "allow_anonymous true\n" : extra.toUtf8());
            conf.close();
            return Launch();
        });
        return port != 0;
    }

    // The same broker again, on the same port, after a Kill.
    bool Restart() { return Launch() == PortStart::Started; }

    // Gone at once, as a crash or a cut cable ends it.
    void Kill()
    {
        if (!process)
            return;
        process->kill();
        process->waitForFinished(5000);
        process.reset();
    }

    QString LogPath() const { return dir.filePath(QStringLiteral("broker.log")); }

    // Started once its log says it runs; the log says too when the port was taken.
    PortStart Launch()
    {
        // Debian puts the broker in /usr/sbin, which a user's PATH may lack.
        QString program = QStandardPaths::findExecutable(QStringLiteral("mosquitto"));
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(QStringLiteral("mosquitto"), {QStringLiteral("/usr/sbin")});
        if (program.isEmpty()) {
            qWarning("mosquitto is not installed (Debian package mosquitto)");
            return PortStart::Failed;
        }
        QFile log(LogPath());
        const qint64 logStart = log.exists() ? log.size() : 0; // the log of an earlier run stays before it
        process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(program, {QStringLiteral("-c"), dir.filePath(QStringLiteral("mosquitto.conf"))});
        process->waitForStarted(10000);
        QByteArray said;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 15000) {
            if (log.open(QIODevice::ReadOnly)) {
                log.seek(qMin(logStart, log.size()));
                said = log.readAll();
                log.close();
            }
            if (said.contains(" running") || said.contains("Error") || process->state() != QProcess::Running)
                break;
            QTest::qWait(20);
        }
        if (said.contains(" running") && process->state() == QProcess::Running && WaitForPort(port, *process))
            return PortStart::Started;
        said += process->readAll();
        process->kill();
        process->waitForFinished(2000);
        process.reset();
        if (said.contains("Address already in use"))
            return PortStart::PortTaken;
        qWarning("broker did not start: %s", said.constData());
        return PortStart::Failed;
    }

    QString Url(const QString &scheme = QStringLiteral("mqtt"), const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return QStringLiteral("%1://%2:%3").arg(scheme, host).arg(port);
    }

    void Stop()
    {
        if (!process)
            return;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished(2000);
        process.reset();
    }

    ~TestBroker() { Stop(); }
};

// Empty when the broker and its tools are installed; else one line naming
// what is missing and its Debian package.
inline QString MissingBrokerTools(const QStringList &tools = {QStringLiteral("mosquitto"), QStringLiteral("mosquitto_passwd")})
{
    QStringList missing;
    for (const QString &tool : tools) {
        if (!QStandardPaths::findExecutable(tool).isEmpty()
            || !QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")}).isEmpty())
            continue;
        const QString package = tool == QLatin1String("mosquitto_sub") || tool == QLatin1String("mosquitto_pub")
                                    ? QStringLiteral("mosquitto-clients")
                                    : QStringLiteral("mosquitto");
        missing << QStringLiteral("%1 (Debian package %2)").arg(tool, package);
    }
    return missing.isEmpty() ? QString() : QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "));
}

// A self-signed certificate for "localhost" (and 127.0.0.1), made with openssl.
inline bool MakeCertificate(const QString &folder)
{
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"), QStringLiteral("-keyout"),
                   folder + QStringLiteral("/key.pem"), QStringLiteral("-out"), folder + QStringLiteral("/cert.pem")});
    return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
}

// A settings file with these lines; returns its path.
inline QString WriteSettings(const QString &folder, const QStringList &lines)
{
    QDir().mkpath(folder + QStringLiteral("/Dobrant"));
    const QString path = folder + QStringLiteral("/Dobrant/Dobrant.conf");
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(lines.join(QLatin1Char('\n')).toUtf8() + "\n");
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}
