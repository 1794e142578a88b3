/*
 * Checks the 368-byte wire form of a play record, and the words and counts carried in its texts,
 * against bytes written out by hand. Records filled by helper functions or setters go out through
 * ToWire and are compared with images from Wire and Bytes; images also go in through FromWire and
 * are read back. The later tests cover word matching and the one-character player counts, where
 * encoder and decoder must agree on the range 0 to 15. Table-driven tests take their rows from the
 * slot of the same name ending in _data.
 */
#include "net/PlayInfo.h"

#include <QTest>
#include <utility>

// Lets a whole record be a test table column; it has to stand at global scope, ahead of the
// addColumn that uses the type.
Q_DECLARE_METATYPE(TPlayInfo)

namespace {

// 368 zero bytes with the given bytes laid in at their offsets.
QByteArray Wire(std::initializer_list<std::pair<int, QByteArray>> parts)
{
    QByteArray out(TPlayInfo::Size, '\0');
    // Each part overwrites as many bytes as it brings, so the image keeps its length as long as
    // the part ends inside it. Where parts overlap, the later one wins.
    for (const auto &[at, bytes] : parts)
        out.replace(at, bytes.size(), bytes);
    return out;
}

// Takes ints because a value such as 0xFE in braces would be a narrowing error for a signed char;
// the cast keeps the low eight bits.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

} // namespace

class TestPlayInfo : public QObject {
    Q_OBJECT
private slots:
    void recordKindsHaveTheirByteLayout_data();
    void recordKindsHaveTheirByteLayout();
    void integersAreLittleEndianAtTheirOffsets();
    void textsAreCutToCapacity();
    void lengthBytesAboveCapacityReadAsCapacity();
    void windows1252RoundTripAndQuestionMarks();
    void senderNameNeverCrossesButOtherBytesStay();
    void wordsMatchExactly_data();
    void wordsMatchExactly();
    void countsEncodeOneCharacterEach_data();
    void countsEncodeOneCharacterEach();
    void countAnswersDecodeOnlyWhenWellFormed_data();
    void countAnswersDecodeOnlyWhenWellFormed();
    void setupWordsAreRecognised_data();
    void setupWordsAreRecognised();
};

void TestPlayInfo::recordKindsHaveTheirByteLayout_data()
{
    QTest::addColumn<TPlayInfo>("record");
    QTest::addColumn<QByteArray>("expected");

    // A text field is one length byte followed by its characters: 0x0b is 11, for the ten visible
    // characters and the closing blank, so the word itself starts at 336.
    QTest::newRow("identifier") << IdentifierRecord(3, 0)
                                << Wire({{300, Bytes({3, 0, 0, 0})}, {335, QByteArray("\x0bYourIdIs:: ")}});
    // The literal is split after the length byte because "a" is a hex digit and would otherwise be
    // read as part of the escape. "Cli" below needs the same split.
    QTest::newRow("ask") << AskRecord() << Wire({{12, QByteArray("\x04" "ask:")}});
    QTest::newRow("count request") << CountRequestRecord() << Wire({{12, QByteArray("\x0eHowManyPlayers")}});

    // The answer is written into a request record, replacing its text. 12 travels as "<" (0x30 +
    // 12 = 0x3C), which makes 14 + 2 = 16 characters, length byte 0x10.
    TPlayInfo answer = CountRequestRecord();
    SetCountAnswer(answer, QStringLiteral("12"), QStringLiteral("3"));
    QTest::newRow("count answer 12+3") << answer << Wire({{12, QByteArray("\x10ThePlayersAre:<3")}});

    const int dice[5] = {1, 2, 3, 4, 6};
    // Five four-byte integers fill 268 to 287, right up to the click fields at 288.
    QTest::newRow("dice") << DiceRecord(dice)
                          << Wire({{268, Bytes({1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 6, 0, 0, 0})}});
    QTest::newRow("server chat") << ServerChatRecord(QStringLiteral("hi"), QStringLiteral("Srv"))
                                 << Wire({{12, QByteArray("\x02hi")}, {304, QByteArray("\x03Srv")}});
    // Beyond the server's chat, a client's carries its sender id at 4 and a command of three
    // blanks at 335.
    QTest::newRow("client chat") << ClientChatRecord(QStringLiteral("hi"), QStringLiteral("Cli"), 7)
                                 << Wire({{4, Bytes({7, 0, 0, 0})},
                                          {12, QByteArray("\x02hi")},
                                          {304, QByteArray("\x03" "Cli")},
                                          {335, QByteArray("\x03   ")}});
    QTest::newRow("empty chat") << ServerChatRecord(QString(), QString()) << Wire({});
}

void TestPlayInfo::recordKindsHaveTheirByteLayout()
{
    // Each record kind we send matches a hand-laid wire image, byte for byte.
    QFETCH(TPlayInfo, record);
    QFETCH(QByteArray, expected);
    QCOMPARE(record.ToWire().size(), TPlayInfo::Size);
    QCOMPARE(record.ToWire().toHex(' '), expected.toHex(' '));
    // The reverse direction starts from the hand-laid image, so an error made alike in writing and
    // reading can't cancel itself out.
    QCOMPARE(TPlayInfo::FromWire(expected), record);
}

void TestPlayInfo::integersAreLittleEndianAtTheirOffsets()
{
    // Every integer field sits at its offset, least significant byte first, negatives in two's complement.
    TPlayInfo r;
    r.SetSenderId(-2);
    r.SetClickX(0x01020304);
    r.SetClickY(640);
    r.SetClickPending(1);
    r.SetId(65536);
    // Worked values: -2 is FE FF FF FF, 640 is 0x0280 and so 80 02 00 00, and 65536 is 0x00010000,
    // whose single set bit lands in the third byte.
    const QByteArray expected = Wire({{4, Bytes({0xFE, 0xFF, 0xFF, 0xFF})},
                                      {288, Bytes({4, 3, 2, 1})},
                                      {292, Bytes({0x80, 2, 0, 0})},
                                      {296, Bytes({1, 0, 0, 0})},
                                      {300, Bytes({0, 0, 1, 0})}});
    QCOMPARE(r.ToWire().toHex(' '), expected.toHex(' '));
    const TPlayInfo back = TPlayInfo::FromWire(expected);
    QCOMPARE(back.SenderId(), -2);
    QCOMPARE(back.ClickX(), 0x01020304);
    QCOMPARE(back.ClickY(), 640);
    QCOMPARE(back.Id(), 65536);
}

void TestPlayInfo::textsAreCutToCapacity()
{
    // Longer texts keep their first capacity characters and never spill into the next field.
    TPlayInfo r;
    r.SetText(QString(300, QLatin1Char('t')));
    r.SetNickname(QString(40, QLatin1Char('n')));
    r.SetCommand(QString(40, QLatin1Char('c')));
    const QByteArray w = r.ToWire();
    // The cast matters: where char is signed, a length of 255 would compare as -1.
    QCOMPARE(quint8(w[12]), quint8(255));
    QCOMPARE(r.Text(), QString(255, QLatin1Char('t')));
    // The text's characters occupy 13 to 267, so a cut one character too late would show up here,
    // in the dice.
    QCOMPARE(w.mid(268, 20), QByteArray(20, '\0'));
    QCOMPARE(quint8(w[304]), quint8(30));
    QCOMPARE(r.Nickname(), QString(30, QLatin1Char('n')));
    // The nickname's 30 characters end at 334; one more would overwrite this length byte.
    QCOMPARE(quint8(w[335]), quint8(32));
    QCOMPARE(r.Command(), QString(32, QLatin1Char('c')));
    QCOMPARE(w.mid(336), QByteArray(32, 'c'));
}

void TestPlayInfo::lengthBytesAboveCapacityReadAsCapacity()
{
    // A foreign length byte beyond a field's capacity reads as the capacity, never past the field.
    QByteArray w = Wire({{304, QByteArray(1, char(200)) + QByteArray(30, 'n') + QByteArray(1, char(255))},
                         {336, QByteArray(32, 'c')}});
    const TPlayInfo r = TPlayInfo::FromWire(w);
    QCOMPARE(r.NicknameBytes(), QByteArray(30, 'n'));
    QCOMPARE(r.CommandBytes(), QByteArray(32, 'c'));
    QVERIFY(!r.CommandIs(YourIdIsCommand));
}

void TestPlayInfo::windows1252RoundTripAndQuestionMarks()
{
    // Texts travel as Windows-1252: its characters round-trip, others become "?".
    TPlayInfo r;
    const QString latin = QStringLiteral("Grüße € „ok“ ©");
    r.SetText(latin);
    // The euro sign and the quotation marks have single bytes between 0x80 and 0x9F, which tells
    // Windows-1252 from Latin-1.
    QCOMPARE(r.TextBytes(), QByteArray("Gr\xfc\xdf" "e \x80 \x84ok\x93 \xa9"));
    QCOMPARE(r.Text(), latin);
    r.SetNickname(QStringLiteral("Жора😀"));
    // Four Cyrillic letters and one emoji give five question marks: the emoji counts once although
    // QString holds it as two UTF-16 units.
    QCOMPARE(r.NicknameBytes(), QByteArray("?????"));
}

void TestPlayInfo::senderNameNeverCrossesButOtherBytesStay()
{
    // A received record sent on keeps its bytes, filler and reserved ones too, but its sender slot goes out as 0.
    QByteArray in(TPlayInfo::Size, '\0');
    // The first four bytes become 1, 8, 15 and 22, so clearing them is visible. The nickname and
    // command lengths become 81 and 42, both above capacity, and must still go out unchanged: the
    // limit applies on reading, not to the stored bytes.
    for (int i = 0; i < TPlayInfo::Size; ++i)
        in[i] = char(i * 7 + 1);
    const QByteArray out = TPlayInfo::FromWire(in).ToWire();
    QCOMPARE(out.left(4), QByteArray(4, '\0'));
    QCOMPARE(out.mid(4), in.mid(4));
}

void TestPlayInfo::wordsMatchExactly_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("isYourId");
    QTest::newRow("exact") << QByteArray("YourIdIs:: ") << true;
    QTest::newRow("no blank") << QByteArray("YourIdIs::") << false;
    QTest::newRow("two blanks") << QByteArray("YourIdIs::  ") << false;
    QTest::newRow("case") << QByteArray("youridis:: ") << false;
    QTest::newRow("blanks") << QByteArray("       ") << false;
}

void TestPlayInfo::wordsMatchExactly()
{
    // Commands match by length byte and characters; texts by whole word or, for the answer, its first 14 characters.
    QFETCH(QByteArray, command);
    QFETCH(bool, isYourId);
    TPlayInfo r;
    r.SetCommandBytes(command);
    QCOMPARE(r.CommandIs(YourIdIsCommand), isYourId);

    r.SetTextBytes("ask: ");
    QVERIFY(!r.TextIs(AskWord));
    r.SetTextBytes("ask:");
    QVERIFY(r.TextIs(AskWord));
    r.SetTextBytes("ThePlayersAre:anything");
    QVERIFY(r.TextStartsWith(ThePlayersAreWord));
    // Without the colon this is 13 characters, one short of the prefix.
    r.SetTextBytes("ThePlayersAre");
    QVERIFY(!r.TextStartsWith(ThePlayersAreWord));
}

void TestPlayInfo::countsEncodeOneCharacterEach_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("0") << "0" << QByteArray("0");
    QTest::newRow("9") << "9" << QByteArray("9");
    QTest::newRow("10") << "10" << QByteArray(":");
    QTest::newRow("12") << "12" << QByteArray("<");
    QTest::newRow("15") << "15" << QByteArray("?");
    QTest::newRow("padded 7") << " 7 " << QByteArray("7");
    // 16 would be "@" by the same arithmetic; "X" lies above "?" too, so the decoder refuses it.
    QTest::newRow("16") << "16" << QByteArray("X");
    QTest::newRow("negative") << "-1" << QByteArray("X");
    QTest::newRow("letters") << "abc" << QByteArray("X");
    QTest::newRow("empty") << "" << QByteArray("X");
}

void TestPlayInfo::countsEncodeOneCharacterEach()
{
    // Counts 0..9 travel as their digit, 10..15 as the ASCII characters after "9", anything else as a refusable "X".
    QFETCH(QString, count);
    QFETCH(QByteArray, encoded);
    QCOMPARE(EncodeCount(count), encoded);
}

void TestPlayInfo::countAnswersDecodeOnlyWhenWellFormed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("humans");
    QTest::addColumn<int>("computers");
    QTest::newRow("2+3") << QByteArray("ThePlayersAre:23") << true << 2 << 3;
    QTest::newRow("12+3") << QByteArray("ThePlayersAre:<3") << true << 12 << 3;
    QTest::newRow("0+15") << QByteArray("ThePlayersAre:0?") << true << 0 << 15;
    // Two digits for 10 make 17 characters, which can't be split into counts unambiguously.
    QTest::newRow("old 10+2") << QByteArray("ThePlayersAre:102") << false << 0 << 0;
    QTest::newRow("short") << QByteArray("ThePlayersAre:2") << false << 0 << 0;
    // "@" and "/" are the direct neighbours of the accepted range "0" to "?".
    QTest::newRow("above ?") << QByteArray("ThePlayersAre:2@") << false << 0 << 0;
    QTest::newRow("below 0") << QByteArray("ThePlayersAre:/3") << false << 0 << 0;
    QTest::newRow("X") << QByteArray("ThePlayersAre:X3") << false << 0 << 0;
}

void TestPlayInfo::countAnswersDecodeOnlyWhenWellFormed()
{
    // A count answer is read only when it is 16 characters with both counts in "0".."?".
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    int humans = 0;
    int computers = 0;
    QCOMPARE(DecodeCountAnswer(text, &humans, &computers), ok);
    // For a refused text the outputs aren't checked, so the zeros in those rows are mere fillers.
    if (ok) {
        QTEST(humans, "humans");
        QTEST(computers, "computers");
    }
}

void TestPlayInfo::setupWordsAreRecognised_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isWord");
    QTest::newRow("ask") << QByteArray("ask:") << true;
    QTest::newRow("how many") << QByteArray("HowManyPlayers") << true;
    // The prefix alone decides here, even though this text is no readable count answer.
    QTest::newRow("answer prefix") << QByteArray("ThePlayersAre: lol") << true;
    QTest::newRow("ask with more") << QByteArray("ask: who?") << false;
    QTest::newRow("lower case") << QByteArray("howmanyplayers") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestPlayInfo::setupWordsAreRecognised()
{
    // Exactly the texts receivers act on as set-up words count as such.
    QFETCH(QByteArray, text);
    QFETCH(bool, isWord);
    QCOMPARE(IsSetupWord(text), isWord);
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestPlayInfo)
#include "tst_playinfo.moc"
