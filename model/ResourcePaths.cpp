#include "model/ResourcePaths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::string_view BareFileName(std::string_view path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string WithForwardSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string RebasedInFolder(const std::string& folder, std::string_view path) {
    const std::string_view bare = BareFileName(path);
    if (bare == "." || bare == "..") return folder + ".";
    return folder + std::string(bare);
}

bool PlaysSoundFile(const std::string& actionCode) {
    return actionCode == "PlaySound" || actionCode == "PlaySoundCanal" || actionCode == "PlayMusic" ||
           actionCode == "PlayMusicCanal";
}
