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
        disconnect(startScreen->renameOkButton, &QPushButton::clicked, startScreen, &StartScreen::renameOkClicked);
        connect(startScreen->renameOkButton.get(), &QPushButton::clicked, this,
                [this] { RunGuarded(this, [this] { renameOkClicked(); }); });
    });
    connect(startScreen, &StartScreen::RenameCancelled, this, [this] { renamingComputer = 0; });
    // Connected after the start screen's own handler: the start screen has
    // gone when the set-up is built.
    connect(startScreen->startButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { EnsureBuilt(); }); });
}

void SetupPanel::BuildParts()
{
    playOptionsBox = new QGroupBox(tr("Play Options"), m_controls);
    playOptionsBox->setGeometry(3, 34, 185, 200);
    SetPixelFont(playOptionsBox, 16);
    playModeChoice = new RadioGroup(tr("playMode"),
                              {tr("Local Play"), tr("LAN Play"), tr("Internet Play")},
                              1, playOptionsBox);
    playModeChoice->setGeometry(0, 34, 185, 105);
    playModeChoice->setItemIndex(0);

    playersBox = new QGroupBox(tr("Players"), m_controls);
    playersBox->setGeometry(216, 34, 173, 96);
    SetPixelFont(playersBox, 16);
    humansLabel = new QLabel(tr("Humans"), playersBox);
    computersLabel = new QLabel(tr("Computers"), playersBox);
    for (QLabel *label : {humansLabel.get(), computersLabel.get()}) {
        SetPixelFont(label, 11);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->resize(80, 16); // fixed: measuring text here would load the fonts before the window shows
    }
    humansLabel->move(16, 34);
    computersLabel->move(16, 61);

    namesBox = new QGroupBox(tr("Names"), m_controls);
    namesBox->setGeometry(216, 136, 173, 90);
    SetPixelFont(namesBox, 16);

    humansEdit = new QLineEdit(QStringLiteral("0"), m_controls);
    humansEdit->setGeometry(304, 65, 60, 21);
    computersEdit = new QLineEdit(QStringLiteral("0"), m_controls);
    computersEdit->setGeometry(304, 92, 60, 21);

    // Two empty rows until the first count arrives.
    humanNamesTable = new QTableWidget(2, 1, m_controls);
    humanNamesTable->setGeometry(232, 169, 66, 41);
    SetupNameGrid(humanNamesTable, Qt::ScrollBarAlwaysOff);
    computerNamesTable = new QTableWidget(2, 1, m_controls);
    computerNamesTable->setGeometry(304, 169, 65, 41);
    SetupNameGrid(computerNamesTable, Qt::ScrollBarAsNeeded);

    createButton = new QPushButton(tr("Create"), m_controls);
    createButton->setGeometry(278, 232, 52, 25);

    roleChoice = new RadioGroup(tr("Modus"),
                           {tr("Server"), tr("Client"), tr("Watch")}, 2, m_controls);
    roleChoice->setGeometry(418, 17, 157, 68);
    SetPixelFont(roleChoice, 11);
    roleChoice->hide();
    roleChoice->setEnabled(false);

    networkPanel = new NetworkPanel(m_controls);
    networkPanel->setGeometry(418, 91, 385, 350);
    networkPanel->hide();

    // Children made after the page was shown wait for a show of their own.
    for (QWidget *part : std::initializer_list<QWidget *>{playOptionsBox, playersBox, namesBox, humansEdit, computersEdit,
                                                          humanNamesTable, computerNamesTable, createButton})
        part->show();

    const auto guarded = [this](void (SetupPanel::*handler)()) {
        return [this, handler] { RunGuarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(humansEdit.get(), &QLineEdit::textChanged, this, guarded(&SetupPanel::humansChanged));
    connect(computersEdit.get(), &QLineEdit::textChanged, this, guarded(&SetupPanel::computersChanged));
    connect(playModeChoice.get(), &RadioGroup::clicked, this, guarded(&SetupPanel::playModeClicked));
    connect(roleChoice.get(), &RadioGroup::clicked, this, guarded(&SetupPanel::roleClicked));
    humanNamesTable->viewport()->installEventFilter(this);
    computerNamesTable->viewport()->installEventFilter(this);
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
    const int top = qBound(playOptionsBox->geometry().bottom() + 8, height() - control->height() - 4, 470);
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
        if (watched == humanNamesTable->viewport())
            RunGuarded(this, [&] { humanNamesPressed(pos); });
        else if (watched == computerNamesTable->viewport())
            RunGuarded(this, [&] { computerNamesPressed(pos); });
    }
    return QFrame::eventFilter(watched, event);
}

// ---- seat counts -------------------------------------------------------------

void SetupPanel::humansChanged()
{
    countChanged(false);
}

void SetupPanel::computersChanged()
{
    countChanged(true);
}

// One handler for both counts: "own" is the count that changed, "other" the
// other one, whose grid and names are left alone.
void SetupPanel::countChanged(bool computers)
{
    // Both handlers read the humans first; a bad humans text leaves the
    // computers unread, at 0.
    int humans = 0;
    int comps = 0;
    if (ReadCount(humansEdit->text(), &humans))
        ReadCount(computersEdit->text(), &comps);
    const int own = computers ? comps : humans;
    const int other = computers ? humans : comps;
    QStringList &names = computers ? computerNames : humanNames;
    QTableWidget *grid = computers ? computerNamesTable : humanNamesTable;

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
    createButton->move(createButton->x(), top);
    namesBox->resize(namesBox->width(), boxHeight);
}

// ---- rename ------------------------------------------------------------------

void SetupPanel::humanNamesPressed(const QPoint &pos)
{
    pressNameGrid(humanNamesTable, pos, false);
}

void SetupPanel::computerNamesPressed(const QPoint &pos)
{
    pressNameGrid(computerNamesTable, pos, true);
}

void SetupPanel::pressNameGrid(QTableWidget *grid, const QPoint &pos, bool computers)
{
    selectedRow = grid->columnAt(pos.x()) < 0 ? -1 : grid->rowAt(pos.y());
    if (selectedRow >= 1) {
        const QTableWidgetItem *item = grid->item(selectedRow, 0);
        startScreen->newNameEdit->setText(item ? item->text() : QString());
    }
    if (computers)
        renamingComputer = 1;
    startScreen->ShowRenameView();
    if (startScreen->newNameEdit->isVisible()) {
        // Typing replaces the old name; End keeps it for a change at its end.
        startScreen->newNameEdit->setFocus();
        startScreen->newNameEdit->selectAll();
    }
}

void SetupPanel::renameOkClicked()
{
    const QString typed = startScreen->newNameEdit->text();
    if (renamingComputer == 1) {
        if (selectedRow >= 1 && selectedRow <= computerNames.size()) {
            SetCell(computerNamesTable, selectedRow, typed);
            computerNames[selectedRow - 1] = typed;
        }
        renamingComputer = 0;
    } else if (selectedRow >= 1 && selectedRow <= humanNames.size()) {
        SetCell(humanNamesTable, selectedRow, typed);
        humanNames[selectedRow - 1] = typed;
    }
    startScreen->hide();
}

// ---- play mode and network role -----------------------------------------------

void SetupPanel::SetSeatControlsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{playersBox, humansEdit, computersEdit, humanNamesTable, computerNamesTable, createButton})
        w->setEnabled(enabled);
}

void SetupPanel::playModeClicked()
{
    switch (playModeChoice->itemIndex()) {
    case 0: // Local Play
        SetSeatControlsEnabled(true);
        networkPanel->hide();
        roleChoice->hide();
        roleChoice->setEnabled(false);
        break;
    case 1: // LAN Play
    case 2: // Internet Play: the same set-up; the panel takes an invite code
        roleChoice->show();
        roleChoice->setEnabled(true);
        // Counts and names wait for the role: a server sets them, a client gets them.
        SetSeatControlsEnabled(false);
        networkPanel->ShowInternetPlay(playModeChoice->itemIndex() == 2);
        // The role of the last network game, until the user picks another.
        if (roleChoice->itemIndex() < 0 && NetworkPanel::RememberedRole() >= 0) {
            roleChoice->setItemIndex(NetworkPanel::RememberedRole());
            roleClicked();
        }
        break;
    default:
        break;
    }
}

void SetupPanel::roleClicked()
{
    switch (roleChoice->itemIndex()) {
    case 0: // Server
        networkPanel->session()->setRole(NetworkSession::Role::Server);
        networkPanel->show();
        networkPanel->addressEdit->hide();
        networkPanel->startButton->setText(tr("Create"));
        SetSeatControlsEnabled(true);
        break;
    case 1: // Client
        networkPanel->session()->setRole(NetworkSession::Role::Client);
        networkPanel->show();
        if (networkPanel->addressEdit->isHidden()) {
            networkPanel->addressEdit->show();
            networkPanel->nicknameEdit->show();
        }
        networkPanel->startButton->setText(tr("Connect"));
        // A connecting machine gets its counts from the server.
        SetSeatControlsEnabled(false);
        break;
    case 2: // Watch
        networkPanel->session()->setRole(NetworkSession::Role::Watch);
        networkPanel->show();
        if (networkPanel->addressEdit->isHidden())
            networkPanel->addressEdit->show();
        networkPanel->startButton->setText(tr("Watch"));
        SetSeatControlsEnabled(false);
        break;
    default:
        break;
    }
    // Internet Play shows the invite code in place of address and port.
    if (networkPanel->InternetPlay())
        networkPanel->ShowInternetPlay(true);
}
