#include "runtime/events/ObjectConditionPass.h"

#include "runtime/SceneIG.h"

ObjectConditionPass::ObjectConditionPass(SceneIG& scene, PickedList& picked, bool local, bool inverse)
    : m_scene(scene), m_picked(picked), m_local(local), m_inverse(inverse) {
    // A global condition keeps every picked entry in its true list, those of its own name included:
    // an object picked before that passes again then stands twice.
    if (!m_local && !m_inverse) m_kept->assign(picked.begin(), picked.end());
}

void ObjectConditionPass::AddCandidates(const std::string& name, std::vector<int>& candidates) {
    const std::vector<int>& found = CandidatesOf(name, candidates);
    if (&found != &candidates) candidates.insert(candidates.end(), found.begin(), found.end());
}

const std::vector<int>& ObjectConditionPass::CandidatesOf(const std::string& name, std::vector<int>& scratch) {
    const ObjectList& objects = m_scene.objects;
    const std::size_t count = objects.size();
    if (m_local) {
        // Names compared as numbers; a name no live object bears matches no entry.
        const int number = objects.NameNumber(name);
        const std::vector<int>& numbers = objects.NameNumbers();
        for (int index : m_picked) {
            // An entry that names no live object cannot arise; it is dropped if it does.
            if (index < 0 || static_cast<std::size_t>(index) >= count) continue;
            if (numbers[index] == number) {
                scratch.push_back(index);
            } else {
                m_kept->push_back(index);
            }
        }
        return scratch;
    }
    const std::vector<int>& named = objects.IndicesOf(name);
    if (m_inverse) {
        // Every other live object, ascending: the gaps between the named indices, which are
        // ascending too, so no name is compared.
        int next = 0;
        for (int skipped : named) {
            for (; next < skipped; ++next) m_kept->push_back(next);
            next = skipped + 1;
        }
        for (; static_cast<std::size_t>(next) < count; ++next) m_kept->push_back(next);
    }
    return named;
}

bool ObjectConditionPass::Finish() {
    // Swapping hands the old picked list's buffer back to the scratch pool.
    m_picked.swap(*m_kept);
    return m_inverse ? m_failed : m_passed;
}
