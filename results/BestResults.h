#pragma once

#include <QDateTime>
#include <QList>
#include <QString>


// One seat's result of a finished game.
struct BestResult {
    QDateTime when;
    QString name;
    int total = 0;
    bool computer = false;
    int seats = 0;

    bool operator==(const BestResult &o) const
    {
        return when == o.when && name == o.name && total == o.total && computer == o.computer && seats == o.seats;
    }
};

// The list of results of every finished game, kept in
// $XDG_DATA_HOME/Dobrant/best-results.txt. Two games may finish at the same
// moment in two processes: a lock file serialises them, and the file is only
// ever replaced whole, so a crash or a full disk leaves the old list.
class BestResultsStore {
public:
    // folder empty: the user's data folder.
    explicit BestResultsStore(const QString &folder = QString());

    QString filePath() const;

    // Reads the list. A file that cannot be read is set aside under a new name
    // and the list starts empty; *notice then says so (once: the file is gone).
    // Returns false only when the list could not be read and not set aside.
    bool load(QList<BestResult> *results, QString *notice);

    // Adds results under the lock and writes the list. False with *error set
    // when it could not; *notice as for load().
    bool add(const QList<BestResult> &results, QString *notice, QString *error);

    // The ten best, highest total first, earlier first among equal totals.
    static QList<BestResult> top(QList<BestResult> results, int count = 10);

private:
    bool loadUnlocked(QList<BestResult> *results, QString *notice);
    QString m_folder;
};

// Adds every seat's result of the finished game on the sheet to the list and
// remembers them as the last game's, for highlighting. Tells the user (through
// the message seam) when the list could not be read or written.
// results are a finished game's seats; their time is set here.
void RecordBestResults(QList<BestResult> results);
class Game;
QList<BestResult> BestResultsOf(const Game &game);

// Records every game that ends while context lives.
class QObject;
void FollowGameForBestResults(QObject *context);

// The entries of the last game this process recorded.
const QList<BestResult> &LastGameResults();
