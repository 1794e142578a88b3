#include "app/dobran2.h"

#include "app/AppSetup.h"
#include "app/ChatButton.h"
#include "app/DesktopFeatures.h"
#include "app/Fonts.h"
#include "app/ComputerSeat.h"
#include "app/GameKeeper.h"
#include "app/HintButton.h"
#include "app/PromptLine.h"
#include "app/ReviewButton.h"
#include "app/SheetView.h"
#include "net/internet.h"
#include "platform/AfterExpose.h"
#include "platform/ImageView.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/RadioGroup.h"
#include "players/players2.h"
#include "results/BestResults.h"
#include "rules/GameEvents.h"
#include "rules/GameState.h"
#include "rules/ScoreSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

namespace {
const QString Credits = QStringLiteral("dice by Mira Dobrant & Jonas Brant");
const int DiceTops[5] = {24, 95, 166, 237, 308};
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

TForm2::TForm2(QWidget *parent)
    : QWidget(parent)
{
    InitResources();
    setWindowTitle(QStringLiteral("  DOBRANT") + QString(40, QLatin1Char(' ')) + Credits);
    setMinimumSize(645, 670);
    resize(645, 670);
    setAutoFillBackground(true);

    Pause = [](int ms) { QThread::msleep(ms); };

    Image326 = new ImageView(this);
    Image326->setGeometry(0, 0, 1282, 780);
    Image326->setCovering(true);
    Label2 = new QLabel(QStringLiteral("     "), Image326);
    Label2->setGeometry(3, 3, 1276, 13);
    Label2->setAttribute(Qt::WA_TranslucentBackground);
    Label2->installEventFilter(this);
    Btn_Undo = new QPushButton(QStringLiteral("Undo"), Image326);
    Btn_Undo->setGeometry(16, 503, 97, 25);
    Btn_Undo->setEnabled(false);
    connect(Btn_Undo, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Btn_UndoClick(); }); });
    ChBx_MuteON = new QCheckBox(QStringLiteral("MuteON"), Image326);
    ChBx_MuteON->setGeometry(16, 534, 97, 17);

    ThrowButton = new QPushButton(QStringLiteral("Throw"), this);
    ThrowButton->setGeometry(16, 430, 97, 67);
    ThrowButton->installEventFilter(this);
    FollowPressWithoutInput();

    Panel1 = new QWidget(this);
    Panel1->setGeometry(208, 542, 122, 60);
    Panel1->setAutoFillBackground(true);
    RadioGroup1 = new RadioGroup(QString(), {QStringLiteral("Same players"), QStringLiteral("New players")}, 1, Panel1);
    RadioGroup1->setGeometry(8, 0, 104, 57);
    {
        QFont f = RadioGroup1->font();
        f.setPixelSize(12);
        RadioGroup1->setFont(f);
    }

    Image327 = new ImageView(this);
    Image327->setGeometry(518, 24, 64, 65);
    Image327->hide();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(35, 407, 61, 17);
    ProgressBar1->setRange(0, 301);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    for (int i = 0; i < 5; ++i) {
        Image32[i] = new ImageView(this);
        Image32[i]->setGeometry(35, DiceTops[i], i == 0 ? 60 : 62, 65);
        Image32[i]->setObjectName(QStringLiteral("Image32%1").arg(i + 1));
        Image32[i]->setCursor(Qt::PointingHandCursor);
        connect(Image32[i], &ImageView::clicked, this, [this, i] { RunGuarded(this, [&] { ImageClick(i); }); });
    }

    Sheet = new ScoreSheet(this);
    Tables = nullptr; // built with the first game: a grid view measures fonts, which start-up can do without

    Button1 = new QPushButton(QStringLiteral("New Game"), this);
    Button1->setGeometry(127, 560, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { NewGameClick(); }); });
    Button2 = new QPushButton(QStringLiteral("Close"), this);
    Button2->setGeometry(518, 560, 75, 25);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

    Frame21 = new TFrame2(this);
    Frame21->setAutoFillBackground(true);
    {
        QPalette pal = Frame21->palette();
        pal.setColor(QPalette::Window, QColor(128, 128, 128));
        Frame21->setPalette(pal);
    }
    Frame21->WhenBuilt(this, [this] {
        Frame21->Frame51->SetPlayHost(this);
        // The network panel reaches past the set-up's usual width: the window
        // widens whenever the panel shows (see eventFilter).
        Frame21->Frame51->installEventFilter(this);
        connect(Frame21->CreateGame.get(), &QPushButton::clicked, this,
                [this] { RunGuarded(this, [this] { Frame21CreateGameClick(); }); });
    });

    sicret_Timer1 = new QTimer(this);
    sicret_Timer1->setInterval(3000);
    connect(sicret_Timer1, &QTimer::timeout, this, &TForm2::OnTimerAction);
    Shake_Timer = new QTimer(this);
    Shake_Timer->setInterval(1000);
    connect(Shake_Timer, &QTimer::timeout, this, [this] { RunGuarded(this, [this] { Shake_TimerON(); }); });

    ChatButton1 = new ChatButton(this, Frame21);

    LayoutBottom();
    ComputerPlayer = new ComputerSeat(this);
    Hint = new HintButton(this);
    Review = new ReviewButton(this);
    Prompt = new PromptLine(this);
    FollowGameForBestResults(this);
    // Last: told of a new game after every other follower, it may put a saved one in its place.
    Keeper = new GameKeeper(this);
    connect(&gameEvents(), &GameEvents::gameCreated, this, [this] { m_gameRunning = true; });
    connect(&gameEvents(), &GameEvents::gameOver, this, [this] { m_gameRunning = false; });
    connect(&gameEvents(), &GameEvents::gameAbandoned, this, [this] { m_gameRunning = false; });
    FormCreate();
    AddDesktopFeatures(this);
}

TForm2::~TForm2() = default;

void TForm2::BuildParts()
{
    // A status bar measures its font as it is made: made with the first
    // paint, it finds the game's font in place and leaves the start to the window.
    StatusBar2 = new QStatusBar(this);
    StatusBar2->setSizeGripEnabled(false);
    StatusBar2->setAutoFillBackground(true);
    {
        QPalette pal = StatusBar2->palette();
        pal.setColor(QPalette::Window, QColor(128, 128, 128));
        StatusBar2->setPalette(pal);
    }
    const int panelWidths[6] = {50, 100, 50, 100, 50, 50};
    for (int i = 0; i < 6; ++i) {
        StatusPanels[i] = new QLabel(StatusBar2);
        StatusPanels[i]->setFixedWidth(panelWidths[i]);
        StatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        StatusBar2->addWidget(StatusPanels[i]);
    }
    // Right of the six panels, in the bar's free space: what happened to the game's peers.
    GameNotice = new QLabel(StatusBar2);
    GameNotice->setObjectName(QStringLiteral("GameNotice"));
    StatusBar2->addWidget(GameNotice, 1);
    LayoutBottom();
    StatusBar2->show();
}

void TForm2::FormCreate()
{
    gameState().NetworkGame = 0;
    gameState().MyId = 0;
    // Fonts and the status bar come with the first paint, the pictures once
    // the window is on the screen, so that neither holds back its first
    // appearance; a die marked before that loads them itself.
    OnFirstExpose(this, [this] {
        InstallGameFont();
        EnsureBuilt();
    });
    AfterFirstExpose(this, [this] {
        LoadStartPictures();
        ClearStoredLeftovers();
    });
}

void TForm2::LoadStartPictures()
{
    if (m_startPicturesLoaded)
        return;
    m_startPicturesLoaded = true;
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    try {
        Image327->setImage(LoadPictureFile(QStringLiteral("images/question.bmp")));
    } catch (const std::exception &e) {
        // Start-up goes on without a mark picture; a marked die then just shows no stamp.
        ShowMessage(QString::fromLocal8Bit(e.what()), this);
    }
}

QTableView *TForm2::SheetView()
{
    if (!Tables) {
        Tables = new QTableView(this);
        Tables->setObjectName(QStringLiteral("Tables"));
        Tables->setModel(Sheet);
        Tables->setGeometry(127, 24, 232, 504);
        Tables->hide();
        Tables->stackUnder(Button1); // in front of the dice, behind the buttons and the set-up
        ConfigureSheetView(Tables);
        Tables->viewport()->installEventFilter(this);
        AddSheetFeatures(this, Tables);
        // The felt lies behind the set-up frame until the first game: its
        // 2 MB are decoded only now. Only ever drawn: 16 bits a pixel do.
        Image326->setImage(QImage(QStringLiteral(":/background.png")).convertToFormat(QImage::Format_RGB16));
        // Dark shadow grey with light text, so the box reads well on the felt.
        // Styled with the felt, as style sheets cost their time at first use.
        ChBx_MuteON->setStyleSheet(QStringLiteral("QCheckBox { background-color: #404040; color: white; padding-left: 2px; }"));
    }
    return Tables;
}

void TForm2::LayoutBottom()
{
    if (Built())
        StatusBar2->setGeometry(0, height() - 19, width(), 19);
    Frame21->setGeometry(0, 0, width(), height() - 19);
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutBottom();
    // The felt reaches past the window's usual sizes; a larger (maximized)
    // window gets it over the whole client area. Its top-left corner stays.
    Image326->resize(qMax(1282, width()), qMax(780, height()));
}

void TForm2::NewGameClick()
{
    const int choice = RadioGroup1->itemIndex();
    if (choice == 0) {
        Frame21CreateGameClick();
    } else if (choice == 1) {
        if (Tables)
            Tables->hide();
        Frame21->show();
        for (ImageView *die : Image32)
            die->hide();
        Frame21->Humans->setText(QStringLiteral("0"));
        Frame21->Computers->setText(QStringLiteral("0"));
        ProgressBar1->hide();
        ThrowButton->hide();
    }
    ThrowCount = 0;
    MoveMeter(-500);
    if (choice == 1)
        gameEvents().gameAbandoned();
    else if (choice != 0)
        gameEvents().turnRestarted();
}

void TForm2::JoinGame()
{
    JoiningGame = true;
    const auto done = qScopeGuard([this] { JoiningGame = false; });
    Frame21CreateGameClick();
}

void TForm2::PeerLeft(const QString &line)
{
    if (m_gameRunning)
        ShowGameNotice(line);
}

void TForm2::ShowGameNotice(const QString &text)
{
    EnsureBuilt();
    GameNotice->setText(text);
    // The bar hides when the pointer leaves the window: a notice brings it back.
    StatusBar2->show();
}

void TForm2::Button2Click()
{
    close();
}

int TForm2::Meter() const
{
    return ProgressBar1->value();
}

void TForm2::MoveMeter(int delta)
{
    ProgressBar1->setValue(qBound(0, ProgressBar1->value() + delta, 301));
}

QString TForm2::HumansText() const { return Frame21->Humans->text(); }
QString TForm2::ComputersText() const { return Frame21->Computers->text(); }
void TForm2::SetHumansText(const QString &text) { Frame21->Humans->setText(text); }
void TForm2::SetComputersText(const QString &text) { Frame21->Computers->setText(text); }

// ---- status bar and roll-up --------------------------------------------------

void TForm2::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    StatusBar2EnterMouse();
}

void TForm2::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    StatusBar2LeaveMouse();
}

void TForm2::StatusBar2EnterMouse()
{
    if (QCursor::pos().y() == frameGeometry().height()) {
        StatusBar2->show();
        StatusPanels[0]->setText(QStringLiteral("Connect"));
    }
}

void TForm2::StatusBar2LeaveMouse()
{
    StatusBar2->hide();
}

void TForm2::WMNCRButtonDown(int hitTest)
{
    const int HTCAPTION = 2;
    if (hitTest != HTCAPTION)
        return;
    // The window's minimum height stops the roll long before 0: a window the
    // user made taller shrinks back to its minimum, one at its normal size stays.
    if (height() != 0) {
        SavedClientHeight = height();
        resize(width(), 0);
    } else if (SavedClientHeight > 0) {
        resize(width(), SavedClientHeight);
    }
    QCoreApplication::processEvents();
}
