#pragma once

#include "rules/SavedGame.h"
#include "rules/SavedGameWriter.h"

#include <QCoreApplication>
#include <QObject>
#include <functional>

class ComputerSeatOptions;
class QPushButton;
class QWidget;
class StartScreen;

// Keeps the unfinished game in its file: written after every throw, mark,
// entry and Undo (by a writer thread: the game never waits for the disk),
// dropped when the game ends, a new one starts or the user presses Start.
// "Continue" on the start screen brings it back exactly. A game of a network
// comes back when this machine next creates or joins a game of the same seats.
// It follows the game model and its events only; the window gives it the few
// things of its own it needs (GameKeeperLink) and shows a restored game from
// the model's gameRestored().

// Asked when Start would drop an unfinished game.
inline QString StartDropsSavedGameText()
{
    return QCoreApplication::translate("GameKeeper", "Start a new game? The unfinished game will be lost.");
}

// How a network game was reached, as the set-up shows it.
struct NetworkPlace {
    int playMode = 1; // 1 LAN Play, 2 Internet Play
    int role = -1;    // 0 Server, 1 Client, 2 Watch; -1 unknown
    QString inviteCode;
};

// What the keeper asks of the window.
struct GameKeeperLink {
    QWidget *window = nullptr;    // its messages and questions belong to it
    StartScreen *start = nullptr; // Continue lies beside its Start
    std::function<ComputerSeatOptions *()> computerOptions; // the set-up's, built on use
    // Where the running network game was reached from.
    std::function<NetworkPlace()> networkPlace;
    // Whether the game being created is that of a network game this machine joins.
    std::function<bool()> joining;
    // Leaves the title for the set-up, sets it to Local Play with these
    // seats (humans first, then computers) and creates the game.
    std::function<void(const QVector<Seat> &seats)> createGame;
    // Leaves the title for the set-up of a network game like the saved one,
    // so that Create or Join makes its seats again.
    std::function<void(const SavedGame &game)> offerNetworkGame;
};

class GameKeeper : public QObject {
    Q_OBJECT
public:
    // folder empty: the user's state folder.
    explicit GameKeeper(const GameKeeperLink &link, QObject *parent, const QString &folder = QString());

    QPushButton *continueButton; // beside Start
    const SavedGameFile &File() const { return m_file; }
    // Writes and drops the file off the GUI thread, in the order of the steps.
    SavedGameWriter &Writer() { return m_writer; }

    void continueClicked();

    // The game as the file keeps it.
    SavedGame Capture() const;
    // What the last save wrote (the game as it stood at that step).
    const SavedGame &LastSaved() const { return m_lastSaved; }

private:
    void Save();
    void Discard();
    void GameCreated(int humans, int computers);
    bool Restore(const SavedGame &game);
    void Notify(const QString &text);
    void WriteFailed(const QString &what, const QString &error);
    // The file as the steps so far leave it: waits for the writer, which is idle but for a moment after a step.
    SavedGameFile::ReadResult ReadFile(SavedGame *game, QString *notice);

    GameKeeperLink m_link;
    SavedGameFile m_file;     // read here; never written here
    SavedGameWriter m_writer; // the same file
    qint64 m_serial = 0;
    SavedGame m_lastSaved;
    bool m_restoring = false;      // a saved game is being put back
    bool m_continuePending = false; // Continue of a network game: the next creation of its seats takes it
    bool m_saving = false;         // the game on the window is one to keep
    bool m_writeFailed = false;    // told once a run
};
