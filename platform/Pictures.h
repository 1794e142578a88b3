#pragma once

#include <QImage>
#include <QString>

// Picture files are looked for relative to the current folder first, then in
// the folder of the program, then in the installed data folder, so the game
// works wherever it is started from.
QString FindPictureFile(const QString &relativePath);

// The folder looked in after the current one; empty means the program's own
// folder and the installed data folder. Tests use it to see what happens when a picture is missing.
void SetPictureFallbackFolder(const QString &folder);

// Loads a picture as 32-bit ARGB; throws std::runtime_error with a readable
// message when the file is missing or cannot be decoded.
QImage LoadPictureFile(const QString &relativePath);
