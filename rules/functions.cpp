/*
 * Scores the dice, formats and parses cell texts, adds up columns and ranks the seats. The scoring
 * and filled-cell functions work on the shared gameState(), whereas sums and ranking read numbers
 * back out of the texts in a ScoreSheet. The order of calls matters: CountFaces has to follow a
 * change of the dice, and column sums have to be written before RankResults reads row 19.
 */
#include "rules/functions.h"

#include "rules/GameState.h"
#include "rules/ScoreSheet.h"

#include <algorithm>
#include <functional>

// what() carries the rejected text in quotes, so a caller can show which cell content failed.
ConversionError::ConversionError(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString())
{
}

// ---- scoring ---------------------------------------------------------------

void CountFaces()
{
    // The rule checks read these stored counts and not the dice, so they describe the last throw
    // counted here. Clearing first keeps an earlier throw from adding to this one.
    GameState &g = gameState();
    std::fill(std::begin(g.FaceCounts), std::end(g.FaceCounts), 0);
    for (int v : g.Dice)
        if (v >= 1 && v <= 6)
            ++g.FaceCounts[v - 1];
}

int DiceSum()
{
    const GameState &g = gameState();
    int sum = 0;
    for (int v : g.Dice)
        sum += v;
    return sum;
}

// The rules work on face counts and the dice sum, so that the game (on
// gameState()) and the strategy (on every possible throw) score alike.

static bool anyCountAtLeast(const int counts[6], int n)
{
    return std::any_of(counts, counts + 6, [n](int c) { return c >= n; });
}

bool HasTwoOfAKind() { return anyCountAtLeast(gameState().FaceCounts, 2); }
bool HasThreeOfAKind() { return anyCountAtLeast(gameState().FaceCounts, 3); }
bool HasFourOfAKind() { return anyCountAtLeast(gameState().FaceCounts, 4); }
bool HasFiveOfAKind() { return anyCountAtLeast(gameState().FaceCounts, 5); }

static bool isFullHouse(const int counts[6])
{
    // With 2 2 5 5 5 the other four faces are below two. Five equal dice leave five faces below
    // two and fail, although they pass both tests for sets.
    const int below2 = int(std::count_if(counts, counts + 6, [](int c) { return c < 2; }));
    return anyCountAtLeast(counts, 3) && anyCountAtLeast(counts, 2) && below2 == 4;
}

static bool isLargeStraight(const int c[6])
{
    const bool low = c[0] == 1 && c[1] == 1 && c[2] == 1 && c[3] == 1 && c[4] == 1 && c[5] == 0;
    const bool high = c[0] == 0 && c[1] == 1 && c[2] == 1 && c[3] == 1 && c[4] == 1 && c[5] == 1;
    return low || high;
}

static bool isSmallStraight(const int c[6])
{
    // Only presence counts, so 2 3 4 5 5 matches at first = 1. Starting beyond 2 would read past
    // the sixth count.
    for (int first = 0; first <= 2; ++first)
        if (c[first] && c[first + 1] && c[first + 2] && c[first + 3])
            return true;
    return false;
}

bool IsFullHouse() { return isFullHouse(gameState().FaceCounts); }
bool IsLargeStraight() { return isLargeStraight(gameState().FaceCounts); }
bool IsSmallStraight() { return isSmallStraight(gameState().FaceCounts); }

bool IsCategoryRow(int row)
{
    return (row >= 1 && row <= 6) || (row >= 10 && row <= 16);
}

bool IsSumRow(int row)
{
    return row == 7 || row == 8 || row == 9 || row == 17 || row == 18 || row == 19;
}

int CategoryScoreOf(const int counts[6], int diceSum, int row)
{
    if (row >= 1 && row <= 6)
        return row * counts[row - 1];
    switch (row) {
    case 10: return anyCountAtLeast(counts, 3) ? diceSum : 0;
    case 11: return anyCountAtLeast(counts, 4) ? diceSum : 0;
    case 12: return isFullHouse(counts) ? 25 : 0;
    case 13: return (isSmallStraight(counts) || isLargeStraight(counts)) ? 30 : 0;
    case 14: return isLargeStraight(counts) ? 40 : 0;
    case 15: return anyCountAtLeast(counts, 5) ? 50 : 0;
    case 16: return diceSum;
    default: return 0;
    }
}

int CategoryScore(int row)
{
    // The counts come from the last CountFaces and the sum from the dice as they are now. Without
    // a recount after a throw, the two would describe different dice.
    return CategoryScoreOf(gameState().FaceCounts, DiceSum(), row);
}

// ---- cell text -------------------------------------------------------------

QString CentreText(const QString &text)
{
    // Aims at a cell 18 characters wide with the extra blank in front. "245" gives h = 7, so 8
    // blanks, 3 digits and 7 blanks make 18; a text of even length comes out at 19. From 20
    // characters on nothing is added.
    const int h = (18 - int(text.size())) / 2; // C++ division cuts toward zero
    const int before = h < 0 ? 0 : h + 1;
    const int after = h < 1 ? 0 : h;
    return QString(before, QLatin1Char(' ')) + text + QString(after, QLatin1Char(' '));
}

QString RemoveBlanks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Blanks inside the text go too, not just those at the ends, and so do null characters.
    for (QChar ch : text)
        if (ch != QLatin1Char(' ') && ch != QChar(0))
            out.append(ch);
    return out;
}

bool HasControlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

bool ReadWholeNumber(const QString &text, int *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    int i = 0;
    if (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-'))
        i = 1;
    // A sign with no digits after it is no number.
    if (i == t.size())
        return false;
    for (int k = i; k < t.size(); ++k)
        if (t[k] < QLatin1Char('0') || t[k] > QLatin1Char('9'))
            return false;
    bool ok = false;
    // The digits are known to be good by now, so a failure here means the value does not fit:
    // 2147483648 is refused. *value is written on success only, and a null pointer merely tests
    // the text.
    const int v = t.toInt(&ok, 10);
    if (!ok)
        return false;
    if (value)
        *value = v;
    return true;
}

int ParseDigits(const QString &text)
{
    int value = 0;
    const QString digits = RemoveBlanks(text);
    // ReadWholeNumber trims for itself and would accept a tab or line break at the ends; comparing
    // with the trimmed text refuses those here.
    if (!ReadWholeNumber(digits, &value) || digits != digits.trimmed())
        throw ConversionError(digits);
    return value;
}

// ---- sums ------------------------------------------------------------------

static int sumRows(const ScoreSheet &sheet, int col, int first, int last)
{
    int sum = 0;
    for (int row = first; row <= last; ++row) {
        const QString cell = sheet.text(col, row);
        // Only the exact three-blank text counts as empty. Any other cell must hold a number, or
        // the ConversionError passes through to whoever asked for the sum.
        if (cell != EmptyCell)
            sum += ParseDigits(cell);
    }
    return sum;
}

int UpperSum(const ScoreSheet &sheet, int col) { return sumRows(sheet, col, 1, 6); }
int LowerSum(const ScoreSheet &sheet, int col) { return sumRows(sheet, col, 10, 16); }

int UpperTotal(const ScoreSheet &sheet, int col)
{
    const int upper = UpperSum(sheet, col);
    // The bonus comes on top of the sum: 63 gives 98, 62 stays 62.
    return upper >= 63 ? upper + 35 : upper;
}

int GrandTotal(const ScoreSheet &sheet, int col)
{
    return UpperTotal(sheet, col) + LowerSum(sheet, col);
}

void WriteColumnSums(ScoreSheet &sheet, int col)
{
    // Reads rows 1 to 6 and 10 to 16 and writes only the sum rows, so no write below can disturb a
    // later sum. With an upper sum of 60, row 8 reads "3 points more!".
    const int upper = UpperSum(sheet, col);
    sheet.setText(col, 7, CentreText(QString::number(upper)));
    if (upper >= 63)
        sheet.setText(col, 8, CentreText(QStringLiteral("+ 35")));
    else
        sheet.setText(col, 8, QString::number(63 - upper) + QStringLiteral(" points") + QStringLiteral(" more!"));
    sheet.setText(col, 9, CentreText(QString::number(UpperTotal(sheet, col))));
    sheet.setText(col, 17, CentreText(QString::number(LowerSum(sheet, col))));
    sheet.setText(col, 18, CentreText(QString::number(UpperTotal(sheet, col))));
    sheet.setText(col, 19, CentreText(QString::number(GrandTotal(sheet, col))));
}

// ---- filled cells ----------------------------------------------------------

void ClearFilledCells()
{
    GameState &g = gameState();
    // Two label columns come before the seats. The record is indexed by row first and then column,
    // the reverse of the argument order of IsCellFilled.
    const int columns = qMax(0, g.PlayerCount + 2);
    g.FilledCells = QVector<QVector<int>>(20, QVector<int>(columns, 0));
}

bool IsCellFilled(int col, int row)
{
    const GameState &g = gameState();
    // Anything outside the record counts as not filled, which also covers a record not yet set up.
    if (row < 0 || row >= g.FilledCells.size() || col < 0 || col >= g.FilledCells[row].size())
        return false;
    return g.FilledCells[row][col] == 1;
}

// ---- ranking ---------------------------------------------------------------

int RankResults(const ScoreSheet &sheet)
{
    GameState &g = gameState();
    const int n = qMax(0, g.PlayerCount);
    QVector<int> totals(n);
    // Throws ConversionError if a total is not a number. ResultLines is assigned only at the end,
    // so it then keeps its former content.
    for (int s = 0; s < n; ++s)
        totals[s] = ParseDigits(sheet.text(s + 2, 19));
    QVector<int> sorted = totals;
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());

    QStringList lines;
    QVector<bool> placed(n, false);
    for (int k = 0; k < n; ++k) {
        for (int s = 0; s < n; ++s) {
            // Equal totals get successive ranks in seat order, and placed keeps a seat from being
            // listed twice. Totals 200, 250, 200 rank seat 1 first, then seat 0, then seat 2.
            if (!placed[s] && totals[s] == sorted[k]) {
                placed[s] = true;
                // A ';' in a name would split the line into one field more.
                const QString name = RemoveBlanks(sheet.text(s + 2, 0)).replace(QLatin1Char(';'), QLatin1Char(','));
                lines << QString::number(k + 1) + QStringLiteral(": ;") + name + QLatin1Char(';')
                             + QString::number(totals[s]) + QLatin1Char(';');
                break;
            }
        }
    }
    g.ResultLines = lines;
    return 1;
}
