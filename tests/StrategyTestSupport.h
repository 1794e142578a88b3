// One strategy table per test program: read from a cache in the build tree,
// built there by whichever test program comes first.
#pragma once

#include "strategy/TableCache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

inline QString StrategyTestCacheHome()
{
    return QDir::currentPath() + QStringLiteral("/test-cache");
}

inline const strategy::StateTable &SharedTestTable()
{
    static const strategy::StateTable table = [] {
        qputenv("XDG_CACHE_HOME", StrategyTestCacheHome().toLocal8Bit());
        return strategy::LoadOrBuildTable(strategy::DefaultCacheFile());
    }();
    return table;
}

// The set-up of a test that plays computer seats: the choice file in a
// private place, the table from the tests' cache, the dice pictures at hand.
inline bool PrepareComputerSeatTest(const QTemporaryDir &config)
{
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    return !SharedTestTable().isEmpty() && QFile::exists(QStringLiteral("images/1.bmp"));
}
