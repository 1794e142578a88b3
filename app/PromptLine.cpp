#include "app/PromptLine.h"

#include "app/ComputerSeat.h"
#include "app/DesktopFeatures.h"
#include "app/MainWindow.h"
#include "players/ComputerSeatOptions.h"
#include "players/SetupPanel.h"
#include "rules/Game.h"
#include "rules/TurnPrompt.h"

#include <QEvent>
#include <QLabel>
#include <QTableView>
#include <QTimer>

namespace {
// Below the row of Hint, Review and the others, above the status bar.
constexpr int LineLeft = 16;
constexpr int LineTop = 636;
constexpr int LineHeight = 15;
constexpr int UsualWidth = 645; // the window's width for up to five seats
} // namespace

PromptLine::PromptLine(MainWindow *form)
    : QObject(form)
    , m_form(form)
{
    Line = new QLabel(form);
    Line->setObjectName(QStringLiteral("PromptLine"));
    Line->setTextFormat(Qt::PlainText);
    Line->setStyleSheet(QStringLiteral("#PromptLine { background-color: #404040; color: white; padding-left: 4px; }"));
    Line->setAccessibleDescription(QStringLiteral("Whose turn it is and what they may do"));
    Line->hide();
    Line->stackUnder(form->setupPanel);

    // What the game did, from the game's own events.
    GameEvents &events = gameEvents();
    connect(&events, &GameEvents::gameCreated, this, &PromptLine::QueueRefresh);
    connect(&events, &GameEvents::gameRestored, this, &PromptLine::QueueRefresh);
    connect(&events, &GameEvents::throwMade, this, &PromptLine::QueueRefresh);
    connect(&events, &GameEvents::entryMade, this, &PromptLine::QueueRefresh);
    connect(&events, &GameEvents::entryUndone, this, &PromptLine::QueueRefresh);
    connect(&events, &GameEvents::turnPassed, this, &PromptLine::QueueRefresh);
    connect(&events, &GameEvents::turnRestarted, this, &PromptLine::QueueRefresh);
    connect(&events, &GameEvents::gameAbandoned, this, &PromptLine::QueueRefresh);
    connect(&events, &GameEvents::gameOver, this, &PromptLine::QueueRefresh);
    form->setupPanel->WhenBuilt(this, [this] {
        connect(m_form->ComputerPlayer->Options.get(), &ComputerSeatOptions::changed, this, &PromptLine::QueueRefresh);
    });
    form->setupPanel->installEventFilter(this);
    form->installEventFilter(this);
}

bool PromptLine::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        QueueRefresh();
        break;
    case QEvent::Resize:
        if (watched == m_form)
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
    const MainWindow *f = m_form;
    if (!f->sheetView || !f->sheetView->isVisible() || f->setupPanel->isVisible())
        return QString();
    return TurnPrompt(theGame(), f->ComputerPlayer->IsPlaying());
}

void PromptLine::QueueRefresh()
{
    // Looked at once the handler that changed the game is done with it.
    if (m_queued)
        return;
    m_queued = true;
    QTimer::singleShot(0, this, [this] {
        m_queued = false;
        Refresh();
    });
}

void PromptLine::Refresh()
{
    const QString text = Text();
    // As wide as the game: the window's usual width, or the sheet's where it is wider.
    const int sheetRight = m_form->sheetView ? m_form->sheetView->geometry().right() + 1 : 0;
    const int right = qMin(m_form->width() - LineLeft, qMax(sheetRight, UsualWidth - LineLeft));
    Line->setGeometry(LineLeft, LineTop, right - LineLeft, LineHeight);
    Line->setVisible(!text.isEmpty());
    if (text == Line->text())
        return;
    Line->setText(text);
    Line->setAccessibleName(text);
    AnnounceNameChange(Line);
}
