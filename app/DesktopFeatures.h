#pragma once

#include <functional>

class QAccessibleEvent;
class QObject;

class QTableView;
class QWidget;
class MainWindow;

// What a desktop game offers beside the rules: keys for every action, names
// for screen readers, and the "Best Results" and "?" buttons. Everything here
// is cheap at start-up; the windows behind the buttons are built on first use.
void AddDesktopFeatures(MainWindow *form);

// The same for the score sheet, which is built with the first game.
void AddSheetFeatures(MainWindow *form, QTableView *sheet);

// Tells screen readers that a die (or, with -1, every die) was thrown, marked
// or unmarked.
void AnnounceDice(MainWindow *form, int die = -1);
// Tells screen readers that a control's name (its text) changed.
void AnnounceNameChange(QObject *object);
// Sees every announcement, also where no screen reader listens (as in tests).
void SetAnnouncementObserver(std::function<void(QAccessibleEvent *)> observer);

// Keys (app/Keyboard.cpp).
void AddKeys(MainWindow *form);
void AddSheetKeys(MainWindow *form, QTableView *sheet);

// Screen-reader names (app/Accessibility.cpp).
void NameControls(MainWindow *form);
void NameSheet(QTableView *sheet);

// The windows behind the new buttons and keys.
void ShowHelp(QWidget *parent);
void OpenSettings(MainWindow *form);
