/*
 * Feeds tables of seat names and totals through RankSeats and then ResultLinesOf, and compares the
 * finished lines, so ordering, numbering and text format are checked together.
 */
#include "rules/Ranking.h"

#include <QtTest>

class TestRanking : public QObject {
    Q_OBJECT
private slots:
    void ranksByTotal_data();
    void ranksByTotal();
};

void TestRanking::ranksByTotal_data()
{
    // Names and totals belong together by index, which is the seat number, so both lists in a row
    // need the same length.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("totals");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("three seats") << QStringList{"Ana", "Bo", "Cy"} << QList<int>{120, 245, 199}
                                 << QStringList{"1: ;Bo;245;", "2: ;Cy;199;", "3: ;Ana;120;"};
    // Tied seats don't share a place: Ana and Cy both have 100, yet take places 2 and 3.
    QTest::newRow("ties in seat order") << QStringList{"Ana", "Bo", "Cy"} << QList<int>{100, 200, 100}
                                        << QStringList{"1: ;Bo;200;", "2: ;Ana;100;", "3: ;Cy;100;"};
    QTest::newRow("four seats reversed") << QStringList{"A", "B", "C", "D"} << QList<int>{50, 60, 70, 80}
                                         << QStringList{"1: ;D;80;", "2: ;C;70;", "3: ;B;60;", "4: ;A;50;"};
    // Blanks inside a name vanish as well as those around it, so a name reaches its line as one
    // unbroken word.
    QTest::newRow("inner blanks go") << QStringList{QStringLiteral("  Mira  Dobrant  "), "Comp. 2"}
                                     << QList<int>{98, 98}
                                     << QStringList{"1: ;MiraDobrant;98;", "2: ;Comp.2;98;"};
    QTest::newRow("one seat") << QStringList{"Solo"} << QList<int>{0} << QStringList{"1: ;Solo;0;"};
    QTest::newRow("all tied") << QStringList{"A", "B", "C"} << QList<int>{5, 5, 5}
                              << QStringList{"1: ;A;5;", "2: ;B;5;", "3: ;C;5;"};
}

void TestRanking::ranksByTotal()
{
    // The seats are ranked by total, ties in seat order, one line each.
    QFETCH(QStringList, names);
    QFETCH(QList<int>, totals);
    QFETCH(QStringList, lines);
    QCOMPARE(ResultLinesOf(RankSeats(totals, names)), lines);
}

QTEST_GUILESS_MAIN(TestRanking)
#include "tst_ranking.moc"
