// The libcurl side of the FTP client, kept in a module of its own so that
// libcurl loads with the first upload and not at start-up.
#include "platform/FtpClient.h"
#include "platform/FtpSession.h"

#include "net/Ansi.h"
#include "rules/functions.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <curl/curl.h>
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
    if (sent > t->reported) {
        t->reported = sent;
        if (t->client->onWork)
            t->client->onWork(FtpClient::WorkMode::Write, sent);
    }
    return 0;
}
size_t replyLine(char *buffer, size_t size, size_t count, void *userData)
{
    const size_t length = size * count;
    if (length >= 4 && std::memcmp(buffer, "234 ", 4) == 0)
        *static_cast<bool *>(userData) = true;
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
    void put(FtpClient &client, const QString &localPath, const QString &remotePath) override;
    void disconnect() override;

private:
    QByteArray urlFor(const FtpClient &client, const QString &remotePath) const;
    void setCommonOptions(const FtpClient &client);
    void perform(FtpClient &client, const QString &what);

    CURL *m_curl = nullptr;
    char m_error[CURL_ERROR_SIZE] = {};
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
    curl_easy_setopt(m_curl, CURLOPT_FTPPORT, "-"); // active mode
    curl_easy_setopt(m_curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, long(client.connectTimeoutMs));
    curl_easy_setopt(m_curl, CURLOPT_ACCEPTTIMEOUT_MS, long(client.connectTimeoutMs));
    curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(client.stallSeconds));
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, long(client.stallSeconds));
}

void CurlFtpSession::perform(FtpClient &client, const QString &what)
{
    m_error[0] = '\0';
    const CURLcode code = curl_easy_perform(m_curl);
    if (code == CURLE_OK)
        return;
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        client.lastFailure = FtpClient::Failure::Certificate;
        break;
    case CURLE_USE_SSL_FAILED:
        client.lastFailure = FtpClient::Failure::NoTls;
        break;
    default:
        client.lastFailure = FtpClient::Failure::Other;
        break;
    }
    QString detail = QString::fromLocal8Bit(m_error).trimmed();
    if (detail.isEmpty())
        detail = QString::fromLatin1(curl_easy_strerror(code));
    fail(QStringLiteral("%1: %2").arg(what, detail));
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
    // The server's replies tell whether it took "AUTH TLS" (reply 234).
    bool encrypted = false;
    curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, replyLine);
    curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, &encrypted);
    try {
        perform(client, QStringLiteral("Cannot log in to the FTP server %1").arg(client.host));
    } catch (...) {
        disconnect();
        throw;
    }
    curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, nullptr);
    // libcurl 7.87 and 7.88 (Debian 12) send no data over an active data
    // connection under TLS; once the log-in went encrypted, the server opens
    // a passive one instead.
    if (encrypted)
        curl_easy_setopt(m_curl, CURLOPT_FTPPORT, nullptr);

}

void CurlFtpSession::put(FtpClient &client, const QString &localPath, const QString &remotePath)
{
    QFile file(localPath);
    if (localPath.isEmpty())
        fail(QStringLiteral("No file to send was given"));
    // Only a plain file has an end: a device or a pipe could send for ever.
    if (!QFileInfo(localPath).isFile())
        fail(QStringLiteral("Cannot read the file \"%1\": it is not a plain file").arg(localPath));
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read the file \"%1\": %2").arg(localPath, file.errorString()));
    const qint64 size = file.size();
    const QByteArray url = urlFor(client, remotePath);

    Transfer t{&client, &file, 0};
    curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_APPEND, 0L);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, readBlock);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, &t);
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &t);

    if (client.onWorkBegin)
        client.onWorkBegin(FtpClient::WorkMode::Write, size);
    try {
        perform(client, QStringLiteral("Cannot store \"%1\" on the FTP server").arg(remotePath));
    } catch (...) {
        curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, nullptr);
        curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 1L);
        throw;
    }
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, nullptr);
    // The last block may finish before libcurl reports progress again.
    if (size > t.reported && client.onWork)
        client.onWork(FtpClient::WorkMode::Write, size);
    if (client.onWorkEnd)
        client.onWorkEnd(FtpClient::WorkMode::Write);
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
