// `dobrant-advisor stats`: the history's figures on the command line and its CSV, from a real history file.
#include "stats/Figures.h"
#include "stats/History.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace history;

namespace {

// Exit code -1 stands for a run that did not start, timed out or crashed. No test expects it, so
// such a run fails the first exit code comparison.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program as a user would and waits for its end. The path is relative, so the test must
// start in the folder that holds dobrant-advisor.
Run runStats(const QString &dataHome, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the program at the test's own data folder, so it reads the history written there and
    // not that of whoever runs the tests.
    env.insert("XDG_DATA_HOME", dataHome);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("./dobrant-advisor"), QStringList{"stats"} + args);
    Run r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Builds one seat whose scores add up to its total: 250 becomes 3 and 247, 90 becomes 0 and 90. A
// negative lost means that no decisions are recorded.
SeatRecord seat(const QString &name, Kind kind, int total, int place, double lost = -1)
{
    SeatRecord s;
    s.name = name;
    s.kind = kind;
    s.place = place;
    s.total = total;
    s.scores[0] = total >= 100 ? 3 : 0; // "Only one!" zero in the low games
    s.scores[12] = total - s.scores[0];
    if (kind == Kind::Computer)
        s.strength = "optimal";
    if (lost >= 0) {
        // One decision carries the game's whole loss; costs holds one value per decision, so both
        // lists have length 1.
        s.decisions.resize(1);
        s.costs = {float(lost)};
        s.costsKnown = true;
    }
    return s;
}

} // namespace

// All tests but the one without a history share the three games that initTestCase stores in
// m_home. They only read them through the program, so their order does not matter.
class TestAdvisorStats : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        Database db(m_home.filePath("Dobrant/history.sqlite"));
        QString notice, error;
        GameRecord g;
        // A fixed time in UTC, so the dates in the CSV do not depend on the machine's time zone.
        g.finished = QDateTime(QDate(2026, 5, 1), QTime(20, 15), Qt::UTC);
        g.seats = {seat("Ann, the \"Ace\"", Kind::Human, 250, 1, 12.5), seat("Robot 1", Kind::Computer, 240, 2)};
        QVERIFY2(db.add(g, &notice, &error) > 0, qPrintable(error));
        g.finished = g.finished.addDays(1);
        g.network = true;
        g.seats = {seat("Ann, the \"Ace\"", Kind::Human, 90, 2, 30), seat("=cmd|' /C calc'!A0", Kind::Remote, 150, 1)};
        QVERIFY2(db.add(g, &notice, &error) > 0, qPrintable(error));
        g.finished = g.finished.addDays(1);
        // The same record is filled again for each game, so the flag set for the second one has to
        // be cleared.
        g.network = false;
        g.seats = {seat("Ann, the \"Ace\"", Kind::Human, 200, 1)};
        QVERIFY2(db.add(g, &notice, &error) > 0, qPrintable(error));
    }

    void figuresOfOnePlayer()
    {
        // The figures of one player: games, mean, median, best, worst, bonus and zero rates, skill and luck.
        const Run r = runStats(m_home.path(), {"--player", "Ann, the \"Ace\""});
        QCOMPARE(r.exitCode, 0);
        const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QString("player Ann, the \"Ace\" (human)"));
        QVERIFY(lines.contains("games 3"));
        // Ann's totals are 250, 90 and 200: the sum 540 over 3 games gives 180, and the middle one
        // is 200.
        QVERIFY(lines.contains("mean 180.00"));
        QVERIFY(lines.contains("median 200.0"));
        QVERIFY(lines.contains("best 250"));
        QVERIFY(lines.contains("worst 90"));
        QVERIFY(lines.contains("bonus rate 0.000"));
        // Only the game of 90 has a zero in this category, so 1 of 3.
        QVERIFY(lines.contains("zero rate Only one! 0.333"));
        // The game of 200 has no decisions. Loss and luck are averaged over the other two: (12.5 +
        // 30) / 2 = 21.25.
        QVERIFY(lines.contains("games with decisions 2"));
        QVERIFY(lines.contains("points lost per game 21.25"));
        // luck = total - (245.87 - lost): (250 - 233.37 + 90 - 215.87) / 2
        QVERIFY2(lines.contains("luck per game -54.62"), qPrintable(r.out));
        QVERIFY(!r.out.contains("Robot"));
    }

    void everyPlayerPeopleFirst()
    {
        // Without --player every player is shown, people first and computer seats last.
        const Run r = runStats(m_home.path(), {});
        QCOMPARE(r.exitCode, 0);
        const QStringList heads = r.out.split('\n').filter(QRegularExpression("^player "));
        // The remote seat follows the human although "=" sorts before "A", so kind goes before
        // name. Ann's three games share one heading.
        QCOMPARE(heads, QStringList({"player Ann, the \"Ace\" (human)", "player =cmd|' /C calc'!A0 (remote)",
                                     "player Robot 1 (computer)"}));
    }

    void csvHasOneRowPerSeat()
    {
        // The CSV holds one row per seat per game, names quoted, a formula-like name made plain text.
        QTemporaryDir out;
        const QString path = out.filePath("all.csv");
        const Run r = runStats(m_home.path(), {"--csv", path});
        QCOMPARE(r.exitCode, 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.size(), 7); // header, five seats, the last line break
        QVERIFY(lines[0].startsWith("date,name,kind,total,place,seats,network,Only one!,"));
        QVERIFY(lines[0].endsWith(",points_lost,luck"));
        // After the kind come total 250, place 1, 2 seats, network 0 and the first category's 3.
        // The name is quoted for its comma, and its own quotation marks are doubled.
        QVERIFY(lines[1].startsWith("2026-05-01T20:15:00Z,\"Ann, the \"\"Ace\"\"\",human,250,1,2,0,3,"));
        QVERIFY(lines[1].endsWith(",12.50,16.63"));
        QVERIFY(lines[2].startsWith("2026-05-01T20:15:00Z,Robot 1,computer,240,2,2,0,"));
        // A seat without known costs leaves points lost and luck empty, not zero.
        QVERIFY(lines[2].endsWith(",,"));
        // An apostrophe before the equals sign keeps a spreadsheet from running the name as a
        // formula.
        QVERIFY(lines[4].startsWith("2026-05-02T20:15:00Z,'=cmd|' /C calc'!A0,remote,150,1,2,1,"));
        QCOMPARE(lines[6], QByteArray());

        // Robot 1 has one game, so the second export to the same path must leave just a header and
        // one row, with nothing of the six longer lines before.
        const Run one = runStats(m_home.path(), {"--player", "Robot 1", "--csv", path});
        QCOMPARE(one.exitCode, 0);
        QFile again(path); // a new file took the old one's place
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll().count('\n'), 2);
    }

    void badArgumentsAndUnwritableFile_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--games", "3"} << 2 << "unknown option '--games'";
        QTest::newRow("player without name") << QStringList{"--player"} << 2 << "option --player needs a value";
        // An empty name is told apart from a missing one and has its own message.
        QTest::newRow("empty player") << QStringList{"--player", ""} << 2 << "--player needs a name";
        QTest::newRow("twice") << QStringList{"--csv", "a", "--csv", "b"} << 2 << "option --csv given twice";
        QTest::newRow("folder missing") << QStringList{"--csv", "/nonexistent-folder/x.csv"} << 1
                                        << "cannot write /nonexistent-folder/x.csv";
        // A folder exists but cannot be replaced by a file, unlike the row above, where the folder
        // itself is missing.
        QTest::newRow("a folder") << QStringList{"--csv", "/"} << 1 << "cannot write /";
    }

    void badArgumentsAndUnwritableFile()
    {
        // Wrong arguments end with 2 and the usage; a CSV that cannot be written ends with 1.
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Run r = runStats(m_home.path(), args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.startsWith("dobrant-advisor: " + message), qPrintable(r.err));
        // The usage must appear with exit code 2 and must be absent with 1, where the arguments
        // were right.
        QCOMPARE(r.err.contains("dobrant-advisor stats [--player NAME] [--csv FILE]"), exitCode == 2);
    }

    void noHistoryYet()
    {
        // Before the first finished game there is nothing to show, and that is no error.
        QTemporaryDir empty;
        const Run r = runStats(empty.path(), {});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QString("no finished games in the history\n"));
        // Asking for figures must not create the database as a side effect.
        QVERIFY(!QFile::exists(empty.filePath("Dobrant/history.sqlite")));
    }
};

QTEST_MAIN(TestAdvisorStats)
#include "tst_advisorstats.moc"
