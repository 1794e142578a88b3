#include "app/MainWindow.h"

#include "app/AppSetup.h"
#include "app/ChatButton.h"
#include "app/DesktopFeatures.h"
#include "app/Fonts.h"
#include "app/ComputerSeat.h"
#include "app/GameHistory.h"
#include "app/GameKeeper.h"
#include "app/HintButton.h"
#include "app/PromptLine.h"
#include "app/ReviewButton.h"
#include "app/SheetView.h"
#include "rules/SheetLabels.h"
#include "net/NetworkPanel.h"
#include "platform/AfterExpose.h"
#include "platform/ImageView.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/RadioGroup.h"
#include "players/SetupPanel.h"
#include "platform/Sound.h"
#include "results/BestResults.h"
#include "rules/Game.h"
#include "rules/GameEvents.h"
#include "rules/GameState.h"
#include "rules/SheetModel.h"

#include <QApplication>
#include <QShowEvent>
#include <QWindow>
#include <QCheckBox>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QScopeGuard>
#include <QTimer>

namespace {
const int DiceTops[5] = {24, 95, 166, 237, 308};

// Shows one page while the other is hidden: the game while the set-up is
// hidden, and the other way round. ShowToParent and HideToParent come with
// every show() and hide(), also before the window itself is shown.
class PageSwitch : public QObject {
public:
    PageSwitch(QWidget *first, QWidget *second)
        : QObject(first)
        , m_second(second)
    {
        first->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            m_second->setVisible(static_cast<QWidget *>(watched)->isHidden());
        return false;
    }

private:
    QPointer<QWidget> m_second;
};
} // namespace

static void InitResources()
{
    // The resources live in a static library: register them once by hand.
    static const bool done = [] {
        Q_INIT_RESOURCE(dobrant);
        return true;
    }();
    Q_UNUSED(done);
}

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
    , throwCount(theGame().state().ThrowCount)
    , undoUsed(theGame().state().UndoUsed)
    , entryUndone(theGame().state().EntryUndone)
{
    // The view follows the game first, so that every feature told of a step
    // after it finds the window showing it.
    Game &game = theGame();
    sheetModel = new SheetModel(game, this);
    // A new shape of the sheet loses the rows' and columns' sizes: lay it out again.
    const auto relayoutSheet = [this] {
        if (sheetView)
            LayoutGame();
    };
    connect(&game, &GameEvents::gameCreated, this, relayoutSheet);
    connect(&game, &GameEvents::gameRestored, this, relayoutSheet);
    connect(&game, &GameEvents::gameRestored, this, &MainWindow::ShowRestoredGame);
    connect(&game, &GameEvents::throwMade, this, [this] { ShowThrow(); });
    connect(&game, &GameEvents::dieMarked, this, &MainWindow::ShowMark);
    // Another machine's throw shows in the dice pictures.
    connect(&game, &GameEvents::peerDiceShown, this, [this] { RunGuarded(this, [this] { showDicePictures(); }); });
    connect(&game, &GameEvents::entryMade, this, &MainWindow::ShowEntry);
    connect(&game, &GameEvents::entryUndone, this, &MainWindow::ShowUndo);
    connect(&game, &GameEvents::gameOver, this, &MainWindow::ShowGameOver);

    InitResources();
    setWindowTitle(QStringLiteral("  DOBRANT") + QString(40, QLatin1Char(' ')) + tr("dice by Mira Dobrant & Jonas Brant"));
    setMinimumSize(645, 670);
    resize(645, 670);
    setAutoFillBackground(true);

    SetUpThrowPause();

    // The game's page lies hidden until a game is made: the start screen and
    // the set-up are a page of their own, never lying over the game.
    gamePage = new QWidget(this);
    gamePage->setObjectName(QStringLiteral("GamePage"));
    gamePage->hide();

    backgroundView = new ImageView(gamePage);
    backgroundView->setGeometry(0, 0, 1282, 780);
    backgroundView->setCovering(true);
    topStrip = new QLabel(QStringLiteral("     "), backgroundView);
    topStrip->setGeometry(3, 3, 1276, 13);
    topStrip->setAttribute(Qt::WA_TranslucentBackground);
    topStrip->installEventFilter(this);
    undoButton = new QPushButton(tr("Undo"), backgroundView);
    undoButton->setGeometry(16, 503, 97, 25);
    undoButton->setEnabled(false);
    connect(undoButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { undoClicked(); }); });
    muteCheck = new QCheckBox(tr("MuteON"), backgroundView);
    muteCheck->setGeometry(16, 534, 97, 17);
    muteCheck->setChecked(SoundOffInSettings()); // Sound=off in the settings starts muted

    throwButton = new QPushButton(tr("Throw"), gamePage);
    throwButton->setGeometry(16, 430, 97, 67);
    throwButton->installEventFilter(this);
    FollowPressWithoutInput();

    newGamePanel = new QWidget(gamePage);
    newGamePanel->setGeometry(208, 542, 122, 60);
    newGamePanel->setAutoFillBackground(true);
    newGameChoice = new RadioGroup(QString(), {tr("Same players"), tr("New players")}, 1, newGamePanel);
    newGameChoice->setGeometry(8, 0, 104, 57);
    {
        QFont f = newGameChoice->font();
        f.setPixelSize(12);
        newGameChoice->setFont(f);
    }
    // A translation may need more room than the English texts: the choice
    // then grows to the right, where the page is empty up to Close.
    if (tr("Same players") != QLatin1String("Same players") || tr("New players") != QLatin1String("New players")) {
        int widest = 0;
        for (int i = 0; i < newGameChoice->count(); ++i)
            widest = qMax(widest, newGameChoice->item(i)->sizeHint().width());
        const int groupWidth = qMin(qMax(newGameChoice->width(), widest + 12), 280);
        newGameChoice->resize(groupWidth, newGameChoice->height());
        newGamePanel->resize(groupWidth + 18, newGamePanel->height());
    }

    markView = new ImageView(gamePage);
    markView->setGeometry(518, 24, 64, 65);
    markView->hide();

    throwMeter = new QProgressBar(gamePage);
    throwMeter->setGeometry(35, 407, 61, 17);
    throwMeter->setRange(0, 301);
    throwMeter->setValue(0);
    throwMeter->setTextVisible(false);

    for (int i = 0; i < 5; ++i) {
        diceViews[i] = new ImageView(gamePage);
        diceViews[i]->setGeometry(35, DiceTops[i], i == 0 ? 60 : 62, 65);
        diceViews[i]->setObjectName(QStringLiteral("diceViews%1").arg(i + 1));
        diceViews[i]->setCursor(Qt::PointingHandCursor);
        connect(diceViews[i], &ImageView::clicked, this, [this, i] { RunGuarded(this, [&] { dieClicked(i); }); });
    }

    sheetView = nullptr; // built with the first game: a grid view measures fonts, which start-up can do without

    newGameButton = new QPushButton(tr("New Game"), gamePage);
    newGameButton->setGeometry(127, 560, 75, 25);
    connect(newGameButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { newGameClicked(); }); });
    closeButton = new QPushButton(tr("Close"), gamePage);
    closeButton->setGeometry(518, 560, 75, 25);
    connect(closeButton, &QPushButton::clicked, this, &MainWindow::closeClicked);

    setupPanel = new SetupPanel(this);
    setupPanel->setAutoFillBackground(true);
    // Whoever shows or hides the set-up, the game's page takes the other turn.
    new PageSwitch(setupPanel, gamePage);
    {
        QPalette pal = setupPanel->palette();
        pal.setColor(QPalette::Window, QColor(128, 128, 128));
        setupPanel->setPalette(pal);
    }
    setupPanel->WhenBuilt(this, [this] {
        setupPanel->networkPanel->session()->setHost(this);
        // The network panel reaches past the set-up's usual width: the window
        // widens whenever the panel shows (see eventFilter).
        setupPanel->networkPanel->installEventFilter(this);
        connect(setupPanel->createButton.get(), &QPushButton::clicked, this,
                [this] { RunGuarded(this, [this] { createGameClicked(); }); });
        // While the relay link is down the status bar says so; the notice
        // it covered comes back with the link.
        connect(setupPanel->networkPanel.get(), &NetworkPanel::RelayStatusChanged, this, [this](const QString &text) {
            if (!text.isEmpty()) {
                if (!gameNotice || gameNotice->text() != text)
                    m_noticeUnderRelay = gameNotice ? gameNotice->text() : QString();
                ShowGameNotice(text);
            } else if (gameNotice) {
                gameNotice->setText(std::exchange(m_noticeUnderRelay, QString()));
            }
        });
    });

    hiddenWindowTimer = new QTimer(this);
    hiddenWindowTimer->setInterval(3000);
    connect(hiddenWindowTimer, &QTimer::timeout, this, &MainWindow::hiddenWindowTimerFired);
    shakeTimer = new QTimer(this);
    shakeTimer->setInterval(1000);
    connect(shakeTimer, &QTimer::timeout, this, [this] { RunGuarded(this, [this] { shakeTimerFired(); }); });

    chatButton = new ChatButton(gamePage, this, setupPanel);

    LayoutBottom();
    computerSeat = new ComputerSeat(this, setupPanel, theGame());
    hintButton = new HintButton(this, computerSeat);
    reviewButton = new ReviewButton(this, gamePage);
    promptLine = new PromptLine(this, setupPanel, computerSeat);
    FollowGameForBestResults(this);
    FollowGameForHistory(this);
    // Last: told of a new game after every other follower, it may put a saved one in its place.
    gameKeeper = new GameKeeper(KeeperLink(), this);
    connect(&gameEvents(), &GameEvents::gameCreated, this, [this] { m_gameRunning = true; });
    connect(&gameEvents(), &GameEvents::gameOver, this, [this] { m_gameRunning = false; });
    connect(&gameEvents(), &GameEvents::gameAbandoned, this, [this] { m_gameRunning = false; });
    onCreated();
    AddDesktopFeatures(this);
}

MainWindow::~MainWindow()
{
    // A throw still waiting goes with the window: nothing may land on a window half taken down.
    delete m_inputRefusal;
    m_inputRefusal = nullptr;
    m_throwPause->stop();
}

void MainWindow::BuildParts()
{
    // A status bar measures its font as it is made: made with the first
    // paint, it finds the game's font in place and leaves the start to the window.
    statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    statusBar->setAutoFillBackground(true);
    {
        QPalette pal = statusBar->palette();
        pal.setColor(QPalette::Window, QColor(128, 128, 128));
        statusBar->setPalette(pal);
    }
    const int panelWidths[6] = {50, 100, 50, 100, 50, 50};
    for (int i = 0; i < 6; ++i) {
        statusPanels[i] = new QLabel(statusBar);
        statusPanels[i]->setFixedWidth(panelWidths[i]);
        statusPanels[i]->setFrameShape(QFrame::StyledPanel);
        statusBar->addWidget(statusPanels[i]);
    }
    // Right of the six panels, in the bar's free space: what happened to the game's peers.
    gameNotice = new QLabel(statusBar);
    gameNotice->setObjectName(QStringLiteral("GameNotice"));
    statusBar->addWidget(gameNotice, 1);
    LayoutBottom();
    statusBar->show();
}

void MainWindow::onCreated()
{
    // Fonts and the status bar come with the first paint, the pictures once
    // the window is on the screen, so that neither holds back its first
    // appearance; a die marked before that loads them itself.
    OnFirstExpose(this, [this] {
        InstallGameFont();
        EnsureBuilt();
    });
    AfterFirstExpose(this, [this] {
        FitToScreen(); // now with the frame the desktop gave the window
        LoadStartPictures();
        ClearStoredLeftovers();
    });
}

void MainWindow::LoadStartPictures()
{
    if (m_startPicturesLoaded)
        return;
    m_startPicturesLoaded = true;
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    try {
        markView->setImage(LoadPictureFile(QStringLiteral("images/question.bmp")));
    } catch (const std::exception &e) {
        // Start-up goes on without a mark picture; a marked die then just shows no stamp.
        ShowMessage(QString::fromLocal8Bit(e.what()), this);
    }
}

QTableView *MainWindow::EnsureSheetView()
{
    if (!sheetView) {
        sheetView = new QTableView(gamePage);
        sheetView->setObjectName(QStringLiteral("sheetView"));
        sheetView->setModel(sheetModel);
        sheetView->setGeometry(127, 24, 232, 504);
        sheetView->setMinimumSize(1, 1);
        sheetView->hide();
        sheetView->stackUnder(newGameButton); // in front of the dice, behind the buttons
        ConfigureSheetView(sheetView);
        // Translated row labels are centred in the sheet's own font.
        SetSheetTextWidth([metrics = sheetView->fontMetrics()](const QString &text) { return metrics.horizontalAdvance(text); });
        sheetView->viewport()->installEventFilter(this);
        AddSheetFeatures(this, sheetView);
        // The felt lies behind the set-up frame until the first game: its
        // 2 MB are decoded only now. Only ever drawn: 16 bits a pixel do.
        backgroundView->setImage(QImage(QStringLiteral(":/background.png")).convertToFormat(QImage::Format_RGB16));
        // Dark shadow grey with light text, so the box reads well on the felt.
        // Styled with the felt, as style sheets cost their time at first use.
        muteCheck->setStyleSheet(QStringLiteral("QCheckBox { background-color: #404040; color: white; padding-left: 2px; }"));
    }
    return sheetView;
}

void MainWindow::LayoutBottom()
{
    if (Built())
        statusBar->setGeometry(0, height() - 19, width(), 19);
    setupPanel->setGeometry(0, 0, width(), height() - 19);
    // The felt runs on under the status bar, which hides when the pointer leaves.
    gamePage->setGeometry(0, 0, width(), height());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutBottom();
    LayoutGame();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    FitToScreen();
    if (QWindow *handle = windowHandle()) {
        if (!m_followsScreen) {
            m_followsScreen = true;
            connect(handle, &QWindow::screenChanged, this, [this] { FitToScreen(); });
        }
    }
}

void MainWindow::newGameClicked()
{
    const int choice = newGameChoice->itemIndex();
    if (choice == 0) {
        createGameClicked();
    } else if (choice == 1) {
        if (sheetView)
            sheetView->hide();
        setupPanel->show();
        for (ImageView *die : diceViews)
            die->hide();
        setupPanel->humansEdit->setText(QStringLiteral("0"));
        setupPanel->computersEdit->setText(QStringLiteral("0"));
        throwMeter->hide();
        throwButton->hide();
    }
    MoveMeter(-500);
    if (choice == 0)
        return;
    if (choice == 1)
        theGame().abandon();
    else
        theGame().restartTurn();
}

void MainWindow::JoinGame()
{
    joiningGame = true;
    const auto done = qScopeGuard([this] { joiningGame = false; });
    createGameClicked();
}

void MainWindow::CreateNetworkGame(int humans, int computers)
{
    // The count handlers of the set-up run as if the counts were typed.
    SetHumansText(QString::number(humans));
    SetComputersText(QString::number(computers));
    createGame();
}

void MainWindow::JoinGame(int humans, int computers)
{
    SetHumansText(QString::number(humans));
    SetComputersText(QString::number(computers));
    JoinGame();
}

void MainWindow::PeerLeft(const QString &line)
{
    if (m_gameRunning)
        ShowGameNotice(line);
}

void MainWindow::PeerBack(const QString &leftLine)
{
    if (gameNotice && gameNotice->text() == leftLine)
        gameNotice->clear();
    if (m_noticeUnderRelay == leftLine)
        m_noticeUnderRelay.clear();
}

void MainWindow::ShowGameNotice(const QString &text)
{
    EnsureBuilt();
    gameNotice->setText(text);
    // The bar hides when the pointer leaves the window: a notice brings it back.
    statusBar->show();
}

void MainWindow::closeClicked()
{
    close();
}

int MainWindow::Meter() const
{
    return throwMeter->value();
}

void MainWindow::MoveMeter(int delta)
{
    throwMeter->setValue(qBound(0, throwMeter->value() + delta, 301));
}

QString MainWindow::HumansText() const { return setupPanel->humansEdit->text(); }
QString MainWindow::ComputersText() const { return setupPanel->computersEdit->text(); }
void MainWindow::SetHumansText(const QString &text) { setupPanel->humansEdit->setText(text); }
void MainWindow::SetComputersText(const QString &text) { setupPanel->computersEdit->setText(text); }

// ---- status bar and roll-up --------------------------------------------------

void MainWindow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    onPointerEntered();
}

void MainWindow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    onPointerLeft();
}

void MainWindow::onPointerEntered()
{
    if (QCursor::pos().y() == frameGeometry().height()) {
        statusBar->show();
        statusPanels[0]->setText(tr("Connect"));
    }
}

void MainWindow::onPointerLeft()
{
    statusBar->hide();
}

void MainWindow::onTitleBarRightPressed(int hitTest)
{
    const int HTCAPTION = 2;
    if (hitTest != HTCAPTION)
        return;
    // The window's minimum height stops the roll long before 0: a window the
    // user made taller shrinks back to its minimum, one at its normal size stays.
    if (height() != 0) {
        unrolledHeight = height();
        resize(width(), 0);
    } else if (unrolledHeight > 0) {
        resize(width(), unrolledHeight);
    }
    QCoreApplication::processEvents();
}

QWidget *MainWindow::ThrowControl()
{
    return throwButton;
}

QWidget *MainWindow::UndoControl()
{
    return undoButton;
}

QWidget *MainWindow::DieControl(int die)
{
    return diceViews[die];
}
