#pragma once

#include "model/Object.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The live objects of a running scene: a vector of Object that counts the changes of its shape
// (objects added, removed or replaced), so that the index of names built from it knows when it is
// stale. Elements may be changed freely through the accessors, except their names: code that
// renames a live object or reorders the list in place calls Touch().
class ObjectList {
public:
    using iterator = std::vector<Object>::iterator;
    using const_iterator = std::vector<Object>::const_iterator;

    ObjectList() = default;
    ObjectList(const ObjectList& other) : m_items(other.m_items) {}
    ObjectList(ObjectList&& other) noexcept : m_items(std::move(other.m_items)) { other.Touch(); }
    ObjectList& operator=(const ObjectList& other);
    ObjectList& operator=(ObjectList&& other) noexcept;
    ObjectList& operator=(std::vector<Object> items);

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    Object& operator[](std::size_t i) { return m_items[i]; }
    const Object& operator[](std::size_t i) const { return m_items[i]; }
    Object& front() { return m_items.front(); }
    const Object& front() const { return m_items.front(); }
    Object& back() { return m_items.back(); }
    const Object& back() const { return m_items.back(); }
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    void push_back(const Object& object) {
        m_items.push_back(object);
        Touch();
    }
    void push_back(Object&& object) {
        m_items.push_back(std::move(object));
        Touch();
    }
    template <typename... Args>
    Object& emplace_back(Args&&... args) {
        Object& added = m_items.emplace_back(std::forward<Args>(args)...);
        Touch();
        return added;
    }
    iterator insert(const_iterator where, const Object& object) {
        Touch();
        return m_items.insert(where, object);
    }
    iterator erase(const_iterator where) {
        Touch();
        return m_items.erase(where);
    }
    iterator erase(const_iterator first, const_iterator last) {
        Touch();
        return m_items.erase(first, last);
    }
    void pop_back() {
        m_items.pop_back();
        Touch();
    }
    void clear() {
        m_items.clear();
        Touch();
    }
    void reserve(std::size_t n) { m_items.reserve(n); }

    // The objects as a plain vector, for the look-ups shared with the model's scenes.
    const std::vector<Object>& Items() const { return m_items; }
    operator const std::vector<Object>&() const { return m_items; }

    // Marks the names or the order as changed.
    void Touch() { ++m_generation; }
    std::uint64_t Generation() const { return m_generation; }

    // Indices of the objects named exactly `name`, ascending (empty when there is none).
    const std::vector<int>& IndicesOf(const std::string& name) const;
    // Index of the first object named exactly `name`, or -1.
    int FirstOf(const std::string& name) const {
        const std::vector<int>& found = IndicesOf(name);
        return found.empty() ? -1 : found.front();
    }

    // Names as numbers, so that a routine tells the objects of a name by comparing ints rather
    // than reading every object's name: equal numbers, equal names. NameNumber is -1 for a name
    // no live object bears; NameNumbers holds the number of each live object's name, by index.
    int NameNumber(const std::string& name) const;
    const std::vector<int>& NameNumbers() const {
        if (m_indexedGeneration != m_generation) RebuildIndex();
        return m_nameNumbers;
    }

private:
    void RebuildIndex() const;

    std::vector<Object> m_items;
    std::uint64_t m_generation = 1;
    mutable std::uint64_t m_indexedGeneration = 0;
    // Name to number, and the indices of each number. A name no longer borne keeps its number with
    // an empty list, so that objects created and deleted frame after frame rebuild the index
    // without allocating.
    mutable std::unordered_map<std::string, int> m_numbers;
    mutable std::vector<std::vector<int>> m_indices;
    mutable std::vector<int> m_nameNumbers;
    // The name looked up last and its number: a condition and the actions after it mostly ask for
    // the same name in turn, and comparing it costs less than hashing it.
    mutable std::string m_lastName;
    mutable int m_lastNumber = -1;
    mutable std::uint64_t m_lastGeneration = 0;
};
