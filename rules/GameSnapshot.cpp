/*
 * Decides whether a set of game values could belong to a real game, and compares two such sets.
 * fault() runs its checks in a fixed order and returns the text of the first that fails, so later
 * checks can index arrays whose sizes earlier ones have proved. For filled cells it asks
 * IsPossibleScore(), which looks the score up in a table built once from every throw of five dice.
 * Nothing here changes a snapshot.
 */
#include "rules/GameSnapshot.h"

#include "rules/Scoring.h"

#include <algorithm>
#include <array>

namespace {

// For each sheet row, which scores some dice make there (every throw of five dice, once).
const std::array<std::array<bool, 51>, Game::Rows> &possibleScores()
{
    // Filled by the first call; later calls only hand out the reference.
    static const auto table = [] {
        std::array<std::array<bool, 51>, Game::Rows> t{};
        DiceValues d;
        // The base-6 digits of i are the dice, so 0 to 7775 gives every throw: i = 8 gives 8 % 6 +
        // 1 = 3, then 1 % 6 + 1 = 2, then ones: 3 2 1 1 1.
        for (int i = 0; i < 6 * 6 * 6 * 6 * 6; ++i) {
            int v = i;
            for (int &die : d) {
                die = v % 6 + 1;
                v /= 6;
            }
            for (int row = 0; row < Game::Rows; ++row)
                if (IsCategoryRow(row)) {
                    const int score = ScoreOf(d, row);
                    // A row has 51 places, 0 to 50; a score outside them is left out instead of
                    // being written past the end.
                    if (score >= 0 && score <= 50)
                        t[row][score] = true;
                }
        }
        return t;
    }();
    return table;
}

} // namespace

bool IsPossibleScore(int row, int score)
{
    // The bounds come first because both values index the table. A row that is no category stays
    // false throughout and -1 is refused, so callers handle empty cells themselves.
    return row >= 0 && row < Game::Rows && score >= 0 && score <= 50 && possibleScores()[row][score];
}

int GameSnapshot::humanCount() const
{
    // Remote seats count as human; only Computer is left out.
    return int(std::count_if(seats.begin(), seats.end(), [](const Seat &s) { return s.kind != SeatKind::Computer; }));
}

QString GameSnapshot::fault() const
{
    const int n = seatCount();
    if (n < 1 || n > 15)
        return QStringLiteral("it has no valid number of seats");
    if (scores.size() != n)
        return QStringLiteral("scores has the wrong size");
    int filled = 0;
    for (int seat = 0; seat < n; ++seat) {
        if (scores[seat].size() != Game::Rows)
            return QStringLiteral("scores has the wrong size");
        for (int row = 0; row < Game::Rows; ++row) {
            const int score = scores[seat][row];
            if (score == -1)
                continue;
            if (!IsCategoryRow(row))
                return QStringLiteral("a filled cell is out of place");
            if (!IsPossibleScore(row, score))
                return QStringLiteral("a score is out of range");
            ++filled;
        }
    }
    if (currentSeat < 0 || currentSeat >= n)
        return QStringLiteral("the seat to play is out of range");
    if (entriesMade < 0 || entriesMade > Game::CategoryCount * n)
        return QStringLiteral("the count of entries is out of range");
    if (undoUsed < 0 || undoUsed > 1 || entryUndone < 0 || entryUndone > 1 || undoPending < 0 || undoPending > 1
        || throwMarked < 0 || throwMarked > 1)
        return QStringLiteral("a flag is out of range");
    // Every entry fills its cell; the one taken back waits to be made again.
    if (filled != entriesMade - entryUndone)
        return QStringLiteral("the count of entries does not match the sheet");
    if (throwsMade < 0 || throwsMade > Game::MaxThrows)
        return QStringLiteral("the count of throws is out of range");
    if (entryUndone == 1 && throwsMade != 2)
        return QStringLiteral("an entry taken back has no throws");
    if (reminders < 0 || reminders > (1 << 30))
        return QStringLiteral("the count of reminders is out of range");
    // The dice are all 0 or all 1 to 6. A mix such as 0 3 4 1 2 meets neither test and is refused.
    const bool unthrown = std::all_of(std::begin(dice), std::end(dice), [](int d) { return d == 0; });
    const bool thrown = std::all_of(std::begin(dice), std::end(dice), [](int d) { return d >= 1 && d <= 6; });
    if (!unthrown && !thrown)
        return QStringLiteral("a die is out of range");
    if (unthrown && (throwsMade > 0 || entriesMade > 0))
        return QStringLiteral("the dice were never thrown");
    bool anyMarked = false;
    for (int mark : marked) {
        if (mark < 0 || mark > 1)
            return QStringLiteral("a mark is out of range");
        anyMarked = anyMarked || mark == 1;
    }
    // Marks may stand only after the first or second throw; with 0 or 3 throws made all five must
    // be 0.
    if (anyMarked && (throwsMade < 1 || throwsMade > 2))
        return QStringLiteral("a die is marked with no throw to mark it for");
    // A press of an earlier, wider game may stay behind: any cell of a sheet of 15 seats.
    if (lastCol < 0 || lastCol > 16 || clickedCol < 0 || clickedCol > 16 || lastRow < 0 || lastRow >= Game::Rows
        || clickedRow < 0 || clickedRow >= Game::Rows)
        return QStringLiteral("a cell is out of range");
    // Undo takes the last entry back: it is a cell of this game's sheet.
    if (entriesMade > 0 && (lastCol < 2 || lastCol >= n + 2 || !IsCategoryRow(lastRow)))
        return QStringLiteral("the last entry is out of place");
    // The index is in range: filled is at least 0, so the count check above makes entriesMade at
    // least 1 when entryUndone is 1, and then lastCol and lastRow have just been checked. Column 2
    // is seat 0.
    if (entryUndone == 1 && scores[lastCol - 2][lastRow] != -1)
        return QStringLiteral("the entry taken back is still on the sheet");
    if (randomState < 1 || randomState > 2147483646)
        return QStringLiteral("the dice generator's state is out of range");
    for (const Seat &s : seats)
        if (s.name.size() > 32767)
            return QStringLiteral("a name is too long");
    return QString();
}

bool GameSnapshot::operator==(const GameSnapshot &o) const
{
    if (seats.size() != o.seats.size())
        return false;
    for (int i = 0; i < seats.size(); ++i)
        if (seats[i].name != o.seats[i].name || seats[i].kind != o.seats[i].kind)
            return false;
    // The dice and marks are plain arrays, where == would compare addresses, so std::equal
    // compares their values.
    return network == o.network && scores == o.scores && std::equal(dice, dice + Game::DiceCount, o.dice)
           && std::equal(marked, marked + Game::DiceCount, o.marked) && throwMarked == o.throwMarked
           && throwsMade == o.throwsMade && currentSeat == o.currentSeat && entriesMade == o.entriesMade
           && reminders == o.reminders && lastCol == o.lastCol && lastRow == o.lastRow && clickedCol == o.clickedCol
           && clickedRow == o.clickedRow && undoUsed == o.undoUsed && entryUndone == o.entryUndone
           && undoPending == o.undoPending && randomState == o.randomState;
}
