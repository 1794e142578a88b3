// The rules core: dice generator, scoring, sheet text and sums, filled cells.
#include "rules/Game.h"
#include "rules/GameSnapshot.h"
#include "rules/CellText.h"
#include "rules/Scoring.h"
#include "rules/SheetSums.h"
#include "rules/DiceGenerator.h"

#include <QtTest>

// Pins the rules core to worked values, with no window: the generator's sequence and seeds,
// category scores, cell texts, sum rows and the filled-cell record. Qt Test runs the private slots
// in turn; a slot ending in _data fills a table, and its namesake runs once per row, fetching the
// columns by name. RandomState is shared by the generator functions and outlives a slot, so a test
// that expects a known sequence sets it first. The later slots build on each other's subject:
// CentreText makes the cell texts that ParseDigits reads back and SumRowText is compared with.
class TestRules : public QObject {
    Q_OBJECT

private slots:
    void generatorCheckValues()
    {
        // The generator follows the published minimal-standard sequence.
        RandomState = 1;
        QCOMPARE(NextRandom(), 48271);
        QCOMPARE(NextRandom(), 182605794);
        QCOMPARE(NextRandom(), 1291394886);
        // Back to 1, since the three draws above moved the state on; the loop then makes 9999
        // draws, so the value compared is the 10000th.
        RandomState = 1;
        for (int i = 1; i < 10000; ++i)
            NextRandom();
        QCOMPARE(NextRandom(), 399268537);
    }

    void generatorFaces()
    {
        // Ten faces from state 1, the boundary states, and faces never leave 1..6.
        RandomState = 1;
        QList<int> faces;
        for (int i = 0; i < 10; ++i)
            faces << RandomUpTo(6);
        // A face follows the draw's place in the whole range, not its remainder by 6: the third
        // draw, 1291394886, is about 0.60 of 2^31-1, and 0.60 * 6 = 3.6 lands in the fourth sixth,
        // face 4.
        QCOMPARE(faces, (QList<int>{1, 1, 4, 6, 6, 2, 4, 3, 2, 5}));

        // The highest state is one below the modulus 2147483647, so the next one is 2147483647 -
        // 48271 = 2147435376, near the top and hence face 6. Comparing the state as well shows
        // that one face costs exactly one draw.
        RandomState = 2147483646;
        QCOMPARE(RandomUpTo(6), 6);
        QCOMPARE(RandomState, 2147435376);
        RandomState = 1;
        QCOMPARE(RandomUpTo(6), 1);
        QCOMPARE(RandomState, 48271);

        RandomState = 12345;
        for (int i = 0; i < 100000; ++i) {
            const int face = RandomUpTo(6);
            QVERIFY(face >= 1 && face <= 6);
        }
    }

    void seeding()
    {
        // A seed that comes out as 0 starts at 1; the seed never leaves 1..2^31-2.
        QCOMPARE(SeedFrom(0, 0, 0), 1);
        QCOMPARE(SeedFrom(0x7FFFFFFF, 0, 0), 1); // the modulus itself folds to 0
        QCOMPARE(SeedFrom(1234, 0, 0), 1234);
        // The second argument enters shifted left by 8 bits, so 1 becomes 256, while 0x01000000
        // below becomes 2^32 and is lost.
        QCOMPARE(SeedFrom(0, 1, 0), 256);
        QCOMPARE(SeedFrom(0, 0x01000000, 0), 1); // shifted out of 32 bits
        SeedRandom();
        // The seed is not known beforehand here, so only its range can be checked. 0 must stay
        // out: multiplied, it would give 0 for ever.
        QVERIFY(RandomState >= 1 && RandomState <= 2147483646);
    }

    void categoryScores_data()
    {
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QList<int>>("rows");   // sheet rows to check
        QTest::addColumn<QList<int>>("scores"); // their scores

        // Rows 1 to 6 add up the dice of that face, so three twos give 6 in row 2. Rows 10, 11 and
        // 16 add up all five dice when they score, here 2+2+2+3+3 = 12; rows 12 to 15 give fixed
        // points.
        QTest::newRow("2 2 2 3 3") << QList<int>{2, 2, 2, 3, 3} << QList<int>{2, 3, 10, 11, 12, 13, 16}
                                   << QList<int>{6, 6, 12, 0, 25, 0, 12};
        // Five alike also count as three and four alike, but not as the three and two of row 12.
        QTest::newRow("4 4 4 4 4") << QList<int>{4, 4, 4, 4, 4} << QList<int>{4, 10, 11, 12, 15}
                                   << QList<int>{20, 20, 20, 0, 50};
        QTest::newRow("1 2 3 4 6") << QList<int>{1, 2, 3, 4, 6} << QList<int>{13, 14, 10}
                                   << QList<int>{30, 0, 0};
        QTest::newRow("3 4 5 6 1") << QList<int>{3, 4, 5, 6, 1} << QList<int>{13, 14} << QList<int>{30, 0};
        // Thrown in descending order: a run counts wherever its dice lie.
        QTest::newRow("2 3 4 5 6") << QList<int>{6, 5, 4, 3, 2} << QList<int>{13, 14} << QList<int>{30, 40};
        QTest::newRow("1 2 3 4 5") << QList<int>{1, 2, 3, 4, 5} << QList<int>{13, 14, 16} << QList<int>{30, 40, 15};
        // The doubled 1 does not break the run of four, 1 2 3 4, that row 13 needs.
        QTest::newRow("1 1 2 3 4") << QList<int>{1, 1, 2, 3, 4} << QList<int>{1, 13, 14} << QList<int>{2, 30, 0};
        QTest::newRow("5 5 5 5 2") << QList<int>{5, 5, 5, 5, 2} << QList<int>{11, 10, 12, 5, 2}
                                   << QList<int>{22, 22, 0, 20, 2};
        QTest::newRow("1 1 3 4 1") << QList<int>{1, 1, 3, 4, 1} << QList<int>{1, 10, 12, 16}
                                   << QList<int>{3, 10, 0, 10};
        // Five zeros are five alike, yet score nothing even in row 15: dice not yet thrown must
        // not earn points.
        QTest::newRow("all zero") << QList<int>{0, 0, 0, 0, 0} << QList<int>{1, 6, 10, 11, 12, 13, 14, 15, 16}
                                  << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0};
        // Five sixes would score in many categories, so a 0 comes from the row alone. Row 20 lies
        // past the sheet's last row, 19.
        QTest::newRow("not categories") << QList<int>{6, 6, 6, 6, 6} << QList<int>{0, 7, 8, 9, 17, 18, 19, 20}
                                        << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    }

    void categoryScores()
    {
        // Each category scores the dice as the sheet's rules say.
        QFETCH(QList<int>, dice);
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, scores);
        DiceValues values;
        for (int i = 0; i < 5; ++i)
            values[i] = dice.value(i);
        // Rows and scores are paired by index, so both lists of a data row must have the same
        // length.
        for (int i = 0; i < rows.size(); ++i)
            QVERIFY2(ScoreOf(values, rows[i]) == scores[i],
                     qPrintable(QStringLiteral("row %1 scored %2").arg(rows[i]).arg(ScoreOf(values, rows[i]))));
    }

    void countFacesIgnoresUnthrownDice()
    {
        // Dice outside 1..6 are not counted, so a fresh game counts nothing.
        const FaceCounts counts = CountFacesOf({0, 7, 3, 3, -1});
        // Counts are indexed by face minus 1, so index 2 holds the threes.
        QCOMPARE(counts[2], 2);
        int total = 0;
        for (int c : counts)
            total += c;
        QCOMPARE(total, 2);
    }

    void centreText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // The leading gap is one blank wider than the trailing one: 9 + 2 + 8 = 19 characters.
        QTest::newRow("25") << "25" << 9 << 8;
        QTest::newRow("0") << "0" << 9 << 8;
        QTest::newRow("+ 35") << "+ 35" << 8 << 7;
        QTest::newRow("empty") << "" << 10 << 9;
        QTest::newRow("18 chars") << QString(18, 'x') << 1 << 0;
        // At 19 characters one leading blank is still added, making 20; from 20 on the text stays
        // as it is, neither framed nor cut.
        QTest::newRow("19 chars") << QString(19, 'x') << 1 << 0;
        QTest::newRow("20 chars") << QString(20, 'x') << 0 << 0;
        QTest::newRow("21 chars") << QString(21, 'x') << 0 << 0;
    }

    void centreText()
    {
        // Texts are framed by blanks so that they sit in the middle of a cell.
        QFETCH(QString, text);
        QFETCH(int, before);
        QFETCH(int, after);
        QCOMPARE(CentreText(text), QString(before, ' ') + text + QString(after, ' '));
    }

    void parseDigits()
    {
        // Centred numbers read back unchanged; other texts raise a catchable error.
        for (int n : {0, 1, 25, 35, 50, 98, 375, 1575})
            QCOMPARE(ParseDigits(CentreText(QString::number(n))), n);
        // The blank between sign and digits is dropped too, so the bonus cell reads as 35.
        QCOMPARE(ParseDigits(CentreText("+ 35")), 35);
        QCOMPARE(ParseDigits(QString(" 1") + QChar(0) + "2 "), 12);
        QCOMPARE(ParseDigits("-7"), -7);
        // Refused are texts with no digits, letters among digits, a number too large for an int, a
        // lone sign and a sign after a digit.
        for (const char *bad : {"", "   ", "abc", "12a", "1 points more!", "99999999999", "+", "1-2"})
            QVERIFY_THROWS_EXCEPTION(ConversionError, ParseDigits(QString::fromLatin1(bad)));
        QCOMPARE(RemoveBlanks(QString("  Comp. 1 ") + QChar(0)), QString("Comp.1"));
    }

    void readWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("12") << "12" << true << 12;
        QTest::newRow("-5") << "-5" << true << -5;
        QTest::newRow("blanks") << " 7 " << true << 7;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("huge") << "99999999999" << false << 0;
        QTest::newRow("mixed") << "1a" << false << 0;
        QTest::newRow("decimal") << "1.5" << false << 0;
    }

    void readWholeNumber()
    {
        // Typed counts and ports are whole numbers that fit, or nothing.
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        int read = 0;
        QCOMPARE(ReadWholeNumber(text, &read), ok);
        // After a refusal the number is not compared; the 0 in those data rows only fills the
        // column.
        if (ok)
            QCOMPARE(read, value);
    }

    void bonusThreshold_data()
    {
        QTest::addColumn<QList<int>>("upper"); // rows 1..6
        QTest::addColumn<QString>("bonusRow");
        QTest::addColumn<int>("upperTotal");
        // 3+6+9+12+15+17 = 62, one short of 63, so row 8 tells the missing point, in a text
        // without framing blanks. One more point gives 63 + 35 = 98.
        QTest::newRow("62") << QList<int>{3, 6, 9, 12, 15, 17} << "1 points more!" << 62;
        QTest::newRow("63") << QList<int>{3, 6, 9, 12, 15, 18} << CentreText("+ 35") << 98;
    }

    void bonusThreshold()
    {
        // The upper bonus of 35 comes at 63, not before.
        QFETCH(QList<int>, upper);
        QFETCH(QString, bonusRow);
        QFETCH(int, upperTotal);
        int upperSum = 0;
        for (int points : upper)
            upperSum += points;
        // The last argument is the lower part's sum. Rows 9 and 18 both show the upper total with
        // any bonus, and row 19 adds the 25: 62 + 25 = 87, or 98 + 25 = 123.
        QCOMPARE(SumRowText(8, upperSum, 25), bonusRow);
        QCOMPARE(SumRowText(9, upperSum, 25), CentreText(QString::number(upperTotal)));
        QCOMPARE(SumRowText(18, upperSum, 25), CentreText(QString::number(upperTotal)));
        QCOMPARE(SumRowText(19, upperSum, 25), CentreText(QString::number(upperTotal + 25)));
    }

    void filledCells()
    {
        // The filled-cell record takes the sheet's shape and only answers questions.
        Game game;
        game.start(QVector<Seat>(15, Seat{QStringLiteral("P"), SeatKind::Human}), false);
        // The record is indexed by row first: 20 rows of 17 columns, two before the seats and one
        // for each of the 15 seats.
        QCOMPARE(game.state().FilledCells.size(), 20);
        QCOMPARE(game.state().FilledCells[0].size(), 17);
        QVERIFY(!game.isFilled(14, 16));
        QVERIFY(!game.isFilled(15, 0)); // outside: no crash, not filled
        QVERIFY(!game.isFilled(-3, 20));
        GameSnapshot position = game.snapshot();
        std::fill(std::begin(position.dice), std::end(position.dice), 4);
        // The position must be one a game can reach: five fours make 20 in row 16, and the one
        // filled cell matches entriesMade. Seat 14 stands in column 14 + 2 = 16.
        position.scores[14][16] = 20;
        position.entriesMade = 1;
        position.lastCol = 16;
        position.lastRow = 16;
        QVERIFY2(game.restore(position), qPrintable(position.fault()));
        QVERIFY(game.isFilled(14, 16));
        // Starting again with the same seats must empty the record, or the old entry would still
        // block its cell.
        game.start(QVector<Seat>(15, Seat{QStringLiteral("P"), SeatKind::Human}), false);
        QVERIFY(!game.isFilled(14, 16));
    }
};

// The guiless main sets up a core application only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
