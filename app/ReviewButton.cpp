/*
 * Keeps a button in view while a finished game stands on the sheet, and fills the window it opens
 * with what the seats' choices lost. Game events end in Refresh, which shows or hides the button
 * and closes the window once the game is no longer over. A press combines the recorder's decisions
 * with the shared state table and places the window near the main one. When the table becomes
 * ready later, the press is run again.
 */
#include "app/ReviewButton.h"

#include "app/DecisionRecorder.h"
#include "platform/ScreenFit.h"
#include "results/ResultsWindow.h"
#include "results/ReviewWindow.h"
#include "rules/GameEvents.h"
#include "rules/Game.h"
#include "rules/SheetModel.h"
#include "strategy/TableProvider.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>

#include <algorithm>

using namespace strategy;

ReviewButton::ReviewButton(QWidget *window, QWidget *page)
    : QObject(window)
    , m_form(window)
{
    recorder = new DecisionRecorder(this);
    button = new QPushButton(tr("Review"), page);
    button->setObjectName(QStringLiteral("Btn_Review"));
    button->setGeometry(208, 608, 75, 25);
    button->setToolTip(tr("What each player's choices cost against optimal play"));
    button->hide();
    connect(button, &QPushButton::clicked, this, &ReviewButton::reviewClicked);

    // Shown from the game's end until the next game or the set-up.
    GameEvents &events = gameEvents();
    connect(&events, &GameEvents::gameOver, this, [this] {
        m_onSheet = true;
        Refresh();
    });
    connect(&events, &GameEvents::gameCreated, this, [this] {
        m_onSheet = true;
        Refresh();
    });
    connect(&events, &GameEvents::gameRestored, this, &ReviewButton::Refresh);
    connect(&events, &GameEvents::entryUndone, this, &ReviewButton::Refresh);
    // With m_onSheet false, GameOver fails whatever the game object still reports.
    connect(&events, &GameEvents::gameAbandoned, this, [this] {
        m_onSheet = false;
        Refresh();
    });
    // A press made before the table exists shows names and totals without losses; this fills them
    // in. A closed window is left closed.
    connect(&TableProvider::instance(), &TableProvider::ready, this, [this] {
        if (m_window && m_window->isVisible())
            reviewClicked();
    });
}

bool ReviewButton::GameOver() const
{
    return m_onSheet && theGame().isOver();
}

void ReviewButton::Refresh()
{
    button->setVisible(GameOver());
    if (!GameOver() && m_window)
        m_window->close();
}

void ReviewButton::reviewClicked()
{
    // Also reached from the ready signal, so the button being hidden is not enough of a guard.
    if (!GameOver())
        return;
    if (!m_window)
        m_window = new ReviewWindow(m_form);
    const StateTable *table = TableProvider::instance().table();
    const int seats = theGame().seatCount();
    // Human seats are taken to come first: 2 humans among 3 seats gives seats 0 and 1, while 0
    // humans gives all 3.
    const int humans = std::clamp(theGame().humanCount(), 0, seats);
    const int first = 0;
    const int last = humans > 0 ? humans : seats;

    QList<ReviewWindow::SeatLine> lines;
    for (int seat = first; seat < last; ++seat) {
        ReviewWindow::SeatLine line;
        line.name = theGame().seat(seat).name.trimmed();
        line.total = theGame().grandTotal(seat);
        if (table)
            line.review = ReviewDecisions(*table, recorder->decisionsOf(seat));
        lines << line;
    }
    m_window->ShowSeats(lines);
    m_window->Heading->setText(table ? tr("Points each seat's choices lost against optimal play "
                                                      "(expected), and its costliest decisions:")
                                     : tr("Working out the best moves..."));

    // Beside the main window, never over the sheet: right of it, else left,
    // else below; clear of the results window when there is a place for that.
    const QSize size = m_window->frameGeometry().size();
    const QRect frame = m_form->frameGeometry();
    const QRect screen = m_form->screen() ? m_form->screen()->availableGeometry() : QRect();
    // Stays null when no results window is visible; a null rectangle intersects nothing, so the
    // first pass below then rejects no place for it.
    QRect results;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<ResultsWindow *>(w) && w->isVisible())
            results = w->frameGeometry();
    const QList<QRect> places = {QRect(QPoint(frame.right() + 8, frame.top()), size),
                                 QRect(QPoint(frame.left() - 8 - size.width(), frame.top()), size),
                                 QRect(QPoint(frame.left(), frame.bottom() + 8), size)};
    QRect place = places.front();
    bool found = false;
    // The first pass wants a place that is on the screen and clear of the results; the second
    // drops the latter demand. If both fail, the place on the right stands and KeepOnScreen deals
    // with it.
    for (bool avoidResults : {true, false}) {
        for (const QRect &p : places) {
            if ((screen.isEmpty() || screen.contains(p)) && !(avoidResults && p.intersects(results))) {
                place = p;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    m_window->move(place.topLeft());
    KeepOnScreen(m_window);
    m_window->show();
    m_window->raise();
    m_window->activateWindow(); // its keys (Escape, Tab to Close) work at once
}
