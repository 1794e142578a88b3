// The turn: throws, marks, score entries and Undo.
#include "app/MainWindow.h"

#include "app/DesktopFeatures.h"

#include "net/NetworkPanel.h"
#include "platform/ImageView.h"
#include "platform/Messages.h"
#include "platform/ScreenFit.h"
#include "players/SetupPanel.h"
#include "results/BestResults.h"
#include "results/ResultsWindow.h"
#include "rules/Game.h"
#include "rules/GameEvents.h"
#include "rules/GameState.h"
#include "rules/SheetModel.h"
#include "rules/CellText.h"
#include "rules/Ranking.h"
#include "rules/SheetSums.h"
#include "rules/DiceGenerator.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>
#include <QItemSelectionModel>

namespace {

const char *const Reminders[6] = {
    QT_TRANSLATE_NOOP("MainWindow", "That's it! You have to enter the result somewhere!"),
    QT_TRANSLATE_NOOP("MainWindow", "Didn't You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!"),
    QT_TRANSLATE_NOOP("MainWindow", "Don't play with me or I will kill the game!"),
    QT_TRANSLATE_NOOP("MainWindow", "I will realy do it!"),
    QT_TRANSLATE_NOOP("MainWindow", "OK! You are either stupid or dumm!"),
    QT_TRANSLATE_NOOP("MainWindow", "Oooo! I got it! You can't read!!!"),
};

// Sheet cells that hold labels and names; a press there leaves the current cell.
bool isFixedCell(const QModelIndex &cell)
{
    return cell.column() < 2 || cell.row() == 0;
}

} // namespace

// ---- throwing ------------------------------------------------------------------

void MainWindow::onThrowPressed()
{
    shakeTimer->start();
    if (!theGame().mayThrow())
        return;
    PlayDiceSound(QStringLiteral("shakedice"));
    theGame().shakeDice();
}

void MainWindow::shakeTimerFired()
{
    onThrowPressed();
}

void MainWindow::onThrowReleased(bool pauseAfterSound)
{
    shakeTimer->stop();
    if (theGame().mayThrow()) {
        PlayDiceSound(QStringLiteral("throwdice"));
        if (!muteCheck->isChecked() && pauseAfterSound) {
            HoldThrow(); // lands with throwClicked once the sound has had its moment
            return;
        }
    }
    throwClicked();
}

void MainWindow::throwClicked()
{
    Game &game = theGame();
    SetTablesEnabled(true);
    undoButton->setEnabled(false);
    const int reminder = game.reminderCount();
    // The meter and the caption follow the throw as soon as it lands (ShowThrow).
    const Game::ThrowOutcome outcome = game.landThrow();
    if (outcome == Game::ThrowOutcome::Refused)
        return;
    // What goes out is this throw's dice, even if another machine's dice
    // arrive while the reminder is up. A throw that lands goes out as it
    // lands (the network session follows the game); a press past the third
    // sends the dice again, as every press does.
    const DiceValues thrown = game.dice();
    const auto again = qScopeGuard([&] {
        if (outcome == Game::ThrowOutcome::NoThrowLeft)
            setupPanel->networkPanel->session()->sendDice(thrown);
    });
    if (outcome == Game::ThrowOutcome::NoThrowLeft && reminder < 6)
        ShowMessage(tr(Reminders[reminder]), this);
    showDicePictures();
}

void MainWindow::ShowThrow()
{
    MoveMeter(100);
    throwButton->setText(sheetModel->text(theGame().currentSeat() + 2, 0));
}

// ---- marks -------------------------------------------------------------------

void MainWindow::dieClicked(int die)
{
    Game &game = theGame();
    if (game.die(die) < 1 || game.die(die) > 6)
        return; // nothing thrown yet: nothing to mark
    // The die shows its mark as the game tells it (ShowMark).
    game.toggleMark(die);
}

void MainWindow::ShowMark(int die, bool marked)
{
    if (marked)
        StampMark(die);
    else
        diceViews[die]->setImage(DicePicture(theGame().die(die)));
    AnnounceDice(this, die);
}

void MainWindow::StampMark(int die)
{
    LoadStartPictures();
    const QImage &mark = markView->image();
    QImage &picture = diceViews[die]->pixels();
    if (mark.isNull() || picture.isNull())
        return;
    const QRgb white = qRgb(255, 255, 255);
    const QRgb red = qRgb(255, 0, 0);
    for (int y = 0; y < mark.height() && y < picture.height(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(mark.constScanLine(y));
        QRgb *dst = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < mark.width(); ++x) {
            const int target = x - 22;
            if (target < 0 || target >= picture.width())
                continue;
            if ((src[x] & 0x00FFFFFF) != (white & 0x00FFFFFF))
                dst[target] = red;
        }
    }
    diceViews[die]->update();
}

// ---- the sheet -----------------------------------------------------------------

void MainWindow::pressSheetAt(int x, int y)
{
    const QModelIndex cell = sheetView ? sheetView->indexAt(QPoint(x, y)) : QModelIndex();
    pressCell(cell.isValid() ? cell.column() : -1, cell.isValid() ? cell.row() : -1);
}

void MainWindow::pressCell(int col, int row)
{
    Game &game = theGame();
    // The third throw's dice show without marks again.
    if (game.throwsMade() == 3)
        showDicePictures();
    if (col < 0 || row < 0) {
        game.clearMarks();
        return;
    }
    // The sheet, the meter, Throw and Undo follow the entry as it is made (ShowEntry).
    const Game::EntryOutcome outcome = game.enter(col - 2, row);
    if (outcome == Game::EntryOutcome::CellFilled && !throwButton->isEnabled())
        throwButton->setEnabled(true);
    throwButton->setText(sheetModel->text(game.currentSeat() + 2, 0));
    // Undo takes back an entry, so it is offered only right after one.
    if (outcome == Game::EntryOutcome::Entered)
        undoButton->setEnabled(true);
}

void MainWindow::ShowEntry()
{
    // The sheet model shows the entry and the column's sums by itself.
    MoveMeter(-500);
    SetTablesEnabled(false);
    if (!throwButton->isEnabled())
        throwButton->setEnabled(true);
    throwButton->setText(sheetModel->text(theGame().currentSeat() + 2, 0));
    if (!theGame().isOver())
        undoButton->setEnabled(true);
}

void MainWindow::ShowGameOver()
{
    ShowMessage(tr("The Game Is Over!"), this);
    MainWindowLink link;
    link.window = this;
    const Game &game = theGame();
    for (int s = 0; s < game.seatCount(); ++s) {
        link.names << game.seat(s).name;
        link.totals << game.grandTotal(s);
    }
    link.disableThrowAndUndo = [this] {
        throwButton->setEnabled(false);
        undoButton->setEnabled(false);
    };
    auto *results = new ResultsWindow(link);
    results->DeleteWhenDone(); // one per game: gone once dismissed
    results->show();
}

void MainWindow::undoClicked()
{
    SetTablesEnabled(true);
    throwButton->setEnabled(false);
    // The sheet, the sums, the meter and the caption follow the model (ShowUndo).
    theGame().undo();
    throwButton->setText(sheetModel->text(theGame().currentSeat() + 2, 0));
    undoButton->setEnabled(false);
}

void MainWindow::ShowUndo()
{
    // The sheet model empties the cell and its column's sums follow at once.
    MoveMeter(300);
    // The button names the seat that must enter again, not the one that would have come next.
    throwButton->setText(sheetModel->text(theGame().currentSeat() + 2, 0));
    undoButton->setEnabled(false);
}

void MainWindow::SetTablesEnabled(bool enabled)
{
    if (sheetView)
        sheetView->setEnabled(enabled);
}

// ---- input routing -------------------------------------------------------------

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled control, or any control of a disabled window, takes no input;
    // a throw already under way still finishes on its release.
    const auto inputOff = [](QObject *w) { return !static_cast<QWidget *>(w)->isEnabled(); };
    if (watched == throwButton) {
        if (inputOff(watched) && !(event->type() == QEvent::MouseButtonRelease && m_throwHeld)
            && !(event->type() == QEvent::KeyRelease && m_throwHeld))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!m_throwHeld) {
                m_throwHeld = true;
                RunGuarded(this, [this] { onThrowPressed(); });
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (m_throwHeld) {
                m_throwHeld = false;
                RunGuarded(this, [this] { onThrowReleased(); });
            }
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() != Qt::Key_Space || key->isAutoRepeat())
                return false;
            if (event->type() == QEvent::KeyPress && !m_throwHeld) {
                m_throwHeld = true;
                RunGuarded(this, [this] { onThrowPressed(); });
            } else if (event->type() == QEvent::KeyRelease && m_throwHeld) {
                m_throwHeld = false;
                RunGuarded(this, [this] { onThrowReleased(); });
            }
            return true;
        }
        default:
            return false;
        }
    }
    if (sheetView && watched == sheetView->viewport()) {
        if (inputOff(watched))
            return false;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            // Select first: the entry disables the sheet, which would swallow the press.
            const QModelIndex cell = sheetView->indexAt(at);
            const bool fixed = cell.isValid() && isFixedCell(cell);
            if (cell.isValid() && !fixed)
                sheetView->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
            if (event->type() == QEvent::MouseButtonPress)
                RunGuarded(this, [this, at] { pressSheetAt(at.x(), at.y()); });
            return fixed; // the view itself would make a fixed cell current
        }
        if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint at = mouse->position().toPoint();
            ShowCellHint(at.x(), at.y());
            // Dragging onto a label or a name does not carry the selection there.
            const QModelIndex cell = sheetView->indexAt(at);
            return mouse->buttons() != Qt::NoButton && (!cell.isValid() || isFixedCell(cell));
        }
        return false;
    }
    if (event->type() == QEvent::Show && setupPanel->Built() && watched == setupPanel->networkPanel) {
        // The network panel reaches past the set-up's usual width: widen the
        // window whenever it comes up, so that its status panels show whole.
        const int needed = setupPanel->networkPanel->geometry().right() + 4;
        if (width() < needed) {
            resize(needed, height());
            KeepOnScreen(this);
        }
        return false;
    }
    if (watched == topStrip) {
        if (inputOff(watched))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            onTopStripPressed();
            m_labelPressed = mouse->button() == Qt::LeftButton;
            if (mouse->button() == Qt::RightButton)
                onTitleBarRightPressed(2); // the top strip stands in for the title bar
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // A click is a left press and release on the label: it comes before the release.
            if (m_labelPressed && mouse->button() == Qt::LeftButton && topStrip->rect().contains(mouse->position().toPoint()))
                topStripClicked();
            m_labelPressed = false;
            onTopStripReleased();
            return true;
        }
        default:
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}
