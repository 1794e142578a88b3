#pragma once

#include "players/SetupPanel.h"
#include "strategy/Advisor.h"

#include <QObject>
#include <cstdint>

class ComputerSeatOptions;
class Game;
class GameView;
class QTimer;

// Plays the computer seats' turns of a local game when "Computers play" is
// ticked: it throws, marks the dice to throw again and enters the chosen
// cell through the game's commands, one step at a time on its own timer, so
// every rule of the turn holds for it; the view plays its throws as a
// person's play. While it plays, a person's presses on the throw button, the
// dice, the sheet and Undo are refused.
class ComputerSeat : public QObject {
    Q_OBJECT
public:
    // It plays the game's computer seats; the options go on the set-up's
    // page; it lives as long as the view's window.
    ComputerSeat(GameView *view, SetupPanel *setUp, Game &game);

    BuiltOnUse<ComputerSeatOptions> Options; // in the set-up frame, built with it
    // The wait before each step: the chosen pace unless set here (tests set 0).
    int StepDelayMs = -1;
    int StepDelay() const;
    // After a person's entry the next computer turn waits at least this long,
    // so that Undo can be used: 2 s in play, none where a test sets the step
    // delay, unless set here.
    int UndoGraceMs = -1;
    int UndoGrace() const;
    // Whether its throws keep the pause after the throw sound (the slower paces do).
    bool PausesAfterThrow() const;

    // One step of a computer seat's turn; the timer calls it.
    void Step();

    // A computer seat's turn in a running local game, with the box ticked.
    bool IsPlaying() const;
    bool IsComputerSeat(int seat) const;
    // Whether a person's input aimed at this control is refused now. Keys
    // that reach a handler without a mouse event ask this too.
    bool RefusesInput(const QObject *target) const;

    // The situation of the seat whose turn it is: its filled cells, its upper sum, the dice.
    static strategy::TurnSituation CurrentSituation(const Game &game);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Wake();
    bool GameRunning() const;
    void Throw();
    void Enter(int seat, int row);
    void WatchInput();

    GameView *m_view;
    Game &m_game;
    QTimer *m_timer;
    bool m_actedThisTurn = false;
    bool m_sheetWatched = false;
    bool m_wakeQueued = false;
    bool m_afterPersonsEntry = false; // the next start gives Undo its moment
    bool m_localGame = false; // a game of Local Play stands on the sheet
    std::int32_t m_choices;

    // The decision for one throw, kept while the dice are marked one by one.
    struct Plan {
        qint64 key = -1;
        strategy::Action action;
    } m_plan;
};
