#pragma once

#include "strategy/Solver.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace strategy {

// The table on disk: a header naming the format, a digest of the rules it
// was built from, the values, and a digest over all of it. Anything that does
// not check out is refused, so a damaged or stale file is rebuilt, never used.
QString DefaultCacheFile(); // $XDG_CACHE_HOME/Dobrant/strategy-table.bin

QByteArray RulesFingerprint();
bool SaveTable(const StateTable &table, const QString &path, QString *error = nullptr);
std::optional<StateTable> LoadTable(const QString &path, QString *why = nullptr);

// The cached table when it checks out; otherwise a fresh build, written back.
// built (when given) says which happened.
StateTable LoadOrBuildTable(const QString &path, bool *built = nullptr);

} // namespace strategy
