// The statistics window lives in a module of its own, loaded the first time it
// is opened, so that Qt Charts is no part of the game's start-up.
#include "StatisticsWindow.h"

extern "C" Q_DECL_EXPORT QWidget *dobrant_create_statistics_window(const StatisticsHooks *hooks, QWidget *parent)
{
    return new StatisticsWindow(*hooks, parent);
}
