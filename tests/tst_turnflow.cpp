// A turn and a game on the main window: throws, marks, entries, Undo, sounds, the sheet's look.
#include "GameFixture.h"
#include "GamePosition.h"

#include "app/DesktopFeatures.h"
#include "app/PromptLine.h"
#include "app/SheetView.h"
#include "platform/RadioGroup.h"
#include "platform/ImageView.h"
#include "rules/DiceGenerator.h"
#include "platform/Settings.h"
#include "results/ResultsWindow.h"
#include "results/UploadWindow.h"

#include <QAccessibleEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

namespace {
const QList<int> CategoryRows = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};

QList<int> dice()
{
    const Game &g = theGame();
    return {g.die(0), g.die(1), g.die(2), g.die(3), g.die(4)};
}

// The faces the generator gives next, without using them up.
QList<int> nextFaces(int count)
{
    const std::int32_t saved = RandomState;
    QList<int> faces;
    for (int i = 0; i < count; ++i)
        faces << RandomUpTo(6);
    RandomState = saved;
    return faces;
}
} // namespace

class TestTurnFlow : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(QFile::exists("images/1.bmp")); }

    void wholeOneSeatGame()
    {
        // One seat fills all thirteen categories; the sums add up and the game ends with the message.
        GameFixture fx;
        fx.form->muteCheck->setChecked(true);
        fx.create("1", "0");
        const QList<QList<int>> throws = {
            {1, 1, 1, 2, 3}, {2, 2, 2, 5, 6}, {3, 3, 3, 1, 2}, {4, 4, 4, 1, 1}, {5, 5, 5, 2, 2}, {6, 6, 6, 1, 2},
            {6, 6, 6, 1, 1}, {5, 5, 5, 5, 1}, {2, 2, 3, 3, 3}, {1, 2, 3, 4, 6}, {2, 3, 4, 5, 6}, {4, 4, 4, 4, 4},
            {6, 5, 6, 5, 6},
        };
        for (int i = 0; i < 13; ++i) {
            fx.throwDice();
            fx.setDice(throws[i]);
            fx.press(2, CategoryRows[i]);
            QCOMPARE(theGame().entriesMade(), i + 1);
            QCOMPARE(fx.form->Meter(), 0);
        }
        QTRY_COMPARE(fx.form->promptLine->label->text(), QString("Game over"));
        // Upper: 3+6+9+12+15+18 = 63 -> bonus; lower: 20+21+25+30+40+50+28 = 214.
        QCOMPARE(fx.cell(2, 7), CentreText("63"));
        QCOMPARE(fx.cell(2, 8), CentreText("+ 35"));
        QCOMPARE(fx.cell(2, 9), CentreText("98"));
        QCOMPARE(fx.cell(2, 17), CentreText("214"));
        QCOMPARE(fx.cell(2, 19), CentreText("312"));
        QCOMPARE(fx.messages.texts, QStringList{"The Game Is Over!"});
        QCOMPARE(ResultLinesOf(theGame().ranking()).size(), 1);
        QVERIFY(ResultLinesOf(theGame().ranking())[0].startsWith("1: ;"));
        QVERIFY(!fx.form->sheetView->isEnabled());
    }

    void twoSeatGameAlternates()
    {
        // Two seats take turns, each in its own column, and the 26th entry ends the game.
        GameFixture fx;
        fx.form->muteCheck->setChecked(true);
        fx.create("1", "1");
        for (int round = 0; round < 13; ++round) {
            for (int seat = 0; seat < 2; ++seat) {
                QCOMPARE(theGame().currentSeat(), seat);
                fx.throwDice();
                QCOMPARE(fx.form->throwButton->text(), fx.cell(seat + 2, 0));
                fx.setDice({2, 2, 2, 2, 2});
                fx.press(seat + 2, CategoryRows[round]);
                QCOMPARE(fx.cell(seat + 2, CategoryRows[round]), CentreText(QString::number(ScoreOf({2, 2, 2, 2, 2}, CategoryRows[round]))));
            }
        }
        QCOMPARE(theGame().entriesMade(), 26);
        QCOMPARE(fx.messages.texts, QStringList{"The Game Is Over!"});
        QCOMPARE(ResultLinesOf(theGame().ranking()).size(), 2);
    }

    void refusedPresses_data()
    {
        QTest::addColumn<bool>("thrown");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("before the first throw") << false << 2 << 1;
        QTest::newRow("label column 0") << true << 0 << 10;
        QTest::newRow("label column 1") << true << 1 << 3;
        QTest::newRow("name row") << true << 2 << 0;
        QTest::newRow("sum row 7") << true << 2 << 7;
        QTest::newRow("total row 19") << true << 2 << 19;
        QTest::newRow("other seat") << true << 3 << 1;
    }

    void refusedPresses()
    {
        // A refused press enters nothing, names the seat on the button and offers no Undo.
        QFETCH(bool, thrown);
        QFETCH(int, col);
        QFETCH(int, row);
        GameFixture fx;
        fx.create("2", "0");
        if (thrown)
            fx.throwDice();
        const QString before = fx.cell(col, row);
        fx.press(col, row);
        QCOMPARE(fx.cell(col, row), before);
        QCOMPARE(theGame().entriesMade(), 0);
        QCOMPARE(theGame().currentSeat(), 0);
        QCOMPARE(fx.form->throwButton->text(), fx.cell(2, 0));
        QVERIFY(!fx.form->undoButton->isEnabled());
        QVERIFY(fx.messages.texts.isEmpty());
    }

    void filledCellAndRightButton()
    {
        // The right button enters like the left; a filled cell of the seat takes nothing more.
        GameFixture fx;
        fx.create("1", "0");
        fx.throwDice();
        fx.setDice({1, 2, 3, 4, 6});
        fx.press(2, 10, Qt::RightButton);
        QCOMPARE(fx.cell(2, 10), CentreText("0"));
        fx.throwDice();
        fx.setDice({5, 5, 5, 5, 5});
        fx.press(2, 10);
        QCOMPARE(fx.cell(2, 10), CentreText("0"));
        QCOMPARE(theGame().entriesMade(), 1);
        QCOMPARE(fx.form->throwCount, 1);
    }

    void throwMeterAndReminders()
    {
        // Three throws fill the meter; further presses only remind, falling silent from the tenth.
        GameFixture fx;
        fx.form->muteCheck->setChecked(true);
        fx.create("1", "0");
        for (int i = 1; i <= 3; ++i) {
            fx.throwDice();
            QCOMPARE(fx.form->throwCount, i);
            QCOMPARE(fx.form->Meter(), 100 * i);
        }
        const QList<int> shown = dice();
        const QStringList reminders = {
            "That's it! You have to enter the result somewhere!",
            "Didn't You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!",
            "Don't play with me or I will kill the game!",
            "I will realy do it!",
            "OK! You are either stupid or dumm!",
            "Oooo! I got it! You can't read!!!",
        };
        for (int press = 0; press < 8; ++press) {
            fx.throwDice();
            QCOMPARE(dice(), shown);
            QCOMPARE(fx.messages.take(), press < 6 ? QStringList{reminders[press]} : QStringList());
        }
        QCOMPARE(theGame().reminderCount(), 8);
        QCOMPARE(fx.form->Meter(), 300);
        fx.press(2, 16);
        QCOMPARE(theGame().reminderCount(), 0);
        QCOMPARE(fx.form->Meter(), 0);
    }

    void refusedNewGameKeepsTheThrowsMade()
    {
        // A New Game whose counts are refused leaves the running turn alone: its third throw stays its last.
        GameFixture fx;
        fx.form->muteCheck->setChecked(true);
        fx.create("1", "0");
        for (int i = 0; i < 3; ++i)
            fx.throwDice();
        const QList<int> shown = dice();
        QTest::mouseClick(fx.form->newGameChoice->item(0), Qt::LeftButton);
        fx.form->setupPanel->humansEdit->setText("x");
        QTest::mouseClick(fx.form->newGameButton, Qt::LeftButton);
        QCOMPARE(fx.messages.take(), QStringList{"Please enter valid number of players!"});
        QCOMPARE(fx.form->throwCount, 3);
        fx.throwDice();
        QCOMPARE(dice(), shown);
        QCOMPARE(theGame().reminderCount(), 1);
    }

    void marksChooseTheDiceThrown()
    {
        // Marked dice are thrown again and only they, also after one of several marks is taken off.
        GameFixture fx;
        fx.form->muteCheck->setChecked(true);
        fx.create("1", "0");
        fx.throwDice();
        fx.setDice({1, 1, 1, 1, 1});
        QTest::mouseClick(fx.form->diceViews[0], Qt::LeftButton);
        QTest::mouseClick(fx.form->diceViews[1], Qt::LeftButton);
        QTest::mouseClick(fx.form->diceViews[3], Qt::LeftButton);
        QTest::mouseClick(fx.form->diceViews[0], Qt::LeftButton); // unmark die 1 again
        QCOMPARE(theGame().state().ThrowMarked, 0);
        RandomState = 1;
        const QList<int> faces = nextFaces(2);
        fx.throwDice();
        QCOMPARE(dice(), (QList<int>{1, faces[0], 1, faces[1], 1}));
        QVERIFY(!theGame().anyMarked());

        // With no mark all five dice are thrown.
        fx.setDice({1, 1, 1, 1, 1});
        RandomState = 1;
        fx.throwDice();
        QCOMPARE(dice(), (QList<int>{1, 1, 4, 6, 6}));
    }

    void markStampAndReload()
    {
        // A mark paints the mark picture in red 22 pixels to the left; unmarking restores the die.
        GameFixture fx;
        fx.create("1", "0");
        fx.throwDice();
        fx.setDice({3, 3, 3, 3, 3});
        const QImage plain = fx.form->diceViews[2]->image();
        const QImage mark = fx.form->markView->image();
        QTest::mouseClick(fx.form->diceViews[2], Qt::LeftButton);
        QVERIFY(theGame().isMarked(2));
        const QImage stamped = fx.form->diceViews[2]->image();
        int red = 0;
        for (int y = 0; y < mark.height() && y < plain.height(); ++y)
            for (int x = 22; x < mark.width() && x - 22 < plain.width(); ++x) {
                const bool inked = (mark.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
                QCOMPARE(stamped.pixel(x - 22, y), inked ? qRgb(255, 0, 0) : plain.pixel(x - 22, y));
                red += inked;
            }
        QVERIFY(red > 50); // the mark is clearly visible on the die
        QTest::mouseClick(fx.form->diceViews[2], Qt::LeftButton);
        QVERIFY(!theGame().isMarked(2));
        QCOMPARE(fx.form->diceViews[2]->image(), plain);
    }

    void noMarksOutsideThrowsOneAndTwo()
    {
        // Before the first throw of a turn and after the third, a die click only reloads the picture.
        GameFixture fx;
        fx.create("1", "0");
        fx.throwDice();
        fx.press(2, 16);
        QTest::mouseClick(fx.form->diceViews[0], Qt::LeftButton);
        QVERIFY(!theGame().isMarked(0));
        fx.throwDice();
        fx.throwDice();
        fx.throwDice();
        QTest::mouseClick(fx.form->diceViews[0], Qt::LeftButton);
        QVERIFY(!theGame().isMarked(0));
        QCOMPARE(fx.form->diceViews[0]->image(), fx.form->DicePicture(theGame().die(0)));
    }

    void undoTakesBackTheLastEntry()
    {
        // Undo empties the last entry, returns the turn, and the seat's next press enters once more.
        GameFixture fx;
        fx.create("2", "0");
        fx.throwDice();
        fx.setDice({6, 6, 6, 2, 2});
        fx.press(2, 12);
        QCOMPARE(fx.cell(2, 12), CentreText("25"));
        QCOMPARE(theGame().currentSeat(), 1);
        QVERIFY(fx.form->undoButton->isEnabled());

        fx.press(1, 5); // a refused press neither changes what Undo takes back nor the label
        QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
        QCOMPARE(fx.cell(1, 5), QString("    Only five!"));
        QCOMPARE(fx.cell(2, 12), EmptyCell);
        QVERIFY(!theGame().isFilled(0, 12));
        QCOMPARE(theGame().currentSeat(), 0);
        QCOMPARE(fx.form->throwCount, 2);
        QCOMPARE(fx.form->Meter(), 300);
        QVERIFY(!fx.form->throwButton->isEnabled());
        QVERIFY(!fx.form->undoButton->isEnabled());
        // The sums no longer count the score taken back, and the button names the seat to enter again.
        QCOMPARE(fx.cell(2, 17), CentreText("0"));
        QCOMPARE(fx.cell(2, 19), CentreText("0"));
        QCOMPARE(fx.form->throwButton->text(), fx.cell(2, 0));

        // A press on a filled cell of the seat is led back to the emptied one.
        fx.press(2, 12);
        QCOMPARE(fx.cell(2, 12), CentreText("25"));
        QCOMPARE(theGame().entriesMade(), 1);
        QVERIFY(fx.form->throwButton->isEnabled());
        QVERIFY(fx.form->undoButton->isEnabled()); // the entry after an Undo can be taken back too

        // Or, after another Undo, the seat chooses an empty cell instead.
        QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
        fx.press(2, 16);
        QCOMPARE(fx.cell(2, 16), CentreText("22"));
        QCOMPARE(fx.cell(2, 12), EmptyCell);
        QCOMPARE(fx.cell(2, 19), CentreText("22"));
        QCOMPARE(theGame().entriesMade(), 1);

        // The next throw takes the offer of Undo away.
        fx.throwDice();
        QVERIFY(!fx.form->undoButton->isEnabled());
    }

    void promptLineSaysWhatToDo()
    {
        // The line below the buttons names the seat and what it may do at every step, after Undo
        // too; each change reaches screen readers; it lies in free space.
        GameFixture fx;
        QList<QString> announced;
        SetAnnouncementObserver([&](QAccessibleEvent *e) {
            if (e->type() == QAccessible::NameChanged && e->object() == fx.form->promptLine->label)
                announced << fx.form->promptLine->label->accessibleName();
        });
        QLabel *line = fx.form->promptLine->label;
        QVERIFY(!line->isVisible()); // nothing to say on the set-up
        fx.create("2", "0");
        QTRY_COMPARE(line->text(), QString("Anna: throw 1 of 3. Press Throw to throw the dice."));
        QVERIFY(line->isVisible());
        fx.throwDice();
        QTRY_COMPARE(line->text(), QString("Anna: throw 1 of 3. Click the dice to throw again, or a cell to score."));
        fx.throwDice();
        QTRY_COMPARE(line->text(), QString("Anna: throw 2 of 3. Click the dice to throw again, or a cell to score."));
        fx.throwDice();
        QTRY_COMPARE(line->text(), QString("Anna: throw 3 of 3. Click a cell to score."));
        fx.press(2, 16);
        QTRY_COMPARE(line->text(), QString("Boris: throw 1 of 3. Press Throw to throw the dice."));
        QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
        QTRY_COMPARE(line->text(), QString("Anna: enter your score again"));
        fx.press(2, 15);
        QTRY_COMPARE(line->text(), QString("Boris: throw 1 of 3. Press Throw to throw the dice."));
        QCOMPARE(announced.first(), QString("Anna: throw 1 of 3. Press Throw to throw the dice."));
        QVERIFY(announced.contains("Anna: enter your score again"));
        QCOMPARE(announced.last(), line->text());
        QCOMPARE(line->accessibleName(), line->text());
        SetAnnouncementObserver(nullptr);

        // Free space: below the row of buttons under the sheet, above the status bar, over no control.
        QCOMPARE(line->geometry().top(), 636);
        QVERIFY(line->geometry().bottom() < fx.form->height() - 19);
        // Every control of the window but the pages and the felt the line lies on.
        QList<QWidget *> controls;
        for (QWidget *w : fx.form->findChildren<QWidget *>())
            if (w->window() == fx.form.get() && w != line && !w->isAncestorOf(line) && w != fx.form->backgroundView)
                controls << w;
        for (QWidget *w : controls)
            if (w->isVisible())
                QVERIFY2(!w->geometry().translated(w->parentWidget()->mapTo(fx.form.get(), QPoint())).intersects(line->geometry()),
                         qPrintable(w->objectName() + " " + w->metaObject()->className()));

        // New Game with neither choice made says what to choose; the next throw brings the turn back.
        fx.form->newGameChoice->setItemIndex(-1);
        QTest::mouseClick(fx.form->newGameButton, Qt::LeftButton);
        QTRY_COMPARE(line->text(), NewGameChoiceText());
        fx.throwDice();
        QTRY_COMPARE(line->text(), QString("Boris: throw 1 of 3. Click the dice to throw again, or a cell to score."));

        // New Game with new players brings the set-up back, and the line goes.
        fx.form->newGameChoice->setItemIndex(1);
        QTest::mouseClick(fx.form->newGameButton, Qt::LeftButton);
        QTRY_VERIFY(!line->isVisible());
    }

    void undoFromSeatZeroAndGameStillEnds()
    {
        // Undo from seat 0 goes back to the last seat, and the game still ends after all entries.
        GameFixture fx;
        fx.form->muteCheck->setChecked(true);
        fx.create("1", "1");
        for (int round = 0; round < 13; ++round) {
            for (int seat = 0; seat < 2; ++seat) {
                fx.throwDice();
                fx.press(seat + 2, CategoryRows[round]);
                if (round == 4 && seat == 1) {
                    QCOMPARE(theGame().currentSeat(), 0);
                    QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
                    QCOMPARE(theGame().currentSeat(), 1);
                    fx.press(3, CategoryRows[round]);
                    QCOMPARE(theGame().currentSeat(), 0);
                }
            }
        }
        QCOMPARE(theGame().entriesMade(), 26);
        QCOMPARE(fx.messages.texts, QStringList{"The Game Is Over!"});
    }

    void holdingShakesEverySecond()
    {
        // Holding the button 2.5 s throws three times with three shake sounds, and counts one throw.
        GameFixture fx;
        fx.create("1", "0");
        const std::int32_t before = RandomState;
        QSignalSpy shakes(fx.form->shakeTimer, &QTimer::timeout);
        QTest::mousePress(fx.form->throwButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(shakes.count(), 2, 10000);
        QTest::mouseRelease(fx.form->throwButton, Qt::LeftButton);
        QCOMPARE(fx.sounds.played, (QStringList{"shakedice", "shakedice", "shakedice", "throwdice"}));
        QCOMPARE(fx.pauses, 1);
        QCOMPARE(fx.form->throwCount, 1);
        QVERIFY(!fx.form->shakeTimer->isActive());
        // Three throws of five dice drew fifteen values; the dice show the last five.
        RandomState = before;
        QList<int> faces;
        for (int i = 0; i < 15; ++i)
            faces << RandomUpTo(6);
        QCOMPARE(dice(), faces.mid(10));
    }

    void muteAndKeyboard()
    {
        // Muted throws play nothing and do not pause; Space on the button throws like a click.
        GameFixture fx;
        fx.create("1", "0");
        fx.throwDice();
        QCOMPARE(fx.sounds.played, (QStringList{"shakedice", "throwdice"}));
        QCOMPARE(fx.pauses, 1);
        fx.form->muteCheck->setChecked(true);
        fx.form->throwButton->setFocus();
        QTest::keyPress(fx.form->throwButton, Qt::Key_Space);
        QTest::keyRelease(fx.form->throwButton, Qt::Key_Space);
        QCOMPARE(fx.form->throwCount, 2);
        QCOMPARE(fx.sounds.played.size(), 2);
        QCOMPARE(fx.pauses, 1);
        QTest::mousePress(fx.form->throwButton, Qt::MiddleButton);
        QTest::mouseRelease(fx.form->throwButton, Qt::MiddleButton);
        QCOMPARE(fx.form->throwCount, 3);
    }

    void throwLandsAfterThePauseAndInputWaits()
    {
        // With sound on the dice land 600 ms after the release, while the window goes on answering; until then
        // Undo, another throw, a die, the sheet, New Game and the keys do not act on the dice still showing.
        GameFixture fx;
        fx.create("1", "0");
        fx.throwDice();
        fx.press(2, 1); // an entry: Undo is offered
        QVERIFY(fx.form->undoButton->isEnabled());
        fx.form->throwPauseMs = 600;
        QElapsedTimer clock;
        clock.start();
        fx.throwDice();
        QVERIFY(fx.form->ThrowPending());
        QCOMPARE(fx.form->throwCount, 0);
        QCOMPARE(fx.sounds.played.count("throwdice"), 2);

        QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
        fx.throwDice();
        QTest::mouseClick(fx.form->diceViews[2], Qt::LeftButton);
        fx.press(2, 2);
        fx.form->throwButton->setFocus();
        QTest::keyClick(fx.form->throwButton, Qt::Key_Return);
        QTest::keyClick(fx.form.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(fx.form.get(), Qt::Key_4);
        QTest::mouseClick(fx.form->newGameButton, Qt::LeftButton); // New Game
        QCOMPARE(fx.sounds.played.count("throwdice"), 2);
        bool answered = false;
        QTimer::singleShot(0, [&] { answered = true; });
        QTRY_VERIFY(answered); // the GUI thread is not asleep
        QVERIFY(fx.form->ThrowPending());

        QTRY_COMPARE(fx.form->throwCount, 1);
        QVERIFY2(clock.elapsed() >= 600, QByteArray::number(clock.elapsed()).constData());
        QVERIFY(!fx.form->ThrowPending());
        QCOMPARE(theGame().entriesMade(), 1);
        QVERIFY(theGame().isFilled(0, 1) && !theGame().isFilled(0, 2));
        QVERIFY(!theGame().anyMarked());
        QVERIFY(!fx.form->undoButton->isEnabled());
        QVERIFY(fx.form->setupPanel->isHidden());
        QCOMPARE(fx.pauses, 2);
        QVERIFY(fx.messages.texts.isEmpty());

        // Landed, the dice take input again.
        QTest::mouseClick(fx.form->diceViews[2], Qt::LeftButton);
        QVERIFY(theGame().isMarked(2));
    }

    void missingDicePictureIsReported()
    {
        // A die value outside 1..6 stops the pictures at that die with a range error.
        GameFixture fx;
        fx.create("1", "0");
        fx.throwDice();
        ShowDice({theGame().die(0), theGame().die(1), 0, theGame().die(3), theGame().die(4)});
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, fx.form->showDicePictures());
        QVERIFY(!fx.form->diceViews[1]->image().isNull());
        QVERIFY(fx.form->diceViews[2]->image().isNull());
        QVERIFY(fx.form->diceViews[4]->image().isNull());
    }

    void brokenDicePictureShowsAPlainFace()
    {
        // A damaged picture costs only its own face: the dice after it are drawn,
        // it shows a plain face, and the user is told once a run, not at every throw.
        QTemporaryDir pictures;
        QDir().mkpath(pictures.filePath("images"));
        for (const QString name : {"1", "2", "3", "4", "5", "6", "question"})
            QVERIFY(QFile::copy("images/" + name + ".bmp", pictures.filePath("images/" + name + ".bmp")));
        {
            QFile broken(pictures.filePath("images/3.bmp"));
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write("BM not a picture");
        }
        const QString oldDir = QDir::currentPath();
        QDir::setCurrent(pictures.path());
        ResetDicePictureNotice();
        {
            GameFixture fx;
            fx.create("1", "0");
            fx.throwDice();
            fx.setDice({3, 4, 3, 6, 1});
            QCOMPARE(fx.messages.texts.size(), 1);
            QVERIFY2(fx.messages.texts[0].contains("images/3.bmp"), qPrintable(fx.messages.texts[0]));
            QCOMPARE(fx.form->diceViews[1]->image(), QImage("images/4.bmp").convertToFormat(QImage::Format_RGB32));
            QCOMPARE(fx.form->diceViews[4]->image(), QImage("images/1.bmp").convertToFormat(QImage::Format_RGB32));
            const QImage plain = fx.form->diceViews[0]->image();
            QCOMPARE(plain.size(), QSize(60, 65));
            QCOMPARE(fx.form->diceViews[2]->image(), plain);
            QVERIFY(plain != fx.form->diceViews[1]->image());
            fx.throwDice();
            fx.setDice({3, 3, 3, 3, 3});
            QCOMPARE(fx.messages.texts.size(), 1);
        }
        QDir::setCurrent(oldDir);
        ResetDicePictureNotice();
    }

    void resultsWindowGoesWhenDismissed()
    {
        // Each game's results window is deleted once OK dismisses it, so a long
        // evening of games does not pile them up.
        GameFixture fx;
        fx.form->muteCheck->setChecked(true);
        fx.create("1", "0");
        for (int i = 0; i < 13; ++i) {
            fx.throwDice();
            fx.setDice({2, 2, 2, 2, 2});
            fx.press(2, CategoryRows[i]);
        }
        QPointer<ResultsWindow> results;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *r = qobject_cast<ResultsWindow *>(w); r && r->isVisible())
                results = r;
        QVERIFY(results);

        // Its upload window goes too once closed.
        QTemporaryDir config;
        {
            QFile conf(config.filePath("Dobrant.conf"));
            QVERIFY(conf.open(QIODevice::WriteOnly));
            conf.write("PingHost=127.0.0.1\n");
        }
        Settings::SetSettingsFile(config.filePath("Dobrant.conf"));
        QSignalSpy checked(results.data(), &ResultsWindow::checkEnded);
        QTest::mouseClick(results->uploadButton, Qt::LeftButton);
        QVERIFY(checked.wait(15000));
        Settings::SetSettingsFile(QString());
        QPointer<UploadWindow> upload;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *u = qobject_cast<UploadWindow *>(w); u && u->isVisible())
                upload = u;
        QVERIFY(upload);
        QTest::keyClick(upload, Qt::Key_Escape);
        QTRY_VERIFY(upload.isNull());

        QTest::mouseClick(results->okButton, Qt::LeftButton);
        QTRY_VERIFY(results.isNull());
    }

    void cellColours()
    {
        // Category rows alternate yellow and blue, sum rows stay white, labels are fixed cells.
        QCOMPARE(SheetCellColour(2, 7), QColor(Qt::white));
        QCOMPARE(SheetCellColour(2, 10), QColor(249, 255, 225));
        QCOMPARE(SheetCellColour(3, 11), QColor(223, 235, 255));
        QCOMPARE(SheetCellColour(4, 1), QColor(223, 235, 255));
        QCOMPARE(SheetCellColour(4, 2), QColor(249, 255, 225));
        QCOMPARE(SheetCellColour(2, 19), QColor(Qt::white));
        QVERIFY(!SheetCellColour(1, 5).isValid());
        QVERIFY(!SheetCellColour(3, 0).isValid());
    }

    void paintedColours()
    {
        // The painted sheet shows the row colours and a blue selected cell when it lacks the focus.
        GameFixture fx;
        fx.create("2", "0");
        fx.throwDice();
        fx.setDice({1, 1, 3, 4, 1});
        fx.press(2, 1);
        fx.form->throwButton->setFocus();
        QApplication::processEvents();
        const QImage shot = fx.form->sheetView->viewport()->grab().toImage();
        auto colourAt = [&](int col, int row) {
            const QRect r = fx.form->sheetView->visualRect(fx.form->sheetModel->index(row, col));
            return QColor(shot.pixel(r.right() - 4, r.bottom() - 4));
        };
        QCOMPARE(colourAt(3, 10), QColor(249, 255, 225));
        QCOMPARE(colourAt(3, 11), QColor(223, 235, 255));
        QCOMPARE(colourAt(3, 7), QColor(Qt::white));
        QCOMPARE(colourAt(2, 1), QColor(0, 0, 255));
    }

    void tooltips_data()
    {
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("hint");
        QTest::newRow("ones") << QList<int>{1, 1, 3, 4, 1} << 1 << "Sum: 3";
        QTest::newRow("three of a kind") << QList<int>{1, 1, 3, 4, 1} << 10 << "Sum: 10";
        QTest::newRow("full house") << QList<int>{1, 1, 3, 4, 1} << 12 << "Sum: 0";
        QTest::newRow("chance") << QList<int>{1, 1, 3, 4, 1} << 16 << "Sum: 10";
        QTest::newRow("small straight") << QList<int>{2, 3, 4, 5, 6} << 13 << "Sum: 30";
        QTest::newRow("large straight") << QList<int>{2, 3, 4, 5, 6} << 14 << "Sum: 40";
    }

    void tooltips()
    {
        // The tooltip of a category cell tells what the current dice would score there, in any seat's column.
        QFETCH(QList<int>, dice);
        QFETCH(int, row);
        QFETCH(QString, hint);
        GameFixture fx;
        fx.create("2", "0");
        fx.throwDice();
        fx.setDice(dice);
        for (int col : {2, 3}) {
            const QPoint at = fx.cellCentre(col, row);
            fx.form->ShowCellHint(at.x(), at.y());
            QCOMPARE(fx.form->SheetHint(), hint);
            QCOMPARE(fx.form->sheetView->viewport()->toolTip(), hint);
        }
    }

    void tooltipsOffOverLabelsAndKeptOverSums()
    {
        // Label columns switch the tooltip off; a sum row keeps the text of the last category hovered.
        GameFixture fx;
        fx.create("1", "0");
        fx.throwDice();
        fx.setDice({1, 1, 3, 4, 1});
        QPoint at = fx.cellCentre(2, 16);
        fx.form->ShowCellHint(at.x(), at.y());
        at = fx.cellCentre(2, 8);
        fx.form->ShowCellHint(at.x(), at.y());
        QCOMPARE(fx.form->sheetView->viewport()->toolTip(), QString("Sum: 10"));
        at = fx.cellCentre(1, 8);
        fx.form->ShowCellHint(at.x(), at.y());
        QVERIFY(!fx.form->SheetHintsOn());
        QCOMPARE(fx.form->sheetView->viewport()->toolTip(), QString());
        QCOMPARE(fx.form->SheetHintColumn(), 1);
    }

    void hiddenGesture()
    {
        // A 3 s hold on the top strip and two more clicks open the picture window, once.
        GameFixture fx;
        QLabel *strip = fx.form->topStrip;
        auto topLevels = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += w->windowTitle() == "Form3" && w->isVisible();
            return n;
        };
        QSignalSpy held(fx.form->hiddenWindowTimer, &QTimer::timeout);
        QTest::mousePress(strip, Qt::LeftButton);
        QVERIFY(fx.form->hiddenWindowTimer->isActive());
        QTest::mouseRelease(strip, Qt::LeftButton); // let go before the 3 s are up
        QTest::mouseClick(strip, Qt::LeftButton);
        QTest::mouseClick(strip, Qt::LeftButton);
        QCOMPARE(topLevels(), 0);

        QTest::mousePress(strip, Qt::LeftButton);
        QVERIFY(held.wait(10000)); // held for the whole 3 s
        QTest::mouseRelease(strip, Qt::LeftButton);
        QCOMPARE(fx.form->hiddenWindowArmed, 1);
        QTest::mouseClick(strip, Qt::LeftButton);
        QCOMPARE(topLevels(), 0);
        QTest::mouseClick(strip, Qt::LeftButton);
        QCOMPARE(topLevels(), 1);
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(strip, Qt::LeftButton);
        QCOMPARE(topLevels(), 1);
    }

    void disabledControlsTakeNoInput()
    {
        // A disabled Throw button, and the throw button, sheet and top strip of a disabled window, ignore presses: dice, throws, meter, selection and counters stay.
        GameFixture fx;
        MainWindow &f = *fx.form;
        fx.create("2", "0");
        fx.throwDice();
        fx.press(2, 16);
        // The entry disabled the sheet: a press on it moves nothing.
        QVERIFY(!f.sheetView->isEnabled());
        // Undo's flag set as the game is put back: the sheet keeps its current cell.
        const auto setUndoUsed = [&](int used) {
            const QModelIndex current = f.sheetView->currentIndex();
            QVERIFY(PutPosition([used](GameSnapshot &p) { p.undoUsed = used; }));
            f.sheetView->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        };
        setUndoUsed(1);
        fx.press(3, 5);
        QCOMPARE(f.sheetView->currentIndex(), f.sheetModel->index(16, 2));
        QCOMPARE(f.undoUsed, 1);
        setUndoUsed(0);
        QTest::mouseClick(f.undoButton, Qt::LeftButton);
        QVERIFY(!f.throwButton->isEnabled());

        const auto state = [&] {
            return QList<int>{dice() + QList<int>{f.throwCount, f.Meter(), f.undoUsed, theGame().currentSeat(),
                                                  f.sheetView->currentIndex().row(), f.sheetView->currentIndex().column()}};
        };
        const QList<int> afterUndo = state();
        const qsizetype soundsAfterUndo = fx.sounds.played.size();
        fx.throwDice();
        fx.throwDice(Qt::RightButton);
        QCOMPARE(state(), afterUndo);
        QCOMPARE(fx.sounds.played.size(), soundsAfterUndo);

        // The window disabled, as behind the results window, after a fresh throw.
        fx.press(2, 16); // re-entered after the Undo
        fx.throwDice();
        QVERIFY(f.throwButton->isEnabled() && f.sheetView->isEnabled());
        setUndoUsed(1);
        const QString caption = f.throwButton->text();
        f.setEnabled(false);
        const QList<int> before = state();
        const int shakes = int(fx.sounds.played.count("shakedice"));
        fx.throwDice();
        fx.press(3, 1);
        fx.press(3, 5, Qt::RightButton);
        QTest::mousePress(f.topStrip, Qt::LeftButton);
        QVERIFY(!f.hiddenWindowTimer->isActive());
        QTest::mouseRelease(f.topStrip, Qt::LeftButton);
        QCOMPARE(state(), before);
        QCOMPARE(f.undoUsed, 1);
        QCOMPARE(f.throwButton->text(), caption);
        QCOMPARE(fx.cell(3, 1), EmptyCell);
        QCOMPARE(int(fx.sounds.played.count("shakedice")), shakes);

        // Enabled again, the same presses work.
        f.setEnabled(true);
        fx.press(3, 1);
        QVERIFY(fx.cell(3, 1) != EmptyCell);
        QCOMPARE(f.undoUsed, 0);
    }

    void sheetCurrentCell()
    {
        // A new sheet's current cell is the first seat's first category, blue while the sheet lacks the focus; a press on a label or a name does not move it.
        GameFixture fx;
        MainWindow &f = *fx.form;
        fx.create("2", "0");
        f.throwButton->setFocus();
        QApplication::processEvents();
        QCOMPARE(f.sheetView->currentIndex(), f.sheetModel->index(1, 2));
        const auto colourAt = [&](int col, int row) {
            const QImage shot = f.sheetView->viewport()->grab().toImage();
            const QRect r = f.sheetView->visualRect(f.sheetModel->index(row, col));
            return QColor(shot.pixel(r.center().x() + 20, r.center().y() + 4));
        };
        QCOMPARE(colourAt(2, 1), QColor(0, 0, 255));
        QCOMPARE(colourAt(3, 1), QColor(223, 235, 255));
        for (const QPoint &fixed : {QPoint(1, 5), QPoint(0, 12), QPoint(3, 0), QPoint(0, 0)}) {
            fx.press(fixed.x(), fixed.y());
            QTest::mouseDClick(f.sheetView->viewport(), Qt::LeftButton, {}, fx.cellCentre(fixed.x(), fixed.y()));
            QCOMPARE(f.sheetView->currentIndex(), f.sheetModel->index(1, 2));
        }
        f.throwButton->setFocus();
        QApplication::processEvents();
        QCOMPARE(colourAt(2, 1), QColor(0, 0, 255));
        // A seat cell still becomes current.
        fx.press(3, 10);
        QCOMPARE(f.sheetView->currentIndex(), f.sheetModel->index(10, 3));
    }

    void sheetRowsFillTheGrid_data()
    {
        QTest::addColumn<QString>("humans");
        QTest::addColumn<QString>("computers");
        QTest::newRow("1 seat") << "1" << "0";
        QTest::newRow("2 seats") << "1" << "1";
        QTest::newRow("3 seats") << "3" << "0";
        QTest::newRow("8 seats") << "4" << "4";
        QTest::newRow("15 seats") << "10" << "5";
    }

    void sheetRowsFillTheGrid()
    {
        // Cells of 24 by 75 pixels with a line after each fill the 504-pixel sheet and its width allowance: no silver band below the last row or beside the last column, and no cell cut off.
        QFETCH(QString, humans);
        QFETCH(QString, computers);
        GameFixture fx;
        MainWindow &f = *fx.form;
        fx.create(humans, computers);
        const int columns = theGame().seatCount() + 2;
        const QRect inside = f.sheetView->viewport()->rect();
        const QRect first = f.sheetView->visualRect(f.sheetModel->index(1, 2));
        const QRect last = f.sheetView->visualRect(f.sheetModel->index(19, columns - 1));
        QCOMPARE(first.height(), 25); // 24 and its line
        QCOMPARE(first.width(), 76);  // 75 and its line
        QCOMPARE(last.bottom(), inside.bottom());
        QCOMPARE(last.right(), inside.right());
        QVERIFY(last.width() >= 75);
        QVERIFY(inside.contains(last));
        QCOMPARE(f.sheetView->height(), 504);
    }
};

QTEST_MAIN(TestTurnFlow)
#include "tst_turnflow.moc"
