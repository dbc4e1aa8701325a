// Feeds arbitrary bytes to the loading of a compiled game folder: a settings file and a data file,
// or a project file sealed as the compile step seals it (see CompiledGameInputCheck.h).
#include "fuzz/CompiledGameInputCheck.h"

#include <wx/log.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// One scratch folder per fuzzing process, removed when it ends.
const std::string& ScratchFolder() {
    static const std::string folder = [] {
        std::string path = (std::filesystem::temp_directory_path() / "orvella-fuzz-XXXXXX").string();
        if (mkdtemp(path.data()) == nullptr) std::abort();
        return path;
    }();
    static const bool removed = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return true;
    }();
    (void)removed;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        wxLog::EnableLogging(false);   // the project reader's warnings are not under test here
        return true;
    }();
    (void)quiet;

    const std::string fault =
        CheckCompiledGameInput(std::string_view(reinterpret_cast<const char*>(data), size), ScratchFolder());
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
