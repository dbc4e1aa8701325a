#pragma once

#include "runtime/EventRoutines.h"
#include "runtime/events/ScratchIndices.h"

#include <string>
#include <vector>

class SceneIG;

// One call of an object condition. The candidates of a name are the picked entries bearing it
// (local) or every live object bearing it (global); each is recorded as passing or failing. At the
// end the picked list becomes the true list, or the false list when the condition is inverted, and
// the result is whether some candidate passed (inverted: failed).
//
// Both lists start the same way in the local case (the picked entries of other names); in the
// global case the true list starts as a copy of the picked list and the false list with every live
// object of another name. The inverse flag is known from the start, so only the list it keeps is
// built. The picked list is read, never changed, until Finish.
class ObjectConditionPass {
public:
    ObjectConditionPass(SceneIG& scene, PickedList& picked, bool local, bool inverse);
    ObjectConditionPass(const ObjectConditionPass&) = delete;
    ObjectConditionPass& operator=(const ObjectConditionPass&) = delete;

    // Appends the candidates of `name` to `candidates` in test order, and that name's share of the
    // start of the kept list. A collision test calls it once per side.
    void AddCandidates(const std::string& name, std::vector<int>& candidates);
    // The same for a test of one name, without a copy: the live objects' own list of the name
    // (global, valid while the objects keep their shape), or `scratch` filled with them (local).
    const std::vector<int>& CandidatesOf(const std::string& name, std::vector<int>& scratch);
    // What numeric parameters are evaluated with: the picked list as it stood when the call began
    // (local), or none (global).
    const PickedList* ExpressionContext() const { return m_local ? &m_picked : nullptr; }

    // A candidate that passes goes to the true list, one that fails to the false list.
    void Record(int index, bool passes) {
        RecordOutcome(passes);
        if (passes != m_inverse) m_kept->push_back(index);
    }
    // For tests made once for all candidates: the flag alone, then Keep for each candidate that
    // joins the list kept.
    void RecordOutcome(bool passes) { (passes ? m_passed : m_failed) = true; }
    // Record for each candidate in order, `passes(index)` telling whether it passes; the flags and
    // the kept entries are written once for the whole list.
    template <typename Passes>
    void RecordEach(const std::vector<int>& candidates, Passes passes) {
        std::vector<int>& kept = *m_kept;
        const std::size_t start = kept.size();
        kept.resize(start + candidates.size());
        int* out = kept.data() + start;
        const bool inverse = m_inverse;
        bool passed = false;
        bool failed = false;
        for (int index : candidates) {
            const bool holds = passes(index);
            passed |= holds;
            failed |= !holds;
            if (holds != inverse) *out++ = index;
        }
        kept.resize(static_cast<std::size_t>(out - kept.data()));
        m_passed |= passed;
        m_failed |= failed;
    }
    void Keep(int index) { m_kept->push_back(index); }
    bool Inverted() const { return m_inverse; }

    // Replaces the picked list by the kept list and returns the result.
    bool Finish();

private:
    SceneIG& m_scene;
    PickedList& m_picked;   // the event's list; replaced by Finish
    bool m_local;
    bool m_inverse;
    bool m_passed = false;
    bool m_failed = false;
    ScratchIndices m_kept;
};
