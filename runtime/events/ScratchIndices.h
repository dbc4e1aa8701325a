#pragma once

#include <vector>

// A list of object indices borrowed from a small per-thread pool and handed back, emptied, when it
// goes out of scope: the routines of a frame reuse a few buffers instead of allocating at every call.
class ScratchIndices {
public:
    ScratchIndices();
    ~ScratchIndices();
    ScratchIndices(const ScratchIndices&) = delete;
    ScratchIndices& operator=(const ScratchIndices&) = delete;

    std::vector<int>& operator*() { return m_list; }
    std::vector<int>* operator->() { return &m_list; }

private:
    std::vector<int> m_list;
};
