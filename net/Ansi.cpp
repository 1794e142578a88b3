#include "net/Ansi.h"

#include <QList>

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes.
const char16_t HighTable[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

char toByte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return char(cp);
    for (int i = 0; i < 32; ++i) {
        if (HighTable[i] != 0 && HighTable[i] == cp)
            return char(0x80 + i);
        if (HighTable[i] == 0 && cp == char32_t(0x80 + i))
            return char(cp); // unassigned byte, kept as its C1 code point
    }
    return '?';
}

} // namespace

QByteArray toAnsi(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char32_t cp : text.toUcs4())
        out.append(toByte(cp));
    return out;
}

QString fromAnsi(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0) {
            const char16_t cp = HighTable[u - 0x80];
            // Unassigned bytes keep their C1 code point, so a round trip holds.
            out.append(QChar(cp ? cp : char16_t(u)));
        } else {
            out.append(QChar(char16_t(u)));
        }
    }
    return out;
}
