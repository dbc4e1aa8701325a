#include "compiler/ShippedFile.h"

#include "model/PictureSize.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

// Kernel views of the running system, not files of the user's: never shipped, even when mounted
// elsewhere. The values are PROC_SUPER_MAGIC and SYSFS_MAGIC of <linux/magic.h>.
constexpr long kProcFileSystem = 0x9fa0;
constexpr long kSysFileSystem = 0x62656572;

bool IsUnder(std::string_view path, std::string_view folder) {
    return path == folder || (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

bool IsSystemPath(const std::string& resolved) {
    return IsUnder(resolved, "/proc") || IsUnder(resolved, "/sys") || IsUnder(resolved, "/dev");
}

bool ReadAt(int fd, off_t offset, unsigned char* out, size_t n) {
    size_t done = 0;
    while (done < n) {
        const ssize_t r = pread(fd, out + done, n - done, offset + static_cast<off_t>(done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        done += static_cast<size_t>(r);
    }
    return true;
}

// The containers the player's sound decoders open: WAVE, Ogg and FLAC.
bool IsSound(int fd) {
    unsigned char h[12];
    if (!ReadAt(fd, 0, h, sizeof h)) return false;
    if (std::memcmp(h, "RIFF", 4) == 0 && std::memcmp(h + 8, "WAVE", 4) == 0) return true;
    return std::memcmp(h, "OggS", 4) == 0 || std::memcmp(h, "fLaC", 4) == 0;
}

bool IsPicture(const std::string& resolved) {
    const std::optional<PictureSize> size = ReadPictureSize(resolved);
    return size && size->width > 0 && size->height > 0;
}

// An open source file, refused or unreadable as the check says.
class Source {
public:
    Source() = default;
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() {
        if (m_fd >= 0) close(m_fd);
    }

    // Resolves and opens `path` as a regular file outside the system's folders; with a non-zero
    // `kinds`, also checks its header.
    ShipResult Open(const std::string& path, unsigned kinds) {
        char* real = path.empty() ? nullptr : realpath(path.c_str(), nullptr);
        if (!real) return ShipResult::Unreadable;
        const std::string resolved = real;
        std::free(real);
        if (IsSystemPath(resolved)) return ShipResult::Refused;
        struct stat st;
        // Looked at before it is opened: opening a device or a pipe may block or act.
        if (stat(resolved.c_str(), &st) != 0) return ShipResult::Unreadable;
        if (!S_ISREG(st.st_mode)) return ShipResult::Refused;
        m_fd = open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (m_fd < 0) return ShipResult::Unreadable;
        struct statfs fs;
        if (fstat(m_fd, &m_stat) != 0 || fstatfs(m_fd, &fs) != 0) return ShipResult::Unreadable;
        if (!S_ISREG(m_stat.st_mode) || fs.f_type == kProcFileSystem || fs.f_type == kSysFileSystem)
            return ShipResult::Refused;
        if (kinds == 0) return ShipResult::Shipped;
        const bool fits =
            ((kinds & kPictureResource) && IsPicture(resolved)) || ((kinds & kSoundResource) && IsSound(m_fd));
        return fits ? ShipResult::Shipped : ShipResult::Refused;
    }
    int Fd() const { return m_fd; }
    mode_t Mode() const { return m_stat.st_mode & 07777; }
    off_t Size() const { return m_stat.st_size; }

private:
    int m_fd = -1;
    struct stat m_stat {};
};

bool WriteAll(int fd, const char* p, size_t left) {
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The file `path` when it holds the same bytes as the open source and the permissions `mode` (< 0:
// the usual ones), and has no other link that a later change through it would reach.
bool HoldsTheSame(const Source& source, int mode, const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_size != source.Size())
        return false;
    if (mode >= 0 && (st.st_mode & 07777) != static_cast<mode_t>(mode)) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    bool same = true;
    char a[1 << 15], b[1 << 15];
    for (off_t offset = 0; same && offset < st.st_size;) {
        const size_t n = static_cast<size_t>(std::min<off_t>(sizeof a, st.st_size - offset));
        same = ReadAt(source.Fd(), offset, reinterpret_cast<unsigned char*>(a), n) &&
               ReadAt(fd, offset, reinterpret_cast<unsigned char*>(b), n) && std::memcmp(a, b, n) == 0;
        offset += static_cast<off_t>(n);
    }
    close(fd);
    return same;
}

// Copies the open source to folder/name, through an exclusive temporary file into an existing
// folder. `mode` < 0 gives the new file the usual mode of the process (0666 less the umask).
ShipResult CopyOpen(const Source& source, int mode, const std::string& folder, const std::string& name, ShipInto into,
                    const std::string& replaced) {
    const std::string target = folder + "/" + name;
    if (into == ShipInto::StagingFolder && !replaced.empty()) {
        const std::string previous = replaced + "/" + name;
        if (HoldsTheSame(source, mode, previous) && link(previous.c_str(), target.c_str()) == 0)
            return ShipResult::Shipped;
    }
    std::string written = target;
    int out = -1;
    if (into == ShipInto::StagingFolder) {
        out = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } else {
        // The rename needs only the folder's permission: a file the user may not write is kept, as
        // writing it in place would keep it.
        struct stat st;
        if (stat(target.c_str(), &st) == 0 && ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                                                faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0))
            return ShipResult::WriteFailed;
        for (int attempt = 0; attempt < 100 && out < 0; ++attempt) {
            written = folder + "/.orvella-copy-" + RandomNameSuffix();
            out = open(written.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (out < 0 && errno != EEXIST) break;
        }
    }
    if (out < 0) return ShipResult::WriteFailed;

    ShipResult result = ShipResult::Shipped;
    char buffer[1 << 16];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = pread(source.Fd(), buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = ShipResult::Unreadable;
            break;
        }
        if (n == 0) break;
        if (!WriteAll(out, buffer, static_cast<size_t>(n))) {
            result = ShipResult::WriteFailed;
            break;
        }
        offset += n;
    }
    if (result == ShipResult::Shipped && mode >= 0 && fchmod(out, static_cast<mode_t>(mode)) != 0)
        result = ShipResult::WriteFailed;
    if (result == ShipResult::Shipped && into == ShipInto::ExistingFolder && fsync(out) != 0)
        result = ShipResult::WriteFailed;
    if (close(out) != 0 && result == ShipResult::Shipped) result = ShipResult::WriteFailed;
    if (result == ShipResult::Shipped && written != target && rename(written.c_str(), target.c_str()) != 0)
        result = ShipResult::WriteFailed;
    if (result != ShipResult::Shipped) unlink(written.c_str());
    return result;
}

}  // namespace

std::string RandomNameSuffix() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
    std::string suffix(6, ' ');
    for (char& c : suffix) c = kLetters[pick(random)];
    return suffix;
}

ShipResult CheckShippedFile(const std::string& source, unsigned kinds) {
    Source file;
    return file.Open(source, kinds);
}

ShipResult ShipFile(const std::string& source, unsigned kinds, const std::string& folder, const std::string& name,
                    ShipInto into, const std::string& replaced) {
    Source file;
    const ShipResult checked = file.Open(source, kinds);
    if (checked != ShipResult::Shipped) return checked;
    return CopyOpen(file, -1, folder, name, into, replaced);
}

ShipResult CopyProgramFile(const std::string& source, const std::string& folder, const std::string& name,
                           ShipInto into, const std::string& replaced) {
    Source file;
    if (file.Open(source, 0) != ShipResult::Shipped) return ShipResult::Unreadable;
    return CopyOpen(file, static_cast<int>(file.Mode()), folder, name, into, replaced);
}
