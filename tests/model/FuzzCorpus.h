#pragma once

#include "tests/model/ScopedTempFolder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The inputs kept in tests/data/fuzz/<name>/ (by the fuzzer, or by hand), in name order, each with
// its bytes. Empty when the folder is missing.
inline std::vector<std::pair<std::string, std::string>> FuzzCorpus(const std::string& name) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ORVELLA_TEST_DATA) + "/fuzz/" + name, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const std::filesystem::path& file : files) inputs.emplace_back(file.filename().string(), ReadWholeFile(file));
    return inputs;
}
