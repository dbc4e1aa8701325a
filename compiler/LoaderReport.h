#pragma once

// Where the dynamic loader finds each library a program loads, in the loader's own words: the
// program's loader is run in its tracing mode (as ldd does), which maps the libraries the way a run
// of the program would, prints where it found each one, and runs none of the program's code.

#include <map>
#include <string>
#include <string_view>

class LoaderReport {
public:
    // Library name as the objects ask for it -> the file the loader maps for it.
    using Found = std::map<std::string, std::string>;

    // Runs `interpreter` on `program` with the caller's environment (so a developer's own
    // LD_LIBRARY_PATH counts, as it does for the programs the build makes). False when the loader
    // cannot be started or does not end normally within its time; `found` then holds nothing.
    static bool Run(const std::string& interpreter, const std::string& program, Found& found);

    // Reads the loader's report: lines "name => /path (0x...)"; a library the loader did not find
    // ("=> not found") and the lines of the loader itself and of the kernel's vDSO are left out.
    static Found Parse(std::string_view report);
};
