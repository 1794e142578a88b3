#pragma once

#include "platform/BuiltOnUse.h"
#include "strategy/Advisor.h"

#include <QObject>
#include <QString>
#include <QVector>

class QFrame;
class QLabel;
class ComputerSeat;
class GameView;
class QPushButton;

// "Hint" (and the key H): for the seat whose turn it is, after its first
// throw, the best action in words with the expected final totals of the best
// three, and an outline on the dice to throw again or on the cell to choose.
// It marks and enters nothing itself.
class HintButton : public QObject, public PartGroup {
    Q_OBJECT
public:
    // Its button, note and outlines go on the view; the seat says when a computer plays.
    HintButton(GameView *view, const ComputerSeat *computers);

    QPushButton *button;
    // The note and the outlines are made for the first hint.
    BuiltOnUse<QLabel> note{this}; // a small window beside the main window
    QVector<QFrame *> outlines;        // on the dice (0..4) and on the cell (5)

    void hintClicked();
    // The text the hint shows for the present turn; empty when none applies.
    QString HintFor() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Refresh();
    void HideHint();
    void ShowHint();
    void PlaceHintText();
    bool Applies() const;
    void BuildParts() override;
    strategy::TurnSituation Situation() const;

    GameView *m_view;
    const ComputerSeat *m_computers;
    bool m_waiting = false; // pressed before the table was ready
    bool m_inGame = false;      // a game stands on the sheet
    bool m_entriesOnly = false; // after Undo, until the entry
};
