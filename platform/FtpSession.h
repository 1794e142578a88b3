#pragma once

#include <QString>

class FtpClient;

// One FTP connection as the libcurl module makes it. Failures throw
// std::runtime_error; work events go to the client's callbacks.
class FtpSession {
public:
    virtual ~FtpSession() = default;
    virtual void connect(FtpClient &client) = 0;
    virtual void put(FtpClient &client, const QString &localPath, const QString &remotePath,
                     const QString &shownName) = 0;
    virtual void remove(FtpClient &client, const QString &remotePath) = 0;
    virtual void disconnect() = 0;
};
