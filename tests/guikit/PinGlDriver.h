#pragma once

// Mesa unloads its DRI driver when the last display closes; a leak reported from it afterwards
// has no module name, so the sanitizer suppressions (which name the driver) cannot match it.
// Marking the loaded driver non-deletable keeps it mapped until the leak check.

#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>

inline void PinGlDriver() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> pinned;
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.find('/');
        if (slash == std::string::npos || line.find("_dri.so") == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        if (pinned.insert(path).second)
            dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    // Called before any GL context exists: load the software driver now, for good.
    if (pinned.empty())
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
}
