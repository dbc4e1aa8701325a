#pragma once

#include <string>
#include <string_view>

// Writes `bytes` to `path` so that the old file stays intact on any failure: the bytes go to a
// temporary file in the same folder, which takes the old file's permissions, is synced and then
// renamed over `path`; the folder is synced last. A path that is a symbolic link (or a chain of
// them) writes the file it finally points to, creating it when the link dangles, and keeps the links;
// a loop of links is refused. A file the user may not write is refused, as writing it in place would
// be (a file that nobody may write is refused even for root). On failure nothing at `path` changed
// and no temporary file is left behind.
bool SaveFileAtomically(const std::string& path, std::string_view bytes);
