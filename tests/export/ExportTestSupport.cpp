/*
 * Lists a folder's bare entry names, without going into subfolders, sorted because directory order
 * is unspecified.
 */
#include "ExportTestSupport.h"

#include <algorithm>
#include <filesystem>

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}
