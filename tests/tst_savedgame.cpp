// The unfinished game kept in its file: the file refuses damage and special
// files, and on the real window Continue brings a game back exactly, while
// Start, New Game and the game's end drop it.
#include "GameFixture.h"
#include "StrategyTestSupport.h"

#include "app/ComputerSeat.h"
#include "app/GameKeeper.h"
#include "platform/ImageView.h"
#include "platform/RadioGroup.h"
#include "players/ComputerSeatOptions.h"
#include "players/StartScreen.h"
#include "rules/SavedGame.h"
#include "rules/DiceGenerator.h"
#include "rules/Game.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

SavedGame SampleGame()
{
    // Ann has entered 3 in the ones; the computer seat is to throw.
    SavedGame g;
    GameSnapshot &s = g.game;
    s.seats = {Seat{QStringLiteral("Ann"), SeatKind::Human}, Seat{QStringLiteral("Comp. 1"), SeatKind::Computer}};
    s.scores = {QVector<int>(20, -1), QVector<int>(20, -1)};
    s.scores[0][1] = 3;
    s.currentSeat = 1;
    s.entriesMade = 1;
    const int dice[5] = {1, 1, 1, 4, 5};
    std::copy(dice, dice + 5, s.dice);
    s.lastCol = 2;
    s.lastRow = 1;
    s.randomState = 12345;
    return g;
}

const QByteArray Version1 = "Dobrant saved game 1\n";
const QByteArray Version2 = "Dobrant saved game 2\n";

// The bytes of a file whose digest matches a changed body.
QByteArray Resealed(QByteArray body, const QByteArray &header = Version2)
{
    return header + body + "sha256 " + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "\n";
}

QByteArray BodyOf(const QByteArray &file)
{
    const qsizetype start = file.indexOf('\n') + 1;
    return file.mid(start, file.indexOf('\n', start) + 1 - start);
}

// SampleGame() as the first version of the file kept it: the sheet's texts
// (names, labels, centred numbers, sums) and the window's look.
QJsonObject Version1Sample()
{
    QJsonArray sheet;
    QJsonArray filled;
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 4; ++col) {
            QString text = EmptyCell;
            if (row == 0 && col >= 2)
                text = CentreText(col == 2 ? "Ann" : "Comp. 1");
            else if (col < 2 && row > 0)
                text = QStringLiteral(" Label");
            else if (row == 1 && col == 2)
                text = CentreText("3");
            else if (row == 7 && col == 2)
                text = CentreText("3");
            filled.append(row == 1 && col == 2 ? 1 : 0);
            sheet.append(text);
        }
    return QJsonObject{
        {"humans", 1}, {"computers", 1}, {"humanNames", QJsonArray{"Ann"}}, {"computerNames", QJsonArray{"Comp. 1"}},
        {"network", false}, {"sheet", sheet}, {"filledCells", filled}, {"currentPlayer", 1}, {"entryCount", 1},
        {"nagCount", 0}, {"dice", QJsonArray{1, 1, 1, 4, 5}}, {"markedDice", QJsonArray{0, 0, 0, 0, 0}},
        {"throwMarked", 0}, {"clicked", QJsonArray{2, 1}}, {"last", QJsonArray{2, 1}}, {"undoPending", 0},
        {"throwCount", 0}, {"undoUsed", 0}, {"entryUndone", 0}, {"meter", 0}, {"diceShown", true},
        {"throwEnabled", true}, {"undoEnabled", true}, {"sheetEnabled", false}, {"throwCaption", CentreText("Comp. 1")},
        {"computersPlay", false}, {"casual", false}, {"randomState", 12345}, {"serial", 4}};
}

QByteArray Version1File(const QJsonObject &o)
{
    return Resealed(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n', Version1);
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QStringList AsideFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("game.dobrant.damaged-*")}, QDir::Files | QDir::System);
}

QString StateFolder()
{
    return SavedGameFile::defaultFolder();
}

// Whether the game's file is there once the writer has done what the steps so far asked.
bool OnDisk(GameFixture &fx)
{
    fx.form->gameKeeper->Writer().waitUntilIdle();
    return fx.form->gameKeeper->File().exists();
}

void ClearState()
{
    QDir(StateFolder()).removeRecursively();
}

// What the window shows of the game, beyond what the file keeps.
struct Shown {
    QList<QImage> dice;
    QList<bool> diceVisible;
    int meter = 0;
    QString throwCaption;
    bool throwEnabled = false;
    bool undoEnabled = false;
    bool sheetEnabled = false;
    QStringList sheet; // every cell's text, row by row
    bool operator==(const Shown &) const = default;
};

Shown ShownOn(const MainWindow *form)
{
    Shown s;
    for (ImageView *die : form->diceViews) {
        s.dice << die->image();
        s.diceVisible << !die->isHidden();
    }
    s.meter = form->Meter();
    s.throwCaption = form->throwButton->text();
    s.throwEnabled = form->throwButton->isEnabled();
    s.undoEnabled = form->undoButton->isEnabled();
    s.sheetEnabled = form->sheetView->isEnabled();
    for (int row = 0; row < form->sheetModel->rows(); ++row)
        for (int col = 0; col < form->sheetModel->columns(); ++col)
            s.sheet << form->sheetModel->text(col, row);
    return s;
}

void MarkDie(GameFixture &fx, int die)
{
    QTest::mouseClick(fx.form->diceViews[die], Qt::LeftButton);
}

} // namespace

class TestSavedGame : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QVERIFY(PrepareComputerSeatTest(m_config));
        QVERIFY(StateFolder().contains(QLatin1String("test-state")) || qEnvironmentVariableIsSet("XDG_STATE_HOME"));
    }

    void init() { ClearState(); }

    void fileKeepsEveryField()
    {
        // What is written is read back field for field, and a second write replaces the first whole.
        QTemporaryDir dir;
        SavedGameFile file(dir.path());
        SavedGame a = SampleGame();
        QString error;
        QVERIFY2(file.write(a, &error), qPrintable(error));
        a.serial = 7;
        a.game.throwsMade = 1;
        a.game.marked[3] = 1;
        a.game.throwMarked = 1;
        a.game.reminders = 2;
        a.game.seats[0].name = QString(5000, QChar(0x00e9)); // a long name of any letters is no damage
        a.game.seats << Seat{QStringLiteral("Bo"), SeatKind::Remote};
        a.game.scores << QVector<int>(20, -1);
        a.computersPlay = true;
        a.casual = true;
        QVERIFY2(file.write(a, &error), qPrintable(error));
        SavedGame back;
        QString notice;
        QCOMPARE(file.read(&back, &notice), SavedGameFile::ReadResult::Loaded);
        QVERIFY(notice.isEmpty());
        QVERIFY(back == a);
        QVERIFY(back.game == a.game);
        QCOMPARE(back.serial, 7);
        QCOMPARE(back.game.seats[2].kind, SeatKind::Remote);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"game.dobrant"});
        // The code of an Internet game is in it: the file is its owner's alone.
        QCOMPARE(QFileInfo(file.filePath()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFileDevice::Permissions());
    }

    void gameSnapshotRoundTrip()
    {
        // The model's snapshot, put back into a game, is that game again; one that no game can be is refused untouched.
        Game game;
        game.start({Seat{"Ann", SeatKind::Human}, Seat{"Bo", SeatKind::Human}}, false);
        game.throwDice();
        game.enter(0, 12);
        game.throwDice();
        game.toggleMark(2);
        const GameSnapshot taken = game.snapshot();
        QVERIFY2(taken.fault().isEmpty(), qPrintable(taken.fault()));
        Game other;
        QSignalSpy restored(&other, &GameEvents::gameRestored);
        QVERIFY(other.restore(taken));
        QCOMPARE(restored.count(), 1);
        QVERIFY(other.snapshot() == taken);
        QCOMPARE(other.score(0, 12), game.score(0, 12));
        QVERIFY(other.isFilled(0, 12) && other.isMarked(2) && other.throwsMade() == 1 && other.currentSeat() == 1);
        QCOMPARE(other.seatNames(), (QStringList{"Ann", "Bo"}));

        GameSnapshot wrong = taken;
        wrong.entriesMade = 2; // one entry on the sheet
        QVERIFY(!wrong.fault().isEmpty());
        QVERIFY(!other.restore(wrong));
        QCOMPARE(restored.count(), 1);
        QVERIFY(other.snapshot() == taken);
    }

    void howANetworkGameWasReachedIsKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<int>("playMode");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("code");
        SavedGame g = SampleGame();
        g.game.network = true;
        g.playMode = 2;
        g.role = 0;
        g.inviteCode = QStringLiteral("K7QM-2XPD-9RVA-H4TN");
        const QByteArray body = BodyOf(EncodeSavedGame(g));
        QTest::newRow("kept") << Resealed(body) << true << 2 << 0 << g.inviteCode;
        QByteArray badMode = body;
        badMode.replace("\"playMode\":2", "\"playMode\":7");
        QTest::newRow("no such mode") << Resealed(badMode) << false << 0 << 0 << QString();
        QByteArray badRole = body;
        badRole.replace("\"role\":0", "\"role\":\"0\"");
        QTest::newRow("a role that is no number") << Resealed(badRole) << false << 0 << 0 << QString();
        QByteArray noRole = body;
        noRole.replace("\"role\":0,", "");
        QTest::newRow("a role left out") << Resealed(noRole) << false << 0 << 0 << QString();
        // The first version's files are read with them, and from before them as LAN Play of no known role.
        QJsonObject older = Version1Sample();
        older["network"] = true;
        QJsonObject withFields = older;
        withFields["playMode"] = 2;
        withFields["role"] = 1;
        withFields["inviteCode"] = g.inviteCode;
        QTest::newRow("first version") << Version1File(withFields) << true << 2 << 1 << g.inviteCode;
        QTest::newRow("first version, before these fields") << Version1File(older) << true << 1 << -1 << QString();
    }

    void howANetworkGameWasReachedIsKept()
    {
        // The mode, role and code of a network game are read back.
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reads);
        SavedGame back;
        QString why;
        QCOMPARE(DecodeSavedGame(bytes, &back, &why), reads);
        if (!reads)
            return;
        QFETCH(int, playMode);
        QFETCH(int, role);
        QFETCH(QString, code);
        QVERIFY(back.game.network);
        QCOMPARE(back.playMode, playMode);
        QCOMPARE(back.role, role);
        QCOMPARE(back.inviteCode, code);
    }

    void firstVersionFileIsConverted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reads");
        const QJsonObject good = Version1Sample();
        QTest::newRow("as written") << Version1File(good) << true;
        const auto withCell = [&](int index, const QJsonValue &text, int filled) {
            QJsonObject o = good;
            QJsonArray sheet = o["sheet"].toArray();
            QJsonArray cells = o["filledCells"].toArray();
            sheet[index] = text;
            cells[index] = filled;
            o["sheet"] = sheet;
            o["filledCells"] = cells;
            return Version1File(o);
        };
        QTest::newRow("a filled cell holding no number") << withCell(1 * 4 + 2, "  three ", 1) << false;
        QTest::newRow("a filled cell left blank") << withCell(1 * 4 + 2, EmptyCell, 1) << false;
        QTest::newRow("a number in a cell not filled") << withCell(2 * 4 + 2, CentreText("4"), 0) << false;
        QTest::newRow("a score no dice make") << withCell(1 * 4 + 2, CentreText("7"), 1) << false;
        QTest::newRow("a label cell filled") << withCell(1 * 4 + 0, CentreText("3"), 1) << false;
        QJsonObject noMeter = good;
        noMeter.remove("meter");
        QTest::newRow("the meter left out") << Version1File(noMeter) << false;
        QJsonObject badCaption = good;
        badCaption["throwCaption"] = 5;
        QTest::newRow("a caption that is no text") << Version1File(badCaption) << false;
    }

    void firstVersionFileIsConverted()
    {
        // A file of the first version is still read: its numbers become the scores, three blanks an empty cell;
        // a cell that cannot be read so sets the file aside with the usual notice.
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reads);
        QTemporaryDir dir;
        SavedGameFile file(dir.path());
        QVERIFY(WriteFile(file.filePath(), bytes));
        SavedGame back;
        QString notice;
        const auto result = file.read(&back, &notice);
        if (!reads) {
            QCOMPARE(result, SavedGameFile::ReadResult::SetAside);
            QVERIFY2(notice.contains(file.filePath()) && notice.contains("set aside"), qPrintable(notice));
            QCOMPARE(AsideFiles(dir.path()).size(), 1);
            return;
        }
        QCOMPARE(result, SavedGameFile::ReadResult::Loaded);
        SavedGame expected = SampleGame();
        expected.game.clickedCol = 2;
        expected.game.clickedRow = 1;
        expected.serial = 4;
        QVERIFY(back.game == expected.game);
        QVERIFY(back == expected);
        // Written again, it is a file of the current version.
        QString error;
        QVERIFY(file.write(back, &error));
        QFile f(file.filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        QVERIFY(now.startsWith(Version2));
        QVERIFY(!now.contains("sheet") && !now.contains("meter") && !now.contains("throwCaption"));
    }

    void damagedFileIsSetAsideOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = EncodeSavedGame(SampleGame());
        const QByteArray body = BodyOf(good);
        const auto changed = [&](const char *from, const char *to) {
            QByteArray b = body;
            if (!b.contains(from))
                qFatal("the sample has no %s", from);
            return Resealed(b.replace(from, to));
        };
        QByteArray flipped = good;
        flipped[flipped.indexOf("\"turn\"") + 7] = '0';
        QTest::newRow("cut short") << good.left(good.size() / 2);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a byte changed") << flipped;
        QTest::newRow("unknown version") << QByteArray(good).replace("game 2", "game 9");
        QTest::newRow("seat out of range, resealed") << changed("\"turn\":1", "\"turn\":5");
        QTest::newRow("four dice, resealed") << changed("\"dice\":[1,1,1,4,5]", "\"dice\":[1,1,1,4]");
        QTest::newRow("a sum row filled, resealed") << changed("[-1,3,-1,-1,-1,-1,-1,-1", "[-1,3,-1,-1,-1,-1,-1,9");
        QTest::newRow("a score no dice make, resealed") << changed("[-1,3,", "[-1,7,");
        QTest::newRow("more entries than the sheet holds, resealed") << changed("\"entries\":1", "\"entries\":2");
        QTest::newRow("an unknown seat kind, resealed") << changed("\"kind\":\"computer\"", "\"kind\":\"robot\"");
        QTest::newRow("a field of no version, resealed") << changed("\"casual\":false", "\"casual\":false,\"meter\":0");
        QTest::newRow("a marked die with no throw, resealed") << changed("\"marks\":[0,0,0,0,0]", "\"marks\":[0,1,0,0,0]");
        QTest::newRow("binary") << QByteArray(5000, '\xff');
    }

    void damagedFileIsSetAsideOnce()
    {
        // A damaged or unknown file is never trusted: it is renamed aside with a notice, and the next read finds nothing.
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        SavedGameFile file(dir.path());
        QVERIFY(WriteFile(file.filePath(), bytes));
        SavedGame back;
        QString notice;
        QCOMPARE(file.read(&back, &notice), SavedGameFile::ReadResult::SetAside);
        QVERIFY2(notice.contains(file.filePath()) && notice.contains("set aside"), qPrintable(notice));
        QVERIFY(!file.exists());
        const QStringList aside = AsideFiles(dir.path());
        QCOMPARE(aside.size(), 1);
        QFile kept(dir.path() + "/" + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes); // set aside as it was, for a look
        notice.clear();
        QCOMPARE(file.read(&back, &notice), SavedGameFile::ReadResult::None);
        QVERIFY(notice.isEmpty());
    }

    void specialFilesAreNeverOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("symbolic link") << "link";
        QTest::newRow("folder") << "folder";
    }

    void specialFilesAreNeverOpened()
    {
        // A pipe, a link or a folder under the file's name is set aside at once: reading it would block or follow it.
        QFETCH(QString, kind);
        QTemporaryDir dir;
        SavedGameFile file(dir.path());
        const QByteArray path = QFile::encodeName(file.filePath());
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (kind == "link") {
            const QString target = dir.path() + "/elsewhere";
            QVERIFY(WriteFile(target, EncodeSavedGame(SampleGame())));
            QVERIFY(QFile::link(target, file.filePath()));
        } else {
            QVERIFY(QDir().mkdir(file.filePath()));
        }
        QElapsedTimer clock;
        clock.start();
        SavedGame back;
        QString notice;
        QCOMPARE(file.read(&back, &notice), SavedGameFile::ReadResult::SetAside);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(notice.contains("not a regular file"));
        QVERIFY(!file.exists());
        // A good game written afterwards is read as usual.
        QString error;
        QVERIFY2(file.write(SampleGame(), &error), qPrintable(error));
        QCOMPARE(file.read(&back, &notice), SavedGameFile::ReadResult::Loaded);
    }

    void failedWriteKeepsTheOldGame()
    {
        // A write that cannot be made says where and why, and leaves neither a half file nor a temporary one.
        QTemporaryDir dir;
        SavedGameFile file(dir.path() + "/state");
        QString error;
        QVERIFY(file.write(SampleGame(), &error));
        // The folder's place taken by a file: nothing can be written in it.
        SavedGameFile blocked(dir.path() + "/state/game.dobrant/x");
        QVERIFY(!blocked.write(SampleGame(), &error));
        QVERIFY2(error.contains(dir.path()), qPrintable(error));
        SavedGame back;
        QString notice;
        QCOMPARE(file.read(&back, &notice), SavedGameFile::ReadResult::Loaded);
        QVERIFY(back == SampleGame());
        QCOMPARE(QDir(dir.path() + "/state").entryList(QDir::Files), QStringList{"game.dobrant"});
    }

    void leftoversOfCutWritesAreCleared()
    {
        // A temporary file that a kill left behind goes once it is a minute old; a fresh one may be a write under way.
        QTemporaryDir dir;
        SavedGameFile file(dir.path());
        QVERIFY(WriteFile(dir.path() + "/game.dobrant.Ab12Cd", "half"));
        QVERIFY(WriteFile(dir.path() + "/game.dobrant.Xy34Zw", "half"));
        const QByteArray old = QFile::encodeName(dir.path() + "/game.dobrant.Ab12Cd");
        struct timeval times[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
        QCOMPARE(::utimes(old.constData(), times), 0);
        file.clearLeftovers();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"game.dobrant.Xy34Zw"});
    }

    void continueBringsTheGameBack_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("after the game's first throw") << "first";
        QTest::newRow("marks after a throw") << "marks";
        QTest::newRow("after an entry") << "entry";
        QTest::newRow("after Undo") << "undo";
        QTest::newRow("after the third throw") << "third";
    }

    void continueBringsTheGameBack()
    {
        // A game left by Close comes back by Continue exactly: sheet, dice and marks, meter, turn, Undo, and the dice still to come.
        QFETCH(QString, moment);
        SavedGame kept;
        Shown shown;
        QList<int> nextDice;
        {
            GameFixture fx;
            QVERIFY(!fx.form->gameKeeper->continueButton->isVisible());
            fx.form->muteCheck->setChecked(true);
            QTest::mouseClick(fx.form->setupPanel->startScreen->startButton, Qt::LeftButton);
            fx.create("2", "0");
            fx.throwDice();
            if (moment != "first") {
                fx.press(2, 12); // seat 0 enters, seat 1's turn
                fx.throwDice();
            }
            if (moment == "first") {
            } else if (moment == "marks") {
                MarkDie(fx, 1);
                MarkDie(fx, 3);
            } else if (moment == "entry") {
                fx.press(3, 5);
            } else if (moment == "undo") {
                fx.press(3, 5);
                QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
            } else {
                fx.throwDice();
                MarkDie(fx, 0);
                fx.throwDice();
            }
            kept = fx.form->gameKeeper->Capture();
            shown = ShownOn(fx.form.get());
            const std::int32_t state = RandomState;
            for (int i = 0; i < 5; ++i)
                nextDice << RandomUpTo(6);
            RandomState = state;
            QTest::mouseClick(fx.form->closeButton, Qt::LeftButton); // Close: the game is kept
            QVERIFY(!fx.form->isVisible());
        }
        RandomState = 99; // another run, another seed

        GameFixture fx;
        QVERIFY(fx.form->gameKeeper->continueButton->isVisible());
        // Beside Start, on its line, clear of the title and credits.
        StartScreen *start = fx.form->setupPanel->startScreen;
        QCOMPARE(fx.form->gameKeeper->continueButton->y(), start->startButton->y());
        QVERIFY(fx.form->gameKeeper->continueButton->x() > start->startButton->geometry().right());
        QVERIFY(start->rect().contains(fx.form->gameKeeper->continueButton->geometry()));
        QTest::mouseClick(fx.form->gameKeeper->continueButton, Qt::LeftButton);
        QVERIFY2(fx.form->setupPanel->isHidden(), qPrintable(fx.messages.texts.join("|")));
        QVERIFY(fx.form->sheetView->isVisible());
        QVERIFY(fx.messages.texts.isEmpty());
        QVERIFY(fx.form->gameKeeper->Capture() == kept);
        QVERIFY(ShownOn(fx.form.get()) == shown);
        QCOMPARE(fx.form->setupPanel->humansEdit->text(), QStringLiteral("2"));

        // The game goes on where it was: the next throw shows the dice the first run would have thrown.
        if (moment == "undo") {
            // The entry taken back is made again elsewhere, and counts once.
            fx.press(3, 6);
            QCOMPARE(theGame().currentSeat(), 0);
            QCOMPARE(theGame().entriesMade(), 2);
            QVERIFY(theGame().isFilled(1, 6) && !theGame().isFilled(1, 5));
        } else if (moment != "third") {
            const bool marked = moment == "marks";
            const DiceValues before = theGame().dice();
            fx.throwDice();
            DiceValues expected = before;
            int k = 0;
            for (int i = 0; i < 5; ++i)
                if (!marked || i == 1 || i == 3)
                    expected[i] = nextDice[k++];
            QVERIFY(theGame().dice() == expected);
        } else {
            fx.throwDice(); // a fourth press: the reminder, no throw
            QCOMPARE(fx.messages.take(), QStringList{"That's it! You have to enter the result somewhere!"});
        }
    }

    void startNewGameAndTheEndDropTheGame()
    {
        // Start begins afresh once the player says so, New Game starts over, the game's end leaves nothing to continue; Close keeps it.
        {
            GameFixture fx;
            fx.form->muteCheck->setChecked(true);
            QTest::mouseClick(fx.form->setupPanel->startScreen->startButton, Qt::LeftButton);
            fx.create("1", "0");
            QVERIFY(!OnDisk(fx)); // nothing done yet
            fx.throwDice();
            QVERIFY(OnDisk(fx));
            fx.form->newGameChoice->setItemIndex(0);
            QTest::mouseClick(fx.form->newGameButton, Qt::LeftButton); // New Game, same players
            QVERIFY(!OnDisk(fx));
            fx.throwDice();
            QVERIFY(OnDisk(fx));
            fx.form->newGameChoice->setItemIndex(1);
            QTest::mouseClick(fx.form->newGameButton, Qt::LeftButton); // New Game, new players
            QVERIFY(!OnDisk(fx));
            fx.create("1", "0");
            fx.throwDice();
            QVERIFY(OnDisk(fx));
        }
        {
            GameFixture fx;
            QVERIFY(fx.form->gameKeeper->continueButton->isVisible());
            // Start asks first: No keeps the title and the game.
            fx.messages.answer = false;
            QTest::mouseClick(fx.form->setupPanel->startScreen->startButton, Qt::LeftButton);
            QCOMPARE(fx.messages.questions, QStringList{StartDropsSavedGameText()});
            QVERIFY(fx.form->gameKeeper->File().exists());
            QVERIFY(fx.form->setupPanel->startScreen->isVisible());
            QVERIFY(fx.form->gameKeeper->continueButton->isVisible());
            fx.messages.answer = true;
            QTest::mouseClick(fx.form->setupPanel->startScreen->startButton, Qt::LeftButton); // Start
            QVERIFY(!OnDisk(fx));
            QVERIFY(fx.form->gameKeeper->continueButton->isHidden());
            fx.form->muteCheck->setChecked(true);
            fx.create("1", "0");
            const QList<int> rows = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};
            for (int row : rows) {
                fx.throwDice();
                QVERIFY(OnDisk(fx));
                fx.press(2, row);
            }
            QCOMPARE(fx.messages.take(), QStringList{"The Game Is Over!"});
            QVERIFY(!OnDisk(fx));
        }
        GameFixture fx;
        QVERIFY(fx.form->gameKeeper->continueButton->isHidden());
    }

    void computerSeatPlaysOnAfterContinue()
    {
        // A game left during a computer seat's turn goes on by itself after Continue, at the strength chosen then.
        {
            GameFixture fx;
            fx.form->computerSeat->StepDelayMs = 3600000; // the computer seat does not start before Close
            fx.form->muteCheck->setChecked(true);
            QTest::mouseClick(fx.form->setupPanel->startScreen->startButton, Qt::LeftButton);
            fx.form->computerSeat->Options->ComputersPlay->setChecked(true);
            fx.form->computerSeat->Options->Strength->setCurrentIndex(1);
            fx.create("1", "1");
            fx.throwDice();
            fx.press(2, 16);
            QCOMPARE(theGame().currentSeat(), 1);
            fx.form->close();
        }
        GameFixture fx;
        fx.form->computerSeat->Options->ComputersPlay->setChecked(false);
        fx.form->computerSeat->Options->Strength->setCurrentIndex(0);
        fx.form->computerSeat->StepDelayMs = 0;
        QTest::mouseClick(fx.form->gameKeeper->continueButton, Qt::LeftButton);
        QVERIFY(fx.form->computerSeat->Options->computersPlay());
        QVERIFY(fx.form->computerSeat->Options->casual());
        QTRY_COMPARE_WITH_TIMEOUT(theGame().currentSeat(), 0, 20000);
        QCOMPARE(theGame().entriesMade(), 2);
        QVERIFY(theGame().isFilled(0, 16));
        int filled = 0;
        for (int row = 1; row < 17; ++row)
            filled += theGame().isFilled(1, row);
        QCOMPARE(filled, 1);
    }

    void failedSaveIsToldOnce()
    {
        // A state folder that cannot be made: the first step says once that the game cannot be kept, and play goes on.
        const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
        const auto restore = qScopeGuard([&] { qputenv("XDG_STATE_HOME", stateHome); });
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.path() + "/Dobrant", "a file where the folder should be"));
        qputenv("XDG_STATE_HOME", dir.path().toLocal8Bit());
        GameFixture fx;
        fx.form->muteCheck->setChecked(true);
        QTest::mouseClick(fx.form->setupPanel->startScreen->startButton, Qt::LeftButton);
        fx.create("1", "0");
        fx.throwDice();
        fx.press(2, 1);
        fx.throwDice();
        QTRY_COMPARE(fx.messages.texts.size(), 1);
        QVERIFY2(fx.messages.texts.first().startsWith("The game could not be saved for later: "),
                 qPrintable(fx.messages.texts.first()));
        QVERIFY2(fx.messages.texts.first().contains(dir.path()), qPrintable(fx.messages.texts.first()));
        fx.form->gameKeeper->Writer().waitUntilIdle();
        QCoreApplication::processEvents();
        QCOMPARE(fx.messages.texts.size(), 1);
        QCOMPARE(theGame().entriesMade(), 1);
        QCOMPARE(fx.form->throwCount, 1);
    }

    void damagedGameGivesANoticeAtContinue()
    {
        // Continue on a damaged file says so once, sets the file aside and leaves the title as it was.
        QDir().mkpath(StateFolder());
        QVERIFY(WriteFile(StateFolder() + "/game.dobrant", "Dobrant saved game 1\n{\"humans\":"));
        GameFixture fx;
        QVERIFY(fx.form->gameKeeper->continueButton->isVisible());
        QTest::mouseClick(fx.form->gameKeeper->continueButton, Qt::LeftButton);
        const QStringList texts = fx.messages.take();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().contains("set aside"), qPrintable(texts.first()));
        QVERIFY(fx.form->gameKeeper->continueButton->isHidden());
        QVERIFY(fx.form->setupPanel->startScreen->isVisible());
        QCOMPARE(AsideFiles(StateFolder()).size(), 1);
    }

    void continueTakesAFirstVersionFile()
    {
        // A game kept by the first version comes back by Continue: its scores on the sheet, the look following from them.
        QDir().mkpath(StateFolder());
        QVERIFY(WriteFile(StateFolder() + "/game.dobrant", Version1File(Version1Sample())));
        GameFixture fx;
        fx.form->muteCheck->setChecked(true);
        QTest::mouseClick(fx.form->gameKeeper->continueButton, Qt::LeftButton);
        QVERIFY2(fx.form->setupPanel->isHidden(), qPrintable(fx.messages.texts.join("|")));
        QVERIFY(fx.messages.texts.isEmpty());
        QCOMPARE(fx.cell(2, 1), CentreText("3"));
        QCOMPARE(fx.cell(2, 0), CentreText("Ann"));
        QVERIFY(fx.cell(2, 7) != EmptyCell); // Ann's sums show once she has entered
        QCOMPARE(fx.cell(3, 7), EmptyCell);
        QCOMPARE(fx.form->Meter(), 0);
        QCOMPARE(fx.form->throwButton->text(), CentreText("Comp. 1"));
        QVERIFY(fx.form->throwButton->isEnabled() && fx.form->undoButton->isEnabled());
        QVERIFY(!fx.form->sheetView->isEnabled());
        QVERIFY(fx.form->diceViews[0]->isVisible());
        // Played on, it is kept in the current version.
        fx.throwDice();
        fx.form->gameKeeper->Writer().waitUntilIdle();
        QFile f(StateFolder() + "/game.dobrant");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith(Version2));
        QCOMPARE(fx.form->gameKeeper->LastSaved().serial, 5);
    }
};

QTEST_MAIN(TestSavedGame)
#include "tst_savedgame.moc"
