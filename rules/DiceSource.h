#pragma once

#include <QList>

// Where a throw's dice come from: the program's generator, or a script in tests.
class DiceSource {
public:
    virtual ~DiceSource() = default;
    // One die, 1..6.
    virtual int nextDie() = 0;
};

// The game's own generator (its state is what the saved game keeps).
class GeneratorDice final : public DiceSource {
public:
    int nextDie() override;
};

// Hands out the given values in order, then starts over; for tests.
class ScriptedDice final : public DiceSource {
public:
    explicit ScriptedDice(QList<int> values) : m_values(std::move(values)) {}
    int nextDie() override
    {
        if (m_values.isEmpty())
            return 1;
        const int v = m_values.at(m_next % m_values.size());
        ++m_next;
        return v;
    }

private:
    QList<int> m_values;
    int m_next = 0;
};
