#include "app/ComputerSeat.h"

#include "app/GameView.h"
#include "platform/Messages.h"
#include "platform/RadioGroup.h"
#include "players/ComputerSeatOptions.h"
#include "players/StartScreen.h"
#include "players/SetupPanel.h"
#include "rules/Game.h"
#include "rules/GameEvents.h"
#include "strategy/TableProvider.h"

#include <QEvent>
#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QPointer>
#include <QRandomGenerator>
#include <QTableView>
#include <QTimer>

using namespace strategy;

ComputerSeat::ComputerSeat(GameView *view, SetupPanel *setUp, Game &game)
    : QObject(view->GameWindow())
    , Options(setUp)
    , m_view(view)
    , m_game(game)
    , m_timer(new QTimer(this))
    , m_choices(std::int32_t(QRandomGenerator::global()->bounded(1, 2147483646)))
{
    setObjectName(QStringLiteral("ComputerSeat"));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { RunGuarded(m_view->GameWindow(), [this] { Step(); }); });

    // In the set-up's empty lower left, below the play options; built with the set-up.
    setUp->WhenBuilt(this, [this, setUp] {
        Options = new ComputerSeatOptions(setUp->ControlsPage());
        setUp->PlaceLowerLeft(Options);
        Options->show();
        auto followPlayMode = [this, setUp] { Options->setAvailable(setUp->playModeChoice->itemIndex() == 0); };
        connect(setUp->playModeChoice.get(), &RadioGroup::clicked, this, followPlayMode);
        followPlayMode();
        connect(Options.get(), &ComputerSeatOptions::changed, this, &ComputerSeat::Wake);
    });

    // A new game, an entry and Undo: the moments a turn may pass to a computer seat.
    GameEvents &events = m_game;
    connect(&events, &GameEvents::gameCreated, this, [this](int, int, const QStringList &, bool network) {
        m_localGame = !network;
        m_plan = Plan{};
        m_actedThisTurn = false;
        Wake();
    });
    connect(&events, &GameEvents::entryMade, this, [this](int seat) { m_afterPersonsEntry = !IsComputerSeat(seat); });
    // The turn waits for the person's entry again: the grace starts afresh after it.
    connect(&events, &GameEvents::entryUndone, this, [this] { m_timer->stop(); });
    connect(&events, &GameEvents::turnPassed, this, &ComputerSeat::Wake);
    connect(&events, &GameEvents::throwMade, this, &ComputerSeat::Wake);
    connect(&events, &GameEvents::gameRestored, this, [this] {
        m_plan = Plan{};
        m_actedThisTurn = false;
        Wake();
    });
    connect(&events, &GameEvents::turnRestarted, this, [this] {
        m_plan = Plan{};
        m_actedThisTurn = false;
        Wake();
    });
    connect(&events, &GameEvents::gameAbandoned, this, [this] {
        m_localGame = false;
        m_timer->stop();
    });
    connect(&events, &GameEvents::gameOver, this, [this] { m_timer->stop(); });
    connect(&TableProvider::instance(), &TableProvider::ready, this, &ComputerSeat::Wake);

    view->ThrowControl()->installEventFilter(this);
    view->UndoControl()->installEventFilter(this);
    for (int i = 0; i < Game::DiceCount; ++i)
        view->DieControl(i)->installEventFilter(this);
    view->GameWindow()->installEventFilter(this);
}

bool ComputerSeat::GameRunning() const
{
    const Game &game = m_game;
    return m_view->GameWindow()->isVisible() && m_localGame && game.running() && !game.isOver()
           && !game.isNetworkGame() && !game.isServing();
}

bool ComputerSeat::IsComputerSeat(int seat) const
{
    const Game &game = m_game;
    return seat >= 0 && seat < game.seatCount() && game.seat(seat).kind == SeatKind::Computer;
}

bool ComputerSeat::IsPlaying() const
{
    // The options belong to the set-up, which a running game has built.
    // After an Undo the turn waits for the person's entry again, whoever comes next.
    return GameRunning() && Options->computersPlay() && IsComputerSeat(m_game.currentSeat())
           && !m_game.isEntryUndone();
}

void ComputerSeat::Wake()
{
    // Looked at once the handler that wrote the sheet is done: the turn passes after the entered cell is written.
    WatchInput();
    if (m_wakeQueued)
        return;
    m_wakeQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_wakeQueued = false;
        // A throw waiting out its pause lands first: the pace counts from there, and its landing wakes the seat.
        if (IsPlaying() && !m_timer->isActive() && !m_view->ThrowPending()) {
            const int delay = m_afterPersonsEntry ? qMax(StepDelay(), UndoGrace()) : StepDelay();
            m_afterPersonsEntry = false;
            m_timer->start(delay);
        }
    });
}

TurnSituation ComputerSeat::CurrentSituation(const Game &game)
{
    const int seat = game.currentSeat();
    TurnSituation s;
    for (int c = 0; c < CategoryCount; ++c)
        if (game.isFilled(seat, CategoryRow(c)))
            s.mask |= 1 << c;
    s.upperRaw = game.upperSum(seat);
    for (int i = 0; i < Game::DiceCount; ++i)
        s.dice[i] = game.die(i);
    s.throwsMade = game.throwsMade();
    return s;
}

void ComputerSeat::Step()
{
    if (!IsPlaying() || m_view->ThrowPending())
        return;
    Game &game = m_game;
    if (game.throwsMade() == 0) {
        m_actedThisTurn = true;
        Throw();
        Wake();
        return;
    }
    const StateTable *table = TableProvider::instance().table();
    if (!table)
        return; // ready() wakes the seat again

    // One decision per throw, even when a casual seat's choice is random.
    qint64 key = game.entriesMade() * 16 + game.currentSeat();
    key = key * 4 + game.throwsMade();
    for (int i = 0; i < Game::DiceCount; ++i)
        key = key * 8 + game.die(i);
    if (m_plan.key != key) {
        const TurnSituation s = CurrentSituation(game);
        TurnTables t;
        EvaluateTurn(table->data(), s.mask, std::min(s.upperRaw, UpperCap), t);
        Action actions[MaxActions];
        const int n = ListActions(*table, t, s, actions);
        const Strength strength = Options->casual() ? Strength::Casual : Strength::Optimal;
        m_plan.action = actions[ChooseAction(actions, n, strength, m_choices)];
        m_plan.key = key;
    }

    const Action a = m_plan.action;
    if (a.enter) {
        m_plan = Plan{};
        m_actedThisTurn = false;
        Enter(game.currentSeat(), CategoryRow(a.category));
    } else {
        // Mark the dice to throw again one at a time, so they can be followed; with all five, no mark is needed.
        for (int i = 0; i < 5 && a.rethrow != 0x1F; ++i) {
            if ((a.rethrow & (1u << i)) && !game.isMarked(i)) {
                game.toggleMark(i);
                Wake();
                return;
            }
        }
        Throw();
    }
    Wake();
}

int ComputerSeat::StepDelay() const
{
    if (StepDelayMs >= 0)
        return StepDelayMs;
    switch (Options->pace()) {
    case ComputerSeatOptions::Slow:
        return 1400;
    case ComputerSeatOptions::Normal:
        return 700;
    case ComputerSeatOptions::Fast:
        return 250;
    case ComputerSeatOptions::Instant:
        break;
    }
    return 0;
}

int ComputerSeat::UndoGrace() const
{
    if (UndoGraceMs >= 0)
        return UndoGraceMs;
    return StepDelayMs >= 0 ? 0 : 2000;
}

bool ComputerSeat::PausesAfterThrow() const
{
    return Options->pace() <= ComputerSeatOptions::Normal;
}

void ComputerSeat::Throw()
{
    if (!m_game.shakeDice())
        return;
    // At the quick paces the throw sound plays on without holding the game up;
    // the throw's landing wakes the seat for its next step.
    m_view->AnimateThrow(PausesAfterThrow(), [seat = QPointer<ComputerSeat>(this)] {
        if (seat)
            seat->m_game.landThrow();
    });
}

void ComputerSeat::Enter(int seat, int row)
{
    // The cursor shows the chosen cell, as after a person's press.
    if (QTableView *sheet = m_view->SheetControl())
        sheet->selectionModel()->setCurrentIndex(sheet->model()->index(row, seat + 2),
                                                 QItemSelectionModel::ClearAndSelect);
    if (m_game.enter(seat, row) == Game::EntryOutcome::Entered)
        // Undo is for the person who made an entry, never for a computer's.
        m_view->UndoControl()->setEnabled(false);
}

void ComputerSeat::WatchInput()
{
    // The sheet's view comes with the first game; this filter goes on after the window's, so it sees presses first.
    if (QTableView *sheet = m_view->SheetControl(); sheet && !m_sheetWatched) {
        sheet->viewport()->installEventFilter(this);
        m_sheetWatched = true;
    }
}

bool ComputerSeat::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->GameWindow()) {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            m_timer->stop();
        else if (event->type() == QEvent::Show)
            Wake();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    default:
        return false;
    }
    return RefusesInput(watched);
}

bool ComputerSeat::RefusesInput(const QObject *target) const
{
    if (!IsPlaying())
        return false;
    // A person may still take back their own entry before the computer seat has begun.
    if (target == m_view->UndoControl() && !m_actedThisTurn && m_game.throwsMade() == 0)
        return false;
    return true;
}
