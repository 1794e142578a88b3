#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// The files the game keeps for itself (best results, the strategy table, the
// saved settings) are opened only when they are plain files: a FIFO or a
// device left at one of their paths would otherwise block the program on
// open or read for good.

// Opens path for reading into file when it is a regular file (symbolic links
// followed). false, with why set ("is not a regular file", or the system's
// reason), when it is anything else or cannot be opened.
bool OpenRegularFile(QFile &file, const QString &path, QString *why = nullptr);

// true when something other than a regular file stands at path.
bool IsSpecialFile(const QString &path);

// Removes files in folder whose names match one of the wildcard patterns and
// that were last changed at least minAgeSeconds ago: the temporary files and
// lock leftovers of a run that was killed half way through a write.
// Returns how many it removed.
int ClearLeftovers(const QString &folder, const QStringList &patterns, int minAgeSeconds = 60);
