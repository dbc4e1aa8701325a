#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Registry of live objects: long-lived windows and working objects add themselves (a name and
// their address) when built and remove themselves when destroyed. For diagnosis only.
class MemTrace {
public:
    MemTrace() = default;
    virtual ~MemTrace() = default;

    void AddObj(const std::string& name, std::uintptr_t address);
    void AddObj(const std::string& name, const void* address) {
        AddObj(name, reinterpret_cast<std::uintptr_t>(address));
    }
    // Removes every pair with this address; the others keep their order.
    void DelObj(std::uintptr_t address);
    void DelObj(const void* address) { DelObj(reinterpret_cast<std::uintptr_t>(address)); }

    // Prints the registry on standard output (or `out`).
    void Report() const { Report(stdout); }
    void Report(std::FILE* out) const;

    std::vector<std::string> names;
    std::vector<std::uintptr_t> addresses;   // parallel to names
};

// The one registry of the program, built on first use and never destroyed, so objects may
// deregister during static destruction. Code that runs in a static initialiser calls GetMemTrace();
// `memTrace` is bound to it once this library's own initialisers have run.
MemTrace& GetMemTrace();
extern MemTrace& memTrace;
