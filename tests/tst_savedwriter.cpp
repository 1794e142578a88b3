// The saved game's writer on real files: steps that come during a slow write
// fold into the newest, a drop wins over a step still waiting, failures come
// back to the caller's thread, and the end of the writer loses no step.
#include "rules/SavedGame.h"
#include "rules/SavedGameWriter.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

SavedGame Step(qint64 serial)
{
    SavedGame g;
    g.game.seats = {Seat{QStringLiteral("Ann"), SeatKind::Human}};
    g.game.scores = {QVector<int>(20, -1)};
    for (int i = 0; i < 5; ++i)
        g.game.dice[i] = i + 1;
    g.game.throwsMade = int(serial % 4);
    g.serial = serial;
    return g;
}

// Holds the write of one step on the writer's thread until released.
struct HeldWrite {
    QSemaphore started;
    QSemaphore release;
    explicit HeldWrite(SavedGameWriter &writer, qint64 serial)
    {
        writer.setBeforeWrite([this, serial](qint64 s) {
            if (s != serial)
                return;
            started.release();
            release.acquire();
        });
    }
};

SavedGame OnDisk(const SavedGameFile &file)
{
    SavedGame g;
    QString notice;
    SavedGameFile reader(QFileInfo(file.filePath()).path());
    if (reader.read(&g, &notice) != SavedGameFile::ReadResult::Loaded)
        g.serial = -1;
    return g;
}

QList<qint64> Serials(const QSignalSpy &spy)
{
    QList<qint64> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toLongLong();
    return out;
}

} // namespace

class TestSavedWriter : public QObject {
    Q_OBJECT

private slots:
    void stepsDuringASlowWriteEndAsTheNewest()
    {
        // Forty steps arrive while the first write is held: the next write is the newest alone, and it is on disk.
        QTemporaryDir dir;
        SavedGameWriter writer(dir.path());
        QSignalSpy written(&writer, &SavedGameWriter::written);
        HeldWrite held(writer, 1);
        writer.write(Step(1));
        QVERIFY(held.started.tryAcquire(1, 10000));
        for (int serial = 2; serial <= 40; ++serial)
            writer.write(Step(serial));
        held.release.release();
        writer.waitUntilIdle();
        QCOMPARE(Serials(written), (QList<qint64>{1, 40}));
        QVERIFY(OnDisk(writer.file()) == Step(40));
        // Nothing of the writes is left beside the file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.dobrant"});
    }

    void dropWinsOverAWaitingStep_data()
    {
        QTest::addColumn<bool>("writeAfterDrop");
        QTest::newRow("drop after a waiting step: no file") << false;
        QTest::newRow("a step after the drop: that step") << true;
    }

    void dropWinsOverAWaitingStep()
    {
        // A drop asked while a step waits behind a running write leaves no file, whatever the order the thread sees;
        // a step asked after the drop is written after it.
        QFETCH(bool, writeAfterDrop);
        QTemporaryDir dir;
        SavedGameWriter writer(dir.path());
        QSignalSpy written(&writer, &SavedGameWriter::written);
        QSignalSpy dropped(&writer, &SavedGameWriter::dropped);
        HeldWrite held(writer, 1);
        writer.write(Step(1));
        QVERIFY(held.started.tryAcquire(1, 10000));
        writer.write(Step(2));
        writer.drop();
        if (writeAfterDrop)
            writer.write(Step(3));
        held.release.release();
        writer.waitUntilIdle();
        QCOMPARE(dropped.count(), 1);
        if (writeAfterDrop) {
            QCOMPARE(Serials(written), (QList<qint64>{1, 3}));
            QCOMPARE(OnDisk(writer.file()).serial, 3);
        } else {
            QCOMPARE(Serials(written), QList<qint64>{1});
            QVERIFY(!writer.file().exists());
        }
    }

    void failureReachesTheCallersThread()
    {
        // A folder that cannot be made: the failure arrives on the thread that asked, with the reason, and the
        // writer goes on writing once the folder can be made.
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/Dobrant");
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        SavedGameWriter writer(folder);
        QStringList errors;
        QList<QThread *> threads;
        connect(&writer, &SavedGameWriter::writeFailed, this, [&](const QString &error) {
            errors << error;
            threads << QThread::currentThread();
        });
        writer.write(Step(1));
        QTRY_COMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(folder), qPrintable(errors.first()));
        QCOMPARE(threads.first(), thread());

        QVERIFY(QFile::remove(folder));
        QSignalSpy written(&writer, &SavedGameWriter::written);
        writer.write(Step(2));
        writer.waitUntilIdle();
        QCOMPARE(Serials(written), QList<qint64>{2});
        QCOMPARE(errors.size(), 1);
    }

    void endingTheWriterLosesNoStep()
    {
        // The writer ended right after a burst of steps (the program quitting): the last step is on disk.
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/game.dobrant");
        {
            SavedGameWriter writer(dir.path());
            for (int serial = 1; serial <= 30; ++serial)
                writer.write(Step(serial));
        }
        QCOMPARE(OnDisk(SavedGameFile(dir.path())).serial, 30);
        {
            SavedGameWriter writer(dir.path());
            writer.write(Step(31));
            writer.drop(); // the game ended as the program quit
        }
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestSavedWriter)
#include "tst_savedwriter.moc"
