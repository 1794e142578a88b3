// Hint and Review on the real main window.
#include "GameFixture.h"
#include "StrategyTestSupport.h"

#include "app/ComputerSeat.h"
#include "app/DecisionRecorder.h"
#include "app/HintButton.h"
#include "app/ReviewButton.h"
#include "platform/ImageView.h"
#include "platform/RadioGroup.h"
#include "players/ComputerSeatOptions.h"
#include "results/ResultsWindow.h"
#include "results/ReviewWindow.h"
#include "strategy/TableProvider.h"

#include <QFrame>
#include <QLabel>
#include <QTableWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Follows the hint as a person would: press H, then do what the outline shows.
// Returns false when no outline showed.
bool followHint(GameFixture &fx)
{
    QApplication::setActiveWindow(fx.form.get());
    QTest::keyClick(fx.form.get(), Qt::Key_H);
    HintButton *hint = fx.form->hintButton;
    if (!hint->note->isVisible())
        return false;
    QFrame *cell = hint->outlines[5];
    if (cell && cell->isVisible()) {
        const QPoint at = cell->geometry().center();
        QTest::mousePress(fx.form->sheetView->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(fx.form->sheetView->viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    bool any = false;
    QList<int> dice;
    for (int i = 0; i < 5; ++i)
        if (hint->outlines[i]->isVisible())
            dice << i;
    for (int i : dice) {
        // All five go again without marks; otherwise mark exactly the outlined dice.
        if (dice.size() < 5)
            QTest::mouseClick(fx.form->diceViews[i], Qt::LeftButton);
        any = true;
    }
    if (any)
        fx.throwDice();
    return any;
}

// The results window holds the main window until its OK.
void dismissResults()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *results = qobject_cast<ResultsWindow *>(w); results && results->isVisible())
            QTest::mouseClick(results->okButton, Qt::LeftButton);
}

} // namespace

class TestAdvice : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QVERIFY(PrepareComputerSeatTest(m_config));
        strategy::TableProvider::instance().table();
        QTRY_VERIFY_WITH_TIMEOUT(strategy::TableProvider::instance().table(), 60000);
    }

    void hintText_data()
    {
        QTest::addColumn<int>("throws");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("outlinedDie"); // -1: the cell of sixes
        QTest::newRow("first throw") << 1
                                     << "Throw again die 5, the 1\nExpected final total:\n  266.30  Throw again die 5, the 1\n"
                                     << 4;
        QTest::newRow("second throw") << 2
                                      << "Throw again die 5, the 1\nExpected final total:\n  263.92  Throw again die 5, the 1\n"
                                      << 4;
        QTest::newRow("third throw")
            << 3 << "Enter 24 in \"Only six!\"\nExpected final total:\n  261.06  Enter 24 in \"Only six!\"\n" << -1;
    }

    void hintText()
    {
        // On an empty sheet with 6,6,6,6,1 the hint names the best action, the three best totals and outlines it; it marks nothing.
        QFETCH(int, throws);
        QFETCH(QString, first);
        QFETCH(int, outlinedDie);
        GameFixture fx;
        fx.create("1", "0");
        HintButton *hint = fx.form->hintButton;
        QVERIFY(hint->button->isVisible());
        QVERIFY(!hint->button->isEnabled()); // nothing to advise before the first throw
        for (int i = 0; i < throws; ++i)
            fx.throwDice();
        fx.setDice({6, 6, 6, 6, 1});
        QTRY_VERIFY(hint->button->isEnabled());
        QCOMPARE(hint->button->geometry(), QRect(127, 608, 75, 25));

        QTest::mouseClick(hint->button, Qt::LeftButton);
        QVERIFY(hint->note->isVisible());
        // The note is a window of its own, so it lies over none of the main window's controls.
        QVERIFY(hint->note->isWindow());
        const QString text = hint->note->text();
        QVERIFY2(text.startsWith(first), qPrintable(text));
        QCOMPARE(text.count('\n'), 4);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(hint->outlines[i]->isVisible(), i == outlinedDie);
        if (outlinedDie < 0) {
            QVERIFY(hint->outlines[5]->isVisible());
            QCOMPARE(hint->outlines[5]->geometry(), fx.form->sheetView->visualRect(fx.form->sheetModel->index(6, 2)));
            // The sheet's keys start on the named cell.
            QCOMPARE(fx.form->sheetView->currentIndex(), fx.form->sheetModel->index(6, 2));
        }
        for (int i = 0; i < 5; ++i)
            QVERIFY(!theGame().isMarked(i));
        QCOMPARE(theGame().entriesMade(), 0);
        QCOMPARE(fx.form->throwCount, throws);
    }

    void hintStaysOutOfComputersTurns()
    {
        // While a computer seat plays, Hint is not offered; the H key does nothing.
        GameFixture fx;
        ComputerSeat *seat = fx.form->computerSeat;
        seat->StepDelayMs = 3600000;
        seat->Options->ComputersPlay->setChecked(true);
        fx.create("0", "1");
        seat->Step();
        QCOMPARE(fx.form->throwCount, 1);
        QVERIFY(!fx.form->hintButton->button->isEnabled());
        QApplication::setActiveWindow(fx.form.get());
        QTest::keyClick(fx.form.get(), Qt::Key_H);
        QVERIFY(!fx.form->hintButton->note->isVisible());
        seat->Options->ComputersPlay->setChecked(false);
    }

    void reviewAfterFollowingTheHint()
    {
        // A person who takes every hinted action, after one entry taken back, loses nothing; Review shows that for the human only.
        GameFixture fx;
        fx.form->muteCheck->setChecked(true);
        ComputerSeat *seat = fx.form->computerSeat;
        seat->StepDelayMs = 0;
        seat->Options->ComputersPlay->setChecked(true);
        fx.create("1", "1");
        ReviewButton *review = fx.form->reviewButton;
        QVERIFY(!review->button->isVisible());

        // A poor first entry, taken back by Undo: only the final choice counts.
        fx.throwDice();
        fx.press(2, 1);
        QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
        QCOMPARE(fx.cell(2, 1), EmptyCell);

        for (int step = 0; step < 200 && theGame().entriesMade() < 26; ++step) {
            if (theGame().currentSeat() == 1) {
                QTRY_COMPARE_WITH_TIMEOUT(theGame().currentSeat(), 0, 20000);
                continue;
            }
            if (fx.form->throwCount == 0 && fx.form->Meter() == 0)
                fx.throwDice();
            QVERIFY(followHint(fx));
        }
        QTRY_COMPARE(theGame().entriesMade(), 26);
        QTRY_VERIFY(review->button->isVisible());
        QCOMPARE(review->button->geometry(), QRect(208, 608, 75, 25));
        QVERIFY(review->recorder->decisionsOf(0).size() >= 13);
        QVERIFY(review->recorder->decisionsOf(1).size() >= 13);

        dismissResults();
        QTest::mouseClick(review->button, Qt::LeftButton);
        QPointer<ReviewWindow> window = review->Window();
        QVERIFY(window && window->isVisible());
        QTableWidget *grid = window->ReviewGrid;
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->item(0, 0)->text(), fx.cell(2, 0).trimmed());
        QCOMPARE(grid->item(0, 1)->text(), fx.cell(2, 19).trimmed());
        QCOMPARE(grid->item(0, 2)->text(), QString("0.00"));

        // Beside the main window where the screen has room, never over its sheet; Escape and Close close it.
        const QRect screen = fx.form->screen()->availableGeometry();
        if (screen.width() >= fx.form->frameGeometry().width() + window->frameGeometry().width() + 16)
            QVERIFY(!window->frameGeometry().intersects(fx.form->frameGeometry()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window);
        QTest::mouseClick(review->button, Qt::LeftButton);
        window = review->Window();
        QVERIFY(window && window->isVisible());
        QTest::mouseClick(window->CloseButton, Qt::LeftButton);
        QTRY_VERIFY(!window);
        QTest::mouseClick(review->button, Qt::LeftButton);
        window = review->Window();
        QVERIFY(window && window->isVisible());

        // A new game takes the button and the window away.
        fx.form->newGameChoice->setItemIndex(0);
        seat->Options->ComputersPlay->setChecked(false);
        QTest::mouseClick(fx.form->newGameButton, Qt::LeftButton);
        QTRY_VERIFY(!review->button->isVisible());
        QTRY_VERIFY(!window);
    }

    void reviewNamesCostlyChoices()
    {
        // Entering on the first throw, top row down, costs points; the costliest three show with their dice, choice, best and cost.
        GameFixture fx;
        fx.form->muteCheck->setChecked(true);
        fx.create("1", "0");
        const QList<int> rows = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};
        for (int row : rows) {
            fx.throwDice();
            fx.press(2, row);
        }
        QTRY_VERIFY(fx.form->reviewButton->button->isVisible());
        dismissResults();
        QTest::mouseClick(fx.form->reviewButton->button, Qt::LeftButton);
        QTableWidget *grid = fx.form->reviewButton->Window()->ReviewGrid;
        QCOMPARE(grid->rowCount(), 3);
        QVERIFY(grid->item(0, 2)->text().toDouble() > 20);
        double previous = 1e9;
        for (int r = 0; r < 3; ++r) {
            QVERIFY(grid->item(r, 3)->text().endsWith("(throw 1)"));
            QVERIFY(grid->item(r, 4)->text().startsWith("Enter "));
            const double cost = grid->item(r, 6)->text().toDouble();
            QVERIFY(cost > 0 && cost <= previous);
            previous = cost;
        }
    }
};

QTEST_MAIN(TestAdvice)
#include "tst_advice.moc"
