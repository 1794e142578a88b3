#pragma once

// Features that follow the game learn it from the model (rules/Game.h) and
// its signals; the build marks their sources so that this header stays out.
#ifdef DOBRANT_FOLLOWS_THE_MODEL
#error "this source follows the game model and its events; it must not include the main window"
#endif

#include "app/GameView.h"
#include "net/PlayHost.h"
#include "platform/BuiltOnUse.h"

#include <QImage>
#include <QWidget>
#include <functional>

class ChatButton;
class ComputerSeat;
class GameKeeper;
struct GameKeeperLink;
class HintButton;
class PromptLine;
class ReviewButton;
class ImageView;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableView;
class QTimer;
class RadioGroup;
class SheetModel;
class SetupPanel;

// The main window: two pages that never show together, the set-up (with the
// start screen) and the game (score sheet, five dice, the throw button).
class MainWindow : public QWidget, public PlayHost, public PartGroup, public GameView {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The game's page: every control of the game lies on it, and it shows
    // exactly while the set-up does not.
    QWidget *gamePage;

    // Controls, in the order they lie from back to front.
    ImageView *backgroundView;        // background
    QLabel *topStrip;             // invisible strip along the top
    QPushButton *undoButton;
    QCheckBox *muteCheck;
    QPushButton *throwButton;
    QWidget *newGamePanel;
    RadioGroup *newGameChoice;    // "Same players" / "New players"
    ImageView *markView;        // the mark picture, hidden
    QProgressBar *throwMeter; // throw meter
    ImageView *diceViews[5];
    QTableView *sheetView;         // null until the first game is created
    QTableView *EnsureSheetView();    // sheetView, built on first use
    QPushButton *newGameButton;       // "New Game"
    QPushButton *closeButton;       // "Close"
    SetupPanel *setupPanel;           // the set-up's page
    ChatButton *chatButton;    // the chat during a network game
    BuiltOnUse<QStatusBar> statusBar{this}; // made with the first paint, or on first use
    QLabel *statusPanels[6] = {};           // made with statusBar
    QTimer *hiddenWindowTimer;
    QTimer *shakeTimer;

    SheetModel *sheetModel;          // the game as sheetView shows it
    ComputerSeat *computerSeat; // plays computer seats when "Computers play" is ticked
    HintButton *hintButton;             // "Hint" and the key H
    ReviewButton *reviewButton;         // "Review", after a game
    GameKeeper *gameKeeper;           // the unfinished game's file and "Continue"
    QLabel *gameNotice = nullptr; // a line in the status bar, right of its panels
    PromptLine *promptLine = nullptr; // the line saying whose turn it is and what to do

    // The turn's counters, as the game keeps them (read-only views for older callers).
    const int &throwCount;
    const int &undoUsed;
    const int &entryUndone;

    // Human seats of the running game, as created; the set-up's count texts
    // may since hold other (refused or new) counts.
    int gameHumans = 0;

    int unrolledHeight = 0;
    int hiddenWindowArmed = 0;
    int hiddenWindowClicks = 0;

    // The pause after the throw sound: the throw lands when it is over (tests
    // set 0: at once). It runs on a timer; meanwhile the window refuses input.
    int throwPauseMs = 600;
    bool ThrowPending() const override;

    // Game creation and new game
    void createGameClicked();
    void newGameClicked();
    void closeClicked();

    // Turn flow
    void onThrowPressed();
    // pauseAfterSound: false at the computer seats' quick paces.
    void onThrowReleased(bool pauseAfterSound = true);
    void shakeTimerFired();
    void throwClicked();
    void dieClicked(int die);
    void pressSheetAt(int x, int y);
    // A press on the sheet's cell (col = seat + 2); -1 for a press beside the cells.
    void pressCell(int col, int row);
    void undoClicked();

    // Dice pictures and sounds
    void showDicePictures();
    void PlayDiceSound(const QString &name);

    // Sheet hints, status bar and roll-up
    void ShowCellHint(int x, int y);
    void onPointerEntered();
    void onPointerLeft();
    void onTitleBarRightPressed(int hitTest);

    // Hidden picture window gesture on topStrip
    void onTopStripPressed();
    void onTopStripReleased();
    void topStripClicked();
    void hiddenWindowTimerFired();

    // Lays the game page out for the window's size: the places the game's
    // controls have at the window's usual size for the seats, the sheet
    // larger in a larger window and the rows below kept at the bottom.
    void LayoutGame();
    // The window's usual size for the running game's seats.
    QSize UsualSize() const;
    // Where the prompt line goes.
    QRect PromptLineRect() const override;

    // Throw meter helpers: the position stays within 0 .. 301.
    int Meter() const;
    void MoveMeter(int delta);

    // PlayHost
    QString HumansText() const override;
    QString ComputersText() const override;
    void CreateNetworkGame(int humans, int computers) override;
    void JoinGame(int humans, int computers) override;
    void SetHumansText(const QString &text);
    void SetComputersText(const QString &text);
    void createGame() { createGameClicked(); }
    void JoinGame();
    bool GameRunning() const override { return m_gameRunning; }
    void PeerLeft(const QString &line) override;
    void PeerBack(const QString &leftLine) override;
    // Set while a creation is that of a joined network game.
    bool joiningGame = false;
    // Shows a line in the status bar.
    void ShowGameNotice(const QString &text);

    // The picture of a die value 1..6, read from its file once; a file that
    // cannot be read gives a plain face with the number, and one notice a run.
    const QImage &DicePicture(int value);
    // GameView: what the features that follow the game ask of the window.
    void AnimateThrow(bool pauseAfterSound, std::function<void()> land) override;
    QWidget *GameWindow() override { return this; }
    QWidget *GamePage() override { return gamePage; }
    QWidget *ThrowControl() override;
    QWidget *UndoControl() override;
    QWidget *DieControl(int die) override;
    QTableView *SheetControl() override { return sheetView; }

    // The tooltip text of the sheet as last set.
    QString SheetHint() const { return m_hintText; }
    bool SheetHintsOn() const { return m_hintsOn; }
    int SheetHintColumn() const { return m_lastHintCol; }

signals:
    // A throw waits out the pause after its sound before it lands.
    void throwPauseStarted(int ms);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void onCreated();
    void BuildParts() override; // the status bar
    void LoadStartPictures();
    void LayoutBottom();
    void SetWindowSizeForSeats(int seats);
    // The most the window may take of its screen, frame excluded.
    QSize ScreenRoom() const;
    // Keeps the minimum size and the window within the screen's room.
    void FitToScreen();
    int RowsShift() const;
    void LayoutLeftColumn(int bottomLimit);
    void LayoutSheet(int dx, int dy);
    void StampMark(int die);
    void ShowGameOver();
    // The view following the game: a throw landed, an entry made, an entry taken back.
    void ShowThrow();
    void ShowEntry();
    void ShowUndo();
    // A saved game put back: the whole look follows from the model (SavedGameView.cpp).
    void ShowRestoredGame();
    // What the saved game's keeper asks of the window.
    GameKeeperLink KeeperLink();
    void SetTablesEnabled(bool enabled);
    void SetUpThrowPause();
    void HoldThrow();
    void EndThrowPause(bool land);
    // Lands the throw that waited: a person's, or the one AnimateThrow plays.
    void LandHeldThrow();
    std::function<void()> m_landing; // the animated throw's, while it plays
    void ShowMark(int die, bool marked);
    QTimer *m_throwPause = nullptr;
    QObject *m_inputRefusal = nullptr; // on the application while a throw waits

    QImage m_dicePictures[7];
    QString m_hintText = QStringLiteral("ttt");
    bool m_hintsOn = false;
    int m_lastHintCol = 0; // the cell the pointer was last over
    int m_lastHintRow = 0;
    bool m_throwHeld = false;
    QString m_noticeUnderRelay; // the status bar's notice while the relay's state covers it
    // A press of Throw that came without a mouse press or a key: an assistive
    // tool's action, turned into a real press and release once it is done.
    bool m_pressWithoutInput = false;
    void FollowPressWithoutInput();
    bool m_labelPressed = false;
    bool m_startPicturesLoaded = false;
    bool m_gameRunning = false;
    // Seats the game page is laid out for (0 before the first game).
    int m_layoutSeats = 0;
    int m_promptLeft = 16;
    bool m_followsScreen = false;
    int m_sheetFontPixels = 0; // 0: the window's own font
};

// Sheet geometry shared by game creation and the tests.
int SheetWidthAllowance(int seats);

// Lets the next broken die picture be reported again (the notice comes once a run).
void ResetDicePictureNotice();
