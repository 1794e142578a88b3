/*
 * Turns a finished game into a record and has it written to the history on a separate thread, so
 * play does not wait for the disk. At the end of a game gameOver takes a snapshot, and record
 * passes it to submit, at once or, if a human seat's choices need the strategy table, when that
 * table is ready. HistoryWriter works out the costs and stores the game, and the outcome returns
 * to the application's thread as a signal. The destructor does wait, until the queue is written.
 */
#include "stats/HistoryRecorder.h"

#include "rules/Game.h"
#include "rules/GameEvents.h"
#include "strategy/DiceSets.h"
#include "strategy/TableProvider.h"

#include <QCoreApplication>
#include <QThread>

namespace history {

// Lives on the worker thread and owns its connection there.
class HistoryWriter : public QObject {
public:
    // Runs before the object is moved to the worker, so it opens nothing: a Qt SQL connection must
    // be used on the thread that created it. For that reason write makes the Database on its first
    // call, and then keeps it.
    explicit HistoryWriter(const QString &path)
        : m_path(path)
    {
    }

    // Returns the id, 0 when it failed; *notice and *error as Database::add.
    qint64 write(GameRecord game, const strategy::StateTable *table, QString *notice, QString *error)
    {
        if (table) {
            for (SeatRecord &seat : game.seats) {
                if (seat.kind != Kind::Human || seat.decisions.empty())
                    continue;
                seat.costs.clear();
                for (const strategy::Decision &d : seat.decisions)
                    seat.costs.push_back(strategy::CostOf(*table, d).cost());
            }
        } else {
            // Without the table no cost can be known. Clearing the flag makes Database::insert
            // store NULL and not a sum of 0.
            for (SeatRecord &seat : game.seats)
                seat.costsKnown = false;
        }
        if (!m_db)
            m_db = std::make_unique<Database>(m_path);
        return m_db->add(game, notice, error);
    }

    void shutDown() { m_db.reset(); }

private:
    QString m_path;
    std::unique_ptr<Database> m_db;
};

HistoryRecorder::HistoryRecorder(QObject *parent, const QString &path)
    : QObject(parent)
    , m_path(path)
{
    GameEvents &events = gameEvents();
    connect(&events, &GameEvents::gameCreated, this, [this] { m_partial = false; });
    // A restored game keeps its choices but is stored without points lost, since snapshot sets
    // costsKnown only while m_partial is false.
    connect(&events, &GameEvents::gameRestored, this, [this] { m_partial = true; });
    connect(&events, &GameEvents::gameOver, this, &HistoryRecorder::gameOver);
    connect(&strategy::TableProvider::instance(), &strategy::TableProvider::ready, this, [this] {
        // The list is emptied before the games are handed on, so a second ready signal cannot
        // write them twice.
        const QVector<GameRecord> waiting = std::exchange(m_waiting, {});
        for (const GameRecord &g : waiting)
            submit(g, strategy::TableProvider::instance().table());
    });
}

HistoryRecorder::~HistoryRecorder()
{
    // Games still waiting for the table are written without their costs.
    for (const GameRecord &g : std::exchange(m_waiting, {}))
        submit(g, nullptr);
    if (m_thread) {
        // Queued after every game: the worker writes them all, closes its
        // connection, and ends.
        HistoryWriter *writer = m_writer;
        QMetaObject::invokeMethod(
            m_writer,
            [writer] {
                writer->shutDown();
                QThread::currentThread()->quit();
            },
            Qt::QueuedConnection);
        // The writer may be deleted from here only once its thread has ended. Results still queued
        // for the application's thread then find the QPointer empty and emit nothing.
        m_thread->wait();
        delete m_writer;
        delete m_thread;
    }
}

void HistoryRecorder::ensureWorker()
{
    if (m_thread)
        return;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("history writer"));
    // No parent is given, as Qt does not move an object that has one. The thread's default run is
    // an event loop, which takes the queued games in order.
    m_writer = new HistoryWriter(m_path);
    m_writer->moveToThread(m_thread);
    m_thread->start(QThread::LowPriority);
}

GameRecord HistoryRecorder::snapshot() const
{
    const Game &game = theGame();
    GameRecord g;
    QDateTime now = QDateTime::currentDateTimeUtc();
    g.finished = now.addMSecs(-now.time().msec());
    g.network = game.isNetworkGame();
    const QVector<RankedSeat> ranking = game.ranking();
    QString strength;
    for (int s = 0; s < game.seatCount(); ++s)
        if (game.seat(s).kind == SeatKind::Computer && m_strength && strength.isEmpty())
            strength = m_strength();
    for (int s = 0; s < game.seatCount(); ++s) {
        SeatRecord seat;
        seat.name = game.seat(s).name.trimmed();
        switch (game.seat(s).kind) {
        case SeatKind::Human:
            seat.kind = Kind::Human;
            break;
        case SeatKind::Computer:
            seat.kind = Kind::Computer;
            seat.strength = strength;
            break;
        case SeatKind::Remote:
            seat.kind = Kind::Remote;
            break;
        }
        // A negative score becomes 0. Database::seats joins the scores by shifting and OR, where a
        // -1 would set its neighbours' bits too.
        for (int c = 0; c < Categories; ++c)
            seat.scores[c] = std::max(0, game.score(s, strategy::CategoryRow(c)));
        seat.total = game.grandTotal(s);
        for (const RankedSeat &r : ranking)
            if (r.seat == s)
                seat.place = r.place;
        if (seat.kind == Kind::Human && m_decisions) {
            seat.decisions = m_decisions(s);
            seat.costsKnown = !m_partial;
        }
        g.seats.append(seat);
    }
    return g;
}

void HistoryRecorder::gameOver()
{
    if (!theGame().isOver())
        return;
    record(snapshot());
}

void HistoryRecorder::record(const GameRecord &game)
{
    bool needsTable = false;
    for (const SeatRecord &s : game.seats)
        needsTable = needsTable || (s.kind == Kind::Human && !s.decisions.empty());
    // The costs are worked out from the strategy table; a game that ends
    // before it is loaded waits for it (loading starts here if need be).
    const strategy::StateTable *table = needsTable ? strategy::TableProvider::instance().table() : nullptr;
    if (needsTable && !table) {
        m_waiting.append(game);
        return;
    }
    submit(game, table);
}

void HistoryRecorder::submit(GameRecord game, const strategy::StateTable *table)
{
    ensureWorker();
    // The worker only carries this guard along; it is tested on the application's thread. The
    // table goes as a bare pointer and has to stay valid until the worker has used it.
    QPointer<HistoryRecorder> self(this);
    HistoryWriter *writer = m_writer;
    QMetaObject::invokeMethod(
        m_writer,
        [self, writer, game = std::move(game), table] {
            QString notice;
            QString error;
            const qint64 id = writer->write(game, table, &notice, &error);
            // Back on the recorder's thread, unless it has gone meanwhile.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, id, notice, error] {
                    if (!self)
                        return;
                    // A notice can come with success, when a damaged file was set aside and the
                    // game went into the new one, so it is sent whatever the id.
                    if (!notice.isEmpty())
                        emit self->notice(notice);
                    if (id > 0) {
                        emit self->recorded(id);
                    } else if (!std::exchange(self->m_failedOnce, true)) {
                        // Told once a run: a full disk would otherwise speak after every game.
                        emit self->notice(QCoreApplication::translate("History", "The finished game could not be "
                                                                                 "added to the game history: %1.")
                                              .arg(error));
                    }
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

} // namespace history
