#include "app/GameKeeper.h"

#include "app/ComputerSeat.h"
#include "app/MainWindow.h"
#include "net/NetworkPanel.h"
#include "rules/SheetLabels.h"
#include "platform/AfterExpose.h"
#include "platform/ImageView.h"
#include "platform/Messages.h"
#include "platform/RadioGroup.h"
#include "players/ComputerSeatOptions.h"
#include "players/StartScreen.h"
#include "players/SetupPanel.h"
#include "rules/Game.h"
#include "rules/GameEvents.h"
#include "rules/GameState.h"
#include "rules/SheetModel.h"
#include "rules/CellText.h"
#include "rules/Scoring.h"
#include "rules/SheetSums.h"
#include "rules/DiceGenerator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

GameKeeper::GameKeeper(MainWindow *form, const QString &folder)
    : QObject(form)
    , m_form(form)
    , m_file(folder)
    , m_writer(folder)
{
    setObjectName(QStringLiteral("GameKeeper"));

    // In the start screen's free space, right of Start, on the same line.
    StartScreen *start = form->setupPanel->startScreen;
    Btn_Continue = new QPushButton(tr("Continue"), start);
    Btn_Continue->setObjectName(QStringLiteral("Btn_Continue"));
    Btn_Continue->setGeometry(start->Button1->geometry().translated(start->Button1->width() + 6, 0));
    Btn_Continue->setToolTip(tr("Go on with the game that was left unfinished"));
    Btn_Continue->setVisible(m_file.exists());
    connect(Btn_Continue, &QPushButton::clicked, this, [this] { RunGuarded(m_form, [this] { ContinueClick(); }); });
    // Start begins afresh: the unfinished game goes, once the player says so.
    start->ConfirmStart = [this] {
        if (!Btn_Continue->isHidden() && m_file.exists() && !AskYesNo(StartDropsSavedGameText(), m_form))
            return false;
        Discard();
        Btn_Continue->hide();
        return true;
    };
    // Leftovers of writes cut short are cleared once the window is up.
    AfterFirstExpose(form, [this] { m_writer.clearLeftovers(); });
    // The writer's reports come back queued, on this thread.
    connect(&m_writer, &SavedGameWriter::writeFailed, this, [this](const QString &error) {
        WriteFailed(tr("The game could not be saved for later: %1"), error);
    });
    connect(&m_writer, &SavedGameWriter::dropFailed, this, [this](const QString &error) {
        WriteFailed(tr("The saved game could not be removed: %1"), error);
    });

    GameEvents &events = gameEvents();
    connect(&events, &GameEvents::gameCreated, this,
            [this](int humans, int computers, const QStringList &, bool network) {
                m_network = network;
                GameCreated(humans, computers);
            });
    connect(&events, &GameEvents::throwMade, this, &GameKeeper::Save);
    connect(&events, &GameEvents::dieMarked, this, &GameKeeper::Save);
    connect(&events, &GameEvents::marksCleared, this, &GameKeeper::Save);
    connect(&events, &GameEvents::entryMade, this, [this](int seat) {
        m_computerEntry = !m_network && m_form->ComputerPlayer->Options->computersPlay()
                          && m_form->ComputerPlayer->IsComputerSeat(seat);
        Save();
        m_computerEntry = false;
    });
    connect(&events, &GameEvents::entryUndone, this, &GameKeeper::Save);
    connect(&events, &GameEvents::turnRestarted, this, &GameKeeper::Save);
    connect(&events, &GameEvents::gameOver, this, &GameKeeper::Discard);
    connect(&events, &GameEvents::gameAbandoned, this, &GameKeeper::Discard);
}

void GameKeeper::Notify(const QString &text)
{
    ShowMessage(text, m_form);
}

void GameKeeper::WriteFailed(const QString &what, const QString &error)
{
    if (m_writeFailed)
        return;
    m_writeFailed = true; // once a run: the game goes on, unsaved
    Notify(what.arg(error));
}

SavedGameFile::ReadResult GameKeeper::ReadFile(SavedGame *game, QString *notice)
{
    m_writer.waitUntilIdle();
    return m_file.read(game, notice);
}

// A cell as the saved game keeps it: labels and sums in English, so that a
// game saved in one language continues in another.
QString GameKeeper::StoredCellText(int col, int row) const
{
    const QString shown = m_form->Sheet->text(col, row);
    if (col < 2 && row >= 1)
        return SheetLabelSource(col, row);
    if (col >= 2 && IsSumRow(row) && shown != EmptyCell)
        return SumRowSourceText(row, theGame().upperSum(col - 2), theGame().lowerSum(col - 2));
    return shown;
}

SavedGame GameKeeper::Capture() const
{
    const GameState &g = gameState();
    const MainWindow *f = m_form;
    SavedGame s;
    s.humans = f->GameHumans;
    s.computers = g.PlayerCount - f->GameHumans;
    s.humanNames = f->setupPanel->HumanNames.mid(0, s.humans);
    s.computerNames = f->setupPanel->ComputerNames.mid(0, s.computers);
    while (s.humanNames.size() < s.humans)
        s.humanNames << QString();
    while (s.computerNames.size() < s.computers)
        s.computerNames << QString();
    s.network = m_network;
    if (m_network && f->setupPanel->Built()) {
        s.playMode = f->setupPanel->PlayMode->itemIndex() == 2 ? 2 : 1;
        s.role = f->setupPanel->Modus->itemIndex();
        if (s.playMode == 2)
            s.inviteCode = f->setupPanel->networkPanel->EditInviteCode->text();
    }
    const int columns = g.PlayerCount + 2;
    for (int row = 0; row < SheetModel::Rows; ++row)
        for (int col = 0; col < columns; ++col) {
            s.sheet << StoredCellText(col, row);
            s.filledCells << (row < g.FilledCells.size() && col < g.FilledCells[row].size() ? g.FilledCells[row][col] : 0);
        }
    s.currentPlayer = g.CurrentPlayer;
    s.entryCount = g.EntryCount;
    s.nagCount = g.NagCount;
    for (int i = 0; i < 5; ++i) {
        s.dice[i] = g.Dice[i];
        s.markedDice[i] = g.MarkedDice[i];
    }
    s.throwMarked = g.ThrowMarked;
    s.clickedCol = g.ClickedCol;
    s.clickedRow = g.ClickedRow;
    s.lastCol = g.LastCol;
    s.lastRow = g.LastRow;
    s.undoPending = g.UndoPending;
    s.throwCount = f->ThrowCount;
    s.undoUsed = f->UndoUsed;
    s.entryUndone = f->EntryUndone;
    s.meter = f->Meter();
    // A throw is told before its pictures load: the dice it made show all the same.
    s.diceShown = !f->diceViews[0]->isHidden() || f->ThrowCount > 0;
    s.throwEnabled = f->throwButton->isEnabled();
    // A computer seat's entry offers no Undo: the seat switches it off once its press is done.
    s.undoEnabled = f->undoButton->isEnabled() && !m_computerEntry;
    s.sheetEnabled = f->sheetView && f->sheetView->isEnabled();
    // "Throw" is kept in English, as the file is the same in every language.
    s.throwCaption = f->throwButton->text() == MainWindow::tr("Throw") ? QStringLiteral("Throw") : f->throwButton->text();
    s.computersPlay = f->ComputerPlayer->Options->computersPlay();
    s.casual = f->ComputerPlayer->Options->casual();
    s.randomState = RandomState;
    s.serial = m_serial;
    return s;
}

void GameKeeper::Save()
{
    const GameState &g = gameState();
    if (!m_saving || m_restoring || g.PlayerCount < 1)
        return;
    // The last entry ends the game: nothing is left to continue.
    if (g.EntryCount >= 13 * g.PlayerCount) {
        Discard();
        return;
    }
    ++m_serial;
    m_lastSaved = Capture();
    m_writer.write(m_lastSaved);
}

void GameKeeper::Discard()
{
    m_saving = false;
    m_continuePending = false;
    m_writer.drop();
}

void GameKeeper::GameCreated(int humans, int computers)
{
    if (m_restoring)
        return; // Continue built the game it is about to fill
    // A network game that was left comes back when the same seats are made
    // again: after Continue, or when this machine joins a running game.
    const bool mayTakeBack = m_continuePending || m_form->JoiningGame;
    m_continuePending = false;
    if (mayTakeBack) {
        SavedGame saved;
        QString notice;
        const auto result = ReadFile(&saved, &notice);
        if (!notice.isEmpty())
            Notify(notice);
        if (result == SavedGameFile::ReadResult::Loaded && saved.network && saved.humans == humans
            && saved.computers == computers) {
            Apply(saved);
            return;
        }
    }
    Discard();
    m_saving = true;
    m_serial = 0;
}

void GameKeeper::ContinueClick()
{
    SavedGame saved;
    QString notice;
    const auto result = ReadFile(&saved, &notice);
    if (result != SavedGameFile::ReadResult::Loaded) {
        Btn_Continue->setVisible(m_file.exists());
        if (!notice.isEmpty())
            Notify(notice);
        return;
    }
    SetupPanel *setUp = m_form->setupPanel;
    StartScreen *start = setUp->startScreen;
    start->LeaveTitle(); // as Start does, without dropping the game
    setUp->EnsureBuilt();
    Btn_Continue->hide();

    if (saved.network) {
        // Each machine keeps its own sheet: it comes back once this machine
        // serves or joins a game of the same seats.
        // The mode and role it was played in, and on a server its seats, so
        // that Create serves the same game.
        const int mode = saved.playMode == 2 ? 2 : 1;
        if (setUp->PlayMode->itemIndex() != mode) {
            setUp->PlayMode->setItemIndex(mode);
            setUp->PlayModeClick();
        }
        if (saved.role >= 0 && setUp->Modus->itemIndex() != saved.role) {
            setUp->Modus->setItemIndex(saved.role);
            setUp->ModusClick();
        }
        if (saved.role == 0) {
            setUp->Humans->setText(QString::number(saved.humans));
            setUp->Computers->setText(QString::number(saved.computers));
        }
        if (mode == 2 && !saved.inviteCode.isEmpty())
            setUp->networkPanel->UseInviteCode(saved.inviteCode);
        m_continuePending = true;
        return;
    }
    if (setUp->PlayMode->itemIndex() != 0) {
        setUp->PlayMode->setItemIndex(0);
        setUp->PlayModeClick();
    }
    setUp->Humans->setText(QString::number(saved.humans));
    setUp->Computers->setText(QString::number(saved.computers));
    m_restoring = true;
    RunGuarded(m_form, [this] { m_form->CreateGameClick(); });
    m_restoring = false;
    Apply(saved);
}

void GameKeeper::Apply(const SavedGame &s)
{
    MainWindow *f = m_form;
    SetupPanel *setUp = f->setupPanel;
    GameState &g = gameState();
    const int n = s.seats();
    // Only onto a sheet of its seats, as creation has just made it.
    if (g.PlayerCount != n || f->Sheet->columns() != n + 2 || g.FilledCells.size() != SheetModel::Rows
        || g.FilledCells[0].size() != n + 2)
        return;

    // The set-up as it was, so that New Game with the same players makes the same seats.
    setUp->HumanNames = s.humanNames;
    setUp->ComputerNames = s.computerNames;
    QVector<Seat> seats;
    for (const QString &name : s.humanNames)
        seats.append(Seat{name, SeatKind::Human});
    for (const QString &name : s.computerNames)
        seats.append(Seat{name, SeatKind::Computer});
    theGame().restoreSeats(seats, s.network);
    for (int i = 0; i < s.humans; ++i)
        if (QTableWidgetItem *item = setUp->NamesTable1->item(i + 1, 0))
            item->setText(s.humanNames[i].trimmed());
    for (int j = 0; j < s.computers; ++j)
        if (QTableWidgetItem *item = setUp->NamesTable2->item(j + 1, 0))
            item->setText(s.computerNames[j].trimmed());
    if (!s.network) {
        ComputerSeatOptions *options = f->ComputerPlayer->Options;
        options->ComputersPlay->setChecked(s.computersPlay);
        options->Strength->setCurrentIndex(s.casual ? 1 : 0);
    }

    const int columns = n + 2;
    for (int row = 0; row < SheetModel::Rows; ++row)
        for (int col = 0; col < columns; ++col)
            g.FilledCells[row][col] = s.filledCells[row * columns + col];
    setUp->SeatNames.clear();
    for (int seat = 0; seat < n; ++seat) {
        setUp->SeatNames << s.sheet[seat + 2];
        if (s.sheet[7 * columns + seat + 2] != EmptyCell)
            f->Sheet->showSums(seat);
    }
    // The game's scores are the entered cells' numbers.
    g.Scores = QVector<QVector<int>>(n, QVector<int>(SheetModel::Rows, -1));
    for (int seat = 0; seat < n; ++seat)
        for (int row = 1; row < SheetModel::Rows; ++row) {
            if (!IsCategoryRow(row) || g.FilledCells[row][seat + 2] != 1)
                continue;
            try {
                g.Scores[seat][row] = ParseDigits(s.sheet[row * columns + seat + 2]);
            } catch (const ConversionError &) {
                g.Scores[seat][row] = 0;
            }
        }

    g.CurrentPlayer = s.currentPlayer;
    g.EntryCount = s.entryCount;
    g.NagCount = s.nagCount;
    for (int i = 0; i < 5; ++i) {
        g.Dice[i] = s.dice[i];
        g.MarkedDice[i] = s.markedDice[i];
    }
    g.ThrowMarked = s.throwMarked;
    g.ClickedCol = s.clickedCol;
    g.ClickedRow = s.clickedRow;
    g.LastCol = s.lastCol;
    g.LastRow = s.lastRow;
    g.UndoPending = s.undoPending;
    CountFaces();
    f->ThrowCount = s.throwCount;
    f->UndoUsed = s.undoUsed;
    f->EntryUndone = s.entryUndone;
    f->ProgressBar1->setValue(s.meter);
    RandomState = s.randomState;

    bool diceValid = true;
    for (int d : s.dice)
        diceValid = diceValid && d >= 1 && d <= 6;
    if (s.diceShown && diceValid) {
        RunGuarded(f, [f] { f->LoadBitmaps(); });
        for (int i = 0; i < 5; ++i)
            if (s.markedDice[i] == 1)
                f->StampMark(i);
    }
    f->throwButton->setEnabled(s.throwEnabled);
    f->throwButton->setText(s.throwCaption == QLatin1String("Throw") ? MainWindow::tr("Throw") : s.throwCaption);
    f->undoButton->setEnabled(s.undoEnabled);
    f->SetTablesEnabled(s.sheetEnabled);

    m_serial = s.serial;
    m_network = s.network;
    m_saving = true;
    gameEvents().gameRestored();
}
