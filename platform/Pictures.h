#pragma once

#include <QImage>
#include <QString>

// Picture files are looked for relative to the current folder first, then in
// the folder of the program, so the game works wherever it is started from.
QString FindPictureFile(const QString &relativePath);

// Loads a picture as 32-bit ARGB; throws std::runtime_error with a readable
// message when the file is missing or cannot be decoded.
QImage LoadPictureFile(const QString &relativePath);
