#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

// A group of controls that are built together the first time any of them is
// used, so that a window builds at start-up only what it shows then. The
// owner builds the parts in BuildParts and keeps them in BuiltOnUse members.
class PartGroup {
public:
    // Builds the parts unless they are built.
    void EnsureBuilt();
    bool Built() const { return m_built; }
    // Runs work once the parts are built: now when they are, else right after
    // they are built (unless context has gone by then).
    void WhenBuilt(QObject *context, std::function<void()> work);

protected:
    PartGroup() = default;
    ~PartGroup() = default;
    virtual void BuildParts() = 0;

private:
    bool m_built = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
};

// One part of a group: using it builds the group first.
template <class T>
class BuiltOnUse {
public:
    explicit BuiltOnUse(PartGroup *group)
        : m_group(group)
    {
    }
    BuiltOnUse(const BuiltOnUse &) = delete;
    // Set by the group's BuildParts.
    BuiltOnUse &operator=(T *part)
    {
        m_part = part;
        return *this;
    }

    T *get() const
    {
        m_group->EnsureBuilt();
        return m_part;
    }
    T *operator->() const { return get(); }
    operator T *() const { return get(); }

private:
    PartGroup *m_group;
    T *m_part = nullptr;
};
