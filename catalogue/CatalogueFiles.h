#pragma once

#include "catalogue/CatalogueData.h"

#include <memory>
#include <string>

// The catalogue's two data files, "reference.dat" and "portee.dat", parsed once and shared by
// every translator and analyser. A file is parsed again only when it changed on disk (another
// inode, size or modification time), so an edited file still takes effect without a restart.
// A file that cannot be loaded reads as empty (callers fall back to their built-in texts) and is
// reported once until it loads again.
class CatalogueFiles {
public:
    static std::shared_ptr<const CatalogueData> Reference();
    static std::shared_ptr<const CatalogueData> Portee();

    // Folder that holds the data files; "" (the default) is the current folder.
    static void SetDirectory(const std::string& folder);

    // Parses the file again at every query, with no cache: the baseline of the catalogue benchmark.
    // Only for measurements.
    static void SetReloadEveryQuery(bool reload);

    // Drops the parsed files and their failure state (a new session, for tests).
    static void Forget();

    static const char kLoadError[];
};
