#pragma once

#include <cstddef>
#include <string>

// Exact, byte-for-byte equality of two object names, written out for the short names objects bear:
// the routines compare a name with every picked entry, and a library call per entry costs more
// than the comparison.
inline bool SameName(const std::string& a, const std::string& b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    for (std::size_t i = 0; i < size; ++i) {
        if (p[i] != q[i]) return false;
    }
    return true;
}
