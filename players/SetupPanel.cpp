#include "players/SetupPanel.h"

#include "net/NetworkPanel.h"
#include "platform/Messages.h"
#include "platform/RadioGroup.h"
#include "players/StartScreen.h"
#include "rules/CellText.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>


const QStringList DefaultNames = {
    QStringLiteral("Anna"), QStringLiteral("Boris"), QStringLiteral("Clara"), QStringLiteral("David"),
    QStringLiteral("Elena"), QStringLiteral("Felix"), QStringLiteral("Greta"), QStringLiteral("Hugo"),
    QStringLiteral("Ida"), QStringLiteral("Jonas"), QStringLiteral("Karla"), QStringLiteral("Lukas"),
    QStringLiteral("Mira"), QStringLiteral("Nils"), QStringLiteral("Olga"),
};

namespace {
constexpr int MaxSeats = 15;
constexpr int NameRowHeight = 18;

void SetPixelFont(QWidget *w, int pixelSize)
{
    QFont f = w->font();
    f.setPixelSize(pixelSize);
    w->setFont(f);
}

// A count the user is still typing: anything that is not a whole number of 0
// or more counts as no seats here. Game creation reports bad texts.
bool ReadCount(const QString &text, int *count)
{
    int value = 0;
    const bool ok = ReadWholeNumber(text, &value) && value >= 0;
    *count = ok ? value : 0;
    return ok;
}

void SetupNameGrid(QTableWidget *grid, Qt::ScrollBarPolicy verticalBar)
{
    grid->setColumnCount(1);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(NameRowHeight);
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFrameShape(QFrame::Box);
    grid->setFrameShadow(QFrame::Plain);
    grid->setLineWidth(1);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(verticalBar);
}

// Names are changed through the rename view only, never in place.
void SetCell(QTableWidget *grid, int row, const QString &text)
{
    if (QTableWidgetItem *item = grid->item(row, 0)) {
        item->setText(text);
        return;
    }
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    grid->setItem(row, 0, item);
}

void SetHeaderCell(QTableWidget *grid, const QString &text)
{
    SetCell(grid, 0, text);
    grid->item(0, 0)->setBackground(grid->palette().color(QPalette::Button));
}
} // namespace

SetupPanel::SetupPanel(QWidget *parent)
    : QFrame(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(pal);

    // The controls' page waits behind nothing: it is hidden while the start
    // screen shows, and shows whenever the start screen is hidden.
    m_controls = new QWidget(this);
    m_controls->setObjectName(QStringLiteral("SetupControls"));
    m_controls->hide();
    startScreen = new StartScreen(this);
    startScreen->setGeometry(rect().adjusted(3, 3, -3, -3));
    startScreen->installEventFilter(this);
    // In the set-up the OK button applies a rename instead of the start screen's own action.
    startScreen->WhenBuilt(this, [this] {
        disconnect(startScreen->ChangeNameOKButton, &QPushButton::clicked, startScreen, &StartScreen::ChangeNameOKButtonClick);
        connect(startScreen->ChangeNameOKButton.get(), &QPushButton::clicked, this,
                [this] { RunGuarded(this, [this] { Frame41ChangeNameOKButtonClick(); }); });
    });
    connect(startScreen, &StartScreen::RenameCancelled, this, [this] { RenamingComputer = 0; });
    // Connected after the start screen's own handler: the start screen has
    // gone when the set-up is built.
    connect(startScreen->Button1, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { EnsureBuilt(); }); });
}

void SetupPanel::BuildParts()
{
    GroupBox3 = new QGroupBox(tr("Play Options"), m_controls);
    GroupBox3->setGeometry(3, 34, 185, 200);
    SetPixelFont(GroupBox3, 16);
    PlayMode = new RadioGroup(tr("playMode"),
                              {tr("Local Play"), tr("LAN Play"), tr("Internet Play")},
                              1, GroupBox3);
    PlayMode->setGeometry(0, 34, 185, 105);
    PlayMode->setItemIndex(0);

    GroupBox1 = new QGroupBox(tr("Players"), m_controls);
    GroupBox1->setGeometry(216, 34, 173, 96);
    SetPixelFont(GroupBox1, 16);
    Label3 = new QLabel(tr("Humans"), GroupBox1);
    Label4 = new QLabel(tr("Computers"), GroupBox1);
    for (QLabel *label : {Label3.get(), Label4.get()}) {
        SetPixelFont(label, 11);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->resize(80, 16); // fixed: measuring text here would load the fonts before the window shows
    }
    Label3->move(16, 34);
    Label4->move(16, 61);

    GroupBox2 = new QGroupBox(tr("Names"), m_controls);
    GroupBox2->setGeometry(216, 136, 173, 90);
    SetPixelFont(GroupBox2, 16);

    Humans = new QLineEdit(QStringLiteral("0"), m_controls);
    Humans->setGeometry(304, 65, 60, 21);
    Computers = new QLineEdit(QStringLiteral("0"), m_controls);
    Computers->setGeometry(304, 92, 60, 21);

    // Two empty rows until the first count arrives.
    NamesTable1 = new QTableWidget(2, 1, m_controls);
    NamesTable1->setGeometry(232, 169, 66, 41);
    SetupNameGrid(NamesTable1, Qt::ScrollBarAlwaysOff);
    NamesTable2 = new QTableWidget(2, 1, m_controls);
    NamesTable2->setGeometry(304, 169, 65, 41);
    SetupNameGrid(NamesTable2, Qt::ScrollBarAsNeeded);

    CreateGame = new QPushButton(tr("Create"), m_controls);
    CreateGame->setGeometry(278, 232, 52, 25);

    Modus = new RadioGroup(tr("Modus"),
                           {tr("Server"), tr("Client"), tr("Watch")}, 2, m_controls);
    Modus->setGeometry(418, 17, 157, 68);
    SetPixelFont(Modus, 11);
    Modus->hide();
    Modus->setEnabled(false);

    networkPanel = new NetworkPanel(m_controls);
    networkPanel->setGeometry(418, 91, 385, 350);
    networkPanel->hide();

    // Children made after the page was shown wait for a show of their own.
    for (QWidget *part : std::initializer_list<QWidget *>{GroupBox3, GroupBox1, GroupBox2, Humans, Computers,
                                                          NamesTable1, NamesTable2, CreateGame})
        part->show();

    const auto guarded = [this](void (SetupPanel::*handler)()) {
        return [this, handler] { RunGuarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(Humans.get(), &QLineEdit::textChanged, this, guarded(&SetupPanel::HumansChange));
    connect(Computers.get(), &QLineEdit::textChanged, this, guarded(&SetupPanel::ComputersChange));
    connect(PlayMode.get(), &RadioGroup::clicked, this, guarded(&SetupPanel::PlayModeClick));
    connect(Modus.get(), &RadioGroup::clicked, this, guarded(&SetupPanel::ModusClick));
    NamesTable1->viewport()->installEventFilter(this);
    NamesTable2->viewport()->installEventFilter(this);
}

void SetupPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_controls->setGeometry(rect());
    startScreen->setGeometry(rect().adjusted(3, 3, -3, -3));
    if (m_lowerLeft)
        PlaceLowerLeft(m_lowerLeft);
}

void SetupPanel::PlaceLowerLeft(QWidget *control)
{
    m_lowerLeft = control;
    // 470 on the usual page; higher up on a short one, never into the play options.
    const int top = qBound(GroupBox3->geometry().bottom() + 8, height() - control->height() - 4, 470);
    control->move(16, top);
}

bool SetupPanel::eventFilter(QObject *watched, QEvent *event)
{
    // ShowToParent and HideToParent come with every show() and hide() of the
    // start screen, also while the frame itself is hidden.
    if (watched == startScreen && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        m_controls->setVisible(startScreen->isHidden());
        return false;
    }
    // Any mouse button opens the rename view.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == NamesTable1->viewport())
            RunGuarded(this, [&] { NamesTable1onMouseDown(pos); });
        else if (watched == NamesTable2->viewport())
            RunGuarded(this, [&] { NamesTable2onMouseDown(pos); });
    }
    return QFrame::eventFilter(watched, event);
}

// ---- seat counts -------------------------------------------------------------

void SetupPanel::HumansChange()
{
    CountChange(false);
}

void SetupPanel::ComputersChange()
{
    CountChange(true);
}

// One handler for both counts: "own" is the count that changed, "other" the
// other one, whose grid and names are left alone.
void SetupPanel::CountChange(bool computers)
{
    // Both handlers read the humans first; a bad humans text leaves the
    // computers unread, at 0.
    int humans = 0;
    int comps = 0;
    if (ReadCount(Humans->text(), &humans))
        ReadCount(Computers->text(), &comps);
    const int own = computers ? comps : humans;
    const int other = computers ? humans : comps;
    QStringList &names = computers ? ComputerNames : HumanNames;
    QTableWidget *grid = computers ? NamesTable2 : NamesTable1;

    // The list follows the count so that game creation finds a name per seat;
    // no game has more than 15 seats, so a bigger count needs no more entries.
    names.resize(qMin(own, MaxSeats));

    if (qint64(humans) + comps > MaxSeats) {
        ShowMessage(tr("Maximal number of players is 15!"), this);
    } else {
        grid->setRowCount(own + 1);
        SetHeaderCell(grid, computers ? tr(" Computers ") : tr("   Humans  "));
        if (own == 0)
            grid->resize(65, 20);
        else if (own == 1)
            grid->resize(65, 40);
        else if (20 * own > 199)
            grid->resize(75, 220);
        else
            grid->resize(65, 19 * own + 21);
        for (int i = 0; i < own; ++i) {
            const QString shown = computers ? QStringLiteral("Comp. %1").arg(i + 1) : DefaultNames[i];
            SetCell(grid, i + 1, shown);
            // Computer names of a mid-sized game are kept as shown; creation centres them later.
            const bool keepAsShown = computers && own >= 2 && own <= 9;
            names[i] = keepAsShown ? shown : CentreText(shown);
        }
    }

    // Counts beyond 15 are refused anyway; keeping them at 15 keeps the button on screen.
    const int ownSeats = qMin(own, MaxSeats);
    const int otherSeats = qMin(other, MaxSeats);
    int top;
    int boxHeight;
    if (ownSeats > otherSeats) {
        if (20 * ownSeats + 60 >= 199) {
            top = 420;
            boxHeight = 260;
        } else {
            top = 20 * ownSeats + 220;
            boxHeight = 20 * ownSeats + 60;
        }
    } else {
        top = 20 * otherSeats + 220;
        boxHeight = 20 * otherSeats + 60;
    }
    CreateGame->move(CreateGame->x(), top);
    GroupBox2->resize(GroupBox2->width(), boxHeight);
}

// ---- rename ------------------------------------------------------------------

void SetupPanel::NamesTable1onMouseDown(const QPoint &pos)
{
    NameGridMouseDown(NamesTable1, pos, false);
}

void SetupPanel::NamesTable2onMouseDown(const QPoint &pos)
{
    NameGridMouseDown(NamesTable2, pos, true);
}

void SetupPanel::NameGridMouseDown(QTableWidget *grid, const QPoint &pos, bool computers)
{
    SelectedRow = grid->columnAt(pos.x()) < 0 ? -1 : grid->rowAt(pos.y());
    if (SelectedRow >= 1) {
        const QTableWidgetItem *item = grid->item(SelectedRow, 0);
        startScreen->NewName->setText(item ? item->text() : QString());
    }
    if (computers)
        RenamingComputer = 1;
    startScreen->ShowRenameView();
    if (startScreen->NewName->isVisible()) {
        // Typing replaces the old name; End keeps it for a change at its end.
        startScreen->NewName->setFocus();
        startScreen->NewName->selectAll();
    }
}

void SetupPanel::Frame41ChangeNameOKButtonClick()
{
    const QString typed = startScreen->NewName->text();
    if (RenamingComputer == 1) {
        if (SelectedRow >= 1 && SelectedRow <= ComputerNames.size()) {
            SetCell(NamesTable2, SelectedRow, typed);
            ComputerNames[SelectedRow - 1] = typed;
        }
        RenamingComputer = 0;
    } else if (SelectedRow >= 1 && SelectedRow <= HumanNames.size()) {
        SetCell(NamesTable1, SelectedRow, typed);
        HumanNames[SelectedRow - 1] = typed;
    }
    startScreen->hide();
}

// ---- play mode and network role -----------------------------------------------

void SetupPanel::SetSeatControlsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{GroupBox1, Humans, Computers, NamesTable1, NamesTable2, CreateGame})
        w->setEnabled(enabled);
}

void SetupPanel::PlayModeClick()
{
    switch (PlayMode->itemIndex()) {
    case 0: // Local Play
        SetSeatControlsEnabled(true);
        networkPanel->hide();
        Modus->hide();
        Modus->setEnabled(false);
        break;
    case 1: // LAN Play
    case 2: // Internet Play: the same set-up; the panel takes an invite code
        Modus->show();
        Modus->setEnabled(true);
        // Counts and names wait for the role: a server sets them, a client gets them.
        SetSeatControlsEnabled(false);
        networkPanel->ShowInternetPlay(PlayMode->itemIndex() == 2);
        // The role of the last network game, until the user picks another.
        if (Modus->itemIndex() < 0 && NetworkPanel::RememberedRole() >= 0) {
            Modus->setItemIndex(NetworkPanel::RememberedRole());
            ModusClick();
        }
        break;
    default:
        break;
    }
}

void SetupPanel::ModusClick()
{
    switch (Modus->itemIndex()) {
    case 0: // Server
        networkPanel->session()->setRole(NetworkSession::Role::Server);
        networkPanel->show();
        networkPanel->EditIP->hide();
        networkPanel->ServerStart->setText(tr("Create"));
        SetSeatControlsEnabled(true);
        break;
    case 1: // Client
        networkPanel->session()->setRole(NetworkSession::Role::Client);
        networkPanel->show();
        if (networkPanel->EditIP->isHidden()) {
            networkPanel->EditIP->show();
            networkPanel->EditNickname->show();
        }
        networkPanel->ServerStart->setText(tr("Connect"));
        // A connecting machine gets its counts from the server.
        SetSeatControlsEnabled(false);
        break;
    case 2: // Watch
        networkPanel->session()->setRole(NetworkSession::Role::Watch);
        networkPanel->show();
        if (networkPanel->EditIP->isHidden())
            networkPanel->EditIP->show();
        networkPanel->ServerStart->setText(tr("Watch"));
        SetSeatControlsEnabled(false);
        break;
    default:
        break;
    }
    // Internet Play shows the invite code in place of address and port.
    if (networkPanel->InternetPlay())
        networkPanel->ShowInternetPlay(true);
}
