// The libcurl side of the FTP client, kept in a module of its own so that
// libcurl loads with the first upload and not at start-up.
#include "platform/FtpClient.h"
#include "platform/FtpSession.h"

#include "net/Ansi.h"
#include "rules/CellText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>
#include <curl/curl.h>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

struct Transfer {
    FtpClient *client = nullptr;
    QFile *file = nullptr;
    qint64 reported = 0;
    bool stopped = false; // shouldStop ended the call
};

size_t readBlock(char *buffer, size_t size, size_t count, void *userData)
{
    auto *t = static_cast<Transfer *>(userData);
    const qint64 got = t->file->read(buffer, qint64(size * count));
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

int progress(void *userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent)
{
    auto *t = static_cast<Transfer *>(userData);
    if (t->client->shouldStop && t->client->shouldStop()) {
        t->stopped = true;
        return 1;
    }
    if (t->file && sent > t->reported) {
        t->reported = sent;
        if (t->client->onWork)
            t->client->onWork(FtpClient::WorkMode::Write, sent);
    }
    return 0;
}

// The server's replies: whether it took "AUTH TLS" (reply 234), and its last
// reply, which says why a command failed far better than libcurl's guesses.
struct Replies {
    bool encrypted = false;
    QByteArray previous;
    QByteArray last;
};

size_t replyLine(char *buffer, size_t size, size_t count, void *userData)
{
    auto *r = static_cast<Replies *>(userData);
    const size_t length = size * count;
    const QByteArray line = QByteArray(buffer, qsizetype(length)).trimmed();
    if (line.size() >= 3 && std::isdigit(uchar(line[0])) && std::isdigit(uchar(line[1])) && std::isdigit(uchar(line[2]))) {
        if (line.startsWith("234"))
            r->encrypted = true;
        r->previous = r->last;
        r->last = line.left(300);
    }
    return length;
}

class CurlFtpSession final : public FtpSession {
public:
    CurlFtpSession()
    {
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!initialised)
            fail(QStringLiteral("The FTP library could not be initialised"));
    }
    ~CurlFtpSession() override { disconnect(); }

    void connect(FtpClient &client) override;
    void put(FtpClient &client, const QString &localPath, const QString &remotePath,
             const QString &shownName) override;
    void remove(FtpClient &client, const QString &remotePath) override;
    void disconnect() override;

private:
    QByteArray urlFor(const FtpClient &client, const QString &remotePath) const;
    void setCommonOptions(const FtpClient &client);
    void perform(FtpClient &client, Transfer &t, const QString &what);
    void replaceByRenaming(FtpClient &client, const QString &temporary, const QString &remotePath, const QString &what);

    CURL *m_curl = nullptr;
    char m_error[CURL_ERROR_SIZE] = {};
    Replies m_replies;
};

} // namespace

QByteArray CurlFtpSession::urlFor(const FtpClient &client, const QString &remotePath) const
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(client.host, QUrl::StrictMode);
    url.setPort(client.port);
    if (client.host.isEmpty() || !url.isValid())
        fail(QStringLiteral("\"%1\" is not a valid host name").arg(client.host));
    if (HasControlCharacter(remotePath))
        fail(QStringLiteral("A file name on the server must not hold control characters"));
    // The path after the host's "/" starts with another "/", so the server
    // takes it as absolute; each part is percent-encoded so that blanks, "#"
    // or "?" in a file name stay part of it. Names travel as Windows-1252
    // bytes, the same bytes the score-board data file gives for them.
    QByteArray path;
    const QStringList parts = remotePath.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            path += '/';
        path += toAnsi(parts[i]).toPercentEncoding();
    }
    return url.toEncoded() + '/' + path;
}

void CurlFtpSession::setCommonOptions(const FtpClient &client)
{
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "ftp");
    const QByteArray user = client.userName.toUtf8();
    const QByteArray pass = client.password.toUtf8();
    curl_easy_setopt(m_curl, CURLOPT_USERNAME, user.constData()); // libcurl keeps its own copies
    curl_easy_setopt(m_curl, CURLOPT_PASSWORD, pass.constData());
    const long useSsl = client.tls == FtpClient::Tls::Off   ? long(CURLUSESSL_NONE)
                        : client.tls == FtpClient::Tls::Try ? long(CURLUSESSL_TRY)
                                                            : long(CURLUSESSL_ALL);
    curl_easy_setopt(m_curl, CURLOPT_USE_SSL, useSsl);
    if (!client.caFile.isEmpty()) {
        const QByteArray caFile = QFile::encodeName(client.caFile);
        curl_easy_setopt(m_curl, CURLOPT_CAINFO, caFile.constData()); // libcurl keeps its own copy
    }
    // Passive (EPSV, then PASV) unless asked otherwise: behind NAT, which is
    // nearly every player, the server cannot connect back to us.
    curl_easy_setopt(m_curl, CURLOPT_FTPPORT, client.mode == FtpClient::Mode::Active ? "-" : nullptr);
    curl_easy_setopt(m_curl, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, replyLine);
    curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, &m_replies);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(m_curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, long(client.connectTimeoutMs));
    curl_easy_setopt(m_curl, CURLOPT_ACCEPTTIMEOUT_MS, long(client.connectTimeoutMs));
    curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(client.stallSeconds));
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, long(client.stallSeconds));
}

void CurlFtpSession::perform(FtpClient &client, Transfer &t, const QString &what)
{
    m_error[0] = '\0';
    m_replies.previous.clear();
    m_replies.last.clear();
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L); // shouldStop is asked even while waiting
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &t);
    const CURLcode code = curl_easy_perform(m_curl);
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, nullptr);
    if (code == CURLE_OK)
        return;
    bool certificate = false;
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        client.lastFailure = FtpClient::Failure::Certificate;
        certificate = true;
        break;
    case CURLE_USE_SSL_FAILED:
        client.lastFailure = FtpClient::Failure::NoTls;
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        client.lastFailure = t.stopped ? FtpClient::Failure::Stopped : FtpClient::Failure::Other;
        break;
    default:
        client.lastFailure = FtpClient::Failure::Other;
        break;
    }
    // libcurl's result text says what kind of failure it was; its error
    // buffer holds the first line it logged, often a harmless one, so it is
    // only shown for certificates, where it names the problem.
    QString detail = QString::fromLatin1(curl_easy_strerror(code));
    const QString logged = QString::fromLocal8Bit(m_error).trimmed();
    if (certificate && !logged.isEmpty())
        detail += QStringLiteral(" (%1)").arg(logged);
    QString text = QStringLiteral("%1: %2").arg(what, detail);
    if (!m_replies.last.isEmpty() && client.lastFailure != FtpClient::Failure::Stopped)
        text += QStringLiteral(". The server's last reply: %1").arg(fromAnsi(m_replies.last));
    fail(text);
}

void CurlFtpSession::connect(FtpClient &client)
{
    disconnect();
    m_curl = curl_easy_init();
    if (!m_curl)
        fail(QStringLiteral("The FTP library could not be initialised"));
    setCommonOptions(client);
    const QByteArray url = urlFor(client, QString());
    curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
    // Logging in and asking for the directory only: no transfer.
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    m_replies.encrypted = false;
    Transfer t{&client, nullptr, 0};
    try {
        perform(client, t, QCoreApplication::translate("FtpModule", "Cannot log in to the FTP server %1").arg(client.host));
    } catch (...) {
        disconnect();
        throw;
    }
    // libcurl 7.87 and 7.88 (Debian 12) send no data over an active data
    // connection under TLS; once the log-in went encrypted, the server opens
    // a passive one instead.
    if (m_replies.encrypted)
        curl_easy_setopt(m_curl, CURLOPT_FTPPORT, nullptr);

}

void CurlFtpSession::put(FtpClient &client, const QString &localPath, const QString &remotePath,
                         const QString &shownName)
{
    QFile file(localPath);
    if (localPath.isEmpty())
        fail(QCoreApplication::translate("FtpModule", "No file to send was given"));
    // Only a plain file has an end: a device or a pipe could send for ever.
    if (!QFileInfo(localPath).isFile())
        fail(QCoreApplication::translate("FtpModule", "Cannot read the file \"%1\": it is not a plain file").arg(localPath));
    if (!file.open(QIODevice::ReadOnly))
        fail(QCoreApplication::translate("FtpModule", "Cannot read the file \"%1\": %2").arg(localPath, file.errorString()));
    const qint64 size = file.size();

    // The bytes land under a name of their own in the same folder, and only
    // a complete file is renamed onto the final name: a reader never meets
    // half a file there, and two senders never write into one file.
    const qsizetype slash = remotePath.lastIndexOf(QLatin1Char('/'));
    const QString temporary = remotePath.left(slash + 1) + QStringLiteral("dobran_part_")
        + QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, QLatin1Char('0'))
        + QStringLiteral(".tmp");
    const QByteArray url = urlFor(client, temporary);
    urlFor(client, remotePath); // refuses a final name the commands could not carry
    curl_slist *rename = nullptr;
    rename = curl_slist_append(rename, QByteArray("RNFR " + toAnsi(temporary)).constData());
    rename = curl_slist_append(rename, QByteArray("RNTO " + toAnsi(remotePath)).constData());

    Transfer t{&client, &file, 0};
    curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_APPEND, 0L);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, readBlock);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, &t);
    curl_easy_setopt(m_curl, CURLOPT_POSTQUOTE, rename);

    if (client.onWorkBegin)
        client.onWorkBegin(FtpClient::WorkMode::Write, size);
    const auto forget = [&] {
        curl_easy_setopt(m_curl, CURLOPT_POSTQUOTE, nullptr);
        curl_easy_setopt(m_curl, CURLOPT_READDATA, nullptr);
        curl_slist_free_all(rename);
        rename = nullptr;
    };
    const QString what = QCoreApplication::translate("FtpModule", "Cannot store %1 on the FTP server %2 as %3")
                             .arg(shownName.isEmpty() ? QStringLiteral("\"%1\"").arg(QFileInfo(localPath).fileName())
                                                      : shownName,
                                  client.host, remotePath);
    try {
        perform(client, t, what);
    } catch (...) {
        // Some servers (Windows ones among them) rename nothing onto an
        // existing file: RNFR was taken (350) and RNTO refused. Then the old
        // file goes first; a reader meets no file for a moment, never half a one.
        const bool renameRefused = client.lastFailure == FtpClient::Failure::Other
            && m_replies.previous.startsWith("350") && m_replies.last.startsWith('5');
        forget();
        if (!renameRefused)
            throw;
        replaceByRenaming(client, temporary, remotePath, what);
    }
    forget();
    // The last block may finish before libcurl reports progress again.
    if (size > t.reported && client.onWork)
        client.onWork(FtpClient::WorkMode::Write, size);
    if (client.onWorkEnd)
        client.onWorkEnd(FtpClient::WorkMode::Write);
}

void CurlFtpSession::replaceByRenaming(FtpClient &client, const QString &temporary, const QString &remotePath,
                                       const QString &what)
{
    curl_slist *commands = nullptr;
    commands = curl_slist_append(commands, QByteArray("DELE " + toAnsi(remotePath)).constData());
    commands = curl_slist_append(commands, QByteArray("RNFR " + toAnsi(temporary)).constData());
    commands = curl_slist_append(commands, QByteArray("RNTO " + toAnsi(remotePath)).constData());
    const QByteArray folder = urlFor(client, remotePath.left(remotePath.lastIndexOf(QLatin1Char('/')) + 1));
    curl_easy_setopt(m_curl, CURLOPT_URL, folder.constData());
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L); // the commands alone, no transfer
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, commands);
    Transfer t{&client, nullptr, 0};
    const auto forget = [&] {
        curl_easy_setopt(m_curl, CURLOPT_QUOTE, nullptr);
        curl_slist_free_all(commands);
    };
    try {
        perform(client, t, what);
    } catch (...) {
        forget();
        throw;
    }
    forget();
}

void CurlFtpSession::remove(FtpClient &client, const QString &remotePath)
{
    const QByteArray folder = urlFor(client, remotePath.left(remotePath.lastIndexOf(QLatin1Char('/')) + 1));
    curl_slist *commands = curl_slist_append(nullptr, QByteArray("DELE " + toAnsi(remotePath)).constData());
    curl_easy_setopt(m_curl, CURLOPT_URL, folder.constData());
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L); // the command alone, no transfer
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, commands);
    Transfer t{&client, nullptr, 0};
    const auto forget = [&] {
        curl_easy_setopt(m_curl, CURLOPT_QUOTE, nullptr);
        curl_slist_free_all(commands);
    };
    try {
        perform(client, t, QStringLiteral("Cannot delete %1 on the FTP server %2").arg(remotePath, client.host));
    } catch (...) {
        forget();
        throw;
    }
    forget();
}

void CurlFtpSession::disconnect()
{
    if (m_curl) {
        curl_easy_cleanup(m_curl); // closes the cached control connection
        m_curl = nullptr;
    }
}

extern "C" Q_DECL_EXPORT FtpSession *dobrant_create_ftp_session()
{
    return new CurlFtpSession();
}
