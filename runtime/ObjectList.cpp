/*
 * Assigns whole lists of live objects and maintains the index from names to positions. Each change
 * of shape raises a generation number, and the first look-up that finds the index stale rebuilds
 * it. Look-ups are const yet write the mutable index, so concurrent readers need their own
 * locking.
 */
#include "runtime/ObjectList.h"

ObjectList& ObjectList::operator=(const ObjectList& other) {
    if (this != &other) {
        m_items = other.m_items;
        // The generation is raised rather than copied: an index built here earlier must not match
        // the new objects.
        Touch();
    }
    return *this;
}

ObjectList& ObjectList::operator=(ObjectList&& other) noexcept {
    if (this != &other) {
        m_items = std::move(other.m_items);
        Touch();
        other.Touch();
    }
    return *this;
}

ObjectList& ObjectList::operator=(std::vector<Object> items) {
    m_items = std::move(items);
    Touch();
    return *this;
}

namespace {

// Byte for byte, written out for the short names objects bear: a library call costs more.
bool SameText(const std::string& a, const std::string& b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

const std::vector<int>& ObjectList::IndicesOf(const std::string& name) const {
    // Static because the result is returned by reference and must outlive the call.
    static const std::vector<int> kNone;
    const int number = NameNumber(name);
    return number < 0 ? kNone : m_indices[number];
}

int ObjectList::NameNumber(const std::string& name) const {
    if (m_indexedGeneration != m_generation) RebuildIndex();
    if (m_lastGeneration == m_generation && SameText(name, m_lastName)) return m_lastNumber;
    const auto found = m_numbers.find(name);
    // A name kept with an empty list counts as absent, like one never seen.
    const int number = found == m_numbers.end() || m_indices[found->second].empty() ? -1 : found->second;
    m_lastName = name;
    m_lastNumber = number;
    m_lastGeneration = m_generation;
    return number;
}

void ObjectList::RebuildIndex() const {
    // Names gone for good are dropped once they outnumber the live objects well.
    if (m_numbers.size() > 2 * m_items.size() + 64) {
        // With 10 live objects this happens from 85 known names on; both containers go together
        // because the numbers index m_indices.
        m_numbers.clear();
        m_indices.clear();
    }
    for (std::vector<int>& indices : m_indices) indices.clear();
    m_nameNumbers.resize(m_items.size());
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const auto [entry, added] = m_numbers.try_emplace(m_items[i].name, static_cast<int>(m_indices.size()));
        if (added) m_indices.emplace_back();
        m_indices[entry->second].push_back(static_cast<int>(i));
        m_nameNumbers[i] = entry->second;
    }
    m_indexedGeneration = m_generation;
}
