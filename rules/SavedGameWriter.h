#pragma once

#include "rules/SavedGame.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <functional>
#include <optional>
#include <thread>

// Writes the saved game on a thread of its own, so that no step of the game
// waits for the disk. Steps that come while a write runs are folded: only the
// newest is written next. Work runs in the order it was asked for: a drop
// asked after a write removes what that write left, and a write still waiting
// when a drop comes is never made. Destroying the writer finishes what was
// asked, then joins the thread.
//
// The signals come from the writer's thread; connected to an object of the
// GUI thread they arrive there queued.
class SavedGameWriter : public QObject {
    Q_OBJECT
public:
    // folder empty: the user's state folder.
    explicit SavedGameWriter(const QString &folder = QString(), QObject *parent = nullptr);
    ~SavedGameWriter() override;

    // Only for reading and looking: writes and drops go through the writer.
    const SavedGameFile &file() const { return m_file; }

    // Cheap on the caller's side: the game is encoded and written on the writer's thread.
    void write(SavedGame game);
    void drop();
    // Temporary files of writes that never finished, older than a minute.
    void clearLeftovers();

    // Blocks until everything asked for so far is done. For reading the file
    // in the order of the steps, and for tests.
    void waitUntilIdle();

    // Called on the writer's thread before each write; tests hold a write with it.
    void setBeforeWrite(std::function<void(qint64 serial)> hook);

signals:
    void written(qint64 serial);
    void writeFailed(const QString &error);
    void dropped();
    void dropFailed(const QString &error);

private:
    void run();
    bool hasWork() const;

    SavedGameFile m_file;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_idle;
    std::optional<SavedGame> m_pending; // the newest game not yet written
    bool m_dropPending = false;         // done before m_pending, which came after it
    bool m_clearPending = false;
    bool m_busy = false;
    bool m_stop = false;
    std::function<void(qint64)> m_beforeWrite;
    std::thread m_thread;
};
