// What keeping the unfinished game costs a step: the time of one whole write
// (temporary file, sync, rename) of a full 15-seat sheet, and of one read.
#include "rules/SavedGame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

// Runs 200 rounds that write a made-up game and at once read it back, collecting milliseconds for
// each side. The first step that fails ends the run with 1, so no failed step enters the figures.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The folder to measure in: the user's state folder by default, as the game writes there.
    const QString parent = argc > 1 ? QString::fromLocal8Bit(argv[1]) : SavedGameFile::defaultFolder() + "/..";
    // Qt replaces the X's with a unique suffix and removes the folder when dir goes out of scope,
    // on the error returns too.
    QTemporaryDir dir(parent + QStringLiteral("/dobrant-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(parent));
        return 1;
    }
    SavedGameFile file(dir.path());
    SavedGame game;
    game.humans = 10;
    game.computers = 5;
    for (int i = 0; i < 10; ++i)
        game.humanNames << QStringLiteral("   Player %1   ").arg(i + 1);
    for (int i = 0; i < 5; ++i)
        game.computerNames << QStringLiteral("Comp. %1").arg(i + 1);
    // 340 cells, with sheet and filledCells growing in step; the texts run through 0 to 49 over
    // and over.
    for (int i = 0; i < 20 * 17; ++i) {
        game.sheet << QStringLiteral("   %1   ").arg(i % 50);
        game.filledCells << 0;
    }
    game.throwCaption = QStringLiteral("Player 1");

    const int rounds = 200;
    std::vector<double> writes;
    std::vector<double> reads;
    QElapsedTimer clock;
    for (int i = 0; i < rounds; ++i) {
        game.serial = i;
        clock.start();
        QString error;
        if (!file.write(game, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        writes.push_back(clock.nsecsElapsed() / 1e6);
        SavedGame back;
        QString notice;
        // Starting again drops the write's time. The read follows the write directly, so the
        // system may serve it from its file cache.
        clock.start();
        if (file.read(&back, &notice) != SavedGameFile::ReadResult::Loaded)
            return 1;
        reads.push_back(clock.nsecsElapsed() / 1e6);
    }
    const auto report = [](const char *what, std::vector<double> v) {
        // Sorting the copy v makes positions into ranks: with 200 rounds the median is v[100] and
        // the 95th percentile v[190]. The list must not be empty.
        std::sort(v.begin(), v.end());
        double sum = 0;
        for (double x : v)
            sum += x;
        std::printf("%-6s mean %.2f ms, median %.2f ms, 95th %.2f ms, max %.2f ms\n", what, sum / v.size(),
                    v[v.size() / 2], v[v.size() * 95 / 100], v.back());
    };
    std::printf("saved game of 15 seats, %lld bytes, %d rounds in %s\n",
                qint64(EncodeSavedGame(game).size()), rounds, qPrintable(dir.path()));
    report("write", writes);
    report("read", reads);
    return 0;
}
