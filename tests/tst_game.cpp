// The game model on its own: the turn, marks, entries, Undo, sums and the
// ranking, driven through its commands with scripted dice and no widgets.
#include "rules/DiceSource.h"
#include "rules/CellText.h"
#include "rules/Game.h"
#include "rules/SheetModel.h"
#include "rules/TurnPrompt.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Humans come first and computers after them, and both name counts start at 1 while seat indexes
// start at 0. seats(2, 1) gives H1, H2 and C1 at indexes 0, 1 and 2.
QVector<Seat> seats(int humans, int computers = 0)
{
    QVector<Seat> out;
    for (int i = 0; i < humans; ++i)
        out.append(Seat{QStringLiteral("H%1").arg(i + 1), SeatKind::Human});
    for (int i = 0; i < computers; ++i)
        out.append(Seat{QStringLiteral("C%1").arg(i + 1), SeatKind::Computer});
    return out;
}

// A game whose dice come from the list, started with the given seats.
std::unique_ptr<Game> scriptedGame(const QList<int> &dice, int humans, int computers = 0)
{
    auto game = std::make_unique<Game>();
    game->setDiceSource(std::make_unique<ScriptedDice>(dice));
    game->start(seats(humans, computers), false);
    return game;
}

} // namespace

// The tests can run in any order, because they build their own Game and seed its dice. The one use
// of theGame() reads it without starting it, so a test added here that started the shared game
// would break aGameOfItsOwn.
class TestGame : public QObject {
    Q_OBJECT

private slots:
    void aGameOfItsOwn()
    {
        // A game object keeps its state to itself: the program's game is untouched.
        auto game = scriptedGame({6, 6, 6, 6, 6}, 2);
        game->throwDice();
        QCOMPARE(game->enter(0, 15), Game::EntryOutcome::Entered);
        // Nothing in this program starts the shared game, so any seat or entry showing up here
        // must have leaked from the local one.
        QCOMPARE(theGame().seatCount(), 0);
        QCOMPARE(theGame().entriesMade(), 0);
    }

    // The ten scripted values are used up by marks: the first throw takes five, the second takes
    // two for the dice at 1 and 3, and the third takes one for the die at 0. Two sixes are left
    // over.
    void throwsMarksAndReminders()
    {
        // Three throws a turn; marks choose the dice that go again; a fourth throw
        // is refused and counted for the reminders.
        auto game = scriptedGame({1, 2, 3, 4, 5, 6, 6, 6, 6, 6}, 1);
        QSignalSpy thrown(game.get(), &GameEvents::throwMade);
        game->toggleMark(0); // no throw yet: nothing to mark
        QVERIFY(!game->isMarked(0));
        QCOMPARE(game->throwDice(), Game::ThrowOutcome::Thrown);
        QCOMPARE(game->dice(), (DiceValues{1, 2, 3, 4, 5}));
        game->toggleMark(1);
        game->toggleMark(3);
        QVERIFY(game->isMarked(1) && game->isMarked(3) && game->anyMarked());
        QCOMPARE(game->throwDice(), Game::ThrowOutcome::Thrown);
        QCOMPARE(game->dice(), (DiceValues{1, 6, 3, 6, 5}));
        QVERIFY(!game->anyMarked());
        QCOMPARE(thrown.count(), 2);
        QCOMPARE(thrown.at(1).at(1).toInt(), 2);
        // The third signal argument is a bit mask in which bit i stands for die i. Dice 1 and 3
        // were marked, so it is 2 + 8 = 10. The marks themselves are already cleared by then, so a
        // listener has to use the mask.
        QCOMPARE(thrown.at(1).at(2).toUInt(), 0b01010u);
        game->toggleMark(0);
        QCOMPARE(game->throwDice(), Game::ThrowOutcome::Thrown);
        game->toggleMark(2); // the third throw's dice cannot be marked
        QVERIFY(!game->anyMarked());
        const DiceValues third = game->dice();
        QCOMPARE(game->throwDice(), Game::ThrowOutcome::NoThrowLeft);
        // The refused throw is asked for twice to show that the reminders add up, while the dice
        // and the number of throwMade signals stay as the third throw left them.
        QCOMPARE(game->throwDice(), Game::ThrowOutcome::NoThrowLeft);
        QCOMPARE(game->dice(), third);
        QCOMPARE(game->reminderCount(), 2);
        QCOMPARE(thrown.count(), 3);
    }

    // The column names and types must match the QFETCH lines in entries(), which runs once for
    // each row below. The outcome travels as an int and is cast back for comparison.
    void entries_data()
    {
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("throwFirst");
        QTest::addColumn<int>("outcome");
        QTest::newRow("sixes") << 0 << 6 << true << int(Game::EntryOutcome::Entered);
        QTest::newRow("chance") << 0 << 16 << true << int(Game::EntryOutcome::Entered);
        QTest::newRow("before a throw") << 0 << 6 << false << int(Game::EntryOutcome::Refused);
        QTest::newRow("other seat") << 1 << 6 << true << int(Game::EntryOutcome::Refused);
        QTest::newRow("sum row") << 0 << 7 << true << int(Game::EntryOutcome::Refused);
        QTest::newRow("name row") << 0 << 0 << true << int(Game::EntryOutcome::Refused);
        // The sheet has 20 rows, numbered 0 to 19, so 20 is the first row number outside it.
        QTest::newRow("past the sheet") << 0 << 20 << true << int(Game::EntryOutcome::Refused);
        // The game in entries() has two seats, so index 7 must be turned down before it is used to
        // look up a seat.
        QTest::newRow("no such seat") << 7 << 6 << true << int(Game::EntryOutcome::Refused);
    }

    void entries()
    {
        // Only the seat to play, after a throw, in a category row.
        QFETCH(int, seat);
        QFETCH(int, row);
        QFETCH(bool, throwFirst);
        QFETCH(int, outcome);
        auto game = scriptedGame({6, 6, 2, 6, 3}, 2);
        QSignalSpy entered(game.get(), &GameEvents::entryMade);
        QSignalSpy passed(game.get(), &GameEvents::turnPassed);
        if (throwFirst)
            game->throwDice();
        QCOMPARE(int(game->enter(seat, row)), outcome);
        if (outcome == int(Game::EntryOutcome::Entered)) {
            const int points = game->score(0, row);
            // The dice are 6, 6, 2, 6, 3. Row 6 counts just the sixes, 3 * 6 = 18, and row 16 adds
            // up all five dice, 6 + 6 + 2 + 6 + 3 = 23.
            QCOMPARE(points, row == 6 ? 18 : 23);
            QCOMPARE(entered.count(), 1);
            QCOMPARE(entered.at(0), (QList<QVariant>{0, row, points}));
            QCOMPARE(passed.count(), 1);
            // An accepted entry ends the turn at once: the next seat is up and the throw count is
            // back at 0 before enter() returns.
            QCOMPARE(game->currentSeat(), 1);
            QCOMPARE(game->throwsMade(), 0);
            QCOMPARE(game->enter(1, row), Game::EntryOutcome::Refused); // seat 2 has not thrown
        } else {
            // A refusal must leave no trace, so there is no signal and seat 0 is still to play.
            QCOMPARE(entered.count(), 0);
            QCOMPARE(game->currentSeat(), 0);
        }
    }

    void aFilledCellTakesNothing()
    {
        auto game = scriptedGame({1, 1, 1, 1, 1}, 1);
        game->throwDice();
        QCOMPARE(game->enter(0, 1), Game::EntryOutcome::Entered);
        // With a single seat the turn comes straight back to seat 0. This throw is needed so that
        // the next entry fails because of the filled cell and not because nothing was thrown.
        game->throwDice();
        QVERIFY(!game->mayEnter(0, 1));
        // CellFilled is a separate answer from Refused: seat, throw and row are all in order here,
        // and just the cell is taken. The old 5 points stay and the entry count does not move.
        QCOMPARE(game->enter(0, 1), Game::EntryOutcome::CellFilled);
        QCOMPARE(game->score(0, 1), 5);
        QCOMPARE(game->entriesMade(), 1);
    }

    void undoTakesTheEntryBack()
    {
        // Undo: the cell is empty again, its seat enters again with the same
        // dice, the entry is not counted twice, and a second Undo does nothing.
        auto game = scriptedGame({5, 5, 5, 2, 2}, 2);
        QSignalSpy undone(game.get(), &GameEvents::entryUndone);
        game->throwDice();
        game->enter(0, 12);
        QCOMPARE(game->score(0, 12), 25);
        QVERIFY(game->undo());
        QVERIFY(!game->undo());
        QCOMPARE(undone.count(), 1);
        QCOMPARE(undone.at(0), (QList<QVariant>{0, 12}));
        QCOMPARE(game->score(0, 12), -1);
        QCOMPARE(game->currentSeat(), 0);
        // One throw was made, yet the count reads 2 after the Undo. While isEntryUndone() holds,
        // do not take throwsMade() for the number of throws the seat really made.
        QCOMPARE(game->throwsMade(), 2);
        QVERIFY(game->isEntryUndone());
        QVERIFY(!game->mayThrow());
        QCOMPARE(game->throwDice(), Game::ThrowOutcome::Refused); // the same dice go in again
        // The entry may go to a different row than the one taken back, here 10 instead of 12. It
        // ends the undone state and passes the turn as a first entry would.
        QCOMPARE(game->enter(0, 10), Game::EntryOutcome::Entered);
        QCOMPARE(game->entriesMade(), 1);
        QVERIFY(!game->isEntryUndone());
        QCOMPARE(game->currentSeat(), 1);
    }

    void aPressOnAFilledCellAfterUndoMeansTheTakenBackCell()
    {
        auto game = scriptedGame({3, 3, 3, 3, 3}, 1);
        game->throwDice();
        game->enter(0, 3);
        game->throwDice();
        game->enter(0, 15);
        game->undo();
        // Row 3 was filled in the first turn and row 15 was just emptied by Undo. Naming row 3 is
        // accepted, but the five threes land in row 15 for 50 points, and the Undo is settled.
        QCOMPARE(game->enter(0, 3), Game::EntryOutcome::Entered);
        QCOMPARE(game->score(0, 15), 50);
        QVERIFY(!game->undoPending());
    }

    void sumsAndBonus()
    {
        // 63 in the upper rows earns 35; lower rows add to the total.
        auto game = scriptedGame({}, 1);
        const QList<DiceValues> turns = {
            {3, 3, 3, 1, 2}, {2, 2, 2, 1, 3}, {6, 6, 6, 1, 2}, {4, 4, 4, 1, 2}, {5, 5, 5, 1, 2}, {6, 6, 6, 6, 6},
        };
        // Runs parallel to turns: throw t is entered in rows[t]. The second throw, 2, 2, 2, 1, 3,
        // goes into row 2 and scores 6. The upper rows come to 60, three short of the bonus.
        const int rows[] = {3, 2, 6, 4, 5, 15};
        for (int t = 0; t < turns.size(); ++t) {
            QList<int> script(turns[t].begin(), turns[t].end());
            // A fresh source for each turn makes the throw start at that turn's own five values,
            // whatever the source before it had left.
            game->setDiceSource(std::make_unique<ScriptedDice>(script));
            game->throwDice();
            QCOMPARE(game->enter(0, rows[t]), Game::EntryOutcome::Entered);
        }
        QCOMPARE(game->upperSum(0), 9 + 6 + 18 + 12 + 15);
        QCOMPARE(game->upperTotal(0), 60);
        QCOMPARE(game->lowerSum(0), 50);
        QCOMPARE(game->grandTotal(0), 110);
        game->setDiceSource(std::make_unique<ScriptedDice>(QList<int>{1, 1, 1, 1, 1}));
        game->throwDice();
        game->toggleMark(0);
        game->toggleMark(1);
        game->toggleMark(2);
        // The source is swapped between two throws of one turn. Marks and dice on the table belong
        // to the game, not the source, so the three new values fill dice 0 to 2 and dice 3 and 4
        // keep their ones.
        game->setDiceSource(std::make_unique<ScriptedDice>(QList<int>{1, 1, 4}));
        game->throwDice();
        QCOMPARE(game->dice(), (DiceValues{1, 1, 4, 1, 1}));
        // scoreFor() tells what the dice would bring in a row before anything is entered. Four
        // ones give 4, which lifts the upper sum from 60 to 64, past 63: 64 + 35 = 99, and with
        // the lower 50 the total is 149.
        QCOMPARE(game->scoreFor(1), 4);
        game->enter(0, 1);
        QCOMPARE(game->upperSum(0), 64);
        QCOMPARE(game->upperTotal(0), 99);
        QCOMPARE(game->grandTotal(0), 149);
    }

    void theSheetShowsTheGame()
    {
        // The sheet's texts are made from the game: names centred, empty cells three blanks, a seat's sums
        // once it has entered, Undo emptying the cell while the sums stay shown.
        auto game = scriptedGame({2, 3, 4, 5, 6}, 2);
        SheetModel sheet(*game);
        // The tester follows the model's signals from here on and fails the test when they
        // contradict its rows, columns or indexes. It is declared after the sheet so that it is
        // destroyed first.
        QAbstractItemModelTester tester(&sheet, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Two label columns stand before the seats, so seat s is shown in column s + 2 and two
        // seats make four columns.
        QCOMPARE(sheet.columnCount(), 4);
        QCOMPARE(sheet.rowCount(), 20);
        QCOMPARE(sheet.text(2, 0), CentreText(QStringLiteral("H1")));
        QCOMPARE(sheet.text(0, 12), QStringLiteral("   Full-House"));
        QCOMPARE(sheet.text(1, 19), QStringLiteral("       Total"));
        for (int row : {1, 7, 8, 16, 19})
            QCOMPARE(sheet.text(2, row), EmptyCell);

        QSignalSpy changed(&sheet, &QAbstractItemModel::dataChanged);
        game->throwDice();
        QCOMPARE(game->enter(0, 16), Game::EntryOutcome::Entered);
        // The entry alters its own cell and the seat's sum rows, yet it has to be announced by a
        // single dataChanged.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(sheet.text(2, 16), CentreText(QStringLiteral("20")));
        // Pairs of row and expected text after 2 + 3 + 4 + 5 + 6 = 20 went into row 16. The upper
        // rows are still empty, so row 8 asks for 63 - 0 = 63 more points.
        const QList<std::pair<int, QString>> sums = {{7, CentreText("0")},  {8, QStringLiteral("63 points more!")},
                                                     {9, CentreText("0")},  {17, CentreText("20")},
                                                     {18, CentreText("0")}, {19, CentreText("20")}};
        for (const auto &[row, text] : sums)
            QCOMPARE(sheet.text(2, row), text);
        // The second seat has entered nothing, so its total is blank and not 0.
        QCOMPARE(sheet.text(3, 19), EmptyCell);

        QVERIFY(game->undo());
        QCOMPARE(sheet.text(2, 16), EmptyCell);
        QCOMPARE(sheet.text(2, 19), CentreText("0"));
        // text() takes the column first, while the Qt index takes the row first. Both calls name
        // the same cell.
        QCOMPARE(sheet.data(sheet.index(16, 2)).toString(), EmptyCell);
        QCOMPARE(sheet.headerData(2, Qt::Horizontal).toString(), QStringLiteral("H1"));

        // Starting the same game again must reshape the model that is already attached: 2 + 3 = 5
        // columns, with the old sums gone.
        game->start(seats(3), false);
        QCOMPARE(sheet.columnCount(), 5);
        QCOMPARE(sheet.text(2, 19), EmptyCell);
    }

    void aWholeGameEndsAndRanks()
    {
        // Two seats fill all thirteen categories; the game is over after the
        // 26th entry, with no turn passed after it; equal totals keep sheet order.
        auto game = scriptedGame({2, 2, 2, 2, 2}, 3);
        QSignalSpy passed(game.get(), &GameEvents::turnPassed);
        QSignalSpy over(game.get(), &GameEvents::gameOver);
        // The thirteen category rows. Rows 0, 7 to 9 and 17 to 19 are missing because they hold
        // the names and the sums.
        const int rows[] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};
        for (int row : rows)
            for (int s = 0; s < 3; ++s) {
                // Checked before each entry, so the game may not end until the last of the 3 * 13
                // = 39 entries is in.
                QVERIFY(!game->isOver());
                game->throwDice();
                QCOMPARE(game->enter(s, row), Game::EntryOutcome::Entered);
            }
        QVERIFY(game->isOver());
        // The last entry ends the game instead of passing the turn, so 39 entries give 38 passes.
        QCOMPARE(passed.count(), 3 * 13 - 1);
        QCOMPARE(over.count(), 1);
        QCOMPARE(ResultLinesOf(game->ranking()).size(), 3);
        QCOMPARE(game->throwDice(), Game::ThrowOutcome::Refused);
        QCOMPARE(game->enter(0, 1), Game::EntryOutcome::Refused);
        const QVector<RankedSeat> ranking = game->ranking();
        QCOMPARE(ranking.size(), 3);
        for (int s = 0; s < 3; ++s) {
            // All three seats have the same total, yet the places run 1, 2, 3: a tie does not
            // share a place.
            QCOMPARE(ranking[s].place, s + 1);
            QCOMPARE(ranking[s].seat, s);
            // Five twos bring 10 in rows 2, 10, 11 and 16 and 50 in row 15. The other rows bring
            // 0, row 12 among them, so five equal dice do not count there.
            QCOMPARE(ranking[s].total, 10 + 10 + 10 + 50 + 10);
        }
        QCOMPARE(ResultLinesOf(ranking).first(), QStringLiteral("1: ;H1;90;"));
    }

    void promptFollowsTheTurn()
    {
        // The prompt line's text, step by step through a turn, an Undo and the end.
        auto game = scriptedGame({4, 4, 4, 4, 4}, 1);
        // A game that was never started has no seat to name, so the prompt is empty.
        QCOMPARE(TurnPrompt(Game(), false), QString());
        QCOMPARE(TurnPrompt(*game, false), QStringLiteral("H1: throw 1 of 3. Press Throw to throw the dice."));
        QCOMPARE(TurnPrompt(*game, true), QStringLiteral("H1 is playing\u2026"));
        game->throwDice();
        QCOMPARE(TurnPrompt(*game, false),
                 QStringLiteral("H1: throw 1 of 3. Click the dice to throw again, or a cell to score."));
        game->throwDice();
        game->throwDice();
        // The two throws before this were made with no dice marked, and they still count. The
        // prompt no longer offers another throw, since three is the limit.
        QCOMPARE(TurnPrompt(*game, false), QStringLiteral("H1: throw 3 of 3. Click a cell to score."));
        game->enter(0, 4);
        game->undo();
        QCOMPARE(TurnPrompt(*game, false), QStringLiteral("H1: enter your score again"));
        // The score has to go back in before the loop, because throwing is refused while an entry
        // is undone. Row 4 is therefore left out of the list below.
        game->enter(0, 4);
        for (int row : {1, 2, 3, 5, 6, 10, 11, 12, 13, 14, 15, 16}) {
            game->throwDice();
            game->enter(0, row);
        }
        QCOMPARE(TurnPrompt(*game, false), QStringLiteral("Game over"));
    }

    void anotherMachinesDiceAreToldUntilAThrowHere()
    {
        // Dice from another machine are the table's until this machine throws; the turn line says so, and a cell
        // entered then scores them.
        auto game = std::make_unique<Game>();
        game->setDiceSource(std::make_unique<ScriptedDice>(QList<int>{2, 2, 2, 2, 2}));
        game->start(seats(2), true);
        game->showPeerDice({6, 6, 6, 6, 6});
        QVERIFY(game->diceFromPeer());
        QCOMPARE(TurnPrompt(*game, false),
                 QStringLiteral("H1: these dice came from another machine. Press Throw to throw your own."));
        QCOMPARE(game->enter(0, 6), Game::EntryOutcome::Refused); // nothing thrown here yet
        game->throwDice();
        QVERIFY(!game->diceFromPeer());
        // These replace the dice of this seat's own throw for scoring. Row 5 then brings 5 * 5 =
        // 25, where the scripted twos would have brought 0.
        game->showPeerDice({5, 5, 5, 5, 5});
        QCOMPARE(TurnPrompt(*game, false), QStringLiteral("H1: these dice came from another machine; a cell scores them."));
        QCOMPARE(game->enter(0, 5), Game::EntryOutcome::Entered);
        QCOMPARE(game->score(0, 5), 25);
        QVERIFY(!game->diceFromPeer());
        QCOMPARE(TurnPrompt(*game, false), QStringLiteral("H2: throw 1 of 3. Press Throw to throw the dice."));
    }

    void rankingOrdersByTotal()
    {
        // Seats 0 and 2 tie at 120 and must stay in seat order behind 300 and 250.
        const QVector<RankedSeat> r = RankSeats({120, 250, 120, 300}, {"a", "b;c", "d", "e"});
        QCOMPARE(r[0].seat, 3);
        QCOMPARE(r[1].seat, 1);
        QCOMPARE(r[2].seat, 0);
        QCOMPARE(r[3].seat, 2);
        // A semicolon separates the fields of a result line, so the one inside the name "b;c" is
        // turned into a comma to keep the fields countable.
        QCOMPARE(ResultLinesOf(r),
                 (QStringList{"1: ;e;300;", "2: ;b,c;250;", "3: ;a;120;", "4: ;d;120;"}));
    }
};

// Runs the tests on a core application without a GUI, so a widget created in this file would fail.
// The moc include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
