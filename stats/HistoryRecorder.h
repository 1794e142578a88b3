#pragma once

#include "stats/History.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QThread;
namespace strategy {
class StateTable;
}

namespace history {

class HistoryWriter;

// Writes every finished game of the program's game into the history. It
// follows the game's events: a game that ends is taken down from the model at
// once (seats, scores, ranking, the human seats' decisions) and written on a
// worker thread of its own, one transaction per game; a game that does not
// end is never written. The worker is joined when the recorder goes.
class HistoryRecorder : public QObject {
    Q_OBJECT
public:
    explicit HistoryRecorder(QObject *parent = nullptr, const QString &path = DefaultPath());
    ~HistoryRecorder() override;

    // Where a seat's decisions come from (the review's recorder).
    using DecisionSource = std::function<std::vector<strategy::Decision>(int seat)>;
    void setDecisionSource(DecisionSource source) { m_decisions = std::move(source); }
    // The computer seats' strength ("optimal", "casual") at the game's end.
    void setStrengthSource(std::function<QString()> source) { m_strength = std::move(source); }

    // The finished game of the program's model, as it would be written.
    GameRecord snapshot() const;
    // Writes a game (normally done by the game's end).
    void record(const GameRecord &game);

signals:
    // A game is in the history under this id.
    void recorded(qint64 id);
    // Something the player should read once: the file was set aside, or a
    // game could not be written.
    void notice(const QString &text);

private:
    void gameOver();
    void submit(GameRecord game, const strategy::StateTable *table);
    void ensureWorker();

    QString m_path;
    DecisionSource m_decisions;
    std::function<QString()> m_strength;
    bool m_partial = false; // the game was put back from a save: its early decisions are not known
    QVector<GameRecord> m_waiting; // for the strategy table, to work out the costs
    QThread *m_thread = nullptr;
    HistoryWriter *m_writer = nullptr;
    bool m_failedOnce = false;
};

} // namespace history
