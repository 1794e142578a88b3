/*
 * Callers only note a request under m_mutex and wake the thread. run() takes all the waiting
 * requests at once, carries them out without the lock and reports by signals.
 */
#include "rules/SavedGameWriter.h"

#include <QMutexLocker>

#include <utility>

SavedGameWriter::SavedGameWriter(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_file(folder)
{
    // Started in the body, when the mutex and conditions that run() uses already exist.
    m_thread = std::thread([this] { run(); });
}

SavedGameWriter::~SavedGameWriter()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    m_thread.join(); // what was asked is done first: the last step is on disk when the program ends
}

bool SavedGameWriter::hasWork() const
{
    return m_pending.has_value() || m_dropPending || m_clearPending;
}

// A waiting drop stays set: it was asked earlier and runs first.
void SavedGameWriter::write(SavedGame game)
{
    QMutexLocker lock(&m_mutex);
    m_pending = std::move(game); // an older step still waiting is passed over
    m_wake.wakeAll();
}

void SavedGameWriter::drop()
{
    QMutexLocker lock(&m_mutex);
    m_pending.reset(); // a step of the game being dropped must not come back after it
    m_dropPending = true;
    m_wake.wakeAll();
}

void SavedGameWriter::clearLeftovers()
{
    QMutexLocker lock(&m_mutex);
    m_clearPending = true;
    m_wake.wakeAll();
}

// Must not be called on the writer's thread, from the hook or a directly connected slot: m_busy is
// set there, and the wait would never end.
void SavedGameWriter::waitUntilIdle()
{
    QMutexLocker lock(&m_mutex);
    while (m_busy || hasWork())
        m_idle.wait(&m_mutex);
}

void SavedGameWriter::setBeforeWrite(std::function<void(qint64)> hook)
{
    QMutexLocker lock(&m_mutex);
    m_beforeWrite = std::move(hook);
}

void SavedGameWriter::run()
{
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (!m_stop && !hasWork())
            m_wake.wait(&m_mutex);
        if (!hasWork())
            return; // stopped, and nothing is left to do
        const bool clear = std::exchange(m_clearPending, false);
        const bool drop = std::exchange(m_dropPending, false);
        std::optional<SavedGame> game = std::exchange(m_pending, std::nullopt);
        // Copied under the lock, so setBeforeWrite() can replace the hook while this one runs.
        const std::function<void(qint64)> beforeWrite = m_beforeWrite;
        m_busy = true;
        // Callers can leave new requests during the disk work; the next round picks them up.
        lock.unlock();

        if (clear)
            m_file.clearLeftovers();
        if (drop) {
            QString error;
            if (m_file.discard(&error))
                emit dropped();
            else
                emit dropFailed(error);
        }
        if (game) {
            if (beforeWrite)
                beforeWrite(game->serial);
            QString error;
            if (m_file.write(*game, &error))
                emit written(game->serial);
            else
                emit writeFailed(error);
        }

        lock.relock();
        m_busy = false;
        if (!hasWork())
            m_idle.wakeAll();
    }
}
