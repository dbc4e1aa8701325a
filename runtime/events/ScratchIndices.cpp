#include "runtime/events/ScratchIndices.h"

#include <utility>

namespace {

// Enough for the deepest use (a collision test holds four lists at once) with room to spare.
constexpr std::size_t kPoolLimit = 16;

std::vector<std::vector<int>>& Pool() {
    thread_local std::vector<std::vector<int>> pool;
    return pool;
}

}  // namespace

ScratchIndices::ScratchIndices() {
    std::vector<std::vector<int>>& pool = Pool();
    if (!pool.empty()) {
        m_list = std::move(pool.back());
        pool.pop_back();
    }
}

ScratchIndices::~ScratchIndices() {
    std::vector<std::vector<int>>& pool = Pool();
    if (pool.size() < kPoolLimit) {
        m_list.clear();
        pool.push_back(std::move(m_list));
    }
}
