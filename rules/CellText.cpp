/*
 * Pads text for sheet cells and reads typed whole numbers. ReadWholeNumber() reports failure by
 * its result, while ParseDigits() strips blanks, builds on it and throws instead.
 */
#include "rules/CellText.h"

ConversionError::ConversionError(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString())
{
}

// ---- cell text -------------------------------------------------------------

QString CentreText(const QString &text)
{
    // Three characters give h = 7, so 8 blanks go before and 7 after, 18 in all; four give 19.
    const int h = (18 - int(text.size())) / 2; // C++ division cuts toward zero
    const int before = h < 0 ? 0 : h + 1;
    const int after = h < 1 ? 0 : h;
    return QString(before, QLatin1Char(' ')) + text + QString(after, QLatin1Char(' '));
}

QString RemoveBlanks(const QString &text)
{
    QString out;
    out.reserve(text.size());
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
    if (i == t.size())
        return false;
    for (int k = i; k < t.size(); ++k)
        if (t[k] < QLatin1Char('0') || t[k] > QLatin1Char('9'))
            return false;
    // With the characters checked, toInt() can only fail on a number outside int's range; *value
    // is then left as it was.
    bool ok = false;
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
    // Inner blanks are already gone, so "1 2" reads as 12. The trimmed() comparison rejects a tab
    // or line break at either end, which ReadWholeNumber() would accept.
    if (!ReadWholeNumber(digits, &value) || digits != digits.trimmed())
        throw ConversionError(digits);
    return value;
}

