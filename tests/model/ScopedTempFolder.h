#pragma once

#include "tests/model/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <string>

// Makes a fresh temporary folder the current folder for the life of the object, then goes back
// to the previous folder and removes it. Tests that write log.txt or result.html use one, so they
// never share those files with other test processes running in the stage folder.
class ScopedTempFolder {
public:
    ScopedTempFolder() : m_previous(std::filesystem::current_path()) {
        if (!m_folder.Path().empty()) {
            std::filesystem::current_path(m_folder.Path());
        }
    }
    ~ScopedTempFolder() {
        // Leave the folder before it is removed.
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
    }
    ScopedTempFolder(const ScopedTempFolder&) = delete;
    ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

private:
    std::filesystem::path m_previous;
    TempFolder m_folder;
};

// Whole content of a file as bytes ("" when it cannot be read).
inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            bytes.append(buffer, n);
        }
        std::fclose(file);
    }
    return bytes;
}
