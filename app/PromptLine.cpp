#include "app/PromptLine.h"

#include "app/ComputerSeat.h"
#include "app/DesktopFeatures.h"
#include "app/GameView.h"
#include "net/NetworkPanel.h"
#include "players/ComputerSeatOptions.h"
#include "players/SetupPanel.h"
#include "rules/Game.h"
#include "rules/TurnPrompt.h"

#include <QEvent>
#include <QLabel>
#include <QTableView>
#include <QTimer>

PromptLine::PromptLine(GameView *view, SetupPanel *setUp, const ComputerSeat *computers)
    : QObject(view->GameWindow())
    , m_view(view)
    , m_setUp(setUp)
    , m_computers(computers)
{
    label = new QLabel(view->GamePage());
    label->setObjectName(QStringLiteral("PromptLine"));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("#PromptLine { background-color: #404040; color: white; padding-left: 4px; }"));
    label->setAccessibleDescription(tr("Whose turn it is and what they may do"));
    label->hide();

    // What the game did, from the game's own events.
    GameEvents &events = gameEvents();
    // Any step of the game ends the New Game hint.
    const auto stepDone = [this] {
        m_choiceWanted = false;
        QueueRefresh();
    };
    connect(&events, &GameEvents::gameCreated, this, stepDone);
    connect(&events, &GameEvents::gameRestored, this, stepDone);
    connect(&events, &GameEvents::throwMade, this, stepDone);
    connect(&events, &GameEvents::entryMade, this, stepDone);
    connect(&events, &GameEvents::entryUndone, this, stepDone);
    connect(&events, &GameEvents::turnPassed, this, stepDone);
    connect(&events, &GameEvents::turnRestarted, this, [this] {
        m_choiceWanted = true;
        QueueRefresh();
    });
    connect(&events, &GameEvents::gameAbandoned, this, stepDone);
    connect(&events, &GameEvents::gameOver, this, stepDone);
    // Another machine's dice change what a cell would score here.
    connect(&events, &GameEvents::peerDiceShown, this, &PromptLine::QueueRefresh);
    setUp->WhenBuilt(this, [this] {
        connect(m_computers->Options.get(), &ComputerSeatOptions::changed, this, &PromptLine::QueueRefresh);
        connect(m_setUp->networkPanel.get(), &NetworkPanel::RelayStatusChanged, this, [this](const QString &text) {
            m_relayStatus = text;
            QueueRefresh();
        });
    });
    setUp->installEventFilter(this);
    view->GameWindow()->installEventFilter(this);
}

bool PromptLine::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        QueueRefresh();
        break;
    case QEvent::Resize:
        if (watched == m_view->GameWindow())
            QueueRefresh();
        break;
    default:
        break;
    }
    return false;
}

QString PromptLine::Text() const
{
    // Shown with the game in front; what it says comes from the game.
    const QTableView *sheet = m_view->SheetControl();
    if (!sheet || !sheet->isVisible() || m_setUp->isVisible())
        return QString();
    // A throw now would reach nobody until the link is back: say why.
    if (!m_relayStatus.isEmpty())
        return m_relayStatus;
    if (m_choiceWanted)
        return NewGameChoiceText();
    return TurnPrompt(theGame(), m_computers->IsPlaying());
}

void PromptLine::QueueRefresh()
{
    // Looked at once the handler that changed the game is done with it.
    if (m_queued)
        return;
    // Requests made while one is waiting are dropped: three signals from one handler give a single
    // Refresh.
    m_queued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before Refresh, so that a request raised during it queues another pass instead
        // of being lost.
        m_queued = false;
        Refresh();
    });
}

void PromptLine::Refresh()
{
    const QString text = Text();
    label->setGeometry(m_view->PromptLineRect());
    label->setVisible(!text.isEmpty());
    if (text == label->text())
        return;
    label->setText(text);
    label->setAccessibleName(text);
    AnnounceNameChange(label);
}
