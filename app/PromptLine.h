#pragma once

#include <QObject>
#include <QCoreApplication>
#include <QString>

class QLabel;
class MainWindow;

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
    explicit PromptLine(MainWindow *form);

    QLabel *Line;

    // What the line says for the game as it stands; empty outside a game.
    QString Text() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void QueueRefresh();
    void Refresh();

    MainWindow *m_form;
    bool m_queued = false;
    QString m_relayStatus;      // "Reconnecting to the relay..." while the relay link is down
    bool m_choiceWanted = false; // New Game came with no choice; the next step of the game ends it
};
