/*
 * Each job gets its own thread and a function that queues its result as an event for this object's
 * thread.
 */
#include "Workers.h"

#include <QCoreApplication>
#include <QPointer>

Workers &Workers::instance()
{
    static QPointer<Workers> workers;
    if (!workers)
        workers = new Workers(QCoreApplication::instance());
    return *workers;
}

Workers::Workers(QObject *parent)
    : QObject(parent)
{
}

Workers::~Workers()
{
    // Joined before the QObject base goes, so running jobs post to a live receiver.
    for (std::thread &t : m_threads)
        t.join();
}

void Workers::run(std::function<void(Post)> job)
{
    Post post = [this](std::function<void()> work) {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    };
    m_threads.emplace_back([job = std::move(job), post] { job(post); });
}
