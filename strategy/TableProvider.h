#pragma once

#include "strategy/Solver.h"

#include <QObject>
#include <memory>
#include <thread>

namespace strategy {

// The process's one strategy table, loaded (or built) on a worker thread the
// first time something asks for it; never at start-up, never on the GUI thread.
// Owned by the application object; ready() comes on the thread that asked.
class TableProvider : public QObject {
    Q_OBJECT
public:
    static TableProvider &instance();
    ~TableProvider() override;

    // Null until the table is ready; the first call starts the loading.
    const StateTable *table();
    bool isLoading() const { return m_worker.joinable() && !m_table; }

signals:
    void ready();

private:
    explicit TableProvider(QObject *parent);
    void start();

    std::unique_ptr<StateTable> m_table;
    std::thread m_worker;
};

} // namespace strategy
