/*
 * Names the application and sweeps interrupted writes out of the folders of the best results and
 * the strategy table, asking the stores themselves for their paths.
 */
#include "app/AppSetup.h"

#include "results/BestResults.h"
#include "rules/StoredFiles.h"
#include "strategy/TableCache.h"

#include <QApplication>
#include <QFileInfo>

void ConfigureApplication()
{
    QApplication::setApplicationName(QStringLiteral("Dobrant"));
}

void ClearStoredLeftovers()
{
    // The temporary files carry six random characters after the name.
    ClearLeftovers(QFileInfo(BestResultsStore().filePath()).absolutePath(),
                   {QStringLiteral("best-results.txt.??????"), QStringLiteral("best-results.lock.rmlock")});
    // Each question mark matches exactly one character, so the finished strategy-table.bin is not
    // matched.
    ClearLeftovers(QFileInfo(strategy::DefaultCacheFile()).absolutePath(),
                   {QStringLiteral("strategy-table.bin.??????")});
}
