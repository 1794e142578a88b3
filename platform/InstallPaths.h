#pragma once

#include <QString>
#include <QStringList>

// Where an installed Dobrant keeps its parts. The program may run from its
// build folder (everything beside it) or from an install prefix P
// (P/bin, P/lib/dobrant, P/share/dobrant), wherever P is: the installed
// folders are found relative to the program, so a package unpacked into any
// folder works too.

// Folders to look in for "images/...", after the current folder.
QStringList DataFolders();

// Folders to look in for the game's translations (dobrant_de.qm ...): beside
// the program, then the installed data folder. Works before the application
// object exists, as --help needs it.
QStringList TranslationFolders();

// The full path of a loadable module (dobrant_sound, dobrant_ftp,
// dobrant_net): beside the program when it is there, else in the installed
// module folder.
QString ModulePath(const QString &name);

// The one folder to look for modules in; empty means beside the program, then
// the installed module folder. Tests use it to see what happens when a module
// is missing.
void SetModuleFolder(const QString &folder);
