// Feeds arbitrary bytes to the TQX converter as the content of a ".tqx" file: it refuses them
// without touching the game, or adds one scene "Menu" to a game that saves and loads again.
#include "fuzz/TqxInputCheck.h"

#include <wx/log.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        wxLog::EnableLogging(false);   // the messages themselves are not under test here
        return true;
    }();
    (void)quiet;

    const std::string fault = CheckTqxInput(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
