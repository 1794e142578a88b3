#pragma once

#include "strategy/Review.h"

#include <QObject>
#include <vector>

class TForm2;

// Writes down every seat's choices as the game goes, for the review: each
// throw after the first (which dice went again) and each entry. It watches
// the throw meter and the sheet, so it sees a choice however it was made.
// An entry taken back by Undo is struck out; the final choice is what counts.
class DecisionRecorder : public QObject {
    Q_OBJECT
public:
    explicit DecisionRecorder(TForm2 *form);

    const std::vector<strategy::Decision> &decisions() const { return m_decisions; }
    std::vector<strategy::Decision> decisionsOf(int seat) const;

private:
    void MeterMoved(int value);
    void CellWritten(int col, int row);

    TForm2 *m_form;
    std::vector<strategy::Decision> m_decisions;
    int m_lastMeter = 0;
    int m_diceSeat = -1;    // whose throw m_dice shows
    int m_diceEntries = -1; // and at which entry count
    int m_dice[5] = {0, 0, 0, 0, 0};
    int m_throwsSeen = 0;   // throws of that turn
};
