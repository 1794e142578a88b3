/*
 * Opens files for reading only after checking that they are regular ones, and clears old leftovers
 * from a folder. Failures come back as return values, with a reason where the caller asked for
 * one.
 */
#include "rules/StoredFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OpenRegularFile(QFile &file, const QString &path, QString *why)
{
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The open descriptor is checked, not the path, so the file tested is the file read even if
    // the path changes meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (why)
            *why = QStringLiteral("is not a regular file");
        return false;
    }
    // Non-blocking mode was needed for the open alone; later reads should behave as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (why)
            *why = file.errorString();
        return false;
    }
    return true;
}

bool IsSpecialFile(const QString &path)
{
    struct stat st {};
    // A path that cannot be examined, such as a missing one, counts as not special.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return !S_ISREG(st.st_mode);
}

int ClearLeftovers(const QString &folder, const QStringList &patterns, int minAgeSeconds)
{
    // Younger files are spared, since a write to them may still be under way.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-minAgeSeconds);
    int removed = 0;
    const QFileInfoList found = QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : found)
        if (info.lastModified().toUTC() <= before && QFile::remove(info.absoluteFilePath()))
            ++removed;
    return removed;
}
