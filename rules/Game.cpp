/*
 * Keeps one game's state and changes it through commands that check the rules, write the new state
 * and then tell listeners by signal. A turn runs from shakeDice(), which draws values, through
 * landThrow(), which counts the throw, to enter(), which scores the dice and passes the turn;
 * undo() reverses the last entry. Scores and FilledCells describe the same cells in two layouts
 * and must change together. Totals and ranking are computed from the scores on demand, while
 * snapshot() and restore() copy the state out and back.
 */
#include "rules/Game.h"

#include "rules/DiceGenerator.h"
#include "rules/DiceSource.h"
#include "rules/GameSnapshot.h"

#include <algorithm>

int GeneratorDice::nextDie()
{
    // Advances the shared RandomState, the value that snapshot() saves, so a restored game goes on
    // with the same sequence of dice.
    return RandomUpTo(6);
}

namespace {

// Cells are indexed row first, and a position outside the table reads as not filled, so callers
// may pass unchecked columns and rows.
bool cellFilled(const GameState &g, int col, int row)
{
    return row >= 0 && row < g.FilledCells.size() && col >= 0 && col < g.FilledCells[row].size()
           && g.FilledCells[row][col] == 1;
}

// FaceCounts is derived from Dice and has to be rebuilt whenever the dice change for good.
void countFaces(GameState &g)
{
    DiceValues dice;
    std::copy(std::begin(g.Dice), std::end(g.Dice), dice.begin());
    const FaceCounts counts = CountFacesOf(dice);
    std::copy(counts.begin(), counts.end(), std::begin(g.FaceCounts));
}

} // namespace

Game &theGame()
{
    static Game *game = new Game; // lives as long as the process: features connect to it at any time
    return *game;
}

Game::Game(QObject *parent)
    : GameEvents(parent)
    , m_source(std::make_unique<GeneratorDice>())
{
}

// Defined here because the header only forward-declares DiceSource, and destroying the unique_ptr
// needs the complete type.
Game::~Game() = default;

void Game::setDiceSource(std::unique_ptr<DiceSource> source)
{
    // A null source brings the default generator back, so m_source can be used without a check.
    m_source = source ? std::move(source) : std::make_unique<GeneratorDice>();
}

// ---- set-up --------------------------------------------------------------------

void Game::resetTurn()
{
    GameState &g = m_state;
    g.CurrentPlayer = 0;
    g.EntryCount = 0;
    g.EntryUndone = 0;
    g.UndoUsed = 0;
    g.UndoPending = 0;
    g.NagCount = 0;
    g.ThrowMarked = 0;
    g.ThrowCount = 0;
    for (int &mark : g.MarkedDice)
        mark = 0;
    for (int &d : g.Dice)
        d = 0;
    countFaces(m_state);
    m_peerDice = false;
}

void Game::start(const QVector<Seat> &seats, bool network)
{
    m_seats = seats;
    m_network = network;
    m_state.PlayerCount = int(seats.size());
    resetTurn();
    // The two tables are laid out differently: FilledCells is [row][seat + 2] and Scores is
    // [seat][row]. Row 10 of seat 1 is FilledCells[10][3] and Scores[1][10]. An empty score is -1,
    // because 0 is a valid entry.
    m_state.FilledCells = QVector<QVector<int>>(Rows, QVector<int>(int(seats.size()) + 2, 0));
    m_state.Scores = QVector<QVector<int>>(seats.size(), QVector<int>(Rows, -1));
    int humans = 0;
    QStringList names;
    for (const Seat &s : seats) {
        // Remote seats count as humans: one Human, one Remote and one Computer seat give 2 humans
        // and 1 computer.
        humans += s.kind != SeatKind::Computer ? 1 : 0;
        names << s.name;
    }
    emit gameCreated(humans, int(seats.size()) - humans, names, network);
}

void Game::clear()
{
    m_seats.clear();
    m_network = false;
    m_serving = false;
    m_peerDice = false;
    m_state = GameState{};
}

void Game::restartTurn()
{
    m_state.ThrowCount = 0;
    m_peerDice = false;
    emit turnRestarted();
}

// Seats and scores stay in place, so running() remains true until clear() or another start().
void Game::abandon()
{
    m_state.ThrowCount = 0;
    m_peerDice = false;
    emit gameAbandoned();
}

// ---- the turn ------------------------------------------------------------------

bool Game::anyMarked() const
{
    for (int mark : m_state.MarkedDice)
        if (mark == 1)
            return true;
    return false;
}

DiceValues Game::dice() const
{
    DiceValues d;
    for (int i = 0; i < DiceCount; ++i)
        d[i] = m_state.Dice[i];
    return d;
}

bool Game::shakeDice()
{
    if (!mayThrow())
        return false;
    // Read once before the loop: without a mark all five dice are drawn, otherwise only the marked
    // ones, and only drawn dice use up values of the source. FaceCounts still describes the old
    // dice until landThrow() recounts them.
    const bool marked = anyMarked();
    for (int i = 0; i < DiceCount; ++i)
        if (!marked || m_state.MarkedDice[i] == 1)
            m_state.Dice[i] = m_source->nextDie();
    return true;
}

Game::ThrowOutcome Game::landThrow()
{
    GameState &g = m_state;
    if (!throwAllowed())
        return ThrowOutcome::Refused;
    bool thrown = false;
    // With three throws made the count stays at 3 and only the reminder count grows; marks are
    // still cleared below.
    if (g.ThrowCount >= MaxThrows) {
        ++g.NagCount;
    } else {
        ++g.ThrowCount;
        thrown = true;
    }
    // The dice that went again: the marked ones, or all five without a mark.
    unsigned rethrown = 0;
    // Collected before the marks are wiped, one bit per die: marks on dice 0 and 3 give 1 + 8 = 9,
    // and no mark gives 0x1F, all five.
    for (int i = 0; i < DiceCount; ++i)
        if (g.MarkedDice[i] == 1)
            rethrown |= 1u << i;
    if (rethrown == 0)
        rethrown = 0x1F;
    g.ThrowMarked = 0;
    for (int &mark : g.MarkedDice)
        mark = 0;
    countFaces(m_state);
    if (!thrown)
        return ThrowOutcome::NoThrowLeft;
    m_peerDice = false;
    emit throwMade(QList<int>(g.Dice, g.Dice + DiceCount), g.ThrowCount, rethrown);
    return ThrowOutcome::Thrown;
}

Game::ThrowOutcome Game::throwDice()
{
    // The result can be ignored: when no throw is left the dice stay as they are, and landThrow()
    // makes its own checks and reports the outcome. The shake must come first, since landing
    // clears the marks it reads.
    shakeDice();
    return landThrow();
}

void Game::toggleMark(int die)
{
    if (die < 0 || die >= DiceCount)
        return;
    GameState &g = m_state;
    // A die that was never thrown has nothing to mark or unmark.
    if (g.Dice[die] < 1 || g.Dice[die] > 6)
        return;
    // After the third throw a press can only unmark, as the first branch needs a count of 1 or 2.
    if (g.MarkedDice[die] == 0 && (g.ThrowCount == 1 || g.ThrowCount == 2)) {
        g.MarkedDice[die] = 1;
        g.ThrowMarked = 1;
    } else {
        g.MarkedDice[die] = 0;
        g.ThrowMarked = 0;
    }
    emit dieMarked(die, g.MarkedDice[die] == 1);
}

bool Game::clearMarks()
{
    const bool had = anyMarked();
    m_state.ThrowMarked = 0;
    for (int &mark : m_state.MarkedDice)
        mark = 0;
    if (had)
        emit marksCleared();
    return had;
}

void Game::showPeerDice(const DiceValues &dice)
{
    // ThrowCount is left alone, so these dice alone do not permit an entry; the flag set below
    // lasts until a local throw, an entry or a reset.
    for (int i = 0; i < DiceCount; ++i)
        m_state.Dice[i] = dice[i];
    countFaces(m_state);
    m_peerDice = true;
    emit peerDiceShown(QList<int>(dice.begin(), dice.end()));
}

// Tests the cell exactly as given, without the redirection to a taken-back cell that enter()
// performs.
bool Game::mayEnter(int seat, int row) const
{
    return running() && m_state.ThrowCount > 0 && seat == m_state.CurrentPlayer && IsCategoryRow(row)
           && !isFilled(seat, row);
}

int Game::scoreFor(int row) const
{
    return ScoreOf(dice(), row);
}

bool Game::isFilled(int seat, int row) const
{
    return cellFilled(m_state, seat + 2, row);
}

int Game::score(int seat, int row) const
{
    if (seat < 0 || seat >= m_state.Scores.size() || row < 0 || row >= m_state.Scores[seat].size())
        return -1;
    return m_state.Scores[seat][row];
}

Game::EntryOutcome Game::enter(int seat, int row)
{
    GameState &g = m_state;
    int col = seat + 2;
    // Marks never outlive a press on the sheet; they are told gone only
    // when nothing was entered (an entry starts a new turn anyway).
    const bool hadMarks = anyMarked();
    g.ThrowMarked = 0;
    for (int &mark : g.MarkedDice)
        mark = 0;
    const auto refuse = [&](EntryOutcome outcome) {
        g.UndoUsed = 0;
        if (hadMarks)
            emit marksCleared();
        return outcome;
    };
    if (row < 0 || row >= Rows || col < 0 || col >= m_state.PlayerCount + 2)
        return refuse(EntryOutcome::Refused);
    g.ClickedCol = col;
    g.ClickedRow = row;
    // Example: seat 0's entry in row 4 was taken back and a filled cell is pressed. The press is
    // redirected to column 2, row 4, and the checks below then run on that cell.
    if (cellFilled(g, col, row) && g.UndoPending == 1) {
        g.ClickedCol = col = g.LastCol;
        g.ClickedRow = row = g.LastRow;
        g.UndoPending = 0;
    }
    if (g.ThrowCount == 0 || col < 2 || !IsCategoryRow(row) || col != g.CurrentPlayer + 2)
        return refuse(EntryOutcome::Refused);
    if (cellFilled(g, col, row))
        return refuse(EntryOutcome::CellFilled);

    const int entered = col - 2;
    const int points = ScoreOf(dice(), row);
    if (entered < g.Scores.size() && row < g.Scores[entered].size())
        g.Scores[entered][row] = points;
    const int seats = g.PlayerCount;
    // The turn wraps after the last seat: with three seats, 0, 1, 2 and then 0 again.
    g.CurrentPlayer = g.CurrentPlayer < seats - 1 ? g.CurrentPlayer + 1 : 0;
    g.ThrowCount = 0;
    g.LastCol = col;
    g.LastRow = row;
    g.NagCount = 0;
    // undo() leaves EntryCount unchanged, so an entry made again must not be counted twice. With
    // two seats the game ends at 13 * 2 = 26 entries; taking back the 26th and entering again
    // keeps 26 and announces the end again.
    if (g.EntryUndone == 1)
        g.EntryUndone = 0;
    else
        ++g.EntryCount;
    g.FilledCells[row][col] = 1;
    g.UndoUsed = 0;
    m_peerDice = false;
    // Directly connected slots run before emit returns, so the score, the filled cell and the next
    // seat must all be written by now.
    emit entryMade(entered, row, points);
    if (!isOver()) {
        emit turnPassed(g.CurrentPlayer);
    } else {
        emit gameOver();
    }
    return EntryOutcome::Entered;
}

bool Game::undo()
{
    GameState &g = m_state;
    g.UndoPending = 1;
    const bool undoneBefore = g.UndoUsed == 1;
    if (g.UndoUsed == 0) {
        // The last entry is what goes back, never the cell of a refused press.
        g.ClickedCol = g.LastCol;
        g.ClickedRow = g.LastRow;
        if (cellFilled(g, g.LastCol, g.LastRow))
            g.FilledCells[g.LastRow][g.LastCol] = 0;
        const int seat = g.LastCol - 2;
        if (seat >= 0 && seat < g.Scores.size() && g.LastRow >= 0 && g.LastRow < g.Scores[seat].size())
            g.Scores[seat][g.LastRow] = -1;
        g.UndoUsed = 1;
        const int seats = g.PlayerCount;
        // Mirrors the wrap in enter(): from seat 0 the turn goes back to the last seat.
        g.CurrentPlayer = g.CurrentPlayer > 0 ? g.CurrentPlayer - 1 : seats - 1;
        // Any count above 0 lets enter() accept the cell again; a further throw is blocked by
        // EntryUndone, which throwAllowed() checks.
        g.ThrowCount = 2;
    }
    g.EntryUndone = 1;
    if (undoneBefore)
        return false;
    emit entryUndone(g.CurrentPlayer, g.LastRow);
    emit turnPassed(g.CurrentPlayer);
    return true;
}

// ---- sums and ranking ------------------------------------------------------------

static int sumRows(const Game &game, int seat, int first, int last)
{
    int sum = 0;
    // An empty cell holds -1 and must add nothing, so it is raised to 0.
    for (int row = first; row <= last; ++row)
        sum += qMax(0, game.score(seat, row));
    return sum;
}

int Game::upperSum(int seat) const { return sumRows(*this, seat, 1, 6); }
// Rows 1 to 6 and 10 to 16 make up the 13 categories that isOver() counts per seat.
int Game::lowerSum(int seat) const { return sumRows(*this, seat, 10, 16); }

int Game::upperTotal(int seat) const
{
    const int upper = upperSum(seat);
    return upper >= UpperBonusThreshold ? upper + UpperBonus : upper;
}

int Game::grandTotal(int seat) const
{
    return upperTotal(seat) + lowerSum(seat);
}

QStringList Game::seatNames() const
{
    QStringList names;
    for (const Seat &s : m_seats)
        names << s.name;
    return names;
}

int Game::humanCount() const
{
    int humans = 0;
    for (const Seat &s : m_seats)
        humans += s.kind != SeatKind::Computer ? 1 : 0;
    return humans;
}

QVector<RankedSeat> Game::ranking() const
{
    // Built in seat order so that each total lines up with the name at the same index.
    QVector<int> totals;
    for (int s = 0; s < seatCount(); ++s)
        totals << grandTotal(s);
    return RankSeats(totals, seatNames());
}

// ---- saving --------------------------------------------------------------------

GameSnapshot Game::snapshot() const
{
    const GameState &g = m_state;
    GameSnapshot s;
    s.seats = m_seats;
    s.network = m_network;
    s.scores = g.Scores;
    std::copy(std::begin(g.Dice), std::end(g.Dice), s.dice);
    std::copy(std::begin(g.MarkedDice), std::end(g.MarkedDice), s.marked);
    s.throwMarked = g.ThrowMarked;
    s.throwsMade = g.ThrowCount;
    s.currentSeat = g.CurrentPlayer;
    s.entriesMade = g.EntryCount;
    s.reminders = g.NagCount;
    s.lastCol = g.LastCol;
    s.lastRow = g.LastRow;
    s.clickedCol = g.ClickedCol;
    s.clickedRow = g.ClickedRow;
    s.undoUsed = g.UndoUsed;
    s.entryUndone = g.EntryUndone;
    s.undoPending = g.UndoPending;
    s.randomState = RandomState;
    return s;
}

bool Game::restore(const GameSnapshot &s)
{
    // Checked before the first write, so a rejected snapshot leaves the current game untouched.
    if (!s.fault().isEmpty())
        return false;
    GameState &g = m_state;
    const int n = s.seatCount();
    m_seats = s.seats;
    m_network = s.network;
    g.PlayerCount = n;
    g.Scores = s.scores;
    g.FilledCells = QVector<QVector<int>>(Rows, QVector<int>(n + 2, 0));
    // The snapshot carries no filled table, so it is rebuilt from the scores: an entered 0 marks
    // the cell filled, -1 leaves it empty.
    for (int seat = 0; seat < n; ++seat)
        for (int row = 0; row < Rows; ++row)
            g.FilledCells[row][seat + 2] = s.scores[seat][row] >= 0 ? 1 : 0;
    std::copy(std::begin(s.dice), std::end(s.dice), g.Dice);
    std::copy(std::begin(s.marked), std::end(s.marked), g.MarkedDice);
    countFaces(g);
    g.ThrowMarked = s.throwMarked;
    g.ThrowCount = s.throwsMade;
    g.CurrentPlayer = s.currentSeat;
    g.EntryCount = s.entriesMade;
    g.NagCount = s.reminders;
    g.LastCol = s.lastCol;
    g.LastRow = s.lastRow;
    g.ClickedCol = s.clickedCol;
    g.ClickedRow = s.clickedRow;
    g.UndoUsed = s.undoUsed;
    g.EntryUndone = s.entryUndone;
    g.UndoPending = s.undoPending;
    // This is the program-wide generator state, so restoring a game also changes the next values
    // for any other user of NextRandom().
    RandomState = s.randomState;
    m_peerDice = false;
    emit gameRestored();
    return true;
}
