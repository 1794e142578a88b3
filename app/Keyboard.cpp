// Keys for everything the mouse does. Each key reaches the same handler as
// the mouse (often by handing the control the same click or press), so the
// rules of a turn cannot differ between the two, and a control that is
// hidden or disabled takes no key either.
#include "app/DesktopFeatures.h"

#include "app/ComputerSeat.h"
#include "app/MainWindow.h"
#include "platform/ImageView.h"
#include "platform/Messages.h"
#include "platform/RadioGroup.h"
#include "players/StartScreen.h"
#include "players/SetupPanel.h"
#include "results/BestResultsWindow.h"
#include "results/StatisticsLauncher.h"
#include "rules/Game.h"
#include "rules/SheetModel.h"
#include "rules/Scoring.h"

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableView>
#include <QTableWidget>

namespace {

bool isReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A left press and release at a point of a view's viewport, as the mouse makes them.
void pressAt(QWidget *viewport, const QPoint &at)
{
    const QPointF local(at);
    const QPointF global(viewport->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
}

bool usable(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled();
}

// While a computer seat plays, the keys are refused as its clicks are.
bool refused(const MainWindow *form, const QObject *target)
{
    return form->computerSeat && form->computerSeat->RefusesInput(target);
}

// The game's controls lie behind the set-up frame until a game is created.
bool gameInFront(const MainWindow *form)
{
    return !form->setupPanel->isVisible();
}

class KeyRouter : public QObject {
public:
    explicit KeyRouter(MainWindow *form)
        : QObject(form)
        , m_form(form)
    {
        setObjectName(QStringLiteral("KeyRouter"));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched == m_form->sheetView) {
            placeSheetCursor();
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat() || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        if (refused(m_form, watched == m_form->sheetView ? m_form->sheetView->viewport() : watched))
            return true;
        if (watched == m_form->throwButton && isReturn(key->key())) {
            // Enter is a quick throw; Space (held for shaking) goes its own way.
            RunGuarded(m_form, [this] { m_form->onThrowPressed(); });
            RunGuarded(m_form, [this] { m_form->onThrowReleased(); });
            return true;
        }
        if (watched == m_form->sheetView && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveSheetCursor(key->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
        if (watched == m_form->sheetView && (isReturn(key->key()) || key->key() == Qt::Key_Space)) {
            const QModelIndex cell = m_form->sheetView->currentIndex();
            if (cell.isValid())
                pressAt(m_form->sheetView->viewport(), m_form->sheetView->visualRect(cell).center());
            // An entry closes the sheet until the next throw: the keys go to Throw.
            if (m_form->sheetView && !m_form->sheetView->isEnabled() && usable(m_form->throwButton))
                m_form->throwButton->setFocus();
            return true;
        }
        auto *grid = qobject_cast<QTableWidget *>(watched);
        if (grid && (grid == m_form->setupPanel->humanNamesTable || grid == m_form->setupPanel->computerNamesTable)
            && (isReturn(key->key()) || key->key() == Qt::Key_F2)) {
            QModelIndex cell = grid->currentIndex();
            if (!cell.isValid() || cell.row() < 1)
                cell = grid->model()->index(1, 0);
            if (cell.isValid()) {
                m_renamingFrom = grid;
                pressAt(grid->viewport(), grid->visualRect(cell).center());
            }
            return true;
        }
        return false;
    }

    // The cursor of the sheet goes to an empty category cell of the seat whose
    // turn it is: where it was when that is one, else the first such cell.
    void placeSheetCursor()
    {
        QTableView *sheet = m_form->sheetView;
        const int col = theGame().currentSeat() + 2;
        const auto isOpen = [col](int row) { return IsCategoryRow(row) && !theGame().isFilled(col - 2, row); };
        const QModelIndex current = sheet->currentIndex();
        if (current.isValid() && current.column() == col && isOpen(current.row()))
            return;
        int row = 1;
        for (int r = 1; r < SheetModel::Rows; ++r)
            if (isOpen(r)) {
                row = r;
                break;
            }
        sheet->selectionModel()->setCurrentIndex(m_form->sheetModel->index(row, col), QItemSelectionModel::ClearAndSelect);
    }

    // Up and Down go to the next category cell of the column that is still
    // empty, past the sums and the filled cells; at the last one they stay.
    void moveSheetCursor(int step)
    {
        QTableView *sheet = m_form->sheetView;
        const QModelIndex current = sheet->currentIndex();
        if (!current.isValid())
            return;
        const int col = current.column();
        for (int row = current.row() + step; row >= 1 && row < SheetModel::Rows; row += step) {
            const bool open = col < 2 ? IsCategoryRow(row) : IsCategoryRow(row) && !theGame().isFilled(col - 2, row);
            if (open) {
                sheet->selectionModel()->setCurrentIndex(m_form->sheetModel->index(row, col), QItemSelectionModel::ClearAndSelect);
                return;
            }
        }
    }

    // After a rename the keys go back to the names.
    void renameDone()
    {
        if (m_renamingFrom && m_renamingFrom->isVisible())
            m_renamingFrom->setFocus();
        m_renamingFrom = nullptr;
    }

private:
    MainWindow *m_form;
    QTableWidget *m_renamingFrom = nullptr;
};

// Enter and the keypad's Enter press the focused push button as Space does:
// the button gets Space's press and release, so whatever refuses or handles
// Space on it (a computer seat's turn, the throw button's own handling)
// treats Enter alike. Buttons of dialogs keep their own Enter.
class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        QPointer<QPushButton> button = qobject_cast<QPushButton *>(watched);
        if (!button || !isReturn(key->key()) || key->isAutoRepeat()
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (button->autoDefault() || button->isDefault() || !usable(button))
            return false;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        if (button) // the press may have closed its window
            QCoreApplication::sendEvent(button, &release);
        return true;
    }
};

void shortcut(MainWindow *form, const QKeySequence &keys, const std::function<void()> &action)
{
    auto *s = new QShortcut(keys, form);
    s->setContext(Qt::WindowShortcut);
    QObject::connect(s, &QShortcut::activated, form, action);
}

KeyRouter *routerOf(MainWindow *form)
{
    // Found by name: the router has no meta-object of its own to cast by.
    return static_cast<KeyRouter *>(form->findChild<QObject *>(QStringLiteral("KeyRouter"), Qt::FindDirectChildrenOnly));
}

} // namespace

void AddKeys(MainWindow *form)
{
    auto *router = new KeyRouter(form);
    if (!qApp->findChild<QObject *>(QStringLiteral("EnterPressesButtons"), Qt::FindDirectChildrenOnly)) {
        auto *enter = new EnterPressesButtons(qApp);
        enter->setObjectName(QStringLiteral("EnterPressesButtons"));
        qApp->installEventFilter(enter);
    }
    form->throwButton->installEventFilter(router);
    SetupPanel *setUp = form->setupPanel;
    setUp->WhenBuilt(router, [form, setUp, router] {
        for (QTableWidget *names : {setUp->humanNamesTable.get(), setUp->computerNamesTable.get()}) {
            names->installEventFilter(router);
            names->setTabKeyNavigation(false); // Tab goes on to the next control
        }
        QObject::connect(setUp->createButton.get(), &QPushButton::clicked, form, [form] {
            if (gameInFront(form) && usable(form->throwButton))
                form->throwButton->setFocus();
        });
    });

    shortcut(form, QKeySequence(Qt::CTRL | Qt::Key_N), [form] {
        if (gameInFront(form) && usable(form->newGameButton))
            form->newGameButton->click();
    });
    shortcut(form, QKeySequence(Qt::CTRL | Qt::Key_Z), [form] {
        if (gameInFront(form) && usable(form->undoButton) && !refused(form, form->undoButton))
            form->undoButton->click();
    });
    shortcut(form, QKeySequence(Qt::Key_F1), [form] { ShowHelp(form); });
    shortcut(form, QKeySequence(Qt::CTRL | Qt::Key_B), [form] { ShowBestResults(form); });
    shortcut(form, QKeySequence(Qt::CTRL | Qt::Key_T), [form] { ShowStatistics(form); });
    // The desktop's key for preferences where it has one, else Ctrl+, as most have.
    const QList<QKeySequence> preferences = QKeySequence::keyBindings(QKeySequence::Preferences);
    shortcut(form, preferences.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Comma) : preferences.first(),
             [form] { OpenSettings(form); });
    for (int die = 0; die < 5; ++die) {
        shortcut(form, QKeySequence(Qt::Key_1 + die), [form, die] {
            ImageView *view = form->diceViews[die];
            if (gameInFront(form) && usable(view) && !refused(form, view))
                emit view->clicked();
        });
    }

    // The way through the set-up: Start, the counts, the names, Create, then Throw.
    StartScreen *start = setUp->startScreen;
    QWidget::setTabOrder(start->settingsButton, start->startButton); // left of Start, as on the screen
    QObject::connect(start->startButton, &QPushButton::clicked, form, [setUp] {
        if (setUp->humansEdit->isVisible()) {
            setUp->humansEdit->setFocus();
            setUp->humansEdit->selectAll();
        }
    });
    start->WhenBuilt(router, [start, router] {
        QObject::connect(start, &StartScreen::RenameCancelled, router, [router] { router->renameDone(); });
        QObject::connect(start->newNameEdit.get(), &QLineEdit::returnPressed, router, [start, router] {
            if (usable(start->renameOkButton)) {
                start->renameOkButton->click();
                router->renameDone();
            }
        });
    });
    QObject::connect(form->newGameButton, &QPushButton::clicked, form, [setUp] {
        if (setUp->isVisible() && setUp->humansEdit->isVisible()) {
            setUp->humansEdit->setFocus();
            setUp->humansEdit->selectAll();
        }
    });

    // Tab follows the screen: the column left of the sheet top to bottom (the
    // sheet joins right after Throw once it exists), then the buttons below
    // from left to right.
    QWidget::setTabOrder(form->throwButton, form->undoButton);
    QWidget::setTabOrder(form->undoButton, form->muteCheck);
    QWidget::setTabOrder(form->muteCheck, form->newGameButton);
    QWidget *previous = form->newGameButton;
    for (int i = 0; i < form->newGameChoice->count(); ++i) {
        QWidget::setTabOrder(previous, form->newGameChoice->item(i));
        previous = form->newGameChoice->item(i);
    }
    QWidget::setTabOrder(previous, form->closeButton);
    previous = form->closeButton;
    for (const char *name : {"BestResultsButton", "HelpButton", "SettingsButton"}) {
        if (QWidget *w = form->findChild<QWidget *>(QLatin1String(name))) {
            QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
    start->startButton->setFocus();
}

void AddSheetKeys(MainWindow *form, QTableView *sheet)
{
    KeyRouter *router = routerOf(form);
    sheet->installEventFilter(router);
    sheet->setFocusPolicy(Qt::StrongFocus);
    sheet->setTabKeyNavigation(false); // Tab leaves the sheet; the arrows move in it
    // The sheet comes right after Throw: throw, then choose where to enter.
    QWidget::setTabOrder(form->throwButton, sheet);
    QWidget::setTabOrder(sheet, form->undoButton);
    // Undo reopens the sheet for the entry again: the keys go there, the
    // cursor on the cell taken back.
    QObject::connect(&theGame(), &GameEvents::entryUndone, sheet, [form, sheet](int seat, int row) {
        if (!gameInFront(form) || !usable(sheet))
            return;
        sheet->selectionModel()->setCurrentIndex(form->sheetModel->index(row, seat + 2), QItemSelectionModel::ClearAndSelect);
        sheet->setFocus(Qt::OtherFocusReason);
    });
}
