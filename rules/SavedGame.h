#pragma once

#include "rules/GameSnapshot.h"

#include <QByteArray>
#include <QString>

// Everything needed to put an unfinished game back exactly as it was: the
// game's values, and beside them how it was played. What the window showed
// follows from these.
struct SavedGame {
    GameSnapshot game;

    // How a network game was reached, so that Continue can reach it again.
    int playMode = 0;          // 1 LAN Play, 2 Internet Play; 0 for a game of one machine
    int role = -1;             // 0 Server, 1 Client, 2 Watch; -1 unknown
    QString inviteCode;        // Internet Play: the code served or typed (the file is the owner's alone)

    // The computer seats' choice of the set-up, for a game of one machine.
    bool computersPlay = false;
    bool casual = false;

    qint64 serial = 0;         // counts the writes of this game

    int seats() const { return game.seatCount(); }
    bool operator==(const SavedGame &o) const;
};

// The file's bytes, and back. The decoder checks the digest, every field
// and that the game is one the rules can reach (*why says what was wrong);
// it reads the files of earlier versions too, which kept the sheet's texts
// and the window's look: their numbers become the scores.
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
