#pragma once

#include "strategy/Review.h"

#include <QList>
#include <QObject>
#include <vector>


// Writes down every seat's choices as the game goes, for the review: each
// throw after the first (which dice went again) and each entry. It follows
// the game's events, so it sees a choice however it was made. An entry taken
// back by Undo is struck out; the final choice is what counts.
class DecisionRecorder : public QObject {
    Q_OBJECT
public:
    explicit DecisionRecorder(QObject *parent = nullptr);

    const std::vector<strategy::Decision> &decisions() const { return m_decisions; }
    std::vector<strategy::Decision> decisionsOf(int seat) const;

private:
    void ThrowMade(const QList<int> &dice, int throwNumber, unsigned rethrown);
    void EntryMade(int seat, int row, int score);
    void StrikeOut(int seat, int category);
    strategy::TurnSituation SituationOf(int seat) const;

    std::vector<strategy::Decision> m_decisions;
    int m_dice[5] = {0, 0, 0, 0, 0}; // the dice of the last throw
    int m_throwsSeen = 0;            // throws of the turn so far
    bool m_afterUndo = false;        // only entries were open
};
