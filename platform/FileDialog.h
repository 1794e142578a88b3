#pragma once

#include <QString>
#include <functional>

class QWidget;

// The picture open dialog goes through here, so that tests can answer it
// instead of blocking on a modal dialog. The handler returns the chosen
// path, or an empty text when the user cancelled.
using OpenFileHandler = std::function<QString(QWidget *parent, const QString &filter)>;

// Shows the open dialog with a filter in Qt's form ("Text (*.a *.b);;...").
QString ChooseOpenFile(QWidget *parent, const QString &filter);

// Replaces the handler; returns the previous one. An empty handler restores
// the real dialog.
OpenFileHandler SetOpenFileHandler(OpenFileHandler handler);

// The save dialog for files the program writes, behind a seam of its own.
// suggestedName is the file name offered first; its suffix is added to a
// name typed without one. Returns the chosen path, or empty on cancel.
using SaveFileHandler = std::function<QString(QWidget *parent, const QString &filter, const QString &suggestedName)>;

QString ChooseSaveFile(QWidget *parent, const QString &filter, const QString &suggestedName);
SaveFileHandler SetSaveFileHandler(SaveFileHandler handler);

// Turns a filter written as "Description|*.a;*.b|Description|*.c" into Qt's
// form. A description that ends in a parenthesised pattern list gets the
// real patterns there, as Qt reads them from the parentheses.
QString QtFileFilter(const QString &pairs);
