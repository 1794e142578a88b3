#pragma once

#include <QString>

// The invite code of Internet Play: 16 symbols of a 32-symbol alphabet (80
// random bits), shown in four groups of four, "K7QM-2XPD-9RVA-H4TN". The
// alphabet has no I, L, O or U, so no two of its symbols look alike; as it is
// typed, case, blanks and dashes do not count, and O, I and L are read as
// 0, 1 and 1.
namespace InviteCode {

inline constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr int Length = 16;

// A fresh code from the system's random source, in groups.
QString Make();
// The 16 symbols of what was typed, or an empty text when it is no code.
QString Canonical(const QString &typed);
// The canonical form in four groups of four.
QString Grouped(const QString &canonical);

} // namespace InviteCode
