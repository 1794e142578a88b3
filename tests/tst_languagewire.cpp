// A LAN game between a program in German and one in English says on the wire
// exactly what two English programs say: two real processes, real loopback
// TCP, and this test in the middle passing the bytes on and keeping them.
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The bytes of one game, each direction joined in order of arrival. Relay writes here through a
// plain pointer, so a Wire must outlive its Relay.
struct Wire {
    QByteArray toServer;
    QByteArray toClient;
};

// Passes bytes between the client and the server, keeping a copy of each direction.
class Relay : public QObject {
public:
    Relay(int serverPort, Wire *wire)
        : m_serverPort(serverPort)
        , m_wire(wire)
    {
        // Port 0 lets the system choose a free port, so port() has a meaningful answer only after
        // this call.
        m_listener.listen(QHostAddress::LocalHost, 0);
        connect(&m_listener, &QTcpServer::newConnection, this, &Relay::accept);
    }

    int port() const { return m_listener.serverPort(); }

private:
    void accept()
    {
        QTcpSocket *client = m_listener.nextPendingConnection();
        auto *server = new QTcpSocket(this);
        // Returns before the connection stands. Bytes the client sends meanwhile are buffered by
        // the socket's write() and go out once it is connected.
        server->connectToHost(QHostAddress::LocalHost, quint16(m_serverPort));
        connect(client, &QTcpSocket::readyRead, this, [this, client, server] {
            const QByteArray bytes = client->readAll();
            m_wire->toServer += bytes;
            server->write(bytes);
        });
        connect(server, &QTcpSocket::readyRead, this, [this, client, server] {
            const QByteArray bytes = server->readAll();
            m_wire->toClient += bytes;
            client->write(bytes);
        });
        // Each side's close is passed to the other. disconnectFromHost() first sends what is still
        // waiting to be written, so the last bytes of a game are not cut off.
        connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
        connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    }

    QTcpServer m_listener;
    int m_serverPort;
    Wire *m_wire;
};

// Returns without waiting for the program to start; a failed start shows up later as the state
// NotRunning. The caller owns the process, and destroying a running QProcess kills it.
std::unique_ptr<QProcess> StartPeer(const QString &role, int port, const QString &language, const QString &home)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The language settings of whoever runs the test must not reach the peer; of these four only
    // LANGUAGE is set again, from the argument.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Each machine has a home of its own: settings, saved game, best results.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
        env.insert(QLatin1String(name), home + QLatin1Char('/') + QLatin1String(name));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    QStringList args{role};
    // Port 0 means no port argument: the server gets just "server", the client for example "client
    // 40123".
    if (port != 0)
        args << QString::number(port);
    p->start(QCoreApplication::applicationDirPath() + QStringLiteral("/lang_peer"), args);
    return p;
}

} // namespace

class TestLanguageWire : public QObject {
    Q_OBJECT

    // One scripted game, the server in one language and the client in another.
    bool Play(const QString &serverLanguage, const QString &clientLanguage, Wire *wire, QByteArray *shown = nullptr)
    {
        // Declared before the processes and so destroyed after them: the folders stay while a peer
        // may still use them.
        QTemporaryDir home;
        if (!home.isValid())
            return false;
        // The server finds a port of its own and says which.
        std::unique_ptr<QProcess> server = StartPeer(QStringLiteral("server"), 0, serverLanguage, home.filePath("server"));
        QByteArray serverOut;
        connect(server.get(), &QProcess::readyRead, this, [&] { serverOut += server->readAll(); });
        // With MultilineOption ^ and $ match at every line, so "ready 40123" is found among other
        // output and captures "40123".
        const QRegularExpression ready(QStringLiteral("^ready (\\d+)$"), QRegularExpression::MultilineOption);
        // A server that exits early ends the wait at once instead of after 20 seconds; the second
        // match then tells that exit from a ready server.
        if (!QTest::qWaitFor([&] { return ready.match(QString::fromUtf8(serverOut)).hasMatch() || server->state() == QProcess::NotRunning; }, 20000)
            || !ready.match(QString::fromUtf8(serverOut)).hasMatch()) {
            qWarning() << "server:" << serverOut;
            return false;
        }
        const int port = ready.match(QString::fromUtf8(serverOut)).captured(1).toInt();
        // Must exist before the client starts, because the client is given the relay's port and
        // not the server's.
        Relay relay(port, wire);
        std::unique_ptr<QProcess> client = StartPeer(QStringLiteral("client"), relay.port(), clientLanguage, home.filePath("client"));
        QByteArray clientOut;
        connect(client.get(), &QProcess::readyRead, this, [&] { clientOut += client->readAll(); });
        // The wait runs the event loop, and the relay passes bytes on only while that loop runs.
        const bool finished = QTest::qWaitFor(
            [&] { return server->state() == QProcess::NotRunning && client->state() == QProcess::NotRunning; }, 60000);
        if (!finished) {
            server->kill();
            client->kill();
            server->waitForFinished();
            client->waitForFinished();
        }
        serverOut += server->readAll();
        clientOut += client->readAll();
        const bool ok = finished && server->exitCode() == 0 && client->exitCode() == 0 && serverOut.contains("done\n")
                        && clientOut.contains("done\n");
        if (!ok)
            qWarning() << "server:" << serverOut << "client:" << clientOut;
        // Filled for a failed game too, but left untouched when the server never became ready.
        if (shown)
            *shown = serverOut + clientOut;
        return ok;
    }

private slots:
    void germanAndEnglishSayTheSameBytes_data()
    {
        QTest::addColumn<QString>("serverLanguage");
        QTest::addColumn<QString>("clientLanguage");
        QTest::newRow("German server, English client") << "de" << "en";
        QTest::newRow("English server, German client") << "en" << "de";
        QTest::newRow("both German") << "de" << "de";
    }

    void germanAndEnglishSayTheSameBytes()
    {
        // Set-up words, counts, nicknames, dice and chat travel byte for byte
        // as between two English programs, in both directions.
        QFETCH(QString, serverLanguage);
        QFETCH(QString, clientLanguage);
        Wire english;
        QVERIFY(Play(QStringLiteral("en"), QStringLiteral("en"), &english));
        QVERIFY(english.toClient.contains("ThePlayersAre:"));
        QVERIFY(english.toServer.contains("HowManyPlayers"));
        QVERIFY(english.toClient.contains("hallo") && english.toServer.contains("servus"));
        // Zero would also divide evenly; the contains checks above rule out empty recordings,
        // which would otherwise compare equal below.
        QVERIFY(english.toClient.size() % 368 == 0 && english.toServer.size() % 368 == 0);

        Wire mixed;
        QByteArray shown;
        QVERIFY(Play(serverLanguage, clientLanguage, &mixed, &shown));
        // Every row has at least one German peer, so this proves the translation was in use;
        // without it, two English runs would pass. The escapes are the UTF-8 bytes of ü.
        QVERIFY2(shown.contains("throw button: W\xc3\xbcrfeln\n"), shown.constData());
        QCOMPARE(mixed.toClient.toHex(), english.toClient.toHex());
        QCOMPARE(mixed.toServer.toHex(), english.toServer.toHex());
    }
};

QTEST_GUILESS_MAIN(TestLanguageWire)
#include "tst_languagewire.moc"
