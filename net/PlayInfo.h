#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// The play record: the one thing machines of a network game send each other,
// always exactly 368 bytes, with no header or separator between records.
// It is kept as its wire image, so that a record we pass on carries every
// byte it arrived with apart from the fields we change.
//
// Layout: little-endian 32-bit integers; short texts are a length byte and
// then that many Windows-1252 bytes, the rest of the field is filler.
class TPlayInfo {
public:
    static constexpr int Size = 368;

    static constexpr int SenderNameAt = 0; // a pointer on the sending machine; 0 on the wire
    static constexpr int SenderIdAt = 4;
    static constexpr int ReservedAt = 8;
    static constexpr int TextAt = 12;
    static constexpr int DiceValuesAt = 268;
    static constexpr int ClickXAt = 288;
    static constexpr int ClickYAt = 292;
    static constexpr int ClickPendingAt = 296;
    static constexpr int IdAt = 300;
    static constexpr int NicknameAt = 304;
    static constexpr int CommandAt = 335;

    static constexpr int TextCapacity = 255;
    static constexpr int NicknameCapacity = 30;
    static constexpr int CommandCapacity = 32;

    // 368 zero bytes: every record we build starts from this.
    TPlayInfo();
    // Takes exactly Size bytes.
    static TPlayInfo FromWire(const char *bytes);
    static TPlayInfo FromWire(const QByteArray &bytes); // Size bytes or more
    // The bytes to send. The SenderName slot always goes out as 0.
    QByteArray ToWire() const;
    const char *Bytes() const { return m_bytes.data(); }

    int SenderId() const { return ReadInt(SenderIdAt); }
    void SetSenderId(int v) { WriteInt(SenderIdAt, v); }

    QByteArray TextBytes() const { return ReadShort(TextAt, TextCapacity); }
    QString Text() const;
    void SetText(const QString &text);
    void SetTextBytes(const QByteArray &bytes);

    int DiceValue(int die) const { return ReadInt(DiceValuesAt + 4 * die); }
    void SetDiceValue(int die, int v) { WriteInt(DiceValuesAt + 4 * die, v); }
    // True when all five dice are faces 1..6, as in a dice broadcast.
    bool HasDice() const;

    int ClickX() const { return ReadInt(ClickXAt); }
    void SetClickX(int v) { WriteInt(ClickXAt, v); }
    int ClickY() const { return ReadInt(ClickYAt); }
    void SetClickY(int v) { WriteInt(ClickYAt, v); }
    int ClickPending() const { return ReadInt(ClickPendingAt); }
    void SetClickPending(int v) { WriteInt(ClickPendingAt, v); }

    int Id() const { return ReadInt(IdAt); }
    void SetId(int v) { WriteInt(IdAt, v); }

    QByteArray NicknameBytes() const { return ReadShort(NicknameAt, NicknameCapacity); }
    QString Nickname() const;
    void SetNickname(const QString &nickname);

    QByteArray CommandBytes() const { return ReadShort(CommandAt, CommandCapacity); }
    QString Command() const;
    void SetCommand(const QString &command);
    void SetCommandBytes(const QByteArray &bytes);

    // Exact, case-sensitive matches on the raw bytes.
    bool CommandIs(const char *word) const;
    bool TextIs(const char *word) const;
    bool TextStartsWith(const char *word) const;

    bool operator==(const TPlayInfo &other) const { return m_bytes == other.m_bytes; }

private:
    int ReadInt(int at) const;
    void WriteInt(int at, int v);
    QByteArray ReadShort(int at, int capacity) const;
    void WriteShort(int at, int capacity, const QByteArray &bytes);

    std::array<char, Size> m_bytes;
};

// Set-up words, carried in Text.
inline constexpr char AskWord[] = "ask:";
inline constexpr char HowManyPlayersWord[] = "HowManyPlayers";
inline constexpr char ThePlayersAreWord[] = "ThePlayersAre:";

// Identifier commands, carried in Command. Each ends in two colons and a blank.
inline constexpr char YourIdIsCommand[] = "YourIdIs:: ";
inline constexpr char NewIdCommand[] = "NewId:: ";
inline constexpr char WhatIsYourIdCommand[] = "WhatIsYourId:: ";
inline constexpr char MyIdIsCommand[] = "MyIdIs:: ";
inline constexpr char TheNicknameIsCommand[] = "TheNicknameIs:: ";
// A machine with its chat switched off tells the sender of a chat line that
// the line was not shown. Older peers know no such command and show the
// record as an ordinary chat line, whose text says the same in words.
inline constexpr char ChatIsOffCommand[] = "ChatIsOff:: ";
inline constexpr char ChatIsOffWireText[] = "(chat is off here: your line was not shown)";

// The record kinds we send.
TPlayInfo IdentifierRecord(int id, int senderId);
TPlayInfo AskRecord();
TPlayInfo CountRequestRecord();
// The same request naming the joining player: older servers send the
// nickname back untouched in their answer, and their clients ignore it.
TPlayInfo CountRequestRecord(const QString &nickname);
// Word that a chat line of the machine aboutId was not shown here.
TPlayInfo ChatIsOffRecord(const QString &nickname, int senderId, int aboutId);
TPlayInfo DiceRecord(const int dice[5]);
TPlayInfo ServerChatRecord(const QString &text, const QString &nickname);
TPlayInfo ClientChatRecord(const QString &text, const QString &nickname, int senderId);

// Turns a count request into its answer: "ThePlayersAre:" and one character
// per count. Counts 0..9 are their digit; 10..15 go on past "9" in ASCII
// (":" .. "?"), so an answer is always 16 characters. A text that is no count
// from 0 to 15 travels as "X", which every receiver refuses.
void SetCountAnswer(TPlayInfo &request, const QString &humans, const QString &computers);
QByteArray EncodeCount(const QString &countText);
// Reads a count answer; false unless it is exactly 16 characters with both
// count characters in "0" .. "?".
bool DecodeCountAnswer(const QByteArray &text, int *humans, int *computers);

// True for a text that receivers take as a set-up word rather than chat.
bool IsSetupWord(const QByteArray &text);
