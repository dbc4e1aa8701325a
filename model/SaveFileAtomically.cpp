#include "SaveFileAtomically.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The process's umask without changing it for other threads: read it from /proc when the kernel
// shows it there, else fall back to setting and restoring it.
mode_t CurrentUmask() {
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "Umask: %o", &mask) == 1) {
                found = true;
                break;
            }
        std::fclose(f);
        if (found) return static_cast<mode_t>(mask);
    }
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems refuse to sync a folder; the file itself is already on disk then.
    fsync(fd);
    close(fd);
}

// The rename that replaces the file needs only the folder's permission: ask for the file's own, as
// writing in place would. Root may write anything, yet a file that nobody may write is protected
// for root too.
bool MayWrite(const std::string& path, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// What a saved path names once its symbolic links are followed, through chains and to a target that
// does not exist yet: renaming over a link would replace it by a plain file. False for a loop.
bool FinalTarget(const std::string& path, std::string& target) {
    // The system's own limit on the links followed in one lookup.
    constexpr int kMostLinks = 40;
    target = path;
    for (int followed = 0; followed <= kMostLinks; ++followed) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string next(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096, '\0');
        const ssize_t n = readlink(target.c_str(), next.data(), next.size());
        if (n < 0 || static_cast<size_t>(n) >= next.size()) return false;   // gone or changed meanwhile
        next.resize(static_cast<size_t>(n));
        if (next.empty()) return false;
        // A relative link starts from the folder that holds it.
        target = next.front() == '/' ? next : FolderOf(target) + "/" + next;
    }
    return false;
}

}  // namespace

bool SaveFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    std::string target;
    if (!FinalTarget(path, target)) return false;

    struct stat st;
    mode_t mode;
    if (stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || !MayWrite(target, st)) return false;
        mode = st.st_mode & 07777;
    } else {
        mode = 0666 & ~CurrentUmask();
    }

    const std::string folder = FolderOf(target);
    std::string temp = folder + "/.orvella-save-XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;

    bool ok = WriteAll(fd, bytes) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    if (close(fd) != 0) ok = false;
    if (ok && rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}
