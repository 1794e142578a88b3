// The game history: finished games written to a real SQLite file off the GUI
// thread, damaged files set aside, unfinished games left out.
#include "GameFixture.h"
#include "StrategyTestSupport.h"

#include "app/ComputerSeat.h"
#include "platform/RadioGroup.h"
#include "players/ComputerSeatOptions.h"
#include "rules/Game.h"
#include "rules/CellText.h"
#include "rules/SheetModel.h"
#include "stats/Figures.h"
#include "stats/History.h"
#include "stats/HistoryRecorder.h"

#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace history;

namespace {

const QList<int> CategoryRows = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};

GameRecord sampleGame(const QString &name, int total)
{
    GameRecord g;
    g.finished = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    SeatRecord s;
    s.name = name;
    s.scores[12] = total;
    s.total = total;
    s.place = 1;
    g.seats << s;
    return g;
}

QVector<SeatRow> readAll(const QString &path)
{
    Database db(path);
    QString error;
    QVector<SeatRow> rows;
    if (!db.openForReading(&error) || !db.seats(&rows, &error))
        qWarning("history unreadable: %s", qPrintable(error));
    return rows;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A main window whose computer seats play at once, recording into its own history file.
struct HistoryFixture : GameFixture {
    HistoryFixture()
    {
        form->computerSeat->StepDelayMs = 0;
        form->computerSeat->Options->Strength->setCurrentIndex(0);
        form->computerSeat->Options->ComputersPlay->setChecked(true);
    }
    HistoryRecorder *recorder() const { return form->findChild<HistoryRecorder *>(QStringLiteral("HistoryRecorder")); }

    // The human seat 0 plays its turn: one throw, the first open category.
    void playHumanTurn()
    {
        throwDice();
        for (int row : CategoryRows) {
            if (!theGame().isFilled(0, row)) {
                press(2, row);
                return;
            }
        }
    }
};

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;
    QString m_path;

private slots:
    void initTestCase()
    {
        QVERIFY(PrepareComputerSeatTest(m_config));
        m_path = DefaultPath();
        QVERIFY(m_path.startsWith(QDir::currentPath())); // the test's own data folder, never the user's
    }

    void init()
    {
        QDir(QFileInfo(m_path).absolutePath()).removeRecursively();
    }

    void decisionsKeepTheirCosts()
    {
        // A seat's choices come back from their packed form as they went in, costs to the hundredth.
        std::vector<strategy::Decision> in(2);
        in[0].before.mask = 0x1ABC;
        in[0].before.upperRaw = 77;
        in[0].before.throwsMade = 2;
        std::copy_n(std::begin({6, 5, 1, 2, 3}), 5, in[0].before.dice);
        in[0].taken.rethrow = 0b10110;
        in[1].before.throwsMade = 3;
        in[1].taken.enter = true;
        in[1].taken.category = 12;
        in[1].taken.score = 50;
        const std::vector<float> costs = {3.14159f, -1.0f};
        std::vector<strategy::Decision> out;
        std::vector<float> outCosts;
        QVERIFY(UnpackDecisions(PackDecisions(in, costs), &out, &outCosts));
        QCOMPARE(out.size(), std::size_t(2));
        QCOMPARE(out[0].before.mask, 0x1ABC);
        QCOMPARE(out[0].before.upperRaw, 77);
        QCOMPARE(out[0].before.throwsMade, 2);
        QCOMPARE(QList<int>(out[0].before.dice, out[0].before.dice + 5), QList<int>({6, 5, 1, 2, 3}));
        QCOMPARE(out[0].taken.enter, false);
        QCOMPARE(out[0].taken.rethrow, 0b10110u);
        QCOMPARE(out[1].taken.enter, true);
        QCOMPARE(out[1].taken.category, 12);
        QCOMPARE(out[1].taken.score, 50);
        QCOMPARE(outCosts[0], 3.14f);
        QVERIFY(outCosts[1] < 0);
        QVERIFY(!UnpackDecisions(QByteArray("\x01\x02\x03", 3), &out, &outCosts));
    }

    void damagedFileIsSetAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("another program's tables") << "foreign";
        QTest::newRow("pages overwritten") << "overwritten";
    }

    void damagedFileIsSetAside()
    {
        // A history that cannot be read is renamed aside with one notice, and the game goes into a new file.
        QFETCH(QString, damage);
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        if (damage == "garbage") {
            QFile f(m_path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'x'));
        } else if (damage == "foreign") {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec("CREATE TABLE photos (id INTEGER)"));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("foreign");
        } else {
            {
                Database db(m_path);
                QString notice, error;
                for (int i = 0; i < 200; ++i)
                    QVERIFY(db.add(sampleGame(QStringLiteral("P%1").arg(i), i), &notice, &error) > 0);
            }
            QFile f(m_path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 8192);
            f.seek(4096); // every page past the first, the tables' roots among them
            f.write(QByteArray(f.size() - 4096, '\xA5'));
        }
        const QByteArray damagedBytes = [&] {
            QFile f(m_path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        Database db(m_path);
        QString notice, error;
        const qint64 id = db.add(sampleGame("Ann", 200), &notice, &error);
        QVERIFY2(id > 0, qPrintable(error));
        QVERIFY(notice.contains("was damaged"));
        QVERIFY(notice.contains(".damaged-"));
        const QStringList aside = filesIn(QFileInfo(m_path).absolutePath()).filter(".damaged-");
        QVERIFY(!aside.isEmpty());
        QFile kept(QFileInfo(m_path).absolutePath() + '/' + aside.filter(QRegularExpression("damaged-[0-9-]+$")).value(0));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damagedBytes);

        // The next game goes in without a word.
        notice.clear();
        QVERIFY(db.add(sampleGame("Bob", 150), &notice, &error) > 0);
        QVERIFY(notice.isEmpty());
        const QVector<SeatRow> rows = readAll(m_path);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].name, QString("Ann"));
        QCOMPARE(rows[1].total, 150);
    }

    void computerGamesMatchTheRanking()
    {
        // Two games against computer seats are stored with the sheet's totals, the ranking's places and the
        // seats' kinds; the person's decisions are stored with their costs, and skill and luck add up.
        HistoryFixture fx;
        QSignalSpy recorded(fx.recorder(), &HistoryRecorder::recorded);
        QList<QVector<int>> totals;
        QList<QVector<RankedSeat>> rankings;
        for (int game = 0; game < 2; ++game) {
            fx.create("1", "2");
            while (theGame().entriesMade() < 39) {
                if (theGame().currentSeat() == 0 && fx.form->throwButton->isEnabled())
                    fx.playHumanTurn();
                else
                    QTest::qWait(1);
            }
            QCOMPARE(fx.messages.take(), QStringList{"The Game Is Over!"});
            QVector<int> sheetTotals;
            for (int col = 2; col < 5; ++col)
                sheetTotals << ParseDigits(fx.form->sheetModel->text(col, 19)); // as the sheet shows it
            totals << sheetTotals;
            rankings << theGame().ranking();
            QTRY_COMPARE_WITH_TIMEOUT(recorded.size(), game + 1, 20000);
            // Back to the set-up for the next game.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w != fx.form.get())
                    w->close();
        }

        const QVector<SeatRow> rows = readAll(m_path);
        QCOMPARE(rows.size(), 6);
        for (int game = 0; game < 2; ++game) {
            for (int seat = 0; seat < 3; ++seat) {
                const SeatRow &r = rows[game * 3 + seat];
                QCOMPARE(r.total, totals[game][seat]);
                int sum = 0;
                for (int s : r.scores)
                    sum += s;
                QCOMPARE(r.total, sum + (r.bonus() ? 35 : 0));
                for (const RankedSeat &ranked : rankings[game])
                    if (ranked.seat == seat)
                        QCOMPARE(r.place, ranked.place);
                QCOMPARE(r.seats, 3);
                QVERIFY(!r.network);
                QCOMPARE(r.kind, seat == 0 ? Kind::Human : Kind::Computer);
                QCOMPARE(r.strength, seat == 0 ? QString() : QString("optimal"));
            }
            const SeatRow &human = rows[game * 3];
            QVERIFY(human.hasSkill);
            QCOMPARE(human.decisions, 13); // one throw each turn, then an entry
            QVERIFY(human.pointsLost > 0); // the first open row is seldom the best
            QCOMPARE(human.total, qRound(OptimalMean - human.pointsLost + human.luck()));
            QVERIFY(!rows[game * 3 + 1].hasSkill);
        }
        QVERIFY(rows[3].game > rows[0].game);
        QCOMPARE(fx.messages.take(), QStringList());
    }

    void unfinishedGameIsNotRecorded()
    {
        // A game given up with New Game, and one still running when the window closes, leave no trace.
        {
            HistoryFixture fx;
            fx.create("0", "2");
            QTRY_VERIFY(theGame().entriesMade() >= 4);
            fx.form->newGameChoice->setItemIndex(1);
            QTest::mouseClick(fx.form->newGameButton, Qt::LeftButton);
            fx.form->newGameChoice->setItemIndex(0);
            fx.create("1", "0");
            fx.playHumanTurn();
            fx.playHumanTurn();
            QCOMPARE(theGame().entriesMade(), 2);
            fx.form->close();
        }
        QVERIFY(readAll(m_path).isEmpty());
    }

    void damagedHistoryLetsTheGameGoOn()
    {
        // A damaged history found at a game's end is set aside with one message; the game is kept in a new one.
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a history at all, but a file in its place");
        f.close();
        HistoryFixture fx;
        QSignalSpy recorded(fx.recorder(), &HistoryRecorder::recorded);
        fx.create("0", "1");
        QVERIFY(recorded.wait(60000));
        QTRY_COMPARE(fx.messages.texts.size(), 2);
        QCOMPARE(fx.messages.texts[0], QString("The Game Is Over!"));
        QVERIFY(fx.messages.texts[1].startsWith("The game history in "));
        QCOMPARE(readAll(m_path).size(), 1);
    }

    void recorderWritesWhatItIsGiven()
    {
        // Games handed over just before the recorder goes are all written: its worker finishes them first.
        QTemporaryDir dir;
        const QString path = dir.filePath("h.sqlite");
        {
            HistoryRecorder recorder(nullptr, path);
            for (int i = 0; i < 20; ++i)
                recorder.record(sampleGame(QStringLiteral("P%1").arg(i), i));
        }
        const QVector<SeatRow> rows = readAll(path);
        QCOMPARE(rows.size(), 20);
        QCOMPARE(rows.last().name, QString("P19"));
    }
};

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
