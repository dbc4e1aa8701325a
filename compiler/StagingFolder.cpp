#include "compiler/StagingFolder.h"

#include "compiler/ShippedFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

std::string Resolved(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (!real) return std::string();
    std::string resolved = real;
    std::free(real);
    return resolved;
}

std::string ParentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsWithin(std::string_view path, std::string_view folder) {
    return path == folder ||
           (path.starts_with(folder) && path.size() > folder.size() && (folder == "/" || path[folder.size()] == '/'));
}

bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

void SyncPath(const std::string& path, bool wholeFileSystem) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (wholeFileSystem) syncfs(fd);
    fsync(fd);
    close(fd);
}

// Moves `from` to `to` unless `to` exists. renameat2 refuses RENAME_NOREPLACE on some file
// systems; a plain rename after a look is then the next best.
bool MoveToFreeName(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    return !Exists(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

StagingFolder::~StagingFolder() {
    if (m_switched || m_staging.empty()) return;
    chmod(m_staging.c_str(), 0700);   // it may have taken a read-only folder's permissions
    std::error_code ignored;
    std::filesystem::remove_all(m_staging, ignored);
}

bool StagingFolder::Open(const std::string& target, const std::vector<std::string>& mustStay, std::string& error) {
    const std::string cannotCreate = "Impossible de créer le répertoire " + target + ".";
    struct stat old {};
    m_existed = lstat(target.c_str(), &old) == 0;
    if (m_existed) {
        m_target = Resolved(target);
        if (m_target.empty() || stat(m_target.c_str(), &old) != 0 || !S_ISDIR(old.st_mode)) {
            error = cannotCreate;
            return false;
        }
    } else {
        const std::string parent = Resolved(ParentOf(target));
        if (parent.empty()) {
            error = cannotCreate;
            return false;
        }
        m_target = parent == "/" ? "/" + NameOf(target) : parent + "/" + NameOf(target);
    }
    if (m_existed) {
        for (const std::string& folder : mustStay) {
            const std::string resolved = Resolved(folder);
            if (!resolved.empty() && IsWithin(resolved, m_target)) {
                error = "Le dossier " + m_target + " contient le dossier " + resolved +
                        " :\nil ne peut pas être remplacé.";
                return false;
            }
        }
        // Replacing it needs only its parent's permission: ask for its own, as writing in it would.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
            faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0) {
            error = "Le dossier " + m_target + " est protégé en écriture :\nil ne peut pas être remplacé.";
            return false;
        }
        struct stat parent {};
        if (m_target == "/" || stat(ParentOf(m_target).c_str(), &parent) != 0 || parent.st_dev != old.st_dev) {
            error = "Le dossier " + m_target + " est un point de montage :\nil ne peut pas être remplacé.";
            return false;
        }
    }

    const std::string base = ParentOf(m_target) + "/." + NameOf(m_target) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = base + RandomNameSuffix();
        if (mkdir(candidate.c_str(), 0777) == 0) {
            m_staging = candidate;
            break;
        }
        if (errno != EEXIST) break;
    }
    m_mode = old.st_mode & 07777;
    if (m_staging.empty()) {
        error = "Impossible de créer un dossier dans " + ParentOf(m_target) + ".";
        return false;
    }
    return true;
}

bool StagingFolder::Switch(std::string& error) {
    error = "Impossible de mettre le nouveau dossier " + m_target + " en place.";
    if (m_staging.empty() || m_switched) return false;
    // The old folder's permissions, given last so that a read-only folder can still be built.
    if (m_existed && chmod(m_staging.c_str(), m_mode) != 0) return false;
    // Everything written in it is on the disk before it takes the folder's place.
    SyncPath(m_staging, true);
    if (!m_existed) {
        if (!MoveToFreeName(m_staging, m_target)) return false;
    } else if (renameat2(AT_FDCWD, m_staging.c_str(), AT_FDCWD, m_target.c_str(), RENAME_EXCHANGE) == 0) {
        m_previous = m_staging;
    } else {
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
        // No exchange on this file system: the old folder steps aside, the new one comes in, and
        // the old one goes back when the new one cannot.
        const std::string aside = ParentOf(m_target) + "/." + NameOf(m_target) + "-" + RandomNameSuffix();
        if (!MoveToFreeName(m_target, aside)) return false;
        if (std::rename(m_staging.c_str(), m_target.c_str()) != 0) {
            std::rename(aside.c_str(), m_target.c_str());
            return false;
        }
        m_previous = aside;
    }
    m_switched = true;
    SyncPath(ParentOf(m_target), false);
    error.clear();
    return true;
}

bool StagingFolder::KeepOldEntries(std::string& kept) {
    if (!m_switched || m_previous.empty()) return true;
    // Names first: the folder is not changed while it is read.
    std::vector<std::string> names;
    DIR* folder = opendir(m_previous.c_str());
    bool allMoved = folder != nullptr;
    if (folder) {
        while (const dirent* entry = readdir(folder))
            if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
                names.emplace_back(entry->d_name);
        closedir(folder);
    }
    for (const std::string& name : names) {
        // An entry the new folder holds again was part of the old game: it goes with it.
        if (Exists(m_target + "/" + name)) continue;
        if (!MoveToFreeName(m_previous + "/" + name, m_target + "/" + name)) allMoved = false;
    }
    if (!allMoved) {
        kept = m_previous;
        return false;
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_previous, ignored);
    m_previous.clear();
    return true;
}
