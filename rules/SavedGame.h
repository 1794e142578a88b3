#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// Everything needed to put an unfinished game back exactly as it was.
struct SavedGame {
    int humans = 0;
    int computers = 0;
    QStringList humanNames;    // as set up, one per human seat
    QStringList computerNames; // one per computer seat
    bool network = false;      // a game of a network, each machine keeps its own sheet
    // How a network game was reached, so that Continue can reach it again.
    // Files written before these were kept read as LAN Play with no role.
    int playMode = 0;          // 1 LAN Play, 2 Internet Play; 0 for a game of one machine
    int role = -1;             // 0 Server, 1 Client, 2 Watch; -1 unknown
    QString inviteCode;        // Internet Play: the code served or typed (the file is the owner's alone)

    QStringList sheet;         // every cell of the sheet, row by row: 20 x (seats + 2)
    QVector<int> filledCells;  // likewise, 1 where a score was entered

    int currentPlayer = 0;
    int entryCount = 0;
    int nagCount = 0;
    int dice[5] = {0, 0, 0, 0, 0};
    int markedDice[5] = {0, 0, 0, 0, 0};
    int throwMarked = 0;
    int clickedCol = 0;
    int clickedRow = 0;
    int lastCol = 0;
    int lastRow = 0;
    int undoPending = 0;

    int throwCount = 0;
    int undoUsed = 0;
    int entryUndone = 0;
    int meter = 0;
    bool diceShown = false;
    bool throwEnabled = true;
    bool undoEnabled = false;
    bool sheetEnabled = true;
    QString throwCaption;

    bool computersPlay = false;
    bool casual = false;
    std::int32_t randomState = 1; // the dice generator: starting again throws no new dice

    qint64 serial = 0;            // counts the writes of this game

    int seats() const { return humans + computers; }
    bool operator==(const SavedGame &o) const;
};

// The file's bytes, and back. decode() checks every field and the digest;
// *why says what was wrong.
QByteArray EncodeSavedGame(const SavedGame &game);
bool DecodeSavedGame(const QByteArray &bytes, SavedGame *game, QString *why);

// The one saved game, $XDG_STATE_HOME/Dobrant/game.dobrant. Written whole:
// a temporary file beside it, every write checked, synced, then renamed over
// it, so that a crash at any moment leaves the old state or the new one.
class SavedGameFile {
public:
    // folder empty: the user's state folder.
    explicit SavedGameFile(const QString &folder = QString());

    static QString defaultFolder();
    QString filePath() const;

    // Whether anything is there under the file's name.
    bool exists() const;

    enum class ReadResult { None, Loaded, SetAside, Failed };
    // Reads the game. A file that is damaged, of an unknown kind or not a
    // regular file is never trusted: it is renamed aside (once: then it is
    // gone) and *notice says so.
    ReadResult read(SavedGame *game, QString *notice);

    // False with *error set when the game could not be written; the file
    // before it then stays as it was.
    bool write(const SavedGame &game, QString *error);

    // Removes the saved game; false with *error when it stays.
    bool discard(QString *error);

    // Temporary files of writes that never finished, older than a minute.
    void clearLeftovers();

private:
    bool setAside(const QString &why, QString *notice);
    QString m_folder;
};
