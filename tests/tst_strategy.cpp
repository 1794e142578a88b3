// The optimal strategy: its values, its decisions, the table's cache and the command-line advisor.
#include "StrategyTestSupport.h"

#include "rules/Game.h"
#include "strategy/Advisor.h"
#include "strategy/Simulation.h"
#include "strategy/TableCache.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace strategy;

namespace {

// Turns sheet rows into the set of filled categories, one bit each. Setting bits with OR means a
// row listed twice changes nothing.
int maskOfRows(const QList<int> &rows)
{
    int mask = 0;
    for (int row : rows)
        mask |= 1 << CategoryOfRow(row);
    return mask;
}

// The complement of `open` among the category rows. The data tables name the few rows still open,
// while the solver wants the filled ones, so this feeds maskOfRows: for {16} it returns the other
// twelve rows.
QList<int> allRowsBut(const QList<int> &open)
{
    QList<int> rows;
    for (int c = 0; c < CategoryCount; ++c)
        if (!open.contains(CategoryRow(c)))
            rows << CategoryRow(c);
    return rows;
}

// The advisor program beside the tests, with the tests' cache.
QProcess *runAdvisor(const QStringList &args)
{
    // The caller owns the returned process; the tests wrap it in a unique_ptr at once.
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), StrategyTestCacheHome());
    // The environment must be set before start(), which hands it to the child. Without it the
    // advisor would look in the user's own cache directory.
    p->setProcessEnvironment(env);
    // The path is relative, so the tests must run from the directory that holds the advisor.
    p->start(QStringLiteral("./dobrant-advisor"), args);
    // Blocks until the advisor ends, for two minutes at most, so callers can read its exit code
    // and output straight away.
    p->waitForFinished(120000);
    return p;
}

} // namespace

// The tests share one strategy table, fetched through SharedTestTable() and used read-only. Those
// that save, damage or replace a table file do so in a temporary directory of their own, so
// neither the shared table nor another test's file is touched.
class TestStrategy : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this first and skips the remaining tests if it fails, so none of them reads
    // values from an empty table.
    void initTestCase() { QVERIFY(!SharedTestTable().isEmpty()); }

    void emptySheetIsWorth24587()
    {
        // The expected total of a whole game under optimal play, the figure the solver must reach.
        QCOMPARE(qRound(SharedTestTable().value(0, 0) * 100), 24587);
    }

    void scoresAreTheGamesOwn()
    {
        // Every throw the solver knows scores as the game scores it, and the throws' chances add up to 1.
        const DiceSets &d = DiceSets::get();
        // The chances are summed in floating point, hence the small tolerance at the end instead
        // of an exact 1.
        double chance = 0;
        // rollChance and score are indexed from 0 by throw, but counts is indexed by dice set,
        // where the full throws begin at FirstRoll. Mixing up the two numberings would pair a
        // score with the wrong dice.
        for (int r = 0; r < RollCount; ++r) {
            chance += d.rollChance[r];
            DiceValues dice;
            // Spells the counts out as single dice in ascending order: one 1 and four 6s become
            // 1,6,6,6,6. The five counts' worth of dice fill places 0 to 4, and the swap below
            // then gives 6,6,6,6,1.
            int k = 0;
            for (int f = 0; f < 6; ++f)
                for (int n = 0; n < d.counts[FirstRoll + r][f]; ++n)
                    dice[k++] = f + 1;
            std::swap(dice[0], dice[4]); // order must not matter
            for (int c = 0; c < CategoryCount; ++c)
                QCOMPARE(int(d.score[c][r]), ScoreOf(dice, CategoryRow(c)));
        }
        QVERIFY(qAbs(chance - 1.0) < 1e-5);
    }

    // Qt Test pairs this with bestAction() by the _data suffix and runs that test once per row.
    // The values streamed into a row must follow the order of the columns.
    void bestAction_data()
    {
        QTest::addColumn<QList<int>>("open");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("throwsMade");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<int>("enterRow");           // 0 when the best is to throw again
        QTest::addColumn<QList<int>>("rethrowFaces");
        QTest::addColumn<double>("value");           // -1: not checked

        const QList<int> quads = {6, 6, 6, 6, 1};
        // Worked by hand: the four sixes give 24. A last throw of one die is worth 3.5 on average,
        // so with two throws left a 4, 5 or 6 is kept (average 5) and anything lower is thrown
        // again: (5 + 3.5) / 2 = 4.25, together 28.25. The upper sum of 80 is past 63, yet no
        // bonus appears in the value.
        QTest::newRow("chance only, first throw: throw the 1 again") << QList<int>{16} << 80 << 1 << quads << 0
                                                                     << QList<int>{1} << 28.25;
        // The same dice with no throw left: 24 + 1 = 25.
        QTest::newRow("chance only, third throw: enter 25") << QList<int>{16} << 80 << 3 << quads << 16 << QList<int>{}
                                                            << 25.0;
        // Keeping the sixes leaves two tries for one more, 11 chances in 36.
        QTest::newRow("five of a kind only: throw the 1 again") << QList<int>{15} << 80 << 1 << quads << 0
                                                                << QList<int>{1} << -1.0;
        // Twelve threes make 63 from 51: the bonus pulls the entry away from four of a kind.
        QTest::newRow("bonus one entry away: threes") << QList<int>{3, 11} << 51 << 3 << QList<int>{3, 3, 3, 3, 6} << 3
                                                      << QList<int>{} << -1.0;
        // Same dice and open rows as above, but from an upper sum of 0 even five threes add just
        // 15, so 63 is out of reach and nothing favours the threes.
        QTest::newRow("no bonus in reach: four of a kind") << QList<int>{3, 11} << 0 << 3 << QList<int>{3, 3, 3, 3, 6}
                                                           << 11 << QList<int>{} << -1.0;
        // The best action may be an entry with two throws still left. The dice are given out of
        // order, so the straight must be found whatever their places.
        QTest::newRow("large straight stands") << QList<int>{14, 16} << 0 << 1 << QList<int>{5, 3, 2, 4, 6} << 14
                                               << QList<int>{} << -1.0;
    }

    void bestAction()
    {
        // Hand-checked states: the best action and, where worked out by hand, its value.
        QFETCH(QList<int>, open);
        QFETCH(int, upper);
        QFETCH(int, throwsMade);
        QFETCH(QList<int>, dice);
        QFETCH(int, enterRow);
        QFETCH(QList<int>, rethrowFaces);
        QFETCH(double, value);

        TurnSituation s;
        // The situation holds filled categories, so the open rows are inverted first.
        s.mask = maskOfRows(allRowsBut(open));
        s.upperRaw = upper;
        s.throwsMade = throwsMade;
        for (int i = 0; i < 5; ++i)
            s.dice[i] = dice[i];
        // Guards the data row itself: the upper sum must be one that the filled upper rows can
        // make, or the table's answer for that state would mean nothing.
        QVERIFY(UpperSumPossible(s.mask, upper));
        // The ranking puts the best action first.
        const Action best = RankedActions(SharedTestTable(), s).front();
        if (enterRow) {
            QVERIFY(best.enter);
            QCOMPARE(CategoryRow(best.category), enterRow);
        } else {
            QVERIFY(!best.enter);
            // Compares faces, not places, since dice showing the same face are interchangeable.
            // The order of the faces counts in this comparison.
            const std::vector<int> faces = RethrowFaces(best, s.dice);
            QCOMPARE(QList<int>(faces.begin(), faces.end()), rethrowFaces);
        }
        // Rows with -1 skip this check; the others allow for rounding in the table's values.
        if (value >= 0)
            QVERIFY2(qAbs(best.value - value) < 1e-3, qPrintable(QString::number(best.value, 'f', 5)));
    }

    void actionsInWords()
    {
        // What the hint shows: dice by place (as the keys 1-5 mark them) and face, entries by the sheet's row labels.
        const int dice[5] = {6, 3, 1, 2, 1};
        Action rethrow;
        // Bit 0 stands for the first die, so 0b11000 marks places 4 and 5, which show 2 and 1. The
        // other 1, in place 3, stays, which is why the text names places as well as faces.
        rethrow.rethrow = 0b11000;
        QCOMPARE(DescribeAction(rethrow, dice), std::string("Throw again dice 4 and 5, the 2 and the 1"));
        rethrow.rethrow = 0b01110;
        QCOMPARE(DescribeAction(rethrow, dice), std::string("Throw again dice 2, 3 and 4, the 3, the 1 and the 2"));
        rethrow.rethrow = 0b00001;
        QCOMPARE(DescribeAction(rethrow, dice), std::string("Throw again die 1, the 6"));
        rethrow.rethrow = 0b11111;
        QCOMPARE(DescribeAction(rethrow, dice), std::string("Throw all five again"));
        // The score in the text comes from the action, not from the dice: these five are no full
        // house, yet 25 is printed.
        Action enter;
        enter.enter = true;
        enter.category = CategoryOfRow(12);
        enter.score = 25;
        QCOMPARE(DescribeAction(enter, dice), std::string("Enter 25 in \"Full-House\""));
        enter.category = CategoryOfRow(1);
        enter.score = 2;
        QCOMPARE(DescribeAction(enter, dice), std::string("Enter 2 in \"Only one!\""));
    }

    void simulationIsRepeatableAndReachesTheValue()
    {
        // The same seed gives the same games on one thread or two, and their mean lies near 245.87.
        const StateTable &table = SharedTestTable();
        // Thread counts of 1 and 2 with the same seed must agree, so a game's dice may not depend
        // on which thread plays it.
        const SimulationResult one = Simulate(table, 3000, 11, Strength::Optimal, 1);
        const SimulationResult two = Simulate(table, 3000, 11, Strength::Optimal, 2);
        QCOMPARE(one.sum, two.sum);
        QCOMPARE(one.bonusGames, two.bonusGames);
        const SimulationResult many = Simulate(table, 20000, 3, Strength::Optimal);
        // The margin scales with the sample: a quarter of the games would double the standard
        // error. As the seed is fixed, the outcome does not vary from run to run.
        QVERIFY2(qAbs(many.mean() - 245.87) < 4 * many.standardError(), qPrintable(QString::number(many.mean())));
        // The casual player must be clearly weaker than the optimal one, by more than 10 points,
        // but still play sensibly, above 200.
        const SimulationResult casual = Simulate(table, 5000, 3, Strength::Casual);
        QVERIFY2(casual.mean() < many.mean() - 10 && casual.mean() > 200, qPrintable(QString::number(casual.mean())));
    }

    void cacheRefusesWhatDoesNotCheckOut_data()
    {
        QTest::addColumn<qint64>("offset"); // the byte changed; -1 cuts the file short
        QTest::addColumn<QString>("reason");
        QTest::newRow("other version") << qint64(3) << "is not a table of this version";
        QTest::newRow("other rules") << qint64(20) << "was built for other rules";
        // The offsets follow the file's layout: 16 bytes, then 32 bytes, then 8192 * 64 values of
        // 4 bytes, then the digest. This one is 4050, the third byte of value 1000.
        QTest::newRow("damaged value") << qint64(16 + 32 + 4 * 1000 + 2) << "is damaged";
        // The values end at 48 + 2097152 = 2097200, so this byte, 2097205, lies inside the digest.
        QTest::newRow("damaged digest") << qint64(16 + 32 + 8192 * 64 * 4 + 5) << "is damaged";
        QTest::newRow("cut short") << qint64(-1) << "has the wrong size";
    }

    void cacheRefusesWhatDoesNotCheckOut()
    {
        // A saved table reads back whole; any changed byte or a short file is refused.
        QTemporaryDir dir;
        // The Dobrant directory does not exist yet, so saving has to create it.
        const QString path = dir.filePath("Dobrant/strategy-table.bin");
        QVERIFY(SaveTable(SharedTestTable(), path));
        const std::optional<StateTable> back = LoadTable(path);
        QVERIFY(back);
        // Proves the file good before it is changed, so the refusal below can come from the change
        // alone.
        QVERIFY(back->values() == SharedTestTable().values());

        QFETCH(qint64, offset);
        QFETCH(QString, reason);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (offset < 0) {
            QVERIFY(f.resize(f.size() - 100));
        } else {
            // Reading the byte moves the position on by one, so a second seek is needed to write
            // back to the same place. The XOR flips one bit, so the byte is sure to differ.
            f.seek(offset);
            char c = 0;
            f.getChar(&c);
            f.seek(offset);
            f.putChar(char(c ^ 0x10));
        }
        // Closing flushes the buffered change; otherwise LoadTable could still read the old bytes.
        f.close();
        QString why;
        QVERIFY(!LoadTable(path, &why));
        QCOMPARE(why, reason);
    }

    void damagedCacheIsRebuilt()
    {
        // A damaged cache makes the loader build afresh and write a good file back.
        QTemporaryDir dir;
        const QString path = dir.filePath("strategy-table.bin");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1000, 'x'));
        f.close();
        // Starts false, so a true value afterwards must have come from the loader.
        bool built = false;
        const StateTable table = LoadOrBuildTable(path, &built);
        QVERIFY(built);
        QCOMPARE(qRound(table.value(0, 0) * 100), 24587);
        // The returned table could be right with the bad file still on disk, so the file is loaded
        // again on its own.
        QVERIFY(LoadTable(path));
    }

    void fullDiskKeepsTheOldTable()
    {
        // A write cut short (the file size limit, as a full disk would) is
        // reported and commits nothing: the old table stays, whole.
        QTemporaryDir dir;
        const QString path = dir.filePath("strategy-table.bin");
        QVERIFY(SaveTable(SharedTestTable(), path));
        const qint64 whole = QFileInfo(path).size();

        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
        // an error that SaveTable can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        // 1 MiB is less than the 2 MiB that the values alone take, so the write is bound to break
        // off midway. Lowering the soft limit and leaving the hard one lets the process raise it
        // again afterwards.
        small.rlim_cur = 1 << 20;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool written = SaveTable(SharedTestTable(), path, &error);
        // Restored before any check on the result, because a failing QVERIFY returns from the test
        // at once and would leave the limit in force for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        QVERIFY2(error.contains("strategy-table.bin"), qPrintable(error));
        QCOMPARE(QFileInfo(path).size(), whole);
        QVERIFY(LoadTable(path));
        // Hidden files are counted too, so a temporary file left behind by the failed save would
        // show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void specialFileAtTheCacheIsReplaced()
    {
        // A FIFO where the table belongs is refused at once (it would block a
        // read for good) and the next save puts a table in its place.
        QTemporaryDir dir;
        const QString path = dir.filePath("strategy-table.bin");
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QString why;
        // The kind of file has to be checked before a blocking open, as opening a FIFO for reading
        // waits for a writer.
        QVERIFY(!LoadTable(path, &why));
        QCOMPARE(why, QStringLiteral("is not a regular file"));
        QVERIFY(SaveTable(SharedTestTable(), path));
        // Loading succeeds just when a regular file has taken the FIFO's place, since a FIFO was
        // refused above.
        QVERIFY(LoadTable(path));
    }

    void advisorBest_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output");
        // Rows 7 to 9 are missing because they are not categories; row 16 is the one left open.
        const QString allButChance = "1,2,3,4,5,6,10,11,12,13,14,15";
        // The 1 lies in second place here, yet the output is "rethrow 1": the advisor names faces,
        // not places.
        QTest::newRow("rethrow") << QStringList{"--filled", allButChance, "--upper", "80", "--throw", "1", "--dice", "6,1,6,6,6"}
                                 << "rethrow 1 28.2500\n";
        QTest::newRow("enter") << QStringList{"--filled", allButChance, "--upper", "80", "--throw", "3", "--dice", "6,6,6,6,1"}
                               << "enter 16 25.0000\n";
        // The value depends on the table, so %1 is filled in by the test.
        QTest::newRow("empty sheet") << QStringList{"--filled", "none", "--upper", "0", "--throw", "3", "--dice", "1,1,1,1,1"}
                                     << "enter 15 %1\n";
    }

    void advisorBest()
    {
        // `dobrant-advisor best` prints the best action and the points still to come, four decimals.
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        if (output.contains("%1")) {
            // Fifty now, then the value of the sheet with five of a kind filled.
            const float v = 50 + SharedTestTable().value(1 << CategoryOfRow(15), 0);
            // Five of a kind adds nothing to the upper sum, so the sheet that follows is looked up
            // with 0.
            output = output.arg(v, 0, 'f', 4);
        }
        std::unique_ptr<QProcess> p(runAdvisor(QStringList{"best"} + args));
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()), output);
    }

    void advisorRefusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // A valid remainder for the rows that test --filled, so that the row list is the one thing
        // wrong.
        const QStringList good = {"--upper", "0", "--throw", "1", "--dice", "1,2,3,4,5"};
        QTest::newRow("no command") << QStringList{} << "no command given";
        QTest::newRow("unknown command") << QStringList{"play"} << "unknown command 'play'";
        QTest::newRow("sum row") << (QStringList{"best", "--filled", "7"} + good) << "'7' is not a category row";
        QTest::newRow("row twice") << (QStringList{"best", "--filled", "1,1"} + good) << "row 1 is listed twice";
        // With no upper row filled, the sum can be nothing but 0.
        QTest::newRow("impossible upper") << QStringList{"best", "--filled", "none", "--upper", "5", "--throw", "1", "--dice", "1,2,3,4,5"}
                                          << "--upper 5 cannot come from the filled upper rows";
        QTest::newRow("fourth throw") << QStringList{"best", "--filled", "none", "--upper", "0", "--throw", "4", "--dice", "1,2,3,4,5"}
                                      << "--throw must be 1, 2 or 3";
        QTest::newRow("face 7") << QStringList{"best", "--filled", "none", "--upper", "0", "--throw", "1", "--dice", "1,2,3,4,7"}
                                << "'7' is not a face from 1 to 6";
        QTest::newRow("four dice") << QStringList{"best", "--filled", "none", "--upper", "0", "--throw", "1", "--dice", "1,2,3,4"}
                                   << "--dice needs five faces";
        // --throw and --dice are absent as well; the message names --upper first.
        QTest::newRow("missing option") << QStringList{"best", "--filled", "none"} << "best needs --upper";
        QTest::newRow("no games") << QStringList{"simulate"} << "simulate needs --games N";
        QTest::newRow("games not a number") << QStringList{"simulate", "--games", "1e6"} << "--games must be a whole number";
        QTest::newRow("strength") << QStringList{"simulate", "--games", "10", "--strength", "perfect"}
                                  << "--strength must be optimal or casual";
        QTest::newRow("option without value") << QStringList{"simulate", "--games"} << "option --games needs a value";
    }

    void advisorRefusesBadArguments()
    {
        // Bad arguments: a message saying what is wrong, the usage, and exit code 2.
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        std::unique_ptr<QProcess> p(runAdvisor(args));
        // An exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 2);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(err.contains(message), qPrintable(err));
        QVERIFY(err.contains("usage: dobrant-advisor"));
        // Errors go to standard error alone, so a program reading the output finds no half answer.
        QVERIFY(p->readAllStandardOutput().isEmpty());
    }

    void advisorSimulates()
    {
        // A short simulation prints every figure, the same for the same seed.
        const QStringList args = {"simulate", "--games", "300", "--seed", "9", "--strength", "casual"};
        std::unique_ptr<QProcess> a(runAdvisor(args));
        std::unique_ptr<QProcess> b(runAdvisor(args));
        QCOMPARE(a->exitCode(), 0);
        const QString out = QString::fromUtf8(a->readAllStandardOutput());
        for (const char *figure : {"games 300 (casual)", "mean total ", "standard deviation ", "standard error ",
                                   "bonus share ", "games per second "})
            QVERIFY2(out.contains(figure), qPrintable(out));
        const QString again = QString::fromUtf8(b->readAllStandardOutput());
        // Cuts out what follows "mean total" up to the end of its line. The whole outputs cannot
        // be compared, since games per second changes from run to run.
        QCOMPARE(out.section("mean total", 1, 1).section('\n', 0, 0), again.section("mean total", 1, 1).section('\n', 0, 0));
    }
};

// Runs without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestStrategy)
#include "tst_strategy.moc"
