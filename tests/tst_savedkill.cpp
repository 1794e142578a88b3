// Kills the game with SIGKILL at random moments, again and again, and starts
// it again each time: the saved game is never damaged, holds no less than the
// last step its writer reported on disk, and Continue brings back exactly the
// step the file holds.
#include "StrategyTestSupport.h"

#include "rules/SavedGame.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <QDir>

#include <csignal>

namespace {

struct Step {
    qint64 serial = -1;
    int entries = 0;
    int seats = 0;
    QByteArray digest;
    QByteArray kind;
    int seat = 0;
};

QByteArray Digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

class TestSavedKill : public QObject {
    Q_OBJECT

    QTemporaryDir m_state;
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QVERIFY(!SharedTestTable().isEmpty()); // the computer seat's table, in the tests' cache
        QVERIFY(QFile::exists(QStringLiteral("images/1.bmp")));
        QVERIFY(QFile::exists(QStringLiteral("./savedkill_child")));
    }

    void killedAtRandomMomentsLosesNoStep()
    {
        // At least fifty kills across throws, marks, entries, Undo and computer turns: the file always reads, and
        // Continue restores it exactly; the file holds a step the game made, none older than the last one the
        // writer reported written, or the step being made at the kill.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_state.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), StrategyTestCacheHome());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        SavedGameFile file(m_state.path() + QStringLiteral("/Dobrant"));

        QRandomGenerator random(QRandomGenerator::global()->generate());
        QSet<QByteArray> kindsBeforeKill;
        QSet<QByteArray> kindsSeen;
        int kills = 0;
        int restores = 0;
        int games = 0;
        QElapsedTimer clock;
        clock.start();
        for (int run = 0; kills < 50 && run < 200; ++run) {
            QVERIFY2(clock.elapsed() < 240000, "the kill test ran out of time");
            const bool resume = file.exists();
            QByteArray expectedDigest;
            SavedGame before;
            if (resume) {
                QFile f(file.filePath());
                QVERIFY(f.open(QIODevice::ReadOnly));
                expectedDigest = Digest(f.readAll());
                QString notice;
                QCOMPARE(file.read(&before, &notice), SavedGameFile::ReadResult::Loaded);
            }
            QProcess child;
            child.setProcessEnvironment(env);
            child.setProgram(QStringLiteral("./savedkill_child"));
            child.setArguments({resume ? QStringLiteral("continue") : QStringLiteral("new"),
                                QString::number(random.generate())});
            child.start();
            QVERIFY(child.waitForStarted(10000));

            // Up to the game on the window, then a random while of play.
            QByteArray output;
            const auto readLines = [&] {
                output += child.readAllStandardOutput();
            };
            const QByteArray ready = resume ? "restored " : "created";
            QElapsedTimer wait;
            wait.start();
            while (!output.contains(ready) && child.state() == QProcess::Running && wait.elapsed() < 30000) {
                child.waitForReadyRead(100);
                readLines();
            }
            QVERIFY2(output.contains(ready), output.constData());
            if (resume) {
                const qsizetype at = output.indexOf("restored ") + 9;
                QCOMPARE(output.mid(at, 64), expectedDigest); // the game on the window is the file's, to the byte
                ++restores;
            }
            const int playMs = random.bounded(0, 250);
            QElapsedTimer played;
            played.start();
            while (played.elapsed() < playMs && child.state() == QProcess::Running) {
                child.waitForReadyRead(qMax(1, int(playMs - played.elapsed())));
                readLines();
            }
            const bool running = child.state() == QProcess::Running;
            if (running) {
                ::kill(pid_t(child.processId()), SIGKILL);
                ++kills;
            }
            // A child that finished its game by itself may be gone already.
            if (child.state() != QProcess::NotRunning)
                QVERIFY(child.waitForFinished(10000));
            readLines();

            // The steps the game made, and the last one the writer reported on disk.
            // Before any step of this run: the game as the file had it, or none.
            Step last{resume ? before.serial : 0, before.game.entriesMade, before.seats(), expectedDigest, "start", 0};
            QHash<qint64, QByteArray> digests;
            if (resume)
                digests.insert(before.serial, expectedDigest);
            qint64 lastWritten = resume ? before.serial : 0;
            bool over = false;
            for (const QByteArray &line : output.split('\n')) {
                const QList<QByteArray> f = line.split(' ');
                if (line == "over")
                    over = true;
                if (f.size() == 2 && f[0] == "saved")
                    lastWritten = qMax(lastWritten, f[1].toLongLong());
                if (f.size() != 7 || f[0] != "step")
                    continue;
                last = Step{f[1].toLongLong(), f[2].toInt(), f[3].toInt(), f[4], f[5], f[6].toInt()};
                digests.insert(last.serial, last.digest);
                kindsSeen.insert(last.kind + (last.seat == 1 ? "@computer" : ""));
            }
            if (running)
                kindsBeforeKill.insert(last.kind + (last.seat == 1 ? "@computer" : ""));

            SavedGame kept;
            QString notice;
            const auto result = file.read(&kept, &notice);
            QVERIFY2(result != SavedGameFile::ReadResult::SetAside && result != SavedGameFile::ReadResult::Failed,
                     qPrintable(notice));
            if (result == SavedGameFile::ReadResult::None) {
                // Only the game's end takes the file (a kill at the last entry, or the game played out), or a new
                // game was killed before its first step was on disk.
                QVERIFY2(over || last.entries == 13 * last.seats - 1 || (!resume && lastWritten == 0),
                         output.right(400).constData());
                if (over)
                    ++games;
                continue;
            }
            QFile f(file.filePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray digest = Digest(f.readAll());
            QVERIFY2(kept.serial >= lastWritten, "a step reported on disk was lost");
            if (digests.contains(kept.serial)) {
                QVERIFY2(digest == digests.value(kept.serial), "the file differs from the step the game made");
            } else {
                QCOMPARE(kept.serial, last.serial + 1); // written, and killed before it could say so
            }
            QVERIFY(QDir(file.filePath() + "/..").entryList({"game.dobrant.damaged-*"}, QDir::Files).isEmpty());
        }
        qInfo("%d kills, %d restores, %d games played out, in %lld ms; last steps at the kills: %s", kills, restores,
              games, clock.elapsed(), QList<QByteArray>(kindsBeforeKill.begin(), kindsBeforeKill.end()).join(", ").constData());
        QVERIFY(kills >= 50);
        QVERIFY(restores >= 40);
        // Every kind of step was played, by the person and by the computer seat, and the kills fell among them.
        for (const char *kind : {"throw", "mark", "entry", "undo", "throw@computer", "mark@computer", "entry@computer"})
            QVERIFY2(kindsSeen.contains(kind), kind);
        QVERIFY(kindsBeforeKill.size() >= 4);
    }
};

QTEST_MAIN(TestSavedKill)
#include "tst_savedkill.moc"
