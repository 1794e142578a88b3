#pragma once

#include <QString>
#include <stdexcept>

// The texts of sheet cells, and strict reading of typed numbers.

// The text of an empty sheet cell.
inline const QString EmptyCell = QStringLiteral("   ");

// Raised when a text does not hold a whole number.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString &text);
};

QString CentreText(const QString &text);
int ParseDigits(const QString &text); // throws ConversionError
QString RemoveBlanks(const QString &text);

// True when the text holds a control character (a line break, a tab, ...).
bool HasControlCharacter(const QString &text);

// Strict whole-number reading of a typed count or port ("12", "-3", " 7 ");
// false for anything else, including numbers that do not fit in an int.
bool ReadWholeNumber(const QString &text, int *value);
