#pragma once

#include <functional>

class QAccessibleEvent;
class QObject;

class QTableView;
class QWidget;
class TForm2;

// What a desktop game offers beside the rules: keys for every action, names
// for screen readers, and the "Best Results" and "?" buttons. Everything here
// is cheap at start-up; the windows behind the buttons are built on first use.
void AddDesktopFeatures(TForm2 *form);

// The same for the score sheet, which is built with the first game.
void AddSheetFeatures(TForm2 *form, QTableView *sheet);

// Tells screen readers that a die (or, with -1, every die) was thrown, marked
// or unmarked.
void AnnounceDice(TForm2 *form, int die = -1);
// Tells screen readers that a control's name (its text) changed.
void AnnounceNameChange(QObject *object);
// Sees every announcement, also where no screen reader listens (as in tests).
void SetAnnouncementObserver(std::function<void(QAccessibleEvent *)> observer);

// Controls behind the set-up or the start screen take no focus (app/FocusCover.cpp).
void KeepCoveredControlsOutOfFocus(TForm2 *form);

// Keys (app/Keyboard.cpp).
void AddKeys(TForm2 *form);
void AddSheetKeys(TForm2 *form, QTableView *sheet);

// Screen-reader names (app/Accessibility.cpp).
void NameControls(TForm2 *form);
void NameSheet(QTableView *sheet);

// The two windows behind the new buttons and keys.
void ShowHelp(QWidget *parent);
