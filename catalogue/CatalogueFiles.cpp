/*
 * Keeps one parsed copy of each data file and checks the file on disk at every query to decide
 * whether that copy still holds. Reference and Portee both go through Get, which builds the path,
 * takes a stamp, parses if needed, reports a failure and returns shared data. One mutex guards the
 * folder, the reload flag and both cached files.
 */
#include "catalogue/CatalogueFiles.h"

#include "catalogue/CatalogueReporter.h"

#include <sys/stat.h>

#include <mutex>

const char CatalogueFiles::kLoadError[] =
    "Orvella n'a pas pu charger le fichier de référence des actions et conditions.\n"
    "Une réinstallation pourrait corriger ce problème.";

namespace {

// What identifies one version of a file on disk.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long seconds = 0;
    long long nanoseconds = 0;

    bool operator==(const FileStamp& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               seconds == o.seconds && nanoseconds == o.nanoseconds;
    }
};

FileStamp StampOf(const std::string& path) {
    FileStamp stamp;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        stamp.exists = true;
        stamp.device = info.st_dev;
        stamp.inode = info.st_ino;
        stamp.size = info.st_size;
        stamp.seconds = info.st_mtim.tv_sec;
        // Nanoseconds let an edit that keeps the size and falls within the same second still
        // change the stamp, where the file system records them.
        stamp.nanoseconds = info.st_mtim.tv_nsec;
    }
    return stamp;
}

struct CachedFile {
    explicit CachedFile(const char* fileName) : name(fileName) {}

    const char* name;
    std::string path;   // the path `data` was read from; another folder means another file
    bool loaded = false;
    FileStamp stamp;
    std::shared_ptr<const CatalogueData> data;
    bool failed = false;
    std::string why;   // the parser's reason for the last failure
    bool failureReported = false;
};

std::mutex g_mutex;
std::string g_folder;
bool g_reloadEveryQuery = false;
CachedFile g_reference("reference.dat");
CachedFile g_portee("portee.dat");

// The lock is held through the parse and the report, so threads asking together share one parse.
// Code reached from here must not call back into CatalogueFiles, because the mutex is not
// recursive.
std::shared_ptr<const CatalogueData> Get(CachedFile& file) {
    std::lock_guard<std::mutex> lock(g_mutex);
    const std::string path = g_folder.empty() ? std::string(file.name) : g_folder + "/" + file.name;
    // Taken before the parse: if the file changes in between, the stored stamp is the older one
    // and the next query parses again.
    const FileStamp stamp = StampOf(path);
    if (!file.loaded || g_reloadEveryQuery || path != file.path || !(stamp == file.stamp)) {
        // A new object is filled each time, so callers still holding the previous pointer keep
        // reading unchanged data.
        auto fresh = std::make_shared<CatalogueData>();
        const bool ok = fresh->Load(path, file.why);
        if (ok || !file.failed) {
            file.failureReported = false;   // a new failure after a success is reported again
        }
        // Set after a failure too. A missing file has an equal stamp at each query, so it is not
        // tried again until it appears or the path changes, unless reloading is forced.
        file.loaded = true;
        file.failed = !ok;
        file.path = path;
        file.stamp = stamp;
        file.data = std::move(fresh);   // an empty catalogue when the file did not load
    }
    // Tried again at later queries when logging was off (wxLogNull) at the first one.
    if (file.failed && !file.failureReported) {
        file.failureReported =
            CatalogueReporter::Report(CatalogueReporter::Level::Error, CatalogueFiles::kLoadError, file.why);
    }
    return file.data;
}

}  // namespace

std::shared_ptr<const CatalogueData> CatalogueFiles::Reference() {
    return Get(g_reference);
}

std::shared_ptr<const CatalogueData> CatalogueFiles::Portee() {
    return Get(g_portee);
}

// Nothing is dropped here; the next query notices that the path differs. With "data" the path
// becomes "data/reference.dat".
void CatalogueFiles::SetDirectory(const std::string& folder) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_folder = folder;
}

void CatalogueFiles::SetReloadEveryQuery(bool reload) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_reloadEveryQuery = reload;
}

// The folder and the reload flag are kept. Data already handed out lives on through its shared
// pointers.
void CatalogueFiles::Forget() {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (CachedFile* file : {&g_reference, &g_portee}) {
        *file = CachedFile(file->name);
    }
}
