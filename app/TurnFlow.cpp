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
#include "rules/GameEvents.h"
#include "rules/GameState.h"
#include "rules/ScoreSheet.h"
#include "rules/functions.h"
#include "rules/DiceGenerator.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QItemSelectionModel>

namespace {

const QString Reminders[6] = {
    QStringLiteral("That's it! You have to enter the result somewhere!"),
    QStringLiteral("Didn't You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!"),
    QStringLiteral("Don't play with me or I will kill the game!"),
    QStringLiteral("I will realy do it!"),
    QStringLiteral("OK! You are either stupid or dumm!"),
    QStringLiteral("Oooo! I got it! You can't read!!!"),
};

// Sheet cells that hold labels and names; a press there leaves the current cell.
bool isFixedCell(const QModelIndex &cell)
{
    return cell.column() < 2 || cell.row() == 0;
}

} // namespace

// ---- throwing ------------------------------------------------------------------

void MainWindow::ThrowButtonOnMouseDown()
{
    shakeTimer->start();
    if (ThrowCount >= 3)
        return;
    PlayDiceSound(QStringLiteral("shakedice"));

    // Marked dice are the ones to throw again; with no mark all five go.
    GameState &g = gameState();
    bool anyMarked = false;
    for (int mark : g.MarkedDice)
        anyMarked = anyMarked || mark == 1;
    for (int i = 0; i < 5; ++i)
        if (!anyMarked || g.MarkedDice[i] == 1)
            g.Dice[i] = RandomUpTo(6);
}

void MainWindow::Shake_TimerON()
{
    ThrowButtonOnMouseDown();
}

void MainWindow::ThrowButtonOnMouseUp(bool pauseAfterSound)
{
    shakeTimer->stop();
    if (ThrowCount < 3) {
        PlayDiceSound(QStringLiteral("throwdice"));
        if (!muteCheck->isChecked() && pauseAfterSound) {
            HoldThrow(); // lands with ThrowButtonOnClick once the sound has had its moment
            return;
        }
    }
    ThrowButtonOnClick();
}

void MainWindow::ThrowButtonOnClick()
{
    GameState &g = gameState();
    SetTablesEnabled(true);
    undoButton->setEnabled(false);
    bool thrown = false;
    if (ThrowCount >= 3) {
        if (g.NagCount < 6)
            ShowMessage(Reminders[g.NagCount], this);
        ++g.NagCount;
    } else {
        MoveMeter(100);
        ++ThrowCount;
        throwButton->setText(Sheet->text(g.CurrentPlayer + 2, 0));
        thrown = true;
    }
    // The dice that went again: the marked ones, or all five without a mark.
    unsigned rethrown = 0;
    for (int i = 0; i < 5; ++i)
        if (g.MarkedDice[i] == 1)
            rethrown |= 1u << i;
    if (rethrown == 0)
        rethrown = 0x1F;
    g.ThrowMarked = 0;
    for (int &mark : g.MarkedDice)
        mark = 0;
    CountFaces();
    // Told before the pictures load: the throw stands even when they cannot be shown.
    if (thrown)
        gameEvents().throwMade(QList<int>(g.Dice, g.Dice + 5), ThrowCount, rethrown);
    // The dice go out even when their pictures cannot be shown here.
    try {
        LoadBitmaps();
    } catch (...) {
        setupPanel->networkPanel->BroadcastDice();
        throw;
    }
    setupPanel->networkPanel->BroadcastDice();
}

// ---- marks -------------------------------------------------------------------

void MainWindow::ImageClick(int die)
{
    GameState &g = gameState();
    if (g.MarkedDice[die] == 0 && (ThrowCount == 1 || ThrowCount == 2)) {
        g.MarkedDice[die] = 1;
        g.ThrowMarked = 1;
        StampMark(die);
    } else {
        g.MarkedDice[die] = 0;
        g.ThrowMarked = 0;
        const int value = g.Dice[die];
        if (value < 1 || value > 6)
            throw std::out_of_range("Range check error");
        diceViews[die]->setImage(DicePicture(value));
    }
    gameEvents().dieMarked(die, g.MarkedDice[die] == 1);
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

void MainWindow::TablesClick(int x, int y)
{
    GameState &g = gameState();
    bool marksCleared = false;
    for (int &mark : g.MarkedDice) {
        marksCleared = marksCleared || mark == 1;
        mark = 0;
    }
    g.ThrowMarked = 0;
    if (ThrowCount == 3)
        LoadBitmaps();

    const QModelIndex cell = sheetView ? sheetView->indexAt(QPoint(x, y)) : QModelIndex();
    if (!cell.isValid()) {
        if (marksCleared)
            gameEvents().marksCleared();
        return;
    }
    g.ClickedCol = cell.column();
    g.ClickedRow = cell.row();

    if (IsCellFilled(g.ClickedCol, g.ClickedRow) && g.UndoPending == 1) {
        g.ClickedCol = g.LastCol;
        g.ClickedRow = g.LastRow;
        g.UndoPending = 0;
    }

    bool entered = false;
    int score = 0;
    int seat = 0;
    const bool refused = Meter() == 0 || g.ClickedCol < 2 || !IsCategoryRow(g.ClickedRow)
                         || g.ClickedCol != g.CurrentPlayer + 2;
    if (!refused) {
        if (!throwButton->isEnabled())
            throwButton->setEnabled(true);
        if (!IsCellFilled(g.ClickedCol, g.ClickedRow)) {
            entered = true;
            score = CategoryScore(g.ClickedRow);
            seat = g.CurrentPlayer;
            Sheet->setText(g.ClickedCol, g.ClickedRow, CentreText(QString::number(score)));
            // The running game's seats: the set-up may hold counts that were refused.
            const int seats = g.PlayerCount;
            g.CurrentPlayer = g.CurrentPlayer < seats - 1 ? g.CurrentPlayer + 1 : 0;
            ThrowCount = 0;
            WriteColumnSums(*Sheet, g.ClickedCol);
            g.LastCol = g.ClickedCol;
            g.LastRow = g.ClickedRow;
            MoveMeter(-500);
            g.NagCount = 0;
            if (EntryUndone == 1)
                EntryUndone = 0;
            else
                ++g.EntryCount;
            const bool gameOver = g.EntryCount == 13 * g.PlayerCount;
            SetTablesEnabled(false);
            g.FilledCells[g.ClickedRow][g.ClickedCol] = 1;
            if (gameOver) {
                UndoUsed = 0;
                gameEvents().entryMade(seat, g.LastRow, score);
                ShowGameOver();
            }
        }
    }

    throwButton->setText(Sheet->text(g.CurrentPlayer + 2, 0));
    UndoUsed = 0;
    // Undo takes back an entry, so it is offered only right after one.
    if (entered)
        undoButton->setEnabled(true);
    if (entered && g.EntryCount != 13 * g.PlayerCount) {
        gameEvents().entryMade(seat, g.LastRow, score);
        gameEvents().turnPassed(g.CurrentPlayer);
    } else if (!entered && marksCleared) {
        gameEvents().marksCleared();
    }
}

void MainWindow::ShowGameOver()
{
    ShowMessage(QStringLiteral("The Game Is Over!"), this);
    RankResults(*Sheet);
    gameEvents().gameOver(*Sheet, GameHumans, gameState().PlayerCount);
    MainWindowLink link;
    link.window = this;
    link.sheet = Sheet;
    link.disableThrowAndUndo = [this] {
        throwButton->setEnabled(false);
        undoButton->setEnabled(false);
    };
    auto *results = new ResultsWindow(link);
    results->DeleteWhenDone(); // one per game: gone once dismissed
    results->show();
}

void MainWindow::Btn_UndoClick()
{
    GameState &g = gameState();
    g.UndoPending = 1;
    SetTablesEnabled(true);
    throwButton->setEnabled(false);
    const bool undoneBefore = UndoUsed == 1;
    if (UndoUsed == 0) {
        // The last entry is what goes back, never the cell of a refused press.
        g.ClickedCol = g.LastCol;
        g.ClickedRow = g.LastRow;
        if (IsCellFilled(g.LastCol, g.LastRow))
            g.FilledCells[g.LastRow][g.LastCol] = 0;
        Sheet->setText(g.LastCol, g.LastRow, EmptyCell);
        // The sums follow the emptied cell at once, not only after the entry again.
        WriteColumnSums(*Sheet, g.LastCol);
        UndoUsed = 1;
        const int seats = g.PlayerCount;
        g.CurrentPlayer = g.CurrentPlayer > 0 ? g.CurrentPlayer - 1 : seats - 1;
        ThrowCount = 2;
        MoveMeter(300);
    }
    // The button names the seat that must enter again, not the one that would have come next.
    throwButton->setText(Sheet->text(g.CurrentPlayer + 2, 0));
    EntryUndone = 1;
    undoButton->setEnabled(false);
    if (UndoUsed == 1 && !undoneBefore) {
        gameEvents().entryUndone(g.CurrentPlayer, g.LastRow);
        gameEvents().turnPassed(g.CurrentPlayer);
    }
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
                RunGuarded(this, [this] { ThrowButtonOnMouseDown(); });
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (m_throwHeld) {
                m_throwHeld = false;
                RunGuarded(this, [this] { ThrowButtonOnMouseUp(); });
            }
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() != Qt::Key_Space || key->isAutoRepeat())
                return false;
            if (event->type() == QEvent::KeyPress && !m_throwHeld) {
                m_throwHeld = true;
                RunGuarded(this, [this] { ThrowButtonOnMouseDown(); });
            } else if (event->type() == QEvent::KeyRelease && m_throwHeld) {
                m_throwHeld = false;
                RunGuarded(this, [this] { ThrowButtonOnMouseUp(); });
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
                RunGuarded(this, [this, at] { TablesClick(at.x(), at.y()); });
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
    if (watched == Label2) {
        if (inputOff(watched))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            Btn_speedOnMouseDown();
            m_labelPressed = mouse->button() == Qt::LeftButton;
            if (mouse->button() == Qt::RightButton)
                WMNCRButtonDown(2); // the top strip stands in for the title bar
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // A click is a left press and release on the label: it comes before the release.
            if (m_labelPressed && mouse->button() == Qt::LeftButton && Label2->rect().contains(mouse->position().toPoint()))
                Btn_SpeedOnClick();
            m_labelPressed = false;
            Btn_speedOnMouseUp();
            return true;
        }
        default:
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}
