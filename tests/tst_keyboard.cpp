// The game played from the keyboard alone, on the real main window.
#include "GameFixture.h"

#include "app/ComputerSeat.h"
#include "players/ComputerSeatOptions.h"
#include "players/StartScreen.h"
#include "platform/ImageView.h"
#include "platform/RadioGroup.h"
#include <QRadioButton>
#include "results/BestResults.h"

#include <QAccessible>
#include <QDir>
#include <QTableWidget>
#include <QTextBrowser>

namespace {

QWidget *focused() { return QApplication::focusWidget(); }

// Presses Tab until the focus is on target; false when it never gets there.
bool tabTo(QWidget *target, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    for (int i = 0; i < 40 && focused() != target; ++i)
        QTest::keyClick(focused(), Qt::Key_Tab, mods);
    return focused() == target;
}

void activate(QWidget *w)
{
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

int number(const QString &cell) { return cell.trimmed().toInt(); }

QWidget *topLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init() { QDir(qEnvironmentVariable("XDG_DATA_HOME") + "/Dobrant").removeRecursively(); }
    void wholeGameFromTheKeyboard();
    void keysFollowTheRulesOfTheirControls();
    void helpOpensAndCloses();
    void tabReachesOnlyWhatShows();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void renameReplacesTheOldNameAndEscapeCancels();
    void sheetHasTheKeysAfterUndo();
    void undoByKeysBeforeAComputerSeat();
    void arrowsSkipSumsAndFilledCells();
};

void TestKeyboard::wholeGameFromTheKeyboard()
{
    // Start, count, rename, create, thirteen turns with marks, arrows, Enter
    // and one Undo, then the results and best results, without a mouse.
    GameFixture fx;
    MainWindow *form = fx.form.get();
    activate(form);
    SetupPanel *setUp = form->setupPanel;

    QCOMPARE(focused(), setUp->startScreen->startButton); // Start
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(focused(), setUp->humansEdit);
    QTest::keyClicks(focused(), "1");
    QCOMPARE(setUp->humansEdit->text(), QStringLiteral("1"));

    QVERIFY(tabTo(setUp->humanNamesTable));
    QTest::keyClick(focused(), Qt::Key_F2);
    QCOMPARE(focused(), setUp->startScreen->newNameEdit);
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused(), "Zora");
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(setUp->humanNamesTable->item(1, 0)->text(), QStringLiteral("Zora"));
    QCOMPARE(focused(), setUp->humanNamesTable);

    QVERIFY(tabTo(setUp->createButton));
    QTest::keyClick(focused(), Qt::Key_Space);
    QVERIFY(!setUp->isVisible());
    QCOMPARE(focused(), form->throwButton);

    const QList<int> order = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};
    for (int turn = 0; turn < 13; ++turn) {
        QCOMPARE(focused(), form->throwButton);
        QTest::keyClick(focused(), turn % 2 ? Qt::Key_Return : Qt::Key_Space);
        QCOMPARE(form->throwCount, 1);
        if (turn == 0) {
            // Keys 1 and 3 mark; the next throw takes only those.
            const int kept[3] = {theGame().die(1), theGame().die(3), theGame().die(4)};
            QTest::keyClick(focused(), Qt::Key_1);
            QTest::keyClick(focused(), Qt::Key_3);
            QTest::keyClick(focused(), Qt::Key_3);
            QTest::keyClick(focused(), Qt::Key_3);
            QVERIFY(theGame().isMarked(0));
            QVERIFY(theGame().isMarked(2));
            QVERIFY(!theGame().isMarked(1));
            QTest::keyClick(focused(), Qt::Key_Space);
            QCOMPARE(form->throwCount, 2);
            QCOMPARE(theGame().die(1), kept[0]);
            QCOMPARE(theGame().die(3), kept[1]);
            QCOMPARE(theGame().die(4), kept[2]);
        }
        QVERIFY(tabTo(form->sheetView));
        // The cursor comes to this seat's column; the arrows take it to the row.
        QCOMPARE(form->sheetView->currentIndex().column(), 2);
        const int target = order[turn];
        while (form->sheetView->currentIndex().row() < target)
            QTest::keyClick(focused(), Qt::Key_Down);
        while (form->sheetView->currentIndex().row() > target)
            QTest::keyClick(focused(), Qt::Key_Up);
        const QString expected = QString::number(theGame().scoreFor(target));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(fx.cell(2, target).trimmed(), expected);

        if (turn == 4) {
            // Ctrl+Z takes the entry back; Space on the sheet enters it again.
            QVERIFY(form->undoButton->isEnabled());
            QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(fx.cell(2, target), EmptyCell);
            QVERIFY(tabTo(form->sheetView));
            QCOMPARE(form->sheetView->currentIndex().row(), target);
            QTest::keyClick(focused(), Qt::Key_Space);
            QCOMPARE(fx.cell(2, target).trimmed(), expected);
        }
    }

    QVERIFY(fx.messages.texts.contains(QStringLiteral("The Game Is Over!")));
    int upper = 0;
    int lower = 0;
    for (int row : order)
        (row <= 6 ? upper : lower) += number(fx.cell(2, row));
    const int bonus = upper >= 63 ? 35 : 0;
    QCOMPARE(number(fx.cell(2, 7)), upper);
    QCOMPARE(number(fx.cell(2, 9)), upper + bonus);
    QCOMPARE(number(fx.cell(2, 17)), lower);
    QCOMPARE(number(fx.cell(2, 19)), upper + bonus + lower);

    // Escape closes the results window; the main window takes keys again.
    QWidget *results = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("ResultsWindow") && w->isVisible())
            results = w;
    QVERIFY(results);
    // Read to a screen reader by its name too.
    QCOMPARE(QAccessible::queryAccessibleInterface(results->findChild<QTableWidget *>())->text(QAccessible::Name),
             QStringLiteral("Results"));
    activate(results);
    QTest::keyClick(results, Qt::Key_Escape);
    QVERIFY(!results->isVisible());
    QVERIFY(form->isEnabled());

    // The game is in the best results, highlighted.
    activate(form);
    QTest::keyClick(form, Qt::Key_B, Qt::ControlModifier);
    QWidget *best = topLevel("BestResultsWindow");
    QVERIFY(best && best->isVisible());
    auto *table = best->findChild<QTableWidget *>("BestResultsTable");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Zora"));
    QCOMPARE(table->item(0, 2)->text().toInt(), upper + bonus + lower);
    QVERIFY(table->item(0, 1)->font().bold());
    activate(best);
    QTest::keyClick(best, Qt::Key_Escape);
    QVERIFY(!best->isVisible());

    // Ctrl+N with "Same players" chosen by keys: a fresh sheet.
    activate(form);
    QVERIFY(tabTo(form->newGameChoice->item(0)));
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(form->newGameChoice->itemIndex(), 0);
    QTest::keyClick(focused(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(fx.cell(2, 1), EmptyCell);
}

void TestKeyboard::keysFollowTheRulesOfTheirControls()
{
    // A key does what a click on its control does, and nothing where the
    // control is hidden or disabled.
    GameFixture fx;
    MainWindow *form = fx.form.get();
    activate(form);
    // The set-up is in front: New Game and the dice take no keys.
    QTest::keyClick(form, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(form->setupPanel->isVisible());
    fx.create("2", "0");
    activate(form);
    // Before the first throw a die cannot be marked, by key as by click.
    QTest::keyClick(form, Qt::Key_2);
    QVERIFY(!theGame().isMarked(1));
    // Undo is disabled: Ctrl+Z does nothing.
    QTest::keyClick(form, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!theGame().undoPending());
    // A disabled Throw gives up the focus, so its keys cannot reach it.
    form->throwButton->setFocus();
    form->throwButton->setEnabled(false);
    QVERIFY(focused() != form->throwButton);
    QCOMPARE(form->throwCount, 0);
    form->throwButton->setEnabled(true);
    form->throwButton->setFocus();
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(form->throwCount, 1);
    // Enter on the other seat's column is refused as a press there would be.
    QVERIFY(tabTo(form->sheetView));
    form->sheetView->setCurrentIndex(form->sheetModel->index(1, 3));
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(fx.cell(3, 1), EmptyCell);
    QCOMPARE(fx.cell(2, 1), EmptyCell);
    // Holding Space keeps shaking, as holding the button does.
    form->throwButton->setFocus();
    QTest::keyPress(form->throwButton, Qt::Key_Space);
    QVERIFY(form->shakeTimer->isActive());
    QTest::keyRelease(form->throwButton, Qt::Key_Space);
    QVERIFY(!form->shakeTimer->isActive());
    QCOMPARE(form->throwCount, 2);
}

void TestKeyboard::helpOpensAndCloses()
{
    // F1 and the "?" button open "How to play"; Escape closes it.
    GameFixture fx;
    MainWindow *form = fx.form.get();
    activate(form);
    QTest::keyClick(form, Qt::Key_F1);
    QWidget *help = topLevel("HelpWindow");
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("How to play"));
    const QString text = help->findChild<QTextBrowser *>("HelpText")->toPlainText();
    for (const char *part : {"Full-House", "Small Straigth", "63", "35", "network panel", "Ctrl+Z", "Dobrant.conf",
                             "ScoreBoardHost", "PingHost", "HiddenPicturePath", "Hint", "(or H)", "Review",
                             "Computers play", "pace", "Instant", "keypad", "Escape cancels", "dobrant-advisor",
                             "whose turn"})
        QVERIFY2(text.contains(QLatin1String(part)), part);
    activate(help);
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());

    fx.create("1", "0");
    auto *button = form->findChild<QPushButton *>("HelpButton");
    QVERIFY(button->isVisible());
    QCOMPARE(button->geometry(), QRect(471, 608, 30, 25));
    QCOMPARE(form->findChild<QPushButton *>("BestResultsButton")->geometry(), QRect(370, 608, 95, 25));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(help->isVisible());
    help->close();
}

namespace {
// The controls Tab visits from the focus now, once round (at most 60 presses).
QList<QWidget *> tabRound()
{
    QList<QWidget *> seen;
    for (int i = 0; i < 60; ++i) {
        QWidget *w = focused();
        if (!w || seen.contains(w))
            break;
        seen << w;
        QTest::keyClick(w, Qt::Key_Tab);
    }
    return seen;
}

// Shown and not lying behind the set-up frame or the start screen.
bool inSight(MainWindow *form, QWidget *w)
{
    SetupPanel *setUp = form->setupPanel;
    StartScreen *start = setUp->startScreen;
    if (!w->isVisible())
        return false;
    if (setUp->isVisible() && !setUp->isAncestorOf(w))
        return false;
    return !(start->isVisible() && !start->isAncestorOf(w));
}
} // namespace

void TestKeyboard::tabReachesOnlyWhatShows()
{
    // Tab visits only controls in sight: on the title screen, the set-up, the rename view
    // and in the game; Space on a covered Close can never quit.
    GameFixture fx;
    MainWindow *form = fx.form.get();
    activate(form);
    SetupPanel *setUp = form->setupPanel;
    QList<QWidget *> round = tabRound();
    QCOMPARE(round, (QList<QWidget *>{setUp->startScreen->startButton, setUp->startScreen->statisticsButton,
                                      setUp->startScreen->settingsButton}));

    QTest::keyClick(focused(), Qt::Key_Space); // Start
    round = tabRound();
    QVERIFY(round.contains(setUp->humansEdit) && round.contains(setUp->createButton));
    for (QWidget *w : round)
        QVERIFY2(inSight(form, w), w->metaObject()->className());
    for (QWidget *covered : {static_cast<QWidget *>(form->throwButton), static_cast<QWidget *>(form->closeButton),
                             static_cast<QWidget *>(form->newGameButton), static_cast<QWidget *>(form->muteCheck)})
        QVERIFY(!round.contains(covered));

    setUp->humansEdit->setFocus();
    QTest::keyClicks(focused(), "2");
    QVERIFY(tabTo(setUp->humanNamesTable));
    QTest::keyClick(focused(), Qt::Key_F2);
    round = tabRound();
    QCOMPARE(round.size(), 2); // the new name and OK
    QVERIFY(round.contains(setUp->startScreen->newNameEdit) && round.contains(setUp->startScreen->renameOkButton));
    QTest::keyClick(focused(), Qt::Key_Escape);

    QVERIFY(tabTo(setUp->createButton));
    QTest::keyClick(focused(), Qt::Key_Space);
    round = tabRound();
    QVERIFY(round.contains(form->throwButton) && round.contains(form->closeButton) && round.contains(form->sheetView));
    // The sheet comes right after Throw.
    QCOMPARE(round.value((round.indexOf(form->throwButton) + 1) % round.size()), form->sheetView);
    for (QWidget *w : round)
        QVERIFY2(inSight(form, w), w->metaObject()->className());

    // New Game with new players: the game goes behind the set-up again, and so does its focus.
    form->newGameChoice->setItemIndex(1);
    QTest::mouseClick(form->newGameButton, Qt::LeftButton);
    round = tabRound();
    QVERIFY(!round.isEmpty());
    for (QWidget *w : round)
        QVERIFY2(inSight(form, w), w->metaObject()->className());
    QVERIFY(form->isVisible());
}

void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestKeyboard::enterPressesTheFocusedButton()
{
    // Enter, and the keypad's Enter, press the focused button as Space does.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const auto enter = [&] { QTest::keyClick(focused(), Qt::Key(key), Qt::KeyboardModifiers(modifiers)); };
    GameFixture fx;
    MainWindow *form = fx.form.get();
    activate(form);
    SetupPanel *setUp = form->setupPanel;
    QCOMPARE(focused(), setUp->startScreen->startButton);
    enter(); // Start
    QVERIFY(!setUp->startScreen->isVisible());
    QTest::keyClicks(focused(), "1");
    QVERIFY(tabTo(setUp->createButton));
    enter();
    QVERIFY(!setUp->isVisible());
    QCOMPARE(focused(), form->throwButton);
    enter();
    QCOMPARE(form->throwCount, 1);

    auto *help = form->findChild<QPushButton *>("HelpButton");
    QVERIFY(tabTo(help));
    enter();
    QWidget *helpWindow = topLevel("HelpWindow");
    QVERIFY(helpWindow && helpWindow->isVisible());
    helpWindow->close();
    activate(form);

    // New Game with "New players": back to the set-up.
    form->newGameChoice->setItemIndex(1);
    QVERIFY(tabTo(form->newGameButton));
    enter();
    QVERIFY(setUp->isVisible());
}

void TestKeyboard::renameReplacesTheOldNameAndEscapeCancels()
{
    // The rename view opens with the old name selected, so typing replaces it; Escape
    // goes back without a change, for a human's name as for a computer's.
    GameFixture fx;
    MainWindow *form = fx.form.get();
    activate(form);
    SetupPanel *setUp = form->setupPanel;
    StartScreen *start = setUp->startScreen;
    QTest::mouseClick(start->startButton, Qt::LeftButton);
    setUp->humansEdit->setText("2");
    setUp->computersEdit->setText("1");

    QTableWidget *names = setUp->humanNamesTable;
    const QPoint second = names->visualRect(names->model()->index(2, 0)).center();
    QTest::mousePress(names->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseRelease(names->viewport(), Qt::LeftButton, {}, second);
    QVERIFY(start->newNameEdit->isVisible());
    QCOMPARE(focused(), start->newNameEdit);
    QCOMPARE(start->newNameEdit->selectedText(), names->item(2, 0)->text());
    QTest::keyClicks(focused(), "Bob");
    QCOMPARE(start->newNameEdit->text(), QStringLiteral("Bob"));
    QTest::keyClick(focused(), Qt::Key_Escape);
    QVERIFY(!start->isVisible());
    QCOMPARE(names->item(2, 0)->text(), QStringLiteral("Boris"));
    QCOMPARE(setUp->humanNames.value(1).trimmed(), QStringLiteral("Boris"));

    // A computer's rename cancelled leaves no rename pending for the next OK.
    QTableWidget *computers = setUp->computerNamesTable;
    const QPoint first = computers->visualRect(computers->model()->index(1, 0)).center();
    QTest::mousePress(computers->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseRelease(computers->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(start->newNameEdit->selectedText(), QStringLiteral("Comp. 1"));
    QTest::keyClick(focused(), Qt::Key_Escape);
    QCOMPARE(setUp->renamingComputer, 0);
    QCOMPARE(computers->item(1, 0)->text(), QStringLiteral("Comp. 1"));

    // And typing then Enter applies the new name whole.
    QTest::mousePress(names->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseRelease(names->viewport(), Qt::LeftButton, {}, second);
    QTest::keyClicks(focused(), "Bob");
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(names->item(2, 0)->text(), QStringLiteral("Bob"));
    QCOMPARE(computers->item(1, 0)->text(), QStringLiteral("Comp. 1"));
}

void TestKeyboard::sheetHasTheKeysAfterUndo()
{
    // Undo, by key or click, hands the sheet the keys for the entry again.
    GameFixture fx;
    MainWindow *form = fx.form.get();
    fx.create("2", "0");
    activate(form);
    QCOMPARE(focused(), form->throwButton);
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(form->throwCount, 1);
    QTest::keyClick(focused(), Qt::Key_Tab); // the sheet comes right after Throw
    QCOMPARE(focused(), form->sheetView);
    form->sheetView->setCurrentIndex(form->sheetModel->index(16, 2));
    QTest::keyClick(focused(), Qt::Key_Return);
    QVERIFY(fx.cell(2, 16) != EmptyCell);
    QCOMPARE(focused(), form->throwButton);

    QTest::keyClick(form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fx.cell(2, 16), EmptyCell);
    QCOMPARE(focused(), form->sheetView);
    form->sheetView->setCurrentIndex(form->sheetModel->index(15, 2));
    QTest::keyClick(focused(), Qt::Key_Return);
    QVERIFY(fx.cell(2, 15) != EmptyCell);

    fx.throwDice();
    fx.press(3, 16);
    QTest::mouseClick(form->undoButton, Qt::LeftButton);
    QCOMPARE(fx.cell(3, 16), EmptyCell);
    QCOMPARE(focused(), form->sheetView);
}

void TestKeyboard::undoByKeysBeforeAComputerSeat()
{
    // Against a computer seat the person's entry, made by keys, can be taken back by
    // keys before the computer's turn starts; the sheet has the keys again.
    GameFixture fx;
    MainWindow *form = fx.form.get();
    ComputerSeat *seat = form->computerSeat;
    seat->StepDelayMs = 0;
    seat->UndoGraceMs = 3600000;
    seat->Options->ComputersPlay->setChecked(true);
    const auto untick = qScopeGuard([seat] { seat->Options->ComputersPlay->setChecked(false); });
    fx.create("1", "1");
    activate(form);
    QCOMPARE(focused(), form->throwButton);
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), form->sheetView);
    form->sheetView->setCurrentIndex(form->sheetModel->index(16, 2));
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(theGame().currentSeat(), 1);
    QVERIFY(seat->IsPlaying());

    QTest::keyClick(form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fx.cell(2, 16), EmptyCell);
    QCOMPARE(theGame().currentSeat(), 0);
    QCOMPARE(focused(), form->sheetView);
    QCOMPARE(form->sheetView->currentIndex(), form->sheetModel->index(16, 2));
}

void TestKeyboard::arrowsSkipSumsAndFilledCells()
{
    // On the sheet, Up and Down go from open category to open category of the
    // column, past the sums and what is entered; at the end they stay.
    GameFixture fx;
    MainWindow *form = fx.form.get();
    fx.create("1", "0");
    activate(form);
    fx.throwDice();
    fx.press(2, 2);
    fx.throwDice();
    QVERIFY(tabTo(form->sheetView));
    const auto row = [form] { return form->sheetView->currentIndex().row(); };
    QCOMPARE(row(), 1);
    QTest::keyClick(focused(), Qt::Key_Down);
    QCOMPARE(row(), 3);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(focused(), Qt::Key_Down);
    QCOMPARE(row(), 6);
    QTest::keyClick(focused(), Qt::Key_Down);
    QCOMPARE(row(), 10);
    QTest::keyClick(focused(), Qt::Key_Up);
    QCOMPARE(row(), 6);
    form->sheetView->setCurrentIndex(form->sheetModel->index(16, 2));
    QTest::keyClick(focused(), Qt::Key_Down);
    QCOMPARE(row(), 16);
    QCOMPARE(form->sheetView->currentIndex().column(), 2);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
