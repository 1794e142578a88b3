// What the game history costs: writing one finished game (on the writer's
// thread, timed there) and opening the statistics window over N stored games
// (time until its list and charts stand, and the memory it adds).
//   bench_stats [--games N] [--shot FILE.png] [--tab I]
// Run from the build folder (the window's module lies there); the strategy's
// figures come from $XDG_CACHE_HOME.
#include "results/StatisticsLauncher.h"
#include "stats/History.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace history;

namespace {

// Takes the resident size from the VmRSS line of Linux's process status: mid(6) cuts the label,
// and the first word of the trimmed rest is the number, so "VmRSS:   5120 kB" gives 5120. Gives 0
// when the file or the line is not there.
long residentKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// A plausible game of a person against one computer seat.
GameRecord madeUpGame(QRandomGenerator &rng, const QDateTime &when, const QString &person, bool decisions)
{
    GameRecord g;
    g.finished = when;
    // Seat 0 is the person, seat 1 the computer; the places below rely on this order.
    for (int s = 0; s < 2; ++s) {
        SeatRecord seat;
        seat.name = s == 0 ? person : QStringLiteral("Computer 1");
        seat.kind = s == 0 ? Kind::Human : Kind::Computer;
        if (s == 1)
            seat.strength = QStringLiteral("optimal");
        int upper = 0;
        for (int c = 0; c < 6; ++c) {
            // bounded(1, 5) leaves out the 5, so each upper row counts one to four dice of its
            // face: the sixes score 6, 12, 18 or 24.
            seat.scores[c] = (c + 1) * int(rng.bounded(1, 5));
            upper += seat.scores[c];
        }
        // Three seats in four score here, from 10 to 27; the others enter 0. The rows below are
        // drawn the same way with their own odds, and only the last one can't be 0.
        seat.scores[6] = rng.bounded(4) ? int(rng.bounded(10, 28)) : 0;
        seat.scores[7] = rng.bounded(2) ? int(rng.bounded(8, 26)) : 0;
        seat.scores[8] = rng.bounded(10) < 7 ? 25 : 0;
        seat.scores[9] = rng.bounded(10) < 8 ? 30 : 0;
        seat.scores[10] = rng.bounded(10) < 6 ? 40 : 0;
        seat.scores[11] = rng.bounded(10) < 3 ? 50 : 0;
        seat.scores[12] = int(rng.bounded(15, 28));
        // The bonus goes straight into the total and not into scores. Three dice of every face
        // make 3 * 21 = 63, just enough for the 35.
        int total = upper >= 63 ? 35 : 0;
        for (int v : seat.scores)
            total += v;
        seat.total = total;
        if (s == 0 && decisions) {
            // 13 entries of 3 throws each. Index 7 becomes category 2 after throw 2, a rethrow;
            // index 8 is the same category after throw 3, where the points are entered.
            seat.decisions.resize(39);
            for (std::size_t i = 0; i < seat.decisions.size(); ++i) {
                strategy::Decision &d = seat.decisions[i];
                d.before.mask = int(i / 3);
                d.before.throwsMade = int(i % 3) + 1;
                d.taken.enter = i % 3 == 2;
                d.taken.category = int(i / 3);
                // One cost per decision, from 0.00 to 0.99, so costs and decisions stay equally
                // long.
                seat.costs.push_back(float(rng.bounded(100)) / 100.0f);
            }
            seat.costsKnown = true;
        }
        g.seats << seat;
    }
    // A tie gives the person first place; 3 minus that place is the other seat's.
    g.seats[0].place = g.seats[0].total >= g.seats[1].total ? 1 : 2;
    g.seats[1].place = 3 - g.seats[0].place;
    return g;
}

} // namespace

// Fills a temporary history, then times three things on it in turn: recording one more game,
// reading all seats, and opening the window. The order matters, since the later steps read what
// the first one stored.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int games = 10000;
    QString shot;
    int tab = -1;
    const QStringList args = app.arguments();
    // Options are read as name and value pairs; an unknown name is skipped together with its
    // value, and a last name without a value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--games"))
            games = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--shot"))
            shot = args[i + 1];
        else if (args[i] == QLatin1String("--tab"))
            tab = args[i + 1].toInt();
    }
    QTemporaryDir home;
    // Has to be set before DefaultPath() is asked, so that a path taken from this variable lies in
    // the temporary folder.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    const QString path = DefaultPath();

    // Fill the history as a player's years would, each game its own transaction.
    QRandomGenerator rng(7);
    QElapsedTimer fill;
    fill.start();
    {
        // The block closes this connection before the file is measured and copied below.
        Database db(path);
        QString notice, error;
        QDateTime when(QDate(2025, 1, 1), QTime(18, 0), Qt::UTC);
        for (int i = 0; i < games; ++i) {
            // Every fifth game is Bea's, so 10000 games give Ann 8000 and Bea 2000.
            const QString person = i % 5 == 4 ? QStringLiteral("Bea") : QStringLiteral("Ann");
            if (db.add(madeUpGame(rng, when, person, true), &notice, &error) == 0) {
                std::fprintf(stderr, "cannot write the history: %s\n", qPrintable(error));
                return 1;
            }
            when = when.addSecs(3600 * 5);
        }
    }
    std::printf("stored games %d (%.0f ms, file %.1f KiB, %.0f bytes a game)\n", games, double(fill.elapsed()),
                QFileInfo(path).size() / 1024.0, games ? double(QFileInfo(path).size()) / games : 0.0);

    // One more game, as the writer thread writes it: open file, one transaction
    // (into a copy, so that the window sees the N games).
    {
        const QString copy = home.filePath(QStringLiteral("copy.sqlite"));
        QFile::copy(path, copy);
        Database db(copy);
        QString notice, error;
        // This first add is not timed, which keeps one-off costs of opening the file out of the
        // mean and the worst.
        db.add(madeUpGame(rng, QDateTime::currentDateTimeUtc(), QStringLiteral("Ann"), true), &notice, &error);
        QElapsedTimer t;
        double worst = 0;
        double sum = 0;
        const int n = 100;
        for (int i = 0; i < n; ++i) {
            // The game is made up before the clock starts, so only add() is measured.
            const GameRecord g = madeUpGame(rng, QDateTime::currentDateTimeUtc(), QStringLiteral("Ann"), true);
            t.start();
            db.add(g, &notice, &error);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            sum += ms;
            worst = std::max(worst, ms);
        }
        std::printf("record a game: mean %.2f ms, worst %.2f ms (writer thread; the GUI thread only copies the game)\n",
                    sum / n, worst);
    }

    // Each pass opens the file afresh, and its total includes the opening. Three passes show how
    // far the first differs from those that find the file in the system's cache.
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        Database db(path);
        QString error;
        QVector<SeatRow> rows;
        db.openForReading(&error);
        const double openMs = double(t.nsecsElapsed()) / 1e6;
        db.seats(&rows, &error);
        std::printf("read %lld seats: %.0f ms (open %.1f ms)\n", (long long)rows.size(), double(t.nsecsElapsed()) / 1e6, openMs);
    }

    // The window, as the title screen's button opens it.
    const long before = residentKiB();
    QElapsedTimer open;
    open.start();
    ShowStatistics(nullptr);
    const double shownMs = double(open.elapsed());
    QWidget *w = StatisticsWindowIfOpen();
    if (!w) {
        std::fprintf(stderr, "the statistics window did not open\n");
        return 1;
    }
    // The signal is named as text because w is known here only as a QWidget. The spy catches only
    // what is emitted from now on, which wait() allows by running the event loop for up to 20
    // seconds.
    QSignalSpy loaded(w, SIGNAL(loaded()));
    if (!loaded.wait(20000)) {
        std::fprintf(stderr, "the history was never shown\n");
        return 1;
    }
    QCoreApplication::processEvents();
    // repaint() draws at once instead of queueing, so the time below includes the painting.
    w->repaint();
    const double openMs = double(open.elapsed());
    const long after = residentKiB();
    std::printf("open the window over %d games: %.0f ms (%.0f ms to load the module and show the window), "
                "%.1f MiB more memory\n",
                games, openMs, shownMs, double(after - before) / 1024.0);

    if (!shot.isEmpty()) {
        // Wait for the optimal strategy's figures, then look at one tab.
        QTest::qWait(200);
        QElapsedTimer wait;
        wait.start();
        // Polls for up to a minute, and not at all if the window has no StatusLine. Running out of
        // time is no error: the picture is then taken as the window stands.
        while (wait.elapsed() < 60000 && w->findChild<QWidget *>(QStringLiteral("StatusLine"))
               && w->property("referenceShown").toBool() == false)
            QTest::qWait(50);
        if (tab >= 0)
            w->findChild<QTabWidget *>()->setCurrentIndex(tab);
        QTest::qWait(300);
        w->grab().save(shot);
        std::printf("screenshot %s\n", qPrintable(shot));
    }
    return 0;
}
