// Feeds arbitrary bytes to the event template reader (the text of "template.txt"): every event it
// gives keeps its lists in step, and filling the blanks works in one pass.
#include "fuzz/TemplateInputCheck.h"

#include <wx/log.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        wxLog::EnableLogging(false);   // the warnings themselves are not under test here
        return true;
    }();
    (void)quiet;

    const std::string fault = CheckTemplateInput(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
