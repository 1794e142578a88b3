#pragma once

#include "stats/History.h"

#include <QString>
#include <QVector>
#include <optional>

namespace strategy {
class StateTable;
}

// What the optimal strategy scores: the yardstick the statistics show a
// player's games against. Worked out by playing many games with the
// strategy table (as `dobrant-advisor simulate` does), kept in the cache.
namespace history {

struct Reference {
    int games = 0;
    double mean = 0;
    QVector<int> totals;                          // how many games ended on each total, 0..MaxTotal
    std::array<double, Categories> categoryMean{};
    double bonusRate = 0;
    static constexpr int MaxTotal = 375;
};

// Plays the games (seeded, so the figures are always the same).
Reference SimulateReference(const strategy::StateTable &table, int games);

QString ReferenceCacheFile(); // $XDG_CACHE_HOME/Dobrant/optimal-distribution.txt
std::optional<Reference> LoadReference(const QString &path);
bool SaveReference(const Reference &r, const QString &path);

// The cached reference when it checks out, else loads the strategy table,
// plays the games and caches them. Slow the first time: call it off the GUI thread.
Reference LoadOrBuildReference(int games = 20000);

} // namespace history
