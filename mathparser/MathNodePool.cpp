/*
 * Hands freed blocks to later allocations from a thread-local list whose links lie inside the
 * blocks themselves, so no lock or extra memory is needed.
 */
#include "mathparser/MathNodePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(ORVELLA_SANITIZE)
#define MATH_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MATH_NODE_POOL 0
#endif
#endif
#ifndef MATH_NODE_POOL
#define MATH_NODE_POOL 1
#endif

namespace {

struct Link {
    Link* next;
};

class FreeList {
public:
    static constexpr int kKept = 4096;
    // Nodes freed later in the thread's exit (static expressions) then go straight back.
    ~FreeList() {
        while (m_first != nullptr) {
            Link* next = m_first->next;
            ::operator delete(m_first);
            m_first = next;
        }
        // The list is now empty but counted as full, which is what makes every later Keep refuse.
        m_count = kKept;
    }
    void* Take() {
        Link* link = m_first;
        if (link != nullptr) {
            m_first = link->next;
            --m_count;
        }
        return link;
    }
    bool Keep(void* node) {
        if (m_count >= kKept) {
            return false;
        }
        // The link overwrites the start of the block, so the block must hold at least a pointer
        // and its object must already be destroyed.
        m_first = new (node) Link{m_first};
        ++m_count;
        return true;
    }

private:
    Link* m_first = nullptr;
    int m_count = 0;
};

thread_local FreeList t_free;

}  // namespace

void* MathNodePool::Take() {
    return MATH_NODE_POOL ? t_free.Take() : nullptr;
}

bool MathNodePool::Keep(void* node) {
    return MATH_NODE_POOL ? t_free.Keep(node) : false;
}
