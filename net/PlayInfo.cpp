/*
 * Builds, reads and recognises the fixed-size records that the server and its clients exchange. A
 * record is one flat block of bytes: the setters write straight into it, ToWire copies it out and
 * FromWire copies it back in. Strings sit in it as a length byte followed by their characters in
 * the ANSI encoding, and integers as four bytes, lowest first. The free functions at the end make
 * the ready-filled records for each purpose and translate the player counts to and from their
 * one-character form.
 */
#include "net/PlayInfo.h"

#include "net/Ansi.h"
#include "rules/CellText.h"

#include <algorithm>
#include <cstring>

TPlayInfo::TPlayInfo()
{
    // Zeroed length bytes are empty strings, so a builder needs to set only the fields it uses.
    m_bytes.fill(0);
}

// Takes exactly Size bytes without a check, so the caller must hold a whole record, as
// TakeWholeRecords does.
TPlayInfo TPlayInfo::FromWire(const char *bytes)
{
    TPlayInfo r;
    std::memcpy(r.m_bytes.data(), bytes, Size);
    return r;
}

TPlayInfo TPlayInfo::FromWire(const QByteArray &bytes)
{
    Q_ASSERT(bytes.size() >= Size);
    return FromWire(bytes.constData());
}

QByteArray TPlayInfo::ToWire() const
{
    QByteArray out(m_bytes.data(), Size);
    // The slot is a reference to memory of the sender; it means nothing
    // anywhere else, so it never crosses the wire.
    std::memset(out.data() + SenderNameAt, 0, 4);
    return out;
}

int TPlayInfo::ReadInt(int at) const
{
    // Read as unsigned: where char is signed, a byte of 0xFF would widen to 0xFFFFFFFF and smear
    // over the higher bytes. Bytes 2C 01 00 00 give 300 on any machine.
    const auto *p = reinterpret_cast<const unsigned char *>(m_bytes.data() + at);
    const quint32 v = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    return int(v);
}

void TPlayInfo::WriteInt(int at, int v)
{
    const auto u = quint32(v);
    for (int i = 0; i < 4; ++i)
        m_bytes[at + i] = char((u >> (8 * i)) & 0xFF);
}

QByteArray TPlayInfo::ReadShort(int at, int capacity) const
{
    // A length above the capacity can only come from a foreign sender; read
    // no further than the field.
    int n = static_cast<unsigned char>(m_bytes[at]);
    if (n > capacity)
        n = capacity;
    return QByteArray(m_bytes.data() + at + 1, n);
}

// Cuts text that is too long, counted in encoded bytes. Bytes of a longer earlier value stay
// behind the new one, but ReadShort stops at the length byte.
void TPlayInfo::WriteShort(int at, int capacity, const QByteArray &bytes)
{
    const int n = int(std::min<qsizetype>(bytes.size(), capacity));
    m_bytes[at] = char(n);
    std::memcpy(m_bytes.data() + at + 1, bytes.constData(), n);
}

QString TPlayInfo::Text() const { return fromAnsi(TextBytes()); }
void TPlayInfo::SetText(const QString &text) { SetTextBytes(toAnsi(text)); }
void TPlayInfo::SetTextBytes(const QByteArray &bytes) { WriteShort(TextAt, TextCapacity, bytes); }

QString TPlayInfo::Nickname() const { return fromAnsi(NicknameBytes()); }
void TPlayInfo::SetNickname(const QString &nickname) { WriteShort(NicknameAt, NicknameCapacity, toAnsi(nickname)); }

QString TPlayInfo::Command() const { return fromAnsi(CommandBytes()); }
void TPlayInfo::SetCommand(const QString &command) { SetCommandBytes(toAnsi(command)); }
void TPlayInfo::SetCommandBytes(const QByteArray &bytes) { WriteShort(CommandAt, CommandCapacity, bytes); }

// One value outside 1 to 6 makes the whole record count as having no dice.
bool TPlayInfo::HasDice() const
{
    for (int die = 0; die < 5; ++die) {
        const int v = DiceValue(die);
        if (v < 1 || v > 6)
            return false;
    }
    return true;
}

bool TPlayInfo::CommandIs(const char *word) const
{
    // The length byte itself must match: a longer command is another word.
    const auto len = std::strlen(word);
    return static_cast<unsigned char>(m_bytes[CommandAt]) == len
        && std::memcmp(m_bytes.data() + CommandAt + 1, word, len) == 0;
}

bool TPlayInfo::TextIs(const char *word) const
{
    const auto len = std::strlen(word);
    return static_cast<unsigned char>(m_bytes[TextAt]) == len
        && std::memcmp(m_bytes.data() + TextAt + 1, word, len) == 0;
}

bool TPlayInfo::TextStartsWith(const char *word) const
{
    const auto len = std::strlen(word);
    return static_cast<unsigned char>(m_bytes[TextAt]) >= len
        && std::memcmp(m_bytes.data() + TextAt + 1, word, len) == 0;
}

TPlayInfo IdentifierRecord(int id, int senderId)
{
    TPlayInfo r;
    r.SetCommandBytes(YourIdIsCommand);
    r.SetId(id);
    r.SetSenderId(senderId);
    return r;
}

TPlayInfo AskRecord()
{
    TPlayInfo r;
    r.SetTextBytes(AskWord);
    return r;
}

TPlayInfo CountRequestRecord()
{
    TPlayInfo r;
    r.SetTextBytes(HowManyPlayersWord);
    return r;
}

TPlayInfo CountRequestRecord(const QString &nickname)
{
    TPlayInfo r = CountRequestRecord();
    r.SetNickname(nickname);
    return r;
}

TPlayInfo ChatIsOffRecord(const QString &nickname, int senderId, int aboutId)
{
    TPlayInfo r;
    r.SetTextBytes(ChatIsOffWireText);
    r.SetNickname(nickname);
    r.SetCommandBytes(ChatIsOffCommand);
    r.SetSenderId(senderId);
    r.SetId(aboutId);
    return r;
}

TPlayInfo DiceRecord(const int dice[5])
{
    TPlayInfo r;
    for (int die = 0; die < 5; ++die)
        r.SetDiceValue(die, dice[die]);
    return r;
}

TPlayInfo ServerChatRecord(const QString &text, const QString &nickname)
{
    TPlayInfo r;
    r.SetText(text);
    r.SetNickname(nickname);
    return r; // a server's chat carries an empty command
}

TPlayInfo ClientChatRecord(const QString &text, const QString &nickname, int senderId)
{
    TPlayInfo r;
    r.SetText(text);
    r.SetNickname(nickname);
    // The command must not be empty: IsPresenceLine takes an empty one with sender id 0 for the
    // server's own word.
    r.SetCommandBytes("   ");
    r.SetSenderId(senderId);
    return r;
}

// Counts above 9 run on through the character table: 10 becomes ':' and 15 becomes '?'. The "X"
// for an unusable count lies outside that range, so DecodeCountAnswer refuses it.
QByteArray EncodeCount(const QString &countText)
{
    int n = 0;
    if (ReadWholeNumber(countText, &n) && n >= 0 && n <= 15)
        return QByteArray(1, char('0' + n));
    return QByteArrayLiteral("X");
}

// Turns the request itself into the answer: only the text changes, so the asker's nickname goes
// back with it. Counts 3 and 12 add "3<" to the word.
void SetCountAnswer(TPlayInfo &request, const QString &humans, const QString &computers)
{
    request.SetTextBytes(QByteArray(ThePlayersAreWord) + EncodeCount(humans) + EncodeCount(computers));
}

// Leaves both outputs untouched when it returns false.
bool DecodeCountAnswer(const QByteArray &text, int *humans, int *computers)
{
    const qsizetype prefix = qsizetype(std::strlen(ThePlayersAreWord));
    if (text.size() != prefix + 2 || !text.startsWith(ThePlayersAreWord))
        return false;
    const char h = text[prefix];
    const char c = text[prefix + 1];
    if (h < '0' || h > '?' || c < '0' || c > '?')
        return false;
    *humans = h - '0';
    *computers = c - '0';
    return true;
}

bool IsSetupWord(const QByteArray &text)
{
    // The first two words count only as the whole text, the third also as a beginning, matching
    // how HandleRecord tests them.
    return text == AskWord || text == HowManyPlayersWord || text.startsWith(ThePlayersAreWord);
}
