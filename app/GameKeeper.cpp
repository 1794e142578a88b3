#include "app/GameKeeper.h"

#include "platform/AfterExpose.h"
#include "platform/Messages.h"
#include "players/ComputerSeatOptions.h"
#include "players/StartScreen.h"
#include "rules/Game.h"
#include "rules/GameEvents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

GameKeeper::GameKeeper(const GameKeeperLink &link, QObject *parent, const QString &folder)
    : QObject(parent)
    , m_link(link)
    , m_file(folder)
    , m_writer(folder)
{
    setObjectName(QStringLiteral("GameKeeper"));

    // In the start screen's free space, right of Start, on the same line.
    StartScreen *start = m_link.start;
    continueButton = new QPushButton(tr("Continue"), start);
    continueButton->setObjectName(QStringLiteral("Btn_Continue"));
    continueButton->setGeometry(start->startButton->geometry().translated(start->startButton->width() + 6, 0));
    continueButton->setToolTip(tr("Go on with the game that was left unfinished"));
    continueButton->setVisible(m_file.exists());
    connect(continueButton, &QPushButton::clicked, this, [this] { RunGuarded(m_link.window, [this] { continueClicked(); }); });
    // Start begins afresh: the unfinished game goes, once the player says so.
    start->confirmStart = [this] {
        if (!continueButton->isHidden() && m_file.exists() && !AskYesNo(StartDropsSavedGameText(), m_link.window))
            return false;
        Discard();
        continueButton->hide();
        return true;
    };
    // Leftovers of writes cut short are cleared once the window is up.
    AfterFirstExpose(m_link.window, [this] { m_writer.clearLeftovers(); });
    // The writer's reports come back queued, on this thread.
    connect(&m_writer, &SavedGameWriter::writeFailed, this, [this](const QString &error) {
        WriteFailed(tr("The game could not be saved for later: %1"), error);
    });
    connect(&m_writer, &SavedGameWriter::dropFailed, this, [this](const QString &error) {
        WriteFailed(tr("The saved game could not be removed: %1"), error);
    });

    Game &game = theGame();
    connect(&game, &GameEvents::gameCreated, this,
            [this](int humans, int computers) { GameCreated(humans, computers); });
    connect(&game, &GameEvents::throwMade, this, &GameKeeper::Save);
    connect(&game, &GameEvents::dieMarked, this, &GameKeeper::Save);
    connect(&game, &GameEvents::marksCleared, this, &GameKeeper::Save);
    connect(&game, &GameEvents::entryMade, this, &GameKeeper::Save);
    connect(&game, &GameEvents::entryUndone, this, &GameKeeper::Save);
    connect(&game, &GameEvents::turnRestarted, this, &GameKeeper::Save);
    connect(&game, &GameEvents::gameOver, this, &GameKeeper::Discard);
    connect(&game, &GameEvents::gameAbandoned, this, &GameKeeper::Discard);
}

void GameKeeper::Notify(const QString &text)
{
    ShowMessage(text, m_link.window);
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

SavedGame GameKeeper::Capture() const
{
    const Game &game = theGame();
    SavedGame s;
    s.game = game.snapshot();
    if (game.isNetworkGame()) {
        const NetworkPlace place = m_link.networkPlace();
        s.playMode = place.playMode == 2 ? 2 : 1;
        s.role = place.role;
        if (s.playMode == 2)
            s.inviteCode = place.inviteCode;
    }
    const ComputerSeatOptions *options = m_link.computerOptions();
    s.computersPlay = options->computersPlay();
    s.casual = options->casual();
    s.serial = m_serial;
    return s;
}

void GameKeeper::Save()
{
    const Game &game = theGame();
    if (!m_saving || m_restoring || !game.running())
        return;
    // The last entry ends the game: nothing is left to continue.
    if (game.isOver()) {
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
    const bool mayTakeBack = m_continuePending || m_link.joining();
    m_continuePending = false;
    if (mayTakeBack) {
        SavedGame saved;
        QString notice;
        const auto result = ReadFile(&saved, &notice);
        if (!notice.isEmpty())
            Notify(notice);
        if (result == SavedGameFile::ReadResult::Loaded && saved.game.network && saved.game.humanCount() == humans
            && saved.seats() - saved.game.humanCount() == computers && Restore(saved))
            return;
    }
    Discard();
    m_saving = true;
    m_serial = 0;
}

void GameKeeper::continueClicked()
{
    SavedGame saved;
    QString notice;
    const auto result = ReadFile(&saved, &notice);
    if (result != SavedGameFile::ReadResult::Loaded) {
        continueButton->setVisible(m_file.exists());
        if (!notice.isEmpty())
            Notify(notice);
        return;
    }
    m_link.start->LeaveTitle(); // as Start does, without dropping the game
    continueButton->hide();
    if (saved.game.network) {
        // Each machine keeps its own sheet: it comes back once this machine
        // serves or joins a game of the same seats.
        m_link.offerNetworkGame(saved);
        m_continuePending = true;
        return;
    }
    // The set-up as it was, so that New Game with the same players makes the same seats.
    QVector<Seat> seats;
    for (const Seat &seat : saved.game.seats)
        if (seat.kind != SeatKind::Computer)
            seats << seat;
    for (const Seat &seat : saved.game.seats)
        if (seat.kind == SeatKind::Computer)
            seats << seat;
    m_restoring = true;
    RunGuarded(m_link.window, [&] { m_link.createGame(seats); });
    m_restoring = false;
    if (theGame().seatCount() == saved.seats())
        Restore(saved);
}

bool GameKeeper::Restore(const SavedGame &s)
{
    if (!s.game.network) {
        ComputerSeatOptions *options = m_link.computerOptions();
        options->ComputersPlay->setChecked(s.computersPlay);
        options->Strength->setCurrentIndex(s.casual ? 1 : 0);
    }
    // The steps go on from the saved one's count; the window shows the game
    // from the model as gameRestored() tells it.
    m_serial = s.serial;
    m_saving = true;
    if (theGame().restore(s.game))
        return true;
    m_saving = false;
    return false;
}
