#include "runtime/ObjectList.h"

ObjectList& ObjectList::operator=(const ObjectList& other) {
    if (this != &other) {
        m_items = other.m_items;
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

const std::vector<int>& ObjectList::IndicesOf(const std::string& name) const {
    static const std::vector<int> kNone;
    if (m_indexedGeneration != m_generation) RebuildIndex();
    const auto found = m_index.find(name);
    return found == m_index.end() ? kNone : found->second;
}

void ObjectList::RebuildIndex() const {
    m_index.clear();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        m_index[m_items[i].name].push_back(static_cast<int>(i));
    }
    m_indexedGeneration = m_generation;
}
