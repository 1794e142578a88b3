/*
 * Draws random invite codes and reduces typed ones to a bare form without dashes, so that
 * differently typed spellings of one code come out equal.
 */
#include "net/InviteCode.h"

#include <QRandomGenerator>

namespace InviteCode {

QString Make()
{
    // QRandomGenerator::system() reads the operating system's random source.
    QString code;
    for (int i = 0; i < Length; ++i)
        code += QLatin1Char(Alphabet[QRandomGenerator::system()->bounded(32)]);
    return Grouped(code);
}

QString Canonical(const QString &typed)
{
    QString code;
    for (const QChar ch : typed) {
        if (ch.isSpace() || ch == QLatin1Char('-'))
            continue;
        QChar c = ch.toUpper();
        if (c == QLatin1Char('O'))
            c = QLatin1Char('0');
        else if (c == QLatin1Char('I') || c == QLatin1Char('L'))
            c = QLatin1Char('1');
        // The range test comes first: the cast keeps only the low byte, so U+0141 would otherwise
        // pass as 'A'.
        if (c.unicode() > 127 || !std::char_traits<char>::find(Alphabet, 32, char(c.unicode())))
            return QString();
        code += c;
        if (code.size() > Length)
            return QString();
    }
    return code.size() == Length ? code : QString();
}

QString Grouped(const QString &canonical)
{
    QString out;
    // Dashes go before indexes 4, 8 and 12, so 16 symbols become 19 characters with no dash at
    // either end.
    for (int i = 0; i < canonical.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            out += QLatin1Char('-');
        out += canonical.at(i);
    }
    return out;
}

} // namespace InviteCode
