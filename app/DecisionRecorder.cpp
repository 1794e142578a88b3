#include "app/DecisionRecorder.h"

#include "app/ComputerSeat.h"
#include "app/dobran2.h"
#include "rules/GameState.h"
#include "rules/ScoreSheet.h"
#include "rules/functions.h"

#include <QProgressBar>

using namespace strategy;

DecisionRecorder::DecisionRecorder(TForm2 *form)
    : QObject(form)
    , m_form(form)
{
    connect(form->ProgressBar1, &QProgressBar::valueChanged, this, &DecisionRecorder::MeterMoved);
    connect(form->Sheet, &ScoreSheet::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        for (int row = from.row(); row <= to.row(); ++row)
            for (int col = from.column(); col <= to.column(); ++col)
                CellWritten(col, row);
    });
}

std::vector<Decision> DecisionRecorder::decisionsOf(int seat) const
{
    std::vector<Decision> out;
    for (const Decision &d : m_decisions)
        if (d.seat == seat)
            out.push_back(d);
    return out;
}

void DecisionRecorder::MeterMoved(int value)
{
    // A throw moves the meter up by 100 (less at its top), Undo by 300, an entry down.
    const int delta = value - m_lastMeter;
    m_lastMeter = value;
    if (delta <= 0 || delta > 100)
        return;
    // Called inside the finished throw: the new dice are out, its marks not yet cleared,
    // and the throw count not yet raised.
    const GameState &g = gameState();
    if (m_form->ThrowCount == 0 && g.EntryCount == 0 && g.CurrentPlayer == 0)
        m_decisions.clear(); // the first throw of a game
    const bool sameTurn = m_diceSeat == g.CurrentPlayer && m_diceEntries == g.EntryCount;
    if (m_form->ThrowCount >= 1 && sameTurn) {
        Decision d;
        d.seat = g.CurrentPlayer;
        d.before = ComputerSeat::CurrentSituation(m_form);
        std::copy(m_dice, m_dice + 5, d.before.dice);
        bool anyMarked = false;
        for (int i = 0; i < 5; ++i)
            if (g.MarkedDice[i] == 1) {
                d.taken.rethrow |= 1u << i;
                anyMarked = true;
            }
        if (!anyMarked)
            d.taken.rethrow = 0x1F;
        m_decisions.push_back(d);
    }
    std::copy(g.Dice, g.Dice + 5, m_dice);
    m_throwsSeen = m_form->ThrowCount + 1;
    m_diceSeat = g.CurrentPlayer;
    m_diceEntries = g.EntryCount;
}

void DecisionRecorder::CellWritten(int col, int row)
{
    if (col < 2 || !IsCategoryRow(row))
        return;
    const int seat = col - 2;
    const int category = CategoryOfRow(row);
    const QString text = m_form->Sheet->text(col, row);
    // A blanked cell (Undo, or a new game) strikes out the entry it held.
    for (auto it = m_decisions.begin(); it != m_decisions.end(); ++it) {
        if (it->seat == seat && it->taken.enter && it->taken.category == category) {
            m_decisions.erase(it);
            break;
        }
    }
    if (text == EmptyCell)
        return;

    // Written during the entry, before the turn passes: the dice and the count are the seat's.
    const GameState &g = gameState();
    if (seat != g.CurrentPlayer || m_form->ThrowCount < 1)
        return;
    Decision d;
    d.seat = seat;
    d.before = ComputerSeat::CurrentSituation(m_form);
    d.before.mask &= ~(1 << category);
    // After Undo the throw button stays off until the entry: only entries were open.
    d.before.throwsMade = m_diceSeat == seat && m_diceEntries == g.EntryCount ? m_throwsSeen : 3;
    int score = 0;
    try {
        score = ParseDigits(text);
    } catch (const ConversionError &) {
        return;
    }
    if (category < 6)
        d.before.upperRaw -= score;
    d.taken.enter = true;
    d.taken.category = category;
    d.taken.score = score;
    m_decisions.push_back(d);
}
