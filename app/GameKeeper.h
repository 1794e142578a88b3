#pragma once

#include "rules/SavedGame.h"
#include "rules/SavedGameWriter.h"

#include <QCoreApplication>
#include <QObject>

class QPushButton;
class MainWindow;

// Keeps the unfinished game in its file: written after every throw, mark,
// entry and Undo (by a writer thread: the game never waits for the disk),
// dropped when the game ends, a new one starts or the user presses Start. "Continue" on the start screen brings it back exactly.
// A game of a network comes back when this machine next creates or joins a
// game of the same seats.
// Asked when Start would drop an unfinished game.
inline QString StartDropsSavedGameText()
{
    return QCoreApplication::translate("GameKeeper", "Start a new game? The unfinished game will be lost.");
}

class GameKeeper : public QObject {
    Q_OBJECT
public:
    // folder empty: the user's state folder.
    explicit GameKeeper(MainWindow *form, const QString &folder = QString());

    QPushButton *Btn_Continue; // beside Start
    const SavedGameFile &File() const { return m_file; }
    // Writes and drops the file off the GUI thread, in the order of the steps.
    SavedGameWriter &Writer() { return m_writer; }

    void ContinueClick();

    // The game on the window as the file keeps it.
    SavedGame Capture() const;
    // What the last save wrote (the game as it stood at that step).
    const SavedGame &LastSaved() const { return m_lastSaved; }

private:
    QString StoredCellText(int col, int row) const;
    void Save();
    void Discard();
    void GameCreated(int humans, int computers);
    void Apply(const SavedGame &game);
    void Notify(const QString &text);
    void WriteFailed(const QString &what, const QString &error);
    // The file as the steps so far leave it: waits for the writer, which is idle but for a moment after a step.
    SavedGameFile::ReadResult ReadFile(SavedGame *game, QString *notice);

    MainWindow *m_form;
    SavedGameFile m_file;     // read here; never written here
    SavedGameWriter m_writer; // the same file
    qint64 m_serial = 0;
    SavedGame m_lastSaved;
    bool m_restoring = false;      // a saved game is being put back
    bool m_continuePending = false; // Continue of a network game: the next creation of its seats takes it
    bool m_computerEntry = false;  // the entry being saved is a computer seat's
    bool m_network = false;        // the game is one of a network
    bool m_saving = false;         // the game on the window is one to keep
    bool m_writeFailed = false;    // told once a run
};
