#include "MemoryTracker.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

// Referenced by the model's link options so this file is linked into every program that links the
// model, even one whose own code never names a tracked allocation.
extern "C" {
extern const int OrvellaMemoryTrackerLinked;
const int OrvellaMemoryTrackerLinked = 1;
}

namespace {

// One tracked block. Records come from malloc, never from operator new: they are made and dropped
// while the list's mutex is held, and a nested operator delete would take that mutex again.
struct AllocationRecord {
    std::uintptr_t address;
    std::size_t size;
    char file[128];
    unsigned line;
    AllocationRecord* next;
};

// Constant-initialised, so usable by allocations made before and after every static object.
std::mutex g_recordsMutex;
AllocationRecord* g_first = nullptr;
AllocationRecord* g_last = nullptr;
std::size_t g_count = 0;
// Set once by the first tracked allocation; until then deletion never touches the mutex.
std::atomic<bool> g_listExists{false};

// malloc with the standard new-handler loop; null when no handler can free memory.
void* TryAllocate(std::size_t size, std::size_t alignment) noexcept {
    if (size == 0) {
        size = 1;
    }
    for (;;) {
        void* block = nullptr;
        if (alignment == 0) {
            block = std::malloc(size);
        } else if (posix_memalign(&block, alignment < sizeof(void*) ? sizeof(void*) : alignment, size) != 0) {
            block = nullptr;
        }
        if (block != nullptr) {
            return block;
        }
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            return nullptr;
        }
        try {
            handler();
        } catch (...) {
            return nullptr;
        }
    }
}

// The language requires the throwing forms to signal exhaustion with std::bad_alloc.
void* Allocate(std::size_t size, std::size_t alignment) {
    void* block = TryAllocate(size, alignment);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void Release(void* block) noexcept {
    if (block == nullptr) {
        return;
    }
    if (g_listExists.load(std::memory_order_acquire)) {
        UntrackAllocation(block);
    }
    std::free(block);
}

void* AllocateTracked(std::size_t size, const char* file, int line) {
    void* block = Allocate(size, 0);
    TrackAllocation(block, size, file, static_cast<unsigned>(line));
    return block;
}

}  // namespace

void TrackAllocation(const void* address, std::size_t size, const char* file, unsigned line) {
    auto* record = static_cast<AllocationRecord*>(std::malloc(sizeof(AllocationRecord)));
    if (record == nullptr) {
        return;  // the block still works; it only goes unreported
    }
    record->address = reinterpret_cast<std::uintptr_t>(address);
    record->size = size;
    record->file[0] = '\0';
    if (file != nullptr) {
        std::strncpy(record->file, file, sizeof record->file - 1);
        record->file[sizeof record->file - 1] = '\0';
    }
    record->line = line;
    record->next = nullptr;

    std::lock_guard<std::mutex> lock(g_recordsMutex);
    if (g_last != nullptr) {
        g_last->next = record;
    } else {
        g_first = record;
    }
    g_last = record;
    ++g_count;
    g_listExists.store(true, std::memory_order_release);
}

void UntrackAllocation(const void* address) {
    if (!g_listExists.load(std::memory_order_acquire)) {
        return;
    }
    const auto key = reinterpret_cast<std::uintptr_t>(address);
    AllocationRecord* found = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_recordsMutex);
        AllocationRecord* previous = nullptr;
        for (AllocationRecord* record = g_first; record != nullptr; previous = record, record = record->next) {
            if (record->address == key) {
                (previous != nullptr ? previous->next : g_first) = record->next;
                if (g_last == record) {
                    g_last = previous;
                }
                --g_count;
                found = record;
                break;
            }
        }
    }
    std::free(found);
}

std::size_t TrackedAllocationCount() {
    std::lock_guard<std::mutex> lock(g_recordsMutex);
    return g_count;
}

void ReportUnfreedAllocations() {
    ReportUnfreedAllocations(stdout);
}

void ReportUnfreedAllocations(std::FILE* out) {
    if (!g_listExists.load(std::memory_order_acquire)) {
        return;
    }
    // Formatted into a stack buffer: building strings here would allocate and free through the
    // operators above while the mutex is held.
    std::lock_guard<std::mutex> lock(g_recordsMutex);
    std::fputs("\nRapport de Memory Tracker----------------------------------\n\n", out);
    unsigned long long total = 0;
    char line[256];
    for (const AllocationRecord* record = g_first; record != nullptr; record = record->next) {
        std::snprintf(line, sizeof line, "%s\nLigne %u Adresse %ju, %zu bytes non libérés\n", record->file,
                      record->line, static_cast<std::uintmax_t>(record->address), record->size);
        std::fputs(line, out);
        total += record->size;
    }
    std::fputs("-----------------------------------------------------------\n", out);
    std::snprintf(line, sizeof line, "Total non libéré: %llu bytes\n", total);
    std::fputs(line, out);
    std::fflush(out);
}

void* operator new(std::size_t size, const char* file, int line) {
    return AllocateTracked(size, file, line);
}

void* operator new[](std::size_t size, const char* file, int line) {
    return AllocateTracked(size, file, line);
}

void operator delete(void* block, const char*, int) noexcept {
    Release(block);
}

void operator delete[](void* block, const char*, int) noexcept {
    Release(block);
}

// --- Replacements of the standard forms: one allocator (malloc/free) behind all of them. ---

void* operator new(std::size_t size) {
    return Allocate(size, 0);
}

void* operator new[](std::size_t size) {
    return Allocate(size, 0);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return TryAllocate(size, 0);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return TryAllocate(size, 0);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return TryAllocate(size, static_cast<std::size_t>(alignment));
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return TryAllocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* block) noexcept {
    Release(block);
}

void operator delete[](void* block) noexcept {
    Release(block);
}

void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    Release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Release(block);
}

void operator delete(void* block, std::align_val_t) noexcept {
    Release(block);
}

void operator delete[](void* block, std::align_val_t) noexcept {
    Release(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    Release(block);
}

void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    Release(block);
}

void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(block);
}

void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(block);
}
