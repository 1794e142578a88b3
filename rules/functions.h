#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

class ScoreSheet;

// The text of an empty sheet cell.
inline const QString EmptyCell = QStringLiteral("   ");

// Raised when a text does not hold a whole number.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString &text);
};

// Scoring rules on the dice of gameState().
void CountFaces();
int DiceSum();
bool HasTwoOfAKind();
bool HasThreeOfAKind();
bool HasFourOfAKind();
bool HasFiveOfAKind();
bool IsFullHouse();
bool IsSmallStraight();
bool IsLargeStraight();
int CategoryScore(int row);
// The same rule for any dice, given their face counts and their sum.
int CategoryScoreOf(const int faceCounts[6], int diceSum, int row);

// Rows 1..6 and 10..16 are the thirteen categories.
bool IsCategoryRow(int row);
bool IsSumRow(int row);

// Cell text.
QString CentreText(const QString &text);
int ParseDigits(const QString &text); // throws ConversionError
QString RemoveBlanks(const QString &text);

// True when the text holds a control character (a line break, a tab, ...).
bool HasControlCharacter(const QString &text);

// Strict whole-number reading of a typed count or port ("12", "-3", " 7 ");
// false for anything else, including numbers that do not fit in an int.
bool ReadWholeNumber(const QString &text, int *value);

// Sums of one sheet column (column = seat + 2).
int UpperSum(const ScoreSheet &sheet, int col);
int LowerSum(const ScoreSheet &sheet, int col);
int UpperTotal(const ScoreSheet &sheet, int col);
int GrandTotal(const ScoreSheet &sheet, int col);
void WriteColumnSums(ScoreSheet &sheet, int col);

// Filled-cell record of gameState().
void ClearFilledCells();
bool IsCellFilled(int col, int row);

// Ranks the seats by the totals of row 19 and builds gameState().ResultLines.
// Returns 1, as the game-over path expects.
int RankResults(const ScoreSheet &sheet);
