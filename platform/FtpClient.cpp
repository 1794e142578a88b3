/*
 * Passes FTP calls on to a session object made by a module loaded at run time. connect makes a
 * fresh session and sets m_connected only after the login; put and remove throw before that. The
 * client owns the session, and disconnect deletes it.
 */
#include "platform/FtpClient.h"

#include "platform/FtpSession.h"

#include "platform/InstallPaths.h"

#include <QCoreApplication>
#include <QLibrary>
#include <stdexcept>

namespace {

FtpSession *newSession()
{
    // Loaded once and kept: the module holds libcurl for the rest of the run.
    static QLibrary module(ModulePath(QStringLiteral("dobrant_ftp")));
    using Factory = FtpSession *(*)();
    auto create = reinterpret_cast<Factory>(module.resolve("dobrant_create_ftp_session"));
    // A null result covers both a module that did not load and one that lacks the function.
    if (!create)
        throw std::runtime_error(
            QCoreApplication::translate("FtpClient", "The FTP part of Dobrant could not be loaded: %1").arg(module.errorString()).toStdString());
    return create();
}

} // namespace

FtpClient::FtpClient() = default;

FtpClient::~FtpClient()
{
    disconnect();
}

void FtpClient::connect()
{
    // Connecting again drops the old session first, as its pointer is about to be overwritten.
    disconnect();
    lastFailure = Failure::None;
    m_session = newSession();
    try {
        m_session->connect(*this);
    } catch (...) {
        // A failed login leaves no session behind, and the caller still gets the original
        // exception.
        disconnect();
        throw;
    }
    m_connected = true;
}

void FtpClient::put(const QString &localPath, const QString &remotePath, const QString &shownName)
{
    if (!m_connected || !m_session)
        throw std::runtime_error("Not connected to the FTP server");
    m_session->put(*this, localPath, remotePath, shownName);
}

void FtpClient::remove(const QString &remotePath)
{
    if (!m_connected || !m_session)
        throw std::runtime_error("Not connected to the FTP server");
    m_session->remove(*this, remotePath);
}

void FtpClient::disconnect()
{
    m_connected = false;
    delete m_session; // closes the control connection
    m_session = nullptr;
}
