// The best-results list on real files: two games finishing at once, a write
// that fails half-way, and a file that cannot be read.
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "results/BestResults.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

BestResult entry(const QString &name, int total, int minute = 0)
{
    BestResult r;
    r.when = QDateTime(QDate(2026, 12, 1), QTime(20, minute), Qt::UTC);
    r.name = name;
    r.total = total;
    r.seats = 2;
    return r;
}

QList<BestResult> loadAll(const QString &folder)
{
    QList<BestResult> all;
    QString notice;
    BestResultsStore(folder).load(&all, &notice);
    return all;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The helper process: adds `count` entries one by one, as that many games
// finishing would. With a size limit its writes fail as on a full disk.
int writerMain(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int count = QByteArray(argv[3]).toInt();
    const QString tag = QString::fromLocal8Bit(argv[4]);
    if (argc > 5) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{rlim_t(QByteArray(argv[5]).toLongLong()), rlim_t(QByteArray(argv[5]).toLongLong())};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    for (int i = 0; i < count; ++i) {
        QString notice;
        QString error;
        if (!BestResultsStore(folder).add({entry(tag + QString::number(i), 100 + i)}, &notice, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 3;
        }
    }
    return 0;
}

QProcess *startWriter(const QString &folder, int count, const QString &tag, const QString &sizeLimit = QString())
{
    auto *p = new QProcess;
    QStringList args{"--writer", folder, QString::number(count), tag};
    if (!sizeLimit.isEmpty())
        args << sizeLimit;
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), args);
    return p;
}

} // namespace

class TestBestResults : public QObject {
    Q_OBJECT
private slots:
    void twoGamesFinishingAtOnceBothGetIn();
    void failedWriteLeavesTheOldList();
    void unreadableFileIsSetAsideOnce();
    void bestTenByTotal();
    void lockThatCannotBeMadeSaysWhy();
    void specialFileInPlaceOfOurs_data();
    void specialFileInPlaceOfOurs();
};

void TestBestResults::twoGamesFinishingAtOnceBothGetIn()
{
    // Two processes adding at the same time lose none of each other's entries.
    QTemporaryDir dir;
    std::unique_ptr<QProcess> a(startWriter(dir.path(), 40, "a"));
    std::unique_ptr<QProcess> b(startWriter(dir.path(), 40, "b"));
    QVERIFY(a->waitForFinished(120000));
    QVERIFY(b->waitForFinished(120000));
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->exitCode(), 0);
    QStringList names;
    for (const BestResult &r : loadAll(dir.path()))
        names << r.name;
    QCOMPARE(names.size(), 80);
    for (int i = 0; i < 40; ++i) {
        QVERIFY(names.contains("a" + QString::number(i)));
        QVERIFY(names.contains("b" + QString::number(i)));
    }
}

void TestBestResults::failedWriteLeavesTheOldList()
{
    // A write that fails part-way (here: the file size limit, as a full disk
    // would) reports the failure and leaves the list as it was.
    QTemporaryDir dir;
    BestResultsStore store(dir.path());
    QList<BestResult> many;
    for (int i = 0; i < 100; ++i)
        many << entry("seat" + QString::number(i), i);
    QString notice, error;
    QVERIFY(store.add(many, &notice, &error));
    const QByteArray before = contents(store.filePath());
    QVERIFY(before.size() > 3000);

    std::unique_ptr<QProcess> w(startWriter(dir.path(), 1, "late", QString::number(before.size() / 2)));
    QVERIFY(w->waitForFinished(60000));
    QCOMPARE(w->exitCode(), 3);
    QCOMPARE(contents(store.filePath()), before);
    // No half-written copy is left lying about.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(left.filter("best-results.txt").size(), 1);
}

void TestBestResults::unreadableFileIsSetAsideOnce()
{
    // A damaged file is kept under a new name, the user is told once, and a
    // new list starts with the new results.
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    const QString folder = dir.path() + "/Dobrant";
    QDir().mkpath(folder);
    const QByteArray damaged("\x01\x02 not a list\n20\tx\n");
    {
        QFile f(folder + "/best-results.txt");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }

    QStringList told;
    SetMessageHandler([&told](const QString &t) { told << t; });
    BestResult anna;
    anna.name = QStringLiteral("Anna");
    anna.total = 187;
    anna.seats = 1;
    RecordBestResults({anna});
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains("could not be read") && told[0].contains("kept as"), qPrintable(told[0]));

    const QStringList aside = QDir(folder).entryList({"best-results.txt.unreadable-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(contents(folder + "/" + aside[0]), damaged);
    QList<BestResult> all = loadAll(folder);
    QCOMPARE(all.size(), 1);
    QCOMPARE(all[0].name, QStringLiteral("Anna"));
    QCOMPARE(all[0].total, 187);
    QVERIFY(!all[0].computer);
    QCOMPARE(LastGameResults(), all);

    RecordBestResults({anna});
    QCOMPARE(told.size(), 1); // told once only
    QCOMPARE(loadAll(folder).size(), 2);
    SetMessageHandler(nullptr);
}

void TestBestResults::lockThatCannotBeMadeSaysWhy()
{
    // When not even the lock file can be made (here no byte may be written,
    // as on a full disk) the error says so and where, rather than blaming
    // another game.
    QTemporaryDir dir;
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {"--writer", dir.path(), "1", "x", "0"});
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(writer.exitCode(), 3);
    const QString error = QString::fromLocal8Bit(writer.readAllStandardError());
    QVERIFY2(!error.contains("in use by another"), qPrintable(error));
    QVERIFY2(error.contains("could not be made") && error.contains(dir.path()), qPrintable(error));
}

void TestBestResults::specialFileInPlaceOfOurs_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("best results") << "best results";
    QTest::newRow("settings") << "settings";
}

void TestBestResults::specialFileInPlaceOfOurs()
{
    // A FIFO where one of our files belongs would block the first read for
    // good; it is treated as a damaged file instead.
    QFETCH(QString, which);
    QTemporaryDir dir;
    if (which == "settings") {
        const QString path = dir.filePath("Dobrant.conf");
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        Settings::SetSettingsFile(path);
        QCOMPARE(Settings::PingHost(), QStringLiteral("www.google.com"));
        Settings::SetSettingsFile(QString());
        return;
    }
    BestResultsStore store(dir.path());
    QCOMPARE(mkfifo(QFile::encodeName(store.filePath()).constData(), 0600), 0);
    QString notice, error;
    QVERIFY2(store.add({entry("Anna", 150)}, &notice, &error), qPrintable(error));
    QVERIFY2(notice.contains("could not be read"), qPrintable(notice));
    QCOMPARE(loadAll(dir.path()).size(), 1);
}

void TestBestResults::bestTenByTotal()
{
    // The ten highest totals, earlier first among equals; names keep tabs.
    QTemporaryDir dir;
    BestResultsStore store(dir.path());
    QList<BestResult> results;
    for (int i = 0; i < 12; ++i)
        results << entry("p" + QString::number(i), 150 + (i % 6) * 10, 59 - i);
    results << entry("odd\tname", 10);
    QString notice, error;
    QVERIFY(store.add(results, &notice, &error));
    const QList<BestResult> all = loadAll(dir.path());
    QCOMPARE(all, results);
    const QList<BestResult> best = BestResultsStore::top(all);
    QCOMPARE(best.size(), 10);
    QCOMPARE(best[0].total, 200);
    QCOMPARE(best[0].name, QStringLiteral("p11")); // the later p5 has 200 too
    QCOMPARE(best[1].name, QStringLiteral("p5"));
    QCOMPARE(best[9].total, 160);
}

int main(int argc, char *argv[])
{
    if (argc > 4 && qstrcmp(argv[1], "--writer") == 0)
        return writerMain(argc, argv);
    QCoreApplication app(argc, argv);
    TestBestResults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bestresults.moc"
