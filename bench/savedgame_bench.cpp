// What keeping the unfinished game costs a step: the time of one whole write
// (temporary file, sync, rename) of a full 15-seat sheet, and of one read.
#include "rules/SavedGame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The folder to measure in: the user's state folder by default, as the game writes there.
    const QString parent = argc > 1 ? QString::fromLocal8Bit(argv[1]) : SavedGameFile::defaultFolder() + "/..";
    QTemporaryDir dir(parent + QStringLiteral("/dobrant-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(parent));
        return 1;
    }
    SavedGameFile file(dir.path());
    // Fifteen seats a category short of the game's end: the largest game there is to keep.
    SavedGame game;
    GameSnapshot &g = game.game;
    for (int i = 0; i < 10; ++i)
        g.seats << Seat{QStringLiteral("Player %1").arg(i + 1), SeatKind::Human};
    for (int i = 0; i < 5; ++i)
        g.seats << Seat{QStringLiteral("Comp. %1").arg(i + 1), SeatKind::Computer};
    const int lower[] = {20, 20, 25, 30, 40, 50}; // rows 10..15
    for (int seat = 0; seat < 15; ++seat) {
        QVector<int> column(20, -1);
        for (int row = 1; row <= 6; ++row)
            column[row] = row * 3;
        for (int row = 10; row <= 15; ++row)
            column[row] = lower[row - 10];
        g.scores << column;
    }
    g.entriesMade = 15 * 12;
    for (int i = 0; i < 5; ++i)
        g.dice[i] = i + 1;
    g.lastCol = 16;
    g.lastRow = 15;
    if (!g.fault().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(g.fault()));
        return 1;
    }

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
        clock.start();
        if (file.read(&back, &notice) != SavedGameFile::ReadResult::Loaded)
            return 1;
        reads.push_back(clock.nsecsElapsed() / 1e6);
    }
    const auto report = [](const char *what, std::vector<double> v) {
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
