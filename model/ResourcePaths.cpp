#include "model/ResourcePaths.h"

#include <algorithm>

std::string_view BareFileName(std::string_view path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string WithForwardSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool PlaysSoundFile(const std::string& actionCode) {
    return actionCode == "PlaySound" || actionCode == "PlaySoundCanal" || actionCode == "PlayMusic" ||
           actionCode == "PlayMusicCanal";
}
