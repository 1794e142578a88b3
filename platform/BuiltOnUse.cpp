#include "platform/BuiltOnUse.h"

void PartGroup::EnsureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    BuildParts();
    // Work queued by other work runs too, in the order it came.
    for (std::size_t i = 0; i < m_waiting.size(); ++i) {
        auto [context, work] = std::move(m_waiting[i]);
        if (context)
            work();
    }
    m_waiting.clear();
}

void PartGroup::WhenBuilt(QObject *context, std::function<void()> work)
{
    if (m_built)
        work();
    else
        m_waiting.emplace_back(context, std::move(work));
}
