#include "app/HintButton.h"

#include "app/ComputerSeat.h"
#include "app/GameView.h"
#include "app/MoveText.h"
#include "platform/ScreenFit.h"
#include "rules/Game.h"
#include "rules/GameEvents.h"
#include "strategy/TableProvider.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>

using namespace strategy;

namespace {

QFrame *makeOutline(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("HintOutline"));
    frame->setStyleSheet(QStringLiteral("#HintOutline { border: 3px solid #00c8ff; background: transparent; }"));
    // The outline only shows: clicks and the sheet's tooltips go to what lies under it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->hide();
    return frame;
}

} // namespace

HintButton::HintButton(GameView *view, const ComputerSeat *computers)
    : QObject(view->GameWindow())
    , m_view(view)
    , m_computers(computers)
{
    button = new QPushButton(tr("Hint"), view->GamePage());
    button->setObjectName(QStringLiteral("Btn_Hint"));
    button->setGeometry(127, 608, 75, 25);
    button->setToolTip(tr("The best move for this throw (H)"));
    button->hide();
    connect(button, &QPushButton::clicked, this, &HintButton::hintClicked);
    auto *key = new QShortcut(QKeySequence(Qt::Key_H), view->GameWindow());
    connect(key, &QShortcut::activated, this, [this] {
        if (button->isVisible())
            hintClicked();
    });

    // Anything that changes the turn makes the hint shown stale.
    GameEvents &events = gameEvents();
    connect(&events, &GameEvents::gameCreated, this, [this] {
        m_inGame = true;
        m_entriesOnly = false;
        Refresh();
    });
    connect(&events, &GameEvents::gameRestored, this, [this] {
        m_inGame = true;
        m_entriesOnly = theGame().isEntryUndone() && theGame().undoUsed();
        Refresh();
    });
    connect(&events, &GameEvents::throwMade, this, [this] {
        m_entriesOnly = false;
        Refresh();
    });
    connect(&events, &GameEvents::entryMade, this, [this] {
        m_entriesOnly = false;
        Refresh();
    });
    // After Undo the throw button is off until the entry: only entries are open.
    connect(&events, &GameEvents::entryUndone, this, [this] {
        m_entriesOnly = true;
        Refresh();
    });
    connect(&events, &GameEvents::turnRestarted, this, [this] {
        m_entriesOnly = false;
        Refresh();
    });
    connect(&events, &GameEvents::gameAbandoned, this, [this] {
        m_inGame = false;
        Refresh();
    });
    connect(&events, &GameEvents::gameOver, this, &HintButton::Refresh);
    // A new game starts the table's loading (or building) on its worker, so
    // that the first Hint answers at once; start-up creates no game.
    connect(&events, &GameEvents::gameCreated, this, [] { TableProvider::instance().table(); });
    connect(&events, &GameEvents::gameRestored, this, [] { TableProvider::instance().table(); });
    connect(&TableProvider::instance(), &TableProvider::ready, this, [this] {
        if (m_waiting)
            ShowHint();
    });
    for (int i = 0; i < Game::DiceCount; ++i)
        view->DieControl(i)->installEventFilter(this);
    view->GameWindow()->installEventFilter(this);
}

void HintButton::BuildParts()
{
    // A small window of its own beside the main window: every place inside
    // the window belongs to the sheet, the dice or the buttons.
    note = new QLabel(m_view->GameWindow(), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    note->setAttribute(Qt::WA_ShowWithoutActivating);
    note->setObjectName(QStringLiteral("HintText"));
    note->setStyleSheet(QStringLiteral(
        "#HintText { background: #fffbe0; color: black; border: 1px solid #806000; padding: 4px; }"));
    note->setTextFormat(Qt::PlainText);
    note->hide();

    for (int i = 0; i < 5; ++i)
        outlines << makeOutline(m_view->GamePage());
    outlines << nullptr; // the cell's outline lives on the sheet, made with it
}

bool HintButton::Applies() const
{
    const Game &game = theGame();
    return m_inGame && game.running() && !game.isOver() && game.throwsMade() >= 1 && game.throwsMade() <= 3
           && !m_computers->IsPlaying();
}

void HintButton::Refresh()
{
    // Anything that changes the turn makes the hint shown stale.
    HideHint();
    button->setVisible(m_inGame);
    button->setEnabled(Applies());
}

bool HintButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->GameWindow()) {
        // The note sits beside the window: it goes when the window moves or hides.
        if (event->type() == QEvent::Move || event->type() == QEvent::Hide || event->type() == QEvent::Resize)
            HideHint();
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && Built() && note->isVisible())
        HideHint(); // a die click changes the marks the hint spoke of
    return false;
}

void HintButton::HideHint()
{
    m_waiting = false;
    if (!Built())
        return; // no hint was ever shown
    note->hide();
    for (QFrame *outline : outlines)
        if (outline)
            outline->hide();
}

void HintButton::PlaceHintText()
{
    note->adjustSize();
    const QWidget *window = m_view->GameWindow();
    const QTableView *sheetView = m_view->SheetControl();
    const QRect frame = window->frameGeometry();
    const QSize size = note->size();
    // Beside the dice, level with the first: outside the window on whichever
    // side has room, else (a window as wide as the screen) on the felt right
    // of the sheet, where nothing lies.
    const int y = window->mapToGlobal(m_view->DieControl(0)->geometry().topLeft()).y();
    const QRect sheet(sheetView->mapToGlobal(QPoint(0, 0)), sheetView->size());
    const QRect client(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QList<QPoint> places = {{frame.left() - 6 - size.width(), y},
                                  {frame.right() + 6, y},
                                  {sheet.right() + 12, y}};
    const QScreen *screen = window->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QPoint at = places.front();
    for (int i = 0; i < places.size(); ++i) {
        const QRect place(places[i], size);
        const bool onScreen = area.isEmpty() || area.contains(place);
        const bool free = i < 2 || (client.contains(place) && !place.intersects(sheet));
        if (onScreen && free) {
            at = places[i];
            break;
        }
    }
    note->move(at);
    KeepOnScreen(note); // no side has room: as near as the screen allows
}

void HintButton::hintClicked()
{
    if (!Applies())
        return;
    if (note->isVisible()) {
        HideHint();
        return;
    }
    ShowHint();
}

TurnSituation HintButton::Situation() const
{
    TurnSituation s = ComputerSeat::CurrentSituation(theGame());
    if (m_entriesOnly)
        s.throwsMade = 3;
    return s;
}

QString HintButton::HintFor() const
{
    const StateTable *table = TableProvider::instance().table();
    if (!table || !Applies())
        return QString();
    const TurnSituation s = Situation();
    const std::vector<Action> actions = RankedActions(*table, s);
    const int onSheet = theGame().grandTotal(theGame().currentSeat());
    QString text = MoveText(actions.front(), s.dice);
    text += QLatin1Char('\n') + tr("Expected final total:");
    for (std::size_t i = 0; i < actions.size() && i < 3; ++i)
        text += QStringLiteral("\n  %1  %2")
                    .arg(onSheet + actions[i].value, 0, 'f', 2)
                    .arg(MoveText(actions[i], s.dice));
    return text;
}

void HintButton::ShowHint()
{
    m_waiting = false;
    const QString text = HintFor();
    if (text.isEmpty()) {
        if (Applies() && !TableProvider::instance().table()) {
            m_waiting = true; // the table is on its way; ready() brings the hint
            note->setText(tr("Working out the best move..."));
            PlaceHintText();
            note->show();
            note->raise();
        }
        return;
    }
    note->setText(text);
    PlaceHintText();
    note->show();
    note->raise();

    const TurnSituation s = Situation();
    const Action best = RankedActions(*TableProvider::instance().table(), s).front();
    if (best.enter) {
        QTableView *sheet = m_view->SheetControl();
        if (!outlines[5])
            outlines[5] = makeOutline(sheet->viewport());
        const QModelIndex cell = sheet->model()->index(CategoryRow(best.category), theGame().currentSeat() + 2);
        outlines[5]->setGeometry(sheet->visualRect(cell));
        outlines[5]->show();
        outlines[5]->raise();
        // The keys start on the named cell: Enter on the sheet takes the hint.
        sheet->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    } else {
        for (int i = 0; i < 5; ++i) {
            if (best.rethrow & (1u << i)) {
                outlines[i]->setGeometry(m_view->DieControl(i)->geometry().adjusted(-3, -3, 3, 3));
                outlines[i]->show();
                outlines[i]->raise();
            }
        }
    }
}
