#pragma once

#include "rules/GameEvents.h"
#include "rules/GameState.h"
#include "rules/Ranking.h"
#include "rules/Scoring.h"

#include <QStringList>
#include <QVector>
#include <memory>

class DiceSource;
struct GameSnapshot;

enum class SeatKind { Human, Computer, Remote };

struct Seat {
    QString name;
    SeatKind kind = SeatKind::Human;
};

// The game: seats, integer scores, dice, marks, throws, whose turn and Undo.
// Every kind of player (a person's input, a computer seat, a network peer)
// changes it through the commands below, which refuse what the rules refuse;
// what happened is told through the GameEvents signals, each after the state
// it speaks of is in place. Sheet rows follow the sheet: 1..6 and 10..16 are
// the categories, a seat's sheet column is seat + 2.
class Game : public GameEvents {
    Q_OBJECT
public:
    static constexpr int DiceCount = 5;
    static constexpr int MaxThrows = 3;
    static constexpr int CategoryCount = 13;
    static constexpr int Rows = 20;

    // source null: the program's generator.
    explicit Game(QObject *parent = nullptr);
    ~Game() override;

    void setDiceSource(std::unique_ptr<DiceSource> source);

    // ---- set-up ----
    // A new game of these seats: every cell empty, the first seat to throw.
    void start(const QVector<Seat> &seats, bool network);
    // The current turn starts again with no throw made (New Game, no choice).
    void restartTurn();
    // The game is given up; the set-up is back.
    void abandon();
    // No game at all, as when the program starts (nothing is told).
    void clear();

    // ---- the turn ----
    // The dice that go again (the marked ones, all five without a mark) take
    // new values; nothing is counted yet. False when no throw is left.
    bool shakeDice();
    enum class ThrowOutcome { Thrown, NoThrowLeft, Refused };
    // The throw lands as the dice lie: it counts, the marks go. A throw past
    // the third is refused and counted as such (reminderCount()); none is
    // made while an entry taken back waits to be made again, nor after the
    // game (Refused).
    ThrowOutcome landThrow();
    // A throw at once, for players that do not shake.
    ThrowOutcome throwDice();
    // Marks or unmarks a die; only the first and second throws can be marked.
    void toggleMark(int die);
    // Takes every mark away; true (and told) when there was one.
    bool clearMarks();
    enum class EntryOutcome { Refused, CellFilled, Entered };
    // Enters the dice's score in the seat's row. Only the seat to play may,
    // after a throw, in an empty category. A press on a filled cell while an
    // entry was taken back means the taken-back cell.
    EntryOutcome enter(int seat, int row);
    // Takes the last entry back: its seat must enter again, with the same
    // dice and no throw. False when it was already taken back.
    bool undo();

    // Another machine's throw: its dice show here (each machine keeps its own
    // sheet, so nothing is counted).
    void showPeerDice(const DiceValues &dice);
    // The dice on the table are another machine's, arrived since this
    // machine last threw: a cell entered now scores them.
    bool diceFromPeer() const { return m_peerDice; }

    // ---- queries ----
    bool running() const { return seatCount() > 0; }
    int seatCount() const { return m_seats.size(); }
    const Seat &seat(int s) const { return m_seats.at(s); }
    QStringList seatNames() const;
    int humanCount() const;
    bool isNetworkGame() const { return m_network; }
    // This machine serves a network session (local seats play no computer turns then).
    bool isServing() const { return m_serving; }
    // Told by the network session when it starts or stops serving.
    void setServing(bool serving) { m_serving = serving; }
    int currentSeat() const { return m_state.CurrentPlayer; }
    int throwsMade() const { return m_state.ThrowCount; }
    bool mayThrow() const { return throwAllowed() && m_state.ThrowCount < MaxThrows; }
    bool throwAllowed() const { return running() && m_state.EntryUndone == 0 && !isOver(); }
    int die(int i) const { return m_state.Dice[i]; }
    DiceValues dice() const;
    bool isMarked(int i) const { return m_state.MarkedDice[i] == 1; }
    bool anyMarked() const;
    int reminderCount() const { return m_state.NagCount; }
    bool isEntryUndone() const { return m_state.EntryUndone == 1; }
    // Undo has taken the last entry back and its seat has not entered since.
    bool undoUsed() const { return m_state.UndoUsed == 1; }
    bool undoPending() const { return m_state.UndoPending == 1; }
    int lastEntrySeat() const { return m_state.LastCol - 2; }
    int lastEntryRow() const { return m_state.LastRow; }
    int entriesMade() const { return m_state.EntryCount; }
    bool isOver() const { return running() && m_state.EntryCount >= CategoryCount * seatCount(); }

    // Whether the seat may enter in the row now, and what the dice score there.
    bool mayEnter(int seat, int row) const;
    int scoreFor(int row) const;
    bool isFilled(int seat, int row) const;
    // The entered score, or -1 for an empty cell.
    int score(int seat, int row) const;
    int upperSum(int seat) const;
    int lowerSum(int seat) const;
    int upperTotal(int seat) const;
    int grandTotal(int seat) const;
    QVector<RankedSeat> ranking() const;

    // The plain record, to read; every change goes through a command.
    const GameState &state() const { return m_state; }

    // ---- saving ----
    // The game's values as they stand (rules/GameSnapshot.h).
    GameSnapshot snapshot() const;
    // Puts a snapshot's game in place of this one and tells gameRestored()
    // once it stands; false (and nothing changed) for one that is no state
    // a game can be in.
    bool restore(const GameSnapshot &snapshot);

private:
    void resetTurn();
    QVector<Seat> m_seats;
    bool m_network = false;
    bool m_serving = false;
    bool m_peerDice = false;
    GameState m_state;
    std::unique_ptr<DiceSource> m_source;
};

// The program's one game.
Game &theGame();
