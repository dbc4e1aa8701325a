#include "MemTrace.h"

#include <string>

void MemTrace::AddObj(const std::string& name, std::uintptr_t address) {
    names.push_back(name);
    addresses.push_back(address);
}

void MemTrace::DelObj(std::uintptr_t address) {
    std::size_t i = 0;
    while (i < addresses.size()) {
        if (addresses[i] == address) {
            // The next pair moves into this position: look at it again.
            addresses.erase(addresses.begin() + static_cast<std::ptrdiff_t>(i));
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void MemTrace::Report(std::FILE* out) const {
    std::string text = "\nRapport de Memory Tracer-----------------------------------\n";
    for (std::size_t i = 0; i < names.size() && i < addresses.size(); ++i) {
        text += "\nUn \"" + names[i] + "\" non libéré ( adresse : " +
                std::to_string(addresses[i]) + ")";
    }
    text += "\n-----------------------------------------------------------\n";
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
    // The report only writes: it never waits for a key press, so a program ending is never held up.
}

MemTrace& GetMemTrace() {
    static MemTrace* instance = new MemTrace;
    return *instance;
}

MemTrace& memTrace = GetMemTrace();
