/*
 * Hands out one shared table, loaded or built on a worker thread at the first table() call and
 * passed back through a queued call that sets m_table and then emits ready().
 */
#include "strategy/TableProvider.h"

#include "strategy/TableCache.h"

#include <QCoreApplication>
#include <QPointer>

namespace strategy {

TableProvider &TableProvider::instance()
{
    static QPointer<TableProvider> provider;
    if (!provider)
        provider = new TableProvider(QCoreApplication::instance());
    return *provider;
}

TableProvider::TableProvider(QObject *parent)
    : QObject(parent)
{
}

TableProvider::~TableProvider()
{
    // A build still running at exit is waited for: it touches nothing but its own data.
    if (m_worker.joinable())
        m_worker.join();
}

const StateTable *TableProvider::table()
{
    // The thread stays joinable after its work is done, so loading starts only once.
    if (!m_table && !m_worker.joinable())
        start();
    return m_table.get();
}

void TableProvider::start()
{
    const QString path = DefaultCacheFile();
    m_worker = std::thread([this, path] {
        auto table = std::make_unique<StateTable>(LoadOrBuildTable(path));
        // Queued to this object's thread, so the worker never writes m_table itself and no lock is
        // needed.
        QMetaObject::invokeMethod(
            this, [this, t = table.release()] {
                m_table.reset(t);
                emit ready();
            },
            Qt::QueuedConnection);
    });
}

} // namespace strategy
