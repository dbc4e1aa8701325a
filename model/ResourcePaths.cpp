/*
 * Deals with the paths a game names: cutting and rebasing them is plain text work, while two
 * functions ask the file system itself. BareFileName splits at both separators, so RebasedInFolder
 * needs no WithForwardSlashes first. ReadRegularFile makes its own checks rather than calling
 * IsRegularFile, because a path may change between two lookups.
 */
#include "model/ResourcePaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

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

bool ReadRegularFile(const std::string& path, size_t largest, std::string& bytes) {
    if (path.empty()) return false;
    // O_NONBLOCK lets the open of a named pipe return at once; fstat then judges the very file
    // this descriptor reads.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
              static_cast<unsigned long long>(st.st_size) <= largest;
    std::string read;
    if (ok) {
        read.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < read.size()) {
            const ssize_t n = ::read(fd, read.data() + done, read.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            // Zero means the file ended early: ok stays true and the text is cut to what arrived.
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        read.resize(done);
    }
    close(fd);
    // On failure the caller's bytes keep their old content.
    if (ok) bytes = std::move(read);
    return ok;
}

std::string RebasedInFolder(const std::string& folder, std::string_view path) {
    const std::string_view bare = BareFileName(path);
    // With folder "media/", "..\.." gives "media/.".
    if (bare == "." || bare == "..") return folder + ".";
    return folder + std::string(bare);
}

bool PlaysSoundFile(const std::string& actionCode) {
    return actionCode == "PlaySound" || actionCode == "PlaySoundCanal" || actionCode == "PlayMusic" ||
           actionCode == "PlayMusicCanal";
}
