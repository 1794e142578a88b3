// The statistics window, reached as a player reaches it: its module loads on the
// title screen's button, the list and charts follow the history, CSV goes out
// through the save dialog's seam.
#include "GameFixture.h"
#include "StrategyTestSupport.h"

#include "platform/FileDialog.h"
#include "players/StartScreen.h"
#include "results/BestResults.h"
#include "results/BestResultsWindow.h"
#include "results/StatisticsLauncher.h"
#include "stats/History.h"

#include <QAccessible>
#include <QGraphicsView>
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace history;

namespace {

SeatRecord seat(const QString &name, Kind kind, int total, double lost = -1)
{
    SeatRecord s;
    s.name = name;
    s.kind = kind;
    s.total = total;
    s.scores[12] = total;
    s.place = 1;
    if (lost >= 0) {
        s.decisions.resize(1);
        s.costs = {float(lost)};
        s.costsKnown = true;
    }
    return s;
}

bool moduleLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("dobrant_statswindow");
}

QListWidget *playerList(QWidget *w)
{
    return w->findChild<QListWidget *>(QStringLiteral("PlayerList"));
}

QStringList listed(QWidget *w)
{
    QStringList out;
    for (int i = 0; i < playerList(w)->count(); ++i)
        out << playerList(w)->item(i)->text();
    return out;
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QVERIFY(PrepareComputerSeatTest(m_config)); // the optimal strategy's figures come from the tests' table
        QDir(QFileInfo(DefaultPath()).absolutePath()).removeRecursively();
        Database db;
        QString notice, error;
        GameRecord g;
        g.finished = QDateTime(QDate(2026, 4, 1), QTime(19, 0), Qt::UTC);
        for (int i = 0; i < 3; ++i) {
            g.seats = {seat("Ann", Kind::Human, 200 + 10 * i, 20), seat("Computer 1", Kind::Computer, 240)};
            g.seats[1].strength = "casual";
            QVERIFY2(db.add(g, &notice, &error) > 0, qPrintable(error));
            g.finished = g.finished.addDays(1);
        }
        g.seats = {seat("Bob", Kind::Remote, 180)};
        QVERIFY(db.add(g, &notice, &error) > 0);
    }

    void titleButtonLoadsTheModule()
    {
        // The module is not part of start-up; the title screen's Statistics button loads it and opens the
        // window, whose list holds the people, most games first, and no computer seat.
        GameFixture fx;
        QVERIFY(!moduleLoaded());
        StartScreen *start = fx.form->setupPanel->startScreen;
        QVERIFY(start->statisticsButton->isVisible());
        QCOMPARE(start->statisticsButton->text(), QString("Statistics"));
        QVERIFY(!start->statisticsButton->geometry().intersects(start->startButton->geometry()));
        QTest::mouseClick(start->statisticsButton, Qt::LeftButton);
        QVERIFY(moduleLoaded());
        QWidget *w = StatisticsWindowIfOpen();
        QVERIFY(w && w->isVisible());
        QTRY_COMPARE(listed(w), QStringList({"Ann (3 games)", "Bob (over the network, 1 game)"}));
        QCOMPARE(playerList(w)->currentRow(), 0);

        // The switch brings the computer seats in, after the people.
        auto *computers = w->findChild<QCheckBox *>(QStringLiteral("ShowComputers"));
        QVERIFY(!computers->isChecked());
        QTest::mouseClick(computers, Qt::LeftButton);
        QCOMPARE(listed(w).last(), QString("Computer 1 (computer, 3 games)"));
        QCOMPARE(playerList(w)->currentRow(), 0); // Ann stays chosen
        w->close();
    }

    void chartsDescribeThemselvesAndShowTheirNumbers()
    {
        // Each chart carries a description a screen reader reads and a table of the same numbers.
        ShowStatistics(nullptr);
        QWidget *w = StatisticsWindowIfOpen();
        QTRY_COMPARE(playerList(w)->count(), 2);
        auto *tabs = w->findChild<QTabWidget *>();
        QTRY_VERIFY_WITH_TIMEOUT(w->property("referenceShown").toBool(), 60000);
        for (int tab = 1; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QWidget *page = tabs->currentWidget();
            auto *view = page->findChild<QGraphicsView *>();
            QVERIFY(view);
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(view);
            QVERIFY(a);
            const QString description = a->text(QAccessible::Description);
            QVERIFY2(description.contains("Ann"), qPrintable(description));
            auto *table = page->findChild<QTableView *>();
            QVERIFY(table->model()->rowCount() > 0);
        }
        // Over time: one row per game, each with its total.
        tabs->setCurrentIndex(2);
        QAbstractItemModel *overTime = tabs->currentWidget()->findChild<QTableView *>()->model();
        QCOMPARE(overTime->rowCount(), 3);
        QCOMPARE(overTime->index(2, 2).data().toInt(), 220);
        // Skill and luck: the luck of a game is total - (245.87 - points lost).
        tabs->setCurrentIndex(4);
        QAbstractItemModel *skill = tabs->currentWidget()->findChild<QTableView *>()->model();
        QCOMPARE(skill->index(0, 3).data().toString(), QLocale().toString(20.0, 'f', 2));
        QCOMPARE(skill->index(0, 4).data().toString(), QLocale().toString(200 - (245.87 - 20), 'f', 2));
        w->close();
    }

    void exportWritesTheChosenPlayer()
    {
        // Export CSV writes the chosen player's games to the file the save dialog gives.
        QTemporaryDir dir;
        QString suggested;
        SetSaveFileHandler([&](QWidget *, const QString &, const QString &name) {
            suggested = name;
            return dir.filePath("out.csv");
        });
        ShowStatistics(nullptr);
        QWidget *w = StatisticsWindowIfOpen();
        QTRY_COMPARE(playerList(w)->count(), 2);
        QListWidget *list = playerList(w);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(list->currentRow(), 1);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("ExportButton")), Qt::LeftButton);
        SetSaveFileHandler(nullptr);
        QCOMPARE(suggested, QString("dobrant-Bob.csv"));
        QFile f(dir.filePath("out.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[1].startsWith("2026-04-04T19:00:00Z,Bob,remote,180,"));
        w->close();
    }

    void bestResultsPeopleAndComputersApart()
    {
        // Best Results shows everyone by default, a computer seat with its strength from the history; the
        // switch shows people alone or computer seats alone.
        BestResult ann;
        ann.when = QDateTime(QDate(2026, 4, 1), QTime(19, 0), Qt::UTC);
        ann.name = "Ann";
        ann.total = 200;
        ann.seats = 2;
        BestResult computer = ann;
        computer.name = "Computer 1";
        computer.total = 240;
        computer.computer = true;
        QString notice, error;
        QVERIFY2(BestResultsStore().add({ann, computer}, &notice, &error), qPrintable(error));

        ShowBestResults(nullptr);
        QWidget *w = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == "BestResultsWindow" && top->isVisible())
                w = top;
        QVERIFY(w);
        auto *table = w->findChild<QTableWidget *>("BestResultsTable");
        auto *show = w->findChild<QComboBox *>("BestResultsShow");
        QCOMPARE(show->currentText(), QString("Everyone"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 1)->text(), QString("Computer 1"));
        QCOMPARE(table->item(0, 3)->text(), QString("computer, Casual"));
        QCOMPARE(table->item(1, 3)->text(), QString("human"));

        show->setFocus();
        QTest::keyClick(show, Qt::Key_Down);
        QCOMPARE(show->currentText(), QString("People"));
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QString("Ann"));
        QTest::keyClick(show, Qt::Key_Down);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QString("Computer 1"));
        w->close();
    }
};

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
