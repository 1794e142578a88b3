#pragma once

#include <QObject>
#include <QCoreApplication>
#include <QString>

class ComputerSeat;
class GameView;
class QLabel;
class SetupPanel;

// One line below the buttons that always says whose turn it is and what
// they may do. Screen readers hear each change.
// Said after New Game was pressed with neither choice made.
inline QString NewGameChoiceText()
{
    return QCoreApplication::translate(
        "PromptLine", "To start a new game, choose \"Same players\" or \"New players\", then press New Game.");
}

class PromptLine : public QObject {
    Q_OBJECT
public:
    // The line goes on the view's game page, where the view says; it says
    // nothing while the set-up shows, and the seat tells when a computer plays.
    PromptLine(GameView *view, SetupPanel *setUp, const ComputerSeat *computers);

    QLabel *label;

    // What the line says for the game as it stands; empty outside a game.
    QString Text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void QueueRefresh();
    void Refresh();

    GameView *m_view;
    SetupPanel *m_setUp;
    const ComputerSeat *m_computers;
    bool m_queued = false;
    QString m_relayStatus;      // "Reconnecting to the relay..." while the relay link is down
    bool m_choiceWanted = false; // New Game came with no choice; the next step of the game ends it
};
