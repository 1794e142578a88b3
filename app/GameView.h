#pragma once

#include <QRect>
#include <functional>

class QTableView;
class QWidget;

// The window that shows the game, as the features that follow the game see
// it: they learn the game from the model and its events, and ask the view
// only for where things show and for the throw's animation. The main window
// implements it.
class GameView {
public:
    // Plays a throw of dice already shaken in the game as a person's throw
    // plays: the sounds, and with pauseAfterSound the pause after the throw
    // sound. land() makes the throw count in the game; it is called when the
    // animation is over (at once without a pause), and not at all when the
    // game goes meanwhile. The view shows the dice that landed.
    virtual void AnimateThrow(bool pauseAfterSound, std::function<void()> land) = 0;
    // A throw waits out its pause: the game moves on once it has landed.
    virtual bool ThrowPending() const = 0;

    // The window, and the page its game's controls lie on.
    virtual QWidget *GameWindow() = 0;
    virtual QWidget *GamePage() = 0;
    // The controls a person plays a turn with; the sheet is null before the first game.
    virtual QWidget *ThrowControl() = 0;
    virtual QWidget *UndoControl() = 0;
    virtual QWidget *DieControl(int die) = 0;
    virtual QTableView *SheetControl() = 0;
    // Where the line saying whose turn it is goes, on the game page.
    virtual QRect PromptLineRect() const = 0;

protected:
    ~GameView() = default;
};
