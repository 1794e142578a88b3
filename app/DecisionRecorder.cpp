/*
 * Builds a list of decisions, each pairing the situation before a choice with the choice taken.
 * The game's events drive it: a throw is compared with the remembered dice of the throw before,
 * and an entry is worked back from the sheet, which already holds it. The remembered dice, the
 * throw count and the Undo flag carry over from one event to the next, so each handler reads them
 * before it updates them.
 */
#include "app/DecisionRecorder.h"

#include "rules/Game.h"
#include "rules/GameEvents.h"
#include "rules/SheetModel.h"

using namespace strategy;

DecisionRecorder::DecisionRecorder(QObject *parent)
    : QObject(parent)
{
    GameEvents &events = gameEvents();
    connect(&events, &GameEvents::gameCreated, this, [this] {
        m_decisions.clear();
        m_throwsSeen = 0;
        m_afterUndo = false;
    });
    connect(&events, &GameEvents::gameRestored, this, [this] {
        // The choices before the break are not known: the review covers the rest.
        m_decisions.clear();
        // The restored dice become the "before" of the next throw, so a turn resumed after its
        // first throw still has its second one recorded.
        for (int i = 0; i < Game::DiceCount; ++i)
            m_dice[i] = theGame().die(i);
        m_throwsSeen = theGame().throwsMade();
        m_afterUndo = theGame().isEntryUndone() && theGame().undoUsed();
    });
    connect(&events, &GameEvents::throwMade, this, &DecisionRecorder::ThrowMade);
    connect(&events, &GameEvents::entryMade, this, &DecisionRecorder::EntryMade);
    connect(&events, &GameEvents::entryUndone, this, [this](int seat, int row) {
        StrikeOut(seat, CategoryOfRow(row));
        m_afterUndo = true;
    });
    connect(&events, &GameEvents::turnRestarted, this, [this] { m_throwsSeen = 0; });
}

std::vector<Decision> DecisionRecorder::decisionsOf(int seat) const
{
    std::vector<Decision> out;
    for (const Decision &d : m_decisions)
        if (d.seat == seat)
            out.push_back(d);
    return out;
}

// Fills in the cells and the upper sum only; callers add the dice and the throw count. Bit c
// stands for category c, so categories 0 and 2 filled give a mask of 5.
TurnSituation DecisionRecorder::SituationOf(int seat) const
{
    TurnSituation s;
    for (int c = 0; c < CategoryCount; ++c)
        if (theGame().isFilled(seat, CategoryRow(c)))
            s.mask |= 1 << c;
    s.upperRaw = theGame().upperSum(seat);
    return s;
}

// The count must be exactly one behind, or m_dice would not be the dice this throw was chosen
// from. Throw 2 is recorded after throw 1 was seen, but not when the count stands at 0.
void DecisionRecorder::ThrowMade(const QList<int> &dice, int throwNumber, unsigned rethrown)
{
    // A throw after the first is a choice: which dice went again.
    if (throwNumber >= 2 && m_throwsSeen == throwNumber - 1) {
        Decision d;
        d.seat = theGame().currentSeat();
        d.before = SituationOf(d.seat);
        std::copy(m_dice, m_dice + 5, d.before.dice);
        d.before.throwsMade = throwNumber - 1;
        d.taken.rethrow = rethrown;
        m_decisions.push_back(d);
    }
    // Overwritten only after the old dice were copied above; value() gives 0 where the list is too
    // short.
    for (int i = 0; i < 5; ++i)
        m_dice[i] = dice.value(i);
    m_throwsSeen = throwNumber;
    m_afterUndo = false;
}

void DecisionRecorder::EntryMade(int seat, int row, int score)
{
    const int category = CategoryOfRow(row);
    StrikeOut(seat, category);
    Decision d;
    d.seat = seat;
    // The sheet already holds the entry: take it out again for the situation before.
    d.before = SituationOf(seat);
    // With category 2 entered for 9 and an upper sum of 30, bit 4 is cleared and the sum goes back
    // to 21. Categories from 6 on do not count in the upper sum.
    d.before.mask &= ~(1 << category);
    if (category < 6)
        d.before.upperRaw -= score;
    for (int i = 0; i < Game::DiceCount; ++i)
        d.before.dice[i] = theGame().die(i);
    // After Undo the throw button stays off until the entry: only entries were open.
    d.before.throwsMade = m_afterUndo ? 3 : m_throwsSeen;
    d.taken.enter = true;
    d.taken.category = category;
    d.taken.score = score;
    // An entry with no throw seen in its turn is not recorded, as there were no dice to choose by.
    if (d.before.throwsMade >= 1)
        m_decisions.push_back(d);
    m_throwsSeen = 0;
    m_afterUndo = false;
}

// Removes at most one entry, which is enough because EntryMade strikes out the old one before
// adding another. Recorded throws stay. Returning at once matters, since erase() makes the
// iterator invalid.
void DecisionRecorder::StrikeOut(int seat, int category)
{
    for (auto it = m_decisions.begin(); it != m_decisions.end(); ++it) {
        if (it->seat == seat && it->taken.enter && it->taken.category == category) {
            m_decisions.erase(it);
            return;
        }
    }
}
