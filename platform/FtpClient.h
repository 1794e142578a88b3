#pragma once

#include <QString>
#include <functional>

class FtpSession;

// A small blocking FTP client on libcurl: log in, store files under absolute
// paths without changing the server directory, log out. Data connections are
// passive unless `mode` asks for active ones; TLS as `tls` says.
// One client is used by one thread at a time; the upload runs it on a worker
// thread, so the work events and shouldStop are called on that thread.
// File names go to the server as Windows-1252 bytes. Every failure throws
// std::runtime_error with a readable text that never holds the password.
// libcurl itself lives in the module dobrant_ftp, loaded on the first connect.
class FtpClient {
public:
    enum class WorkMode { Read, Write };

    FtpClient();
    ~FtpClient();
    FtpClient(const FtpClient &) = delete;
    FtpClient &operator=(const FtpClient &) = delete;

    QString host;
    int port = 21;
    QString userName;
    QString password;

    // Passive: we open the data connections (EPSV, then PASV), which works
    // behind NAT. Active: the server connects back to us (PORT/EPRT).
    enum class Mode { Passive, Active };
    Mode mode = Mode::Passive;

    // Off: plain FTP. Try: TLS when the server offers it, plain FTP when it
    // does not. Require: TLS or nothing. A certificate that fails the check
    // ends the call in every mode; it never falls back to plain FTP.
    enum class Tls { Off, Try, Require };
    Tls tls = Tls::Try;
    QString caFile; // a certificate file to trust instead of the system's list; empty: the system's

    // What made the last call fail, for a message that says how to mend it.
    // Stopped: shouldStop asked for it.
    enum class Failure { None, Certificate, NoTls, Stopped, Other };
    Failure lastFailure = Failure::None;

    // A server that does not answer or stalls ends the call with an error
    // instead of blocking for ever.
    int connectTimeoutMs = 15000;
    int stallSeconds = 30;

    // Asked at least once a second during every call; true ends the call
    // at once with Failure::Stopped (a cancel, an overall time limit).
    std::function<bool()> shouldStop;

    std::function<void(WorkMode mode, qint64 total)> onWorkBegin;
    std::function<void(WorkMode mode, qint64 count)> onWork; // bytes so far
    std::function<void(WorkMode mode)> onWorkEnd;

    void connect(); // connects and logs in
    bool connected() const { return m_connected; }

    // Stores the whole local file under remotePath ("/folder/name"),
    // replacing a file of that name. The bytes go to a temporary name in
    // the same folder first and are renamed onto remotePath (RNFR/RNTO) only
    // once complete, so a reader never sees half a file under that name.
    // A failure's text names the file as `shownName` (default: the local
    // file's name).
    void put(const QString &localPath, const QString &remotePath, const QString &shownName = QString());

    // Deletes the file at remotePath on the server.
    void remove(const QString &remotePath);

    void disconnect(); // closes the connection; harmless when not connected

private:
    FtpSession *m_session = nullptr;
    bool m_connected = false;
};
