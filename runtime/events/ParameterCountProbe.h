#pragma once

#include <cstddef>

// While one exists, records the largest parameter count that routines asked ConditionCall::Find
// and ActionCall::Find for, so a test learns from the routines themselves how many parameters each
// one reads. Without one, Find pays one test of a null pointer. One probe is current at a time (the
// newest); routines and probes run on one thread.
class ParameterCountProbe {
public:
    enum class Side { Condition, Action };

    ParameterCountProbe() : m_previous(s_current) { s_current = this; }
    ~ParameterCountProbe() { s_current = m_previous; }
    ParameterCountProbe(const ParameterCountProbe&) = delete;
    ParameterCountProbe& operator=(const ParameterCountProbe&) = delete;

    // Forgets what was recorded, before the next routine runs.
    void Clear() { m_largest[0] = m_largest[1] = 0; }
    // 0 when nothing asked on that side.
    std::size_t Largest(Side side) const { return m_largest[Slot(side)]; }

    // Find calls it with the count it was asked for, before looking at the event.
    static void Record(Side side, std::size_t count) {
        if (s_current != nullptr && count > s_current->m_largest[Slot(side)]) s_current->m_largest[Slot(side)] = count;
    }

private:
    static int Slot(Side side) { return side == Side::Condition ? 0 : 1; }

    static inline ParameterCountProbe* s_current = nullptr;
    ParameterCountProbe* m_previous;   // the probe current before this one, restored on destruction
    std::size_t m_largest[2] = {0, 0};
};
