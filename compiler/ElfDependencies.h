#pragma once

// What a program or shared library of this machine asks of the dynamic loader: the loader that
// runs it and the libraries it names (its DT_NEEDED entries), read from the file itself.

#include <string>
#include <vector>

struct ElfDependencies {
    enum class Read {
        Ok,
        NotElf,    // no ELF object at all (a script, a text): it loads no library
        Damaged,   // an ELF object that cannot be read, or one of another machine
    };

    std::string interpreter;            // the program's loader (PT_INTERP); empty for a library
    std::vector<std::string> needed;    // in the file's order

    // Reads `path`; on any result but Ok, `out` is left empty.
    static Read FromFile(const std::string& path, ElfDependencies& out);
};
