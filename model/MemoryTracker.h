#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The program replaces the global allocation and deallocation operators with a matching pair over
// malloc/free (every standard form). On top of that, blocks allocated through the tracked forms
// below are recorded (address, size, source place) until they are deleted, so unfreed ones can be
// reported. The record list lives behind a mutex: audio threads free memory too.

// Tracked allocation: `new (__FILE__, __LINE__) T`, or ORVELLA_TRACKED_NEW T.
void* operator new(std::size_t size, const char* file, int line);
void* operator new[](std::size_t size, const char* file, int line);
// Used only when a constructor throws during a tracked allocation.
void operator delete(void* block, const char* file, int line) noexcept;
void operator delete[](void* block, const char* file, int line) noexcept;

#define ORVELLA_TRACKED_NEW new (__FILE__, __LINE__)

// Records one block (the file name is cut to 127 bytes).
void TrackAllocation(const void* address, std::size_t size, const char* file, unsigned line);
// Drops the first record of this block, if any.
void UntrackAllocation(const void* address);
// Prints the records still held, with the total of their sizes; nothing when nothing was ever tracked.
void ReportUnfreedAllocations();
void ReportUnfreedAllocations(std::FILE* out);
// Number of blocks currently recorded.
std::size_t TrackedAllocationCount();
