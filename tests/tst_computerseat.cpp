// Computer seats playing their own turns: on a game model of their own,
// and on the real main window.
#include "GameFixture.h"
#include "StrategyTestSupport.h"

#include "app/ComputerSeat.h"
#include "app/GameView.h"
#include "rules/DiceSource.h"
#include "rules/Game.h"
#include "strategy/TableProvider.h"
#include "app/PromptLine.h"
#include "platform/ImageView.h"
#include "platform/RadioGroup.h"
#include "players/ComputerSeatOptions.h"
#include "players/StartScreen.h"

#include <QRadioButton>
#include "results/ResultsWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

namespace {

const QList<int> CategoryRows = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};

int cellNumber(const GameFixture &fx, int col, int row)
{
    return ParseDigits(fx.cell(col, row));
}

// A fixture whose computer seats play at once.
struct SeatFixture : GameFixture {
    explicit SeatFixture(bool computersPlay = true, bool casual = false)
    {
        seat()->StepDelayMs = 0;
        seat()->Options->Strength->setCurrentIndex(casual ? 1 : 0);
        seat()->Options->ComputersPlay->setChecked(computersPlay);
    }
    ComputerSeat *seat() const { return form->computerSeat; }
};

// A view of plain widgets: its throws land at once, or when the test lets
// them while it holds them.
struct PlainView : GameView {
    QWidget window;
    QPushButton *throwButton = new QPushButton(&window);
    QPushButton *undoButton = new QPushButton(&window);
    QWidget *dice[5] = {new QWidget(&window), new QWidget(&window), new QWidget(&window), new QWidget(&window),
                        new QWidget(&window)};
    bool hold = false;
    std::function<void()> held;
    QList<bool> pauses; // one per animated throw: whether it kept the pause after the sound

    void AnimateThrow(bool pauseAfterSound, std::function<void()> land) override
    {
        pauses << pauseAfterSound;
        if (hold)
            held = std::move(land);
        else
            land();
    }
    bool ThrowPending() const override { return bool(held); }
    void land() { std::exchange(held, nullptr)(); }
    QWidget *GameWindow() override { return &window; }
    QWidget *GamePage() override { return &window; }
    QWidget *ThrowControl() override { return throwButton; }
    QWidget *UndoControl() override { return undoButton; }
    QWidget *DieControl(int die) override { return dice[die]; }
    QTableView *SheetControl() override { return nullptr; }
    QRect PromptLineRect() const override { return QRect(); }
};

// A computer seat on a game of its own, with scripted dice, and a record of what the game told.
struct ModelFixture {
    Game game;
    SetupPanel setUp;
    PlainView view;
    ComputerSeat *seat = new ComputerSeat(&view, &setUp, game);
    int throws = 0;
    int marks = 0;
    int entries = 0;

    explicit ModelFixture(QList<int> dice)
    {
        game.setDiceSource(std::make_unique<ScriptedDice>(std::move(dice)));
        seat->StepDelayMs = 0;
        seat->Options->Strength->setCurrentIndex(0);
        seat->Options->ComputersPlay->setChecked(true);
        QObject::connect(&game, &GameEvents::throwMade, [this] { ++throws; });
        QObject::connect(&game, &GameEvents::dieMarked, [this] { ++marks; });
        QObject::connect(&game, &GameEvents::entryMade, [this] { ++entries; });
        view.window.show();
    }
    ~ModelFixture() { seat->Options->ComputersPlay->setChecked(false); }

    void start(int humans, int computers)
    {
        QVector<Seat> seats;
        for (int i = 0; i < humans; ++i)
            seats << Seat{QStringLiteral("Person %1").arg(i + 1), SeatKind::Human};
        for (int i = 0; i < computers; ++i)
            seats << Seat{QStringLiteral("Comp. %1").arg(i + 1), SeatKind::Computer};
        game.start(seats, false);
    }
};

} // namespace

class TestComputerSeat : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QVERIFY(PrepareComputerSeatTest(m_config));
        // The seats' steps after a throw wait for the table; the tests that step by hand find it ready.
        QTRY_VERIFY_WITH_TIMEOUT(strategy::TableProvider::instance().table(), 60000);
    }

    void wholeGameOfComputers_data()
    {
        QTest::addColumn<bool>("casual");
        QTest::newRow("optimal") << false;
        QTest::newRow("casual") << true;
    }

    void wholeGameOfComputers()
    {
        // Two computer seats play a whole game by themselves: every cell filled, the sums right, the results shown.
        QFETCH(bool, casual);
        SeatFixture fx(true, casual);
        fx.create("0", "2");
        QTRY_COMPARE_WITH_TIMEOUT(theGame().entriesMade(), 26, 60000);
        QCOMPARE(fx.messages.take(), QStringList{"The Game Is Over!"});
        bool resultsShown = false;
        for (QWidget *w : QApplication::topLevelWidgets())
            resultsShown = resultsShown || (qobject_cast<ResultsWindow *>(w) && w->isVisible());
        QVERIFY(resultsShown);
        QVERIFY(fx.sounds.played.count("shakedice") >= 26);
        QCOMPARE(fx.sounds.played.count("shakedice"), fx.sounds.played.count("throwdice"));

        for (int col = 2; col < 4; ++col) {
            int upper = 0;
            int lower = 0;
            for (int row : CategoryRows) {
                QVERIFY(theGame().isFilled(col - 2, row));
                (row <= 6 ? upper : lower) += cellNumber(fx, col, row);
            }
            const int bonus = upper >= 63 ? 35 : 0;
            QCOMPARE(cellNumber(fx, col, 7), upper);
            QCOMPARE(cellNumber(fx, col, 9), upper + bonus);
            QCOMPARE(cellNumber(fx, col, 17), lower);
            QCOMPARE(cellNumber(fx, col, 19), upper + bonus + lower);
        }
    }

    void playsAWholeGameOnTheModel()
    {
        // On a game model of its own, beside no main window, two computer seats play
        // a whole game through the game's commands, each throw played by the view.
        ModelFixture fx({6, 2, 3, 6, 5, 1, 4, 4, 6, 2, 5, 3, 1, 6, 6});
        int programsGame = 0;
        QObject *counting = new QObject(&fx.view.window);
        QObject::connect(&theGame(), &GameEvents::throwMade, counting, [&programsGame] { ++programsGame; });
        QObject::connect(&theGame(), &GameEvents::entryMade, counting, [&programsGame] { ++programsGame; });
        fx.start(0, 2);
        QTRY_VERIFY_WITH_TIMEOUT(fx.game.isOver(), 60000);
        QCOMPARE(fx.entries, 26);
        QCOMPARE(fx.game.entriesMade(), 26);
        for (int seat = 0; seat < 2; ++seat)
            for (int row : CategoryRows)
                QVERIFY(fx.game.isFilled(seat, row));
        QCOMPARE(fx.view.pauses.size(), fx.throws);
        QVERIFY(fx.throws >= 26 && fx.throws <= 78);
        // The pace "Normal" keeps the pause after the throw sound.
        QVERIFY(!fx.view.pauses.contains(false));
        QCOMPARE(programsGame, 0); // the program's own game was never touched
    }

    void waitsForTheViewsThrowToLand()
    {
        // While the view plays a throw, the seat does nothing; the landing counts the
        // throw in the game and the seat goes on from there.
        ModelFixture fx({6, 6, 6, 6, 6});
        fx.seat->StepDelayMs = 3600000; // steps only when the test says
        fx.view.hold = true;
        fx.start(1, 1);
        fx.game.throwDice();
        QCOMPARE(fx.game.enter(0, 16), Game::EntryOutcome::Entered);
        QVERIFY(fx.seat->IsPlaying());
        QVERIFY(fx.seat->RefusesInput(fx.view.throwButton));
        QVERIFY(!fx.seat->RefusesInput(fx.view.undoButton)); // the person's entry may still be taken back

        fx.seat->Step();
        QVERIFY(fx.view.ThrowPending());
        QCOMPARE(fx.game.throwsMade(), 0);
        fx.seat->Step();
        fx.seat->Step();
        QCOMPARE(fx.view.pauses.size(), 1);
        QCOMPARE(fx.throws, 1);
        QVERIFY(fx.seat->RefusesInput(fx.view.undoButton));

        fx.view.land();
        QCOMPARE(fx.game.throwsMade(), 1);
        QCOMPARE(fx.throws, 2);
        // Five sixes on the first throw: entered, in one step, with no mark.
        fx.seat->Step();
        QCOMPARE(fx.entries, 2);
        QCOMPARE(fx.marks, 0);
        QCOMPARE(fx.game.currentSeat(), 0);
        QCOMPARE(fx.game.score(1, 15), 50);
        QVERIFY(!fx.seat->IsPlaying());
        QVERIFY(!fx.seat->RefusesInput(fx.view.throwButton));
    }

    void marksOneDieAStepThenThrows()
    {
        // Three sixes on a fresh sheet: each step marks one of the other dice in the
        // game, and the step after the last mark throws just those.
        ModelFixture fx({6, 6, 6, 1, 2});
        fx.seat->StepDelayMs = 3600000;
        fx.start(0, 1);
        fx.seat->Step();
        QCOMPARE(fx.game.dice(), (DiceValues{6, 6, 6, 1, 2}));
        fx.seat->Step();
        fx.seat->Step();
        QCOMPARE(fx.marks, 2);
        QVERIFY(fx.game.isMarked(3) && fx.game.isMarked(4));
        QCOMPARE(fx.game.throwsMade(), 1);
        fx.seat->Step();
        QCOMPARE(fx.game.throwsMade(), 2);
        QCOMPARE(fx.game.dice(), (DiceValues{6, 6, 6, 6, 6}));
        QVERIFY(!fx.game.anyMarked());
        QCOMPARE(fx.view.pauses.size(), 2);
    }

    void situationComesFromTheModel()
    {
        // What the seat and Hint weigh: the seat to play's filled cells, its upper sum, the dice and the throws.
        Game game;
        game.setDiceSource(std::make_unique<ScriptedDice>(QList<int>{3, 3, 3, 2, 5}));
        game.start({Seat{"A", SeatKind::Human}, Seat{"B", SeatKind::Computer}}, false);
        game.throwDice();
        QCOMPARE(game.enter(0, 3), Game::EntryOutcome::Entered); // threes: 9
        game.throwDice();
        QCOMPARE(game.enter(1, 13), Game::EntryOutcome::Entered); // no straight: 0
        game.throwDice();
        game.throwDice();
        strategy::TurnSituation s = ComputerSeat::CurrentSituation(game);
        QCOMPARE(s.mask, 1 << 2);
        QCOMPARE(s.upperRaw, 9);
        QCOMPARE(s.throwsMade, 2);
        QCOMPARE(QList<int>(s.dice, s.dice + 5), (QList<int>{3, 3, 3, 2, 5}));
    }

    void personPlaysByClicksAndComputersToTheEnd()
    {
        // A person enters by real clicks on the real window, the two computer seats
        // after each of the person's entries; the game runs to its end.
        SeatFixture fx;
        fx.create("1", "2");
        for (int round = 0; round < 13; ++round) {
            QTRY_VERIFY_WITH_TIMEOUT(theGame().currentSeat() == 0 && !fx.seat()->IsPlaying(), 30000);
            QCOMPARE(theGame().entriesMade(), round * 3);
            QTest::mouseClick(fx.form->throwButton, Qt::LeftButton);
            QCOMPARE(fx.form->throwCount, 1);
            const int row = CategoryRows[round];
            QTest::mouseClick(fx.form->sheetView->viewport(), Qt::LeftButton, {}, fx.cellCentre(2, row));
            QVERIFY(theGame().isFilled(0, row));
        }
        QTRY_COMPARE_WITH_TIMEOUT(theGame().entriesMade(), 39, 30000);
        QCOMPARE(fx.messages.take(), QStringList{"The Game Is Over!"});
        for (int col = 2; col < 5; ++col)
            for (int row : CategoryRows)
                QVERIFY(theGame().isFilled(col - 2, row));
    }

    void computersTurnShowsAsAPersonsDoes()
    {
        // The window plays a computer seat's turn as it plays a person's: the sounds, the
        // pause after the throw sound, the meter, each mark stamped on its die, the dice landed.
        SeatFixture fx;
        fx.seat()->StepDelayMs = 3600000;
        fx.seat()->Options->Pace->setCurrentIndex(fx.seat()->Options->Pace->findText("Normal"));
        theGame().setDiceSource(std::make_unique<ScriptedDice>(QList<int>{6, 6, 6, 1, 2}));
        const auto ownDice = qScopeGuard([] { theGame().setDiceSource(std::make_unique<GeneratorDice>()); });
        fx.create("0", "1");
        const auto shows = [&fx](int die, int value) {
            return fx.form->diceViews[die]->image() == fx.form->DicePicture(value);
        };
        fx.seat()->Step();
        QCOMPARE(fx.form->throwCount, 1);
        QCOMPARE(fx.sounds.played, (QStringList{"shakedice", "throwdice"}));
        QCOMPARE(fx.pauses, 1);
        QCOMPARE(fx.form->Meter(), 100);
        QVERIFY(shows(3, 1) && shows(4, 2));
        fx.seat()->Step();
        fx.seat()->Step();
        QVERIFY(!shows(3, 1) && !shows(4, 2)); // stamped
        QVERIFY(shows(0, 6));
        fx.seat()->Step();
        QCOMPARE(fx.form->throwCount, 2);
        QCOMPARE(fx.pauses, 2);
        QCOMPARE(fx.form->Meter(), 200);
        for (int die = 0; die < 5; ++die)
            QVERIFY(shows(die, 6));
        QCOMPARE(fx.form->throwButton->text(), fx.cell(2, 0));
    }

    void refusesPressesWhileItPlays()
    {
        // During a computer seat's turn a person's presses on throw, dice, sheet and Undo change nothing.
        SeatFixture fx;
        fx.seat()->StepDelayMs = 3600000; // steps only when the test says
        fx.create("1", "1");
        fx.throwDice();
        fx.press(2, 16);
        QCOMPARE(theGame().currentSeat(), 1);

        fx.seat()->Step(); // the computer's first throw
        QCOMPARE(fx.form->throwCount, 1);
        const QList<int> dice = {theGame().die(0), theGame().die(1), theGame().die(2), theGame().die(3),
                                 theGame().die(4)};
        fx.throwDice();
        QTest::mouseClick(fx.form->diceViews[2], Qt::LeftButton);
        fx.press(3, 1);
        QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
        // The keys reach the same handlers, so they are refused too.
        fx.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fx.form.get()));
        fx.form->throwButton->setFocus();
        QTest::keyClick(fx.form->throwButton, Qt::Key_Return);
        QTest::keyClick(fx.form->throwButton, Qt::Key_3);
        fx.form->sheetView->setFocus();
        fx.form->sheetView->setCurrentIndex(fx.form->sheetModel->index(1, 3));
        QTest::keyClick(fx.form->sheetView, Qt::Key_Return);
        QCOMPARE(fx.form->throwCount, 1);
        QVERIFY(!theGame().isMarked(2));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(theGame().die(i), dice[i]);
        QCOMPARE(fx.cell(3, 1), EmptyCell);
        QCOMPARE(fx.cell(2, 16).trimmed().isEmpty(), false);
        QCOMPARE(theGame().entriesMade(), 1);
        QCOMPARE(theGame().currentSeat(), 1);

        // Let it finish: the turn comes back, Undo cannot take the computer's entry, and the person plays again.
        for (int i = 0; i < 20 && theGame().currentSeat() == 1; ++i)
            fx.seat()->Step();
        QCOMPARE(theGame().currentSeat(), 0);
        QCOMPARE(theGame().entriesMade(), 2);
        QVERIFY(!fx.form->undoButton->isEnabled());
        QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
        QCOMPARE(theGame().entriesMade(), 2);
        QCOMPARE(theGame().currentSeat(), 0);
        fx.throwDice();
        QCOMPARE(fx.form->throwCount, 1);
    }

    void personMayUndoBeforeTheComputerBegins()
    {
        // A person's own entry can still be taken back while the computer seat has not yet thrown.
        SeatFixture fx;
        fx.seat()->StepDelayMs = 3600000;
        fx.create("1", "1");
        fx.throwDice();
        fx.press(2, 16);
        QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
        QCOMPARE(theGame().currentSeat(), 0);
        QCOMPARE(fx.cell(2, 16), EmptyCell);
        QCOMPARE(fx.cell(2, 19), CentreText("0"));
        QCOMPARE(fx.form->throwButton->text(), fx.cell(2, 0));
    }

    void computerWaitsWhileUndoWaits()
    {
        // An Undo in the moment before the computer's turn: the computer seat does not start
        // until the person has entered again, and then it plays its turn.
        SeatFixture fx;
        fx.seat()->StepDelayMs = 50;
        fx.create("1", "1");
        fx.throwDice();
        fx.press(2, 16);
        QCOMPARE(fx.form->throwButton->text(), fx.cell(3, 0));
        QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
        QCOMPARE(fx.form->throwButton->text(), fx.cell(2, 0));
        QTest::qWait(400); // several of its steps' time
        QVERIFY(!fx.seat()->IsPlaying());
        QCOMPARE(theGame().currentSeat(), 0);
        QCOMPARE(fx.form->throwCount, 2);
        QCOMPARE(theGame().entriesMade(), 1);

        QTRY_COMPARE(fx.form->promptLine->label->text(), QString("Anna: enter your score again"));
        fx.press(2, 15);
        QVERIFY(theGame().isFilled(0, 15));
        QTRY_COMPARE(fx.form->promptLine->label->text(), QString("Comp. 1 is playing\u2026"));
        QTRY_COMPARE_WITH_TIMEOUT(theGame().entriesMade(), 2, 30000);
        QCOMPARE(theGame().currentSeat(), 0);
    }

    void undoHasItsMomentBeforeTheComputer()
    {
        // After a person's entry the computer's turn waits its grace, so Undo is there to be
        // pressed, even at the quickest pace; once the entry is made again the computer plays.
        SeatFixture fx;
        fx.seat()->StepDelayMs = 0;
        fx.seat()->UndoGraceMs = 3600000;
        fx.create("1", "1");
        fx.throwDice();
        fx.press(2, 16);
        QTest::qWait(100); // many zero-delay steps' time: none may come
        QCOMPARE(theGame().currentSeat(), 1);
        QCOMPARE(fx.form->throwCount, 0);
        QVERIFY(fx.form->undoButton->isEnabled());
        QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
        QCOMPARE(fx.cell(2, 16), EmptyCell);
        QCOMPARE(theGame().currentSeat(), 0);

        fx.seat()->UndoGraceMs = 0;
        fx.press(2, 15);
        QTRY_COMPARE_WITH_TIMEOUT(theGame().entriesMade(), 2, 30000);
        QCOMPARE(theGame().currentSeat(), 0);
    }

    void seatsFollowTheRunningGame()
    {
        // Counts written into the set-up after creation (a refused count answer does so) change no seat's kind.
        SeatFixture fx;
        fx.seat()->StepDelayMs = 3600000;
        fx.create("1", "1");
        fx.form->setupPanel->humansEdit->setText(QStringLiteral("12"));
        fx.form->setupPanel->computersEdit->setText(QStringLiteral("4"));
        QVERIFY(!fx.seat()->IsComputerSeat(0));
        QVERIFY(fx.seat()->IsComputerSeat(1));
        QVERIFY(!fx.seat()->IsComputerSeat(2));
    }

    void untickedComputersAreHands()
    {
        // With the box unticked a computer seat waits for the person, as ever.
        SeatFixture fx(false);
        fx.create("0", "1");
        QTest::qWait(50);
        QCOMPARE(fx.form->throwCount, 0);
        fx.throwDice();
        QCOMPARE(fx.form->throwCount, 1);
    }

    void newGameAndCloseStopIt()
    {
        // New Game with new players ends the computers' game where it stands; closing the window stops the steps.
        SeatFixture fx;
        fx.create("0", "2");
        QTRY_VERIFY(theGame().entriesMade() >= 3);
        fx.form->newGameChoice->setItemIndex(1);
        QTest::mouseClick(fx.form->newGameButton, Qt::LeftButton);
        const int entries = theGame().entriesMade();
        QTest::qWait(50);
        QCOMPARE(theGame().entriesMade(), entries);
        QVERIFY(!fx.seat()->IsPlaying());

        fx.form->newGameChoice->setItemIndex(0);
        fx.create("0", "1");
        QTRY_VERIFY(theGame().entriesMade() >= 1);
        fx.form->close();
        const int atClose = theGame().entriesMade();
        QTest::qWait(50);
        QCOMPARE(theGame().entriesMade(), atClose);
    }

    void instantPaceWaitsForNothing()
    {
        // At the pace "Instant" a computer seat plays its whole game without a wait between
        // steps and without the pause after the throw sound.
        SeatFixture fx;
        fx.seat()->StepDelayMs = -1; // the chosen pace
        fx.seat()->Options->Pace->setCurrentIndex(fx.seat()->Options->Pace->findText("Instant"));
        QCOMPARE(fx.seat()->StepDelay(), 0);
        QCOMPARE(fx.seat()->UndoGrace(), 2000); // after a person's entry, even here, Undo has its moment
        fx.create("0", "1");
        QTRY_COMPARE_WITH_TIMEOUT(theGame().entriesMade(), 13, 60000);
        QCOMPARE(fx.pauses, 0);
        QVERIFY(fx.sounds.played.count("throwdice") >= 13);
        fx.seat()->Options->Pace->setCurrentIndex(fx.seat()->Options->Pace->findText("Normal"));
    }

    void choiceIsRememberedAndNetworkDisablesIt()
    {
        // The choice survives a restart in its own file; LAN play disables the box and says why.
        {
            SeatFixture fx(true, true);
            fx.seat()->Options->Pace->setCurrentIndex(fx.seat()->Options->Pace->findText("Fast"));
        }
        QFile file(ComputerSeatOptions::choiceFile());
        QVERIFY(file.fileName().startsWith(m_config.path()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("ComputersPlay=1\nStrength=Casual\nPace=Fast\n"));
        file.close();

        GameFixture fx;
        ComputerSeatOptions *options = fx.form->computerSeat->Options;
        QVERIFY(options->ComputersPlay->isChecked());
        QCOMPARE(options->Strength->currentText(), QString("Casual"));
        QCOMPARE(options->Pace->currentText(), QString("Fast"));
        QCOMPARE(fx.form->computerSeat->StepDelay(), 250);
        // Beside the strength, in the set-up's free space below the play options.
        QCOMPARE(options->Pace->geometry().top(), options->Strength->geometry().top());
        QVERIFY(options->Pace->geometry().left() > options->Strength->geometry().right());
        options->Pace->setCurrentIndex(options->Pace->findText("Normal"));
        fx.form->setupPanel->startScreen->hide();
        QVERIFY(options->isVisible());
        QVERIFY(options->ComputersPlay->isEnabled());

        RadioGroup *mode = fx.form->setupPanel->playModeChoice;
        QTest::mouseClick(static_cast<QWidget *>(mode->item(1)), Qt::LeftButton);
        QVERIFY(!options->ComputersPlay->isEnabled());
        QVERIFY(options->ComputersPlay->toolTip().contains("played by hand"));
        QTest::mouseClick(static_cast<QWidget *>(mode->item(0)), Qt::LeftButton);
        QVERIFY(options->ComputersPlay->isEnabled());
        options->ComputersPlay->setChecked(false);
    }
};

QTEST_MAIN(TestComputerSeat)
#include "tst_computerseat.moc"
