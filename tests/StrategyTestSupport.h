// One strategy table per test program: read from a cache in the build tree,
// built there by whichever test program comes first.
#pragma once

#include "strategy/TableCache.h"

#include <QDir>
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
