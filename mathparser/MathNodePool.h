#pragma once

// Freed expression nodes kept for the next ones, per thread: a parse makes and frees them by the
// dozen. The sanitizer builds keep none, so that the allocator sees every node's life.
class MathNodePool {
public:
    // A kept node's memory, or null when none is kept.
    static void* Take();
    // False when the pool is full (or off): the caller frees the memory itself.
    static bool Keep(void* node);
};
